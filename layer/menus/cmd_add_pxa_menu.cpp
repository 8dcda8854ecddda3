// AddPxaMenu: the popup 快捷 of the host's first menu group goes onto the host's menu bar before
// its last two entries, or comes off it when it is there; it is filled once, when made.
#include <algorithm>

#include "host/win/host_menus.h"
#include "host/win/message_box.h"
#include "layer/menus/menus_commands.h"

namespace layer {
namespace {

constexpr const wchar_t* kQuickPopup = L"快捷";

// The popup with its three entries; null when the group refuses it.
PxaPopupMenu* makeQuickPopup(PxaMenuGroup& group, Acad::ErrorStatus& es) {
  PxaPopupMenu* popup = group.addPopup(kQuickPopup);
  if (!popup) {
    es = Acad::eDuplicateKey;
    return nullptr;
  }
  es = popup->addMenuItem(0, L"&LLL", L"_LLL ");
  if (es == Acad::eOk) es = popup->addSeparator(1);
  if (es == Acad::eOk) es = popup->addMenuItem(2, L"Auto&LISP Example", L"(prin1 \"Hello\") ");
  return popup;
}

Acad::ErrorStatus togglePopup() {
  PxaHostMenus& menus = pxaHostMenus();
  const int entries = int(menus.menuBar().size());
  PxaMenuGroup* group = menus.group(0);
  if (!group) return Acad::eKeyNotFound;
  Acad::ErrorStatus es = Acad::eOk;
  PxaPopupMenu* popup = group->popup(kQuickPopup);
  if (!popup) popup = makeQuickPopup(*group, es);
  if (es != Acad::eOk) return es;
  if (popup->onMenuBar()) return group->removeMenuFromMenuBar(kQuickPopup);
  return popup->insertInMenuBar(std::max(entries - 2, 0));
}

}  // namespace

void AddPxaMenuCmd() {
  const Acad::ErrorStatus es = togglePopup();
  if (es == Acad::eOk) return;
  CString message;
  message.Format(L"菜单栏拒绝了这次更改 (%ls)。", Acad::errorStatusWords(es));
  AfxMessageBox(message, MB_OK | MB_ICONSTOP);
}

}  // namespace layer
