// The command vocabulary of the map desk: its menus, tool bar, prompts and looks, as tables.
#pragma once

#include <cstdint>
#include <span>

// Command ids.
enum MapdeskCommand : int {
  ID_ZOOM_FIXED_IN = 112,
  ID_ZOOM_FIXED_OUT = 113,
  ID_VIEW_PREVIOUS = 115,
  ID_VIEW_NEXT = 116,
  ID_FULL_EXTENT = 117,
  ID_ZOOM_IN = 118,
  ID_ZOOM_OUT = 119,
  ID_PAN = 120,
  ID_IDENTIFY = 121,
  ID_MEASURE_DISTANCE = 123,
  ID_MEASURE_AREA = 124,
  ID_ADD_DATA = 126,
  ID_BACKGROUND_COLOR = 131,
  ID_MAP_SCALE = 132,
  ID_SELECT = 133,
  ID_EXPORT_PICTURE = 142,
  ID_COORDINATE = 148,
  ID_CUSTOMIZE = 150,
  ID_TOOLBARS = 151,
  ID_LOOK_FIRST = 171,
  ID_LOOK_LAST = 186,
  ID_OPEN_MAP_DOCUMENT = 188,
  ID_DATA_CONNECTION = 189,
  ID_SAVE_MAP_DOCUMENT = 190,
  ID_PANE_POSITION = 30101,
  ID_PANE_SPARE = 30102,
  ID_PANE_SCALE = 30103,
  ID_APP_ABOUT = 32858,
  ID_FILE_MRU_FIRST = 57616,
  ID_EDIT_COPY = 57634,
  ID_EDIT_CUT = 57635,
  ID_EDIT_PASTE = 57637,
  ID_EDIT_UNDO = 57643,
  ID_APP_EXIT = 57665,
  ID_NEXT_PANE = 57680,
  ID_PREV_PANE = 57681,
  ID_VIEW_STATUS_BAR = 59393,
  ID_FIRST_USER_TOOLBAR = 59432,
  ID_LAST_USER_TOOLBAR = 59441,
};

// One line of a menu: a submenu (id kSubmenu) holds the lines of the next depth after it; id 0
// is a separator.
struct MenuRow {
  int depth;
  int id;
  const wchar_t* text;
};
constexpr int kSubmenu = -1;

// Menu 106, the main menu.
std::span<const MenuRow> mainMenuRows();
// Menu 211, the map's right-click menu.
std::span<const MenuRow> mapMenuRows();
// Menu 108 "_POPUP_", the edit commands, kept as the context menu named kPopupMenuName.
std::span<const MenuRow> popupMenuRows();
extern const wchar_t* const kPopupMenuName;  // "My menu"

// Accelerators 106: the edit and pane keys, each bound to its command (keys as Qt writes them).
// Nothing carries out these commands or those of menu 108.
struct AcceleratorRow {
  const char* keys;
  int id;
};
std::span<const AcceleratorRow> acceleratorRows();

// Tool bar 106 in its order; 0 is a separator.
std::span<const int> toolBarButtons();

// The prompt of a command ("status line text\ntool tip"); null when it has none.
const wchar_t* commandPrompt(int id);

// The application looks: the palette of the window in each.
struct ApplicationLook {
  int id;
  std::uint32_t window;     // 0xRRGGBB: the frame and bars
  std::uint32_t button;     // buttons and headers
  std::uint32_t highlight;  // selection and hot items
  std::uint32_t text;
};
std::span<const ApplicationLook> applicationLooks();
// The look of that id; null for an id no look has.
const ApplicationLook* applicationLookOf(int id);
constexpr int kDefaultApplicationLook = 179;

// The application title, the registry key of its settings and the texts the frame shows.
extern const wchar_t* const kApplicationTitle;  // "GIS浏览工具"
