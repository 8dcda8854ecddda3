// The host's own menu bar as the window shows it: menu groups hold popups by name, and the bar
// shows some of them in its order. The menu files of the support folder make the first group,
// its popups all on the bar; modules find, add, insert and remove popups by name, with or
// without a window, and the window builds its menu bar again after each change.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/base/cstring.h"
#include "host/base/status.h"
#include "host/win/menu_file.h"

class PxaHostMenus;

class PxaPopupMenu {
 public:
  PxaPopupMenu(PxaHostMenus& owner, const CString& name, const CString& section = CString())
      : owner_(owner), name_(name), section_(section) {}
  const CString& name() const { return name_; }
  // The menu source's section that made it ("POP1"); empty for the other forms.
  const CString& section() const { return section_; }
  const std::vector<PxaMenuItem>& items() const { return items_; }
  // Inserts an item (a separator) before `index`; an index past the end appends.
  Acad::ErrorStatus addMenuItem(int index, const CString& caption, const CString& macro);
  Acad::ErrorStatus addSeparator(int index);
  bool onMenuBar() const;
  // Puts the popup on the bar before entry `index` (past the end: last); eDuplicateKey when it
  // is there already.
  Acad::ErrorStatus insertInMenuBar(int index);

 private:
  Acad::ErrorStatus insert(int index, PxaMenuItem item);
  PxaHostMenus& owner_;
  CString name_, section_;
  std::vector<PxaMenuItem> items_;
};

class PxaMenuGroup {
 public:
  PxaMenuGroup(PxaHostMenus& owner, const CString& name) : owner_(owner), name_(name) {}
  const CString& name() const { return name_; }
  int popupCount() const { return int(popups_.size()); }
  // The popup of that name or section (compared without case), or null: a missing name is no
  // error.
  PxaPopupMenu* popup(const CString& name) const;
  // A new empty popup, not on the bar; null when the name is empty or taken.
  PxaPopupMenu* addPopup(const CString& name, const CString& section = CString());
  // Takes the popup of that name off the bar; eKeyNotFound when the group has none, eNotApplicable
  // when it is not on the bar.
  Acad::ErrorStatus removeMenuFromMenuBar(const CString& name);

 private:
  PxaHostMenus& owner_;
  CString name_;
  std::vector<std::unique_ptr<PxaPopupMenu>> popups_;
};

class PxaHostMenus {
 public:
  // Makes the group "HOST" from the .mnu files of the folder, every popup on the bar; the other
  // groups go. The errors of the files are kept in loadErrors().
  void load(const std::string& folder);
  const std::vector<std::wstring>& loadErrors() const { return errors_; }

  int groupCount() const { return int(groups_.size()); }
  PxaMenuGroup* group(int index) const;  // null out of range
  // The group of that name (compared without case), or null.
  PxaMenuGroup* group(const CString& name) const;

  // Loads a menu file (the .mnu form) as a group named by the file's name without its extension
  // ("PXA.mnu" makes the group PXA), its popups added at the bar's end; or a menu source as the
  // group it names, its pull-downs kept off the bar (a menu command puts them there).
  // eFileNotFound when the file does not read, eInvalidInput when a line is none of the forms
  // (the message in `error`), eDuplicateKey when a group of that name is loaded.
  Acad::ErrorStatus loadGroup(const CString& path, CString& groupName, std::wstring& error);
  // Takes a loaded group and its popups off the bar; eKeyNotFound when none has that name.
  Acad::ErrorStatus unloadGroup(const CString& name);
  // The popups on the bar, left to right.
  const std::vector<PxaPopupMenu*>& menuBar() const { return bar_; }

  // Called after every change of the bar or of a popup on it (the window's rebuild).
  void setChangeListener(std::function<void()> listener) { listener_ = std::move(listener); }
  void changed() const;

 private:
  friend class PxaPopupMenu;
  friend class PxaMenuGroup;
  std::vector<std::unique_ptr<PxaMenuGroup>> groups_;
  std::vector<PxaPopupMenu*> bar_;
  std::vector<std::wstring> errors_;
  std::function<void()> listener_;
};

// The host's menus, read from the installation's support folder at the first call.
PxaHostMenus& pxaHostMenus();

// A menu command: "p<n>=+<group>.<popup>" puts the group's popup (by name or section) on the
// menu bar after its first n popups (p0 first; n at or past the bar's length: last). RTNORM, or
// RTERROR for another form, a group or popup that is not loaded, or a popup on the bar already.
int acedMenuCmd(const wchar_t* command);
