// Menus of dialogs and context menus; a popup menu is answered through the dialog runner.
#pragma once
#include <memory>
#include <vector>

#include "host/win/icon.h"
#include "host/win/window.h"

// One item of a menu resource: a command, a popup with its items, or a separator (id 0, no text).
struct MenuItemTemplate {
  MenuItemTemplate() = default;
  MenuItemTemplate(UINT number, CString caption, std::vector<MenuItemTemplate> items = {})
      : id(number), text(std::move(caption)), popup(std::move(items)) {}
  UINT id = 0;
  CString text;
  std::vector<MenuItemTemplate> popup;
};

struct MenuTemplate {
  UINT id = 0;
  std::vector<MenuItemTemplate> items;
};

enum : UINT {
  MF_STRING = 0x0,
  MF_ENABLED = 0x0,
  MF_UNCHECKED = 0x0,
  MF_BYCOMMAND = 0x0,
  MF_GRAYED = 0x1,
  MF_DISABLED = 0x2,
  MF_CHECKED = 0x8,
  MF_POPUP = 0x10,
  MF_BYPOSITION = 0x400,
  MF_SEPARATOR = 0x800,
};
enum : UINT { TPM_LEFTALIGN = 0x0, TPM_RIGHTBUTTON = 0x2, TPM_RETURNCMD = 0x100 };

class CMenu {
 public:
  CMenu() = default;
  ~CMenu();
  CMenu(const CMenu&) = delete;
  CMenu& operator=(const CMenu&) = delete;

  BOOL LoadMenu(const MenuTemplate& menu);
  BOOL CreatePopupMenu();
  BOOL CreateMenu() { return CreatePopupMenu(); }
  BOOL DestroyMenu();
  BOOL AppendMenu(UINT flags, UINT_PTR id = 0, LPCTSTR text = nullptr);
  BOOL AppendMenu(UINT flags, CMenu* popup, LPCTSTR text);  // MF_POPUP: takes the popup's items
  // A command item of a menu bar's popup: its status prompt parts and its icon (may be null).
  BOOL AppendMenuItem(UINT flags, UINT_PTR id, LPCTSTR text, const CString& help,
                      const CString& command, std::shared_ptr<PxaIconImage> icon);
  CMenu* GetSubMenu(int position) const;
  int GetMenuItemCount() const;
  UINT GetMenuItemID(int position) const;  // 0 for a separator, -1 for a popup
  int GetMenuString(UINT item, CString& text, UINT flags) const;
  UINT EnableMenuItem(UINT item, UINT enable);  // answers the old state, -1 when absent
  UINT CheckMenuItem(UINT item, UINT check);
  UINT GetMenuState(UINT item, UINT flags) const;
  BOOL RemoveMenu(UINT item, UINT flags);
  // Shows the menu at a point; the chosen command goes to owner as Event::Command, or is answered
  // with TPM_RETURNCMD. Answers 0 when the menu was dismissed.
  BOOL TrackPopupMenu(UINT flags, int x, int y, CWnd* owner, const CRect* = nullptr);

  struct Item {
    UINT id = 0;
    CString text;
    UINT flags = 0;
    std::unique_ptr<CMenu> popup;
    CString help, command;               // what the status bar shows while the item is pointed at
    std::shared_ptr<PxaIconImage> icon;  // none when null
  };
  const std::vector<Item>& items() const { return items_; }
  bool isCreated() const { return created_; }
  const Item* findCommand(UINT id) const;  // searches the popups too

 private:
  Item* itemAt(UINT item, UINT flags);
  std::vector<Item> items_;
  bool created_ = false;
};
