/*
 * Keeps a menu as a tree in memory: each item is a command, a separator or a popup that owns a
 * CMenu of its own. A menu has to be created by LoadMenu or CreatePopupMenu before items can be
 * appended. The calls that read, change or remove an item find it through itemAt, by position in
 * this menu or by command id through the popups as well. TrackPopupMenu leaves the showing to the
 * dialog runner and passes on the command it answers.
 */
#include "host/win/menu.h"

#include "host/win/dialog.h"
#include "host/win/dialog_runner.h"

namespace {

// Works depth first: a popup is filled before it is appended, because appending moves its items
// out. The local CMenu is then empty and can go out of scope.
void loadItems(CMenu& menu, const std::vector<MenuItemTemplate>& items) {
  for (const MenuItemTemplate& t : items) {
    if (!t.popup.empty()) {
      CMenu popup;
      popup.CreatePopupMenu();
      loadItems(popup, t.popup);
      menu.AppendMenu(MF_POPUP, &popup, t.text);
    } else if (t.id == 0 && t.text.IsEmpty()) {
      menu.AppendMenu(MF_SEPARATOR);
    } else {
      menu.AppendMenu(MF_STRING, t.id, t.text);
    }
  }
}

}  // namespace

CMenu::~CMenu() = default;

BOOL CMenu::LoadMenu(const MenuTemplate& menu) {
  if (created_) return FALSE;
  // Set before the items are loaded, because AppendMenu refuses a menu that is not created.
  created_ = true;
  loadItems(*this, menu.items);
  return TRUE;
}

BOOL CMenu::CreatePopupMenu() {
  if (created_) return FALSE;
  created_ = true;
  return TRUE;
}

BOOL CMenu::DestroyMenu() {
  if (!created_) return FALSE;
  items_.clear();
  created_ = false;
  return TRUE;
}

BOOL CMenu::AppendMenu(UINT flags, UINT_PTR id, LPCTSTR text) {
  // MF_POPUP is refused because this overload has no popup to attach.
  if (!created_ || (flags & MF_POPUP)) return FALSE;
  items_.push_back(Item{UINT(id), text ? CString(text) : CString(), flags, nullptr, {}, {}, {}});
  return TRUE;
}

BOOL CMenu::AppendMenuItem(UINT flags, UINT_PTR id, LPCTSTR text, const CString& help,
                           const CString& command, std::shared_ptr<PxaIconImage> icon) {
  if (!AppendMenu(flags, id, text)) return FALSE;
  items_.back().help = help;
  items_.back().command = command;
  items_.back().icon = std::move(icon);
  return TRUE;
}

// Moves the items into a new CMenu owned by this one. The caller's popup is left destroyed, and
// appending to it needs a new CreatePopupMenu.
BOOL CMenu::AppendMenu(UINT flags, CMenu* popup, LPCTSTR text) {
  if (!created_ || !popup || !(flags & MF_POPUP)) return FALSE;
  auto taken = std::make_unique<CMenu>();
  taken->created_ = true;
  taken->items_ = std::move(popup->items_);
  popup->DestroyMenu();
  items_.push_back(
      Item{UINT(-1), text ? CString(text) : CString(), flags, std::move(taken), {}, {}, {}});
  return TRUE;
}

CMenu* CMenu::GetSubMenu(int position) const {
  if (position < 0 || position >= int(items_.size())) return nullptr;
  return items_[position].popup.get();
}

int CMenu::GetMenuItemCount() const { return created_ ? int(items_.size()) : -1; }

// UINT(-1) stands both for a position out of range and for a popup.
UINT CMenu::GetMenuItemID(int position) const {
  if (position < 0 || position >= int(items_.size())) return UINT(-1);
  return items_[position].popup ? UINT(-1) : items_[position].id;
}

// MF_BYCOMMAND is 0, so a search by id is simply one without MF_BYPOSITION. It goes depth first
// and returns the first match. The pointer holds only until items are added to or removed from the
// menu that contains it.
CMenu::Item* CMenu::itemAt(UINT item, UINT flags) {
  if (flags & MF_BYPOSITION) return item < items_.size() ? &items_[item] : nullptr;
  for (Item& i : items_) {
    // Separators have id 0 by default and are passed over, so a search for id 0 does not stop at
    // one.
    if (!i.popup && i.id == item && !(i.flags & MF_SEPARATOR)) return &i;
    if (i.popup)
      if (Item* inner = i.popup->itemAt(item, flags)) return inner;
  }
  return nullptr;
}

const CMenu::Item* CMenu::findCommand(UINT id) const {
  return const_cast<CMenu*>(this)->itemAt(id, MF_BYCOMMAND);
}

int CMenu::GetMenuString(UINT item, CString& text, UINT flags) const {
  const Item* i = const_cast<CMenu*>(this)->itemAt(item, flags);
  text = i ? i->text : CString();
  return text.GetLength();
}

// The enable argument carries both the way to search and the new state. An item with flags 0x8
// (checked) given MF_GRAYED becomes 0x9 and the answer is 0; MF_ENABLED clears both bits and
// leaves the check mark.
UINT CMenu::EnableMenuItem(UINT item, UINT enable) {
  Item* i = itemAt(item, enable);
  if (!i) return UINT(-1);
  UINT old = i->flags & (MF_GRAYED | MF_DISABLED);
  i->flags = (i->flags & ~UINT(MF_GRAYED | MF_DISABLED)) | (enable & (MF_GRAYED | MF_DISABLED));
  return old;
}

UINT CMenu::CheckMenuItem(UINT item, UINT check) {
  Item* i = itemAt(item, check);
  if (!i) return UINT(-1);
  UINT old = i->flags & MF_CHECKED;
  i->flags = (i->flags & ~UINT(MF_CHECKED)) | (check & MF_CHECKED);
  return old;
}

UINT CMenu::GetMenuState(UINT item, UINT flags) const {
  const Item* i = const_cast<CMenu*>(this)->itemAt(item, flags);
  return i ? i->flags : UINT(-1);
}

BOOL CMenu::RemoveMenu(UINT item, UINT flags) {
  Item* i = itemAt(item, flags);
  if (!i) return FALSE;
  // The address found tells whether the item is in this menu itself. A position always is, so the
  // loop over the popups below serves only command ids.
  for (auto it = items_.begin(); it != items_.end(); ++it)
    if (&*it == i) {
      items_.erase(it);
      return TRUE;
    }
  for (Item& p : items_)
    if (p.popup && p.popup->RemoveMenu(item, flags)) return TRUE;
  return FALSE;
}

BOOL CMenu::TrackPopupMenu(UINT flags, int, int, CWnd* owner, const CRect*) {
  UINT command = currentDialogRunner().trackPopupMenu(*this, owner);
  // A command of 0 means the menu was dismissed, and no notification is sent for it. With
  // TPM_RETURNCMD the command is the answer and the owner is not notified.
  if (command == 0 || (flags & TPM_RETURNCMD)) return BOOL(command);
  if (CDialog* dialog = dynamic_cast<CDialog*>(owner)) {
    Notification n{Event::Command, int(command)};
    dialog->notify(n);
  }
  return TRUE;
}
