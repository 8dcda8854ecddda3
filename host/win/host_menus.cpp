/*
 * Keeps a tree of menu groups, popups and items, and beside it a bar that lists plain pointers to
 * some of those popups. Groups are read from files by load and loadGroup or filled call by call,
 * and a popup reaches the bar through a load, insertInMenuBar or a menu command. The groups own
 * the popups, so a popup's bar entry has to go before its group does. Successful changes to the
 * bar, or to a popup on it, end in changed(), which calls the listener.
 */
#include "host/win/host_menus.h"

#include <algorithm>
#include <climits>
#include <filesystem>

#include "host/base/codepage.h"
#include "host/base/file.h"
#include "host/base/filesearch.h"
#include "host/rx/resbuf.h"
#include "host/win/menu_source.h"

Acad::ErrorStatus PxaPopupMenu::insert(int index, PxaMenuItem item) {
  if (index < 0) return Acad::eInvalidIndex;
  // The index is clamped to the item count: with 3 items, 1 inserts before the second item and
  // INT_MAX appends as the fourth.
  const auto at = items_.begin() + std::min<size_t>(size_t(index), items_.size());
  items_.insert(at, std::move(item));
  // A popup off the bar is not shown, so its edits call no listener. The loaders fill a popup
  // before they put it on the bar, and a whole file ends in one call.
  if (onMenuBar()) owner_.changed();
  return Acad::eOk;
}

Acad::ErrorStatus PxaPopupMenu::addMenuItem(int index, const CString& caption,
                                            const CString& macro) {
  // An empty caption is what marks a separator, so it is refused here and left to addSeparator.
  if (caption.IsEmpty()) return Acad::eInvalidInput;
  return insert(index, {caption.GetString(), macro.GetString()});
}

Acad::ErrorStatus PxaPopupMenu::addSeparator(int index) { return insert(index, {}); }

bool PxaPopupMenu::onMenuBar() const {
  // Compares addresses, not names: popups of the same name in two groups count as different.
  return std::find(owner_.bar_.begin(), owner_.bar_.end(), this) != owner_.bar_.end();
}

Acad::ErrorStatus PxaPopupMenu::insertInMenuBar(int index) {
  if (index < 0) return Acad::eInvalidIndex;
  if (onMenuBar()) return Acad::eDuplicateKey;
  std::vector<PxaPopupMenu*>& bar = owner_.bar_;
  bar.insert(bar.begin() + std::min<size_t>(size_t(index), bar.size()), this);
  owner_.changed();
  return Acad::eOk;
}

// Returns the first match in the order of adding. An empty section is skipped, or an empty name
// would match a popup that has none.
PxaPopupMenu* PxaMenuGroup::popup(const CString& name) const {
  for (const auto& popup : popups_)
    if (popup->name().CompareNoCase(name) == 0 ||
        (!popup->section().IsEmpty() && popup->section().CompareNoCase(name) == 0))
      return popup.get();
  return nullptr;
}

PxaPopupMenu* PxaMenuGroup::addPopup(const CString& name, const CString& section) {
  // The lookup covers sections too, so a name equal to an earlier popup's section is refused. This
  // makes each popup the first match for its own name, which unloadGroup relies on.
  if (name.IsEmpty() || popup(name)) return nullptr;
  // Each popup is allocated on its own, so its address stays the same while the vector grows and
  // the bar's pointers stay valid.
  popups_.push_back(std::make_unique<PxaPopupMenu>(owner_, name, section));
  return popups_.back().get();
}

// Only the bar entry goes. The group keeps the popup with its items, and insertInMenuBar can show
// it again.
Acad::ErrorStatus PxaMenuGroup::removeMenuFromMenuBar(const CString& name) {
  const PxaPopupMenu* found = popup(name);
  if (!found) return Acad::eKeyNotFound;
  std::vector<PxaPopupMenu*>& bar = owner_.bar_;
  const auto at = std::find(bar.begin(), bar.end(), found);
  if (at == bar.end()) return Acad::eNotApplicable;
  bar.erase(at);
  owner_.changed();
  return Acad::eOk;
}

void PxaHostMenus::load(const std::string& folder) {
  // The bar points into the groups, so it is emptied before they are destroyed.
  bar_.clear();
  groups_.clear();
  errors_.clear();
  auto group = std::make_unique<PxaMenuGroup>(*this, L"HOST");
  for (const PxaMenu& menu : pxaReadMenuFolder(folder, errors_)) {
    PxaPopupMenu* popup = group->addPopup(menu.caption.c_str());
    if (!popup) continue;  // an empty caption
    for (const PxaMenuItem& item : menu.items)
      item.caption.empty() ? popup->addSeparator(INT_MAX)
                           : popup->addMenuItem(INT_MAX, item.caption.c_str(), item.macro.c_str());
    bar_.push_back(popup);
  }
  groups_.push_back(std::move(group));
  changed();
}

PxaMenuGroup* PxaHostMenus::group(int index) const {
  return index >= 0 && index < groupCount() ? groups_[size_t(index)].get() : nullptr;
}

PxaMenuGroup* PxaHostMenus::group(const CString& name) const {
  for (const auto& group : groups_)
    if (group->name().CompareNoCase(name) == 0) return group.get();
  return nullptr;
}

Acad::ErrorStatus PxaHostMenus::loadGroup(const CString& path, CString& groupName,
                                         std::wstring& error) {
  const std::filesystem::path file(wideToUtf8(path.str()));
  // The file's stem is the default name; a menu source replaces it below. The caller's groupName
  // is therefore set even when the load fails.
  groupName = utf8ToWideLenient(file.stem().string()).c_str();
  std::string bytes;
  if (!readWholeFile(path.GetString(), bytes)) {
    error = path.str() + L": cannot be read";
    return Acad::eFileNotFound;
  }
  // The content decides the form, not the file's extension.
  const bool source = pxaIsMenuSource(bytes);
  std::vector<PxaMenuSection> sections;
  if (source) {
    std::wstring named;
    if (!pxaReadMenuSource(bytes, named, sections)) {
      error = path.str() + L": the menu group has no name";
      return Acad::eInvalidInput;
    }
    groupName = named.c_str();
  } else {
    std::vector<PxaMenu> menus;
    if (!pxaReadMenuText(utf8ToWideLenient(bytes), utf8ToWideLenient(file.filename().string()),
                         menus, error))
      return Acad::eInvalidInput;
    // This form has no section names, so its popups can be found by caption alone.
    for (PxaMenu& menu : menus) sections.push_back({L"", std::move(menu)});
  }
  // Tested before the group is built, so a refused file leaves the groups and the bar as they
  // were. No message is put in error here.
  if (groupName.IsEmpty() || group(groupName)) return Acad::eDuplicateKey;
  auto made = std::make_unique<PxaMenuGroup>(*this, groupName);
  for (const PxaMenuSection& section : sections) {
    const PxaMenu& menu = section.menu;
    PxaPopupMenu* popup = made->addPopup(menu.caption.c_str(), section.name.c_str());
    if (!popup) continue;
    for (const PxaMenuItem& item : menu.items)
      item.caption.empty() ? popup->addSeparator(INT_MAX)
                           : popup->addMenuItem(INT_MAX, item.caption.c_str(), item.macro.c_str());
    if (!source) bar_.push_back(popup);
  }
  groups_.push_back(std::move(made));
  changed();
  return Acad::eOk;
}

Acad::ErrorStatus PxaHostMenus::unloadGroup(const CString& name) {
  const auto at = std::find_if(groups_.begin(), groups_.end(), [&](const auto& group) {
    return group->name().CompareNoCase(name) == 0;
  });
  if (at == groups_.end()) return Acad::eKeyNotFound;
  // Runs before the group is erased, since it reads the popups' names. The address comparison
  // spares a popup of another group that has the same name.
  std::erase_if(bar_, [&](const PxaPopupMenu* popup) { return (*at)->popup(popup->name()) == popup; });
  groups_.erase(at);
  changed();
  return Acad::eOk;
}

void PxaHostMenus::changed() const {
  if (listener_) listener_();
}

PxaHostMenus& pxaHostMenus() {
  static PxaHostMenus menus;
  // A static's initializer runs once, so the folder is read at the first call and later calls
  // return the same menus.
  static const bool loaded = (menus.load(wideToUtf8(pxaInstallFolder()) + "support"), true);
  (void)loaded;
  return menus;
}

// In "p2=+PXA.POP1" the "=+" is at 2 and the dot at 7, giving position 2, group "PXA" and popup
// "POP1". A null command is treated as empty text and gives RTERROR.
int acedMenuCmd(const wchar_t* command) {
  const std::wstring text = command ? command : L"";
  // The last dot separates the names, so a group name may contain dots but a popup name given here
  // may not.
  const size_t equals = text.find(L"=+"), dot = text.rfind(L'.');
  if (text.size() < 2 || (text[0] != L'p' && text[0] != L'P') || equals == std::wstring::npos ||
      dot == std::wstring::npos || dot < equals)
    return RTERROR;
  int position = 0;
  // With no digits, as in "p=+PXA.POP1", the loop does not run and the position stays 0.
  for (size_t i = 1; i < equals; ++i) {
    if (text[i] < L'0' || text[i] > L'9') return RTERROR;
    position = position * 10 + (text[i] - L'0');
  }
  const PxaMenuGroup* group =
      pxaHostMenus().group(CString(text.substr(equals + 2, dot - equals - 2).c_str()));
  PxaPopupMenu* popup = group ? group->popup(CString(text.substr(dot + 1).c_str())) : nullptr;
  if (!popup) return RTERROR;
  return popup->insertInMenuBar(position) == Acad::eOk ? RTNORM : RTERROR;
}
