/*
 * Holds the frame's menus, shortcut keys, tool bar, prompts and colour looks as constant tables,
 * and hands them out as spans or by lookup. Command ids tie the tables together: the same id can
 * stand in a menu, on the tool bar and in the prompts. The tables live as long as the program, so
 * callers may keep the spans and pointers but do not own them.
 */
#include "mapdesk/frame/frame_resources.h"

#include <iterator>

const wchar_t* const kApplicationTitle = L"GIS浏览工具";
const wchar_t* const kPopupMenuName = L"My menu";

namespace {

// The order of the rows builds the tree: the first number is the depth, and a kSubmenu row holds
// the deeper rows that follow it. For example, 视图 at depth 0 holds 缩放工具 at 1, which holds 平移 at 2;
// 工具栏, again at 1, ends that submenu. Rows with id 0 and no caption separate groups.
constexpr MenuRow kMainMenu[] = {
    {0, kSubmenu, L"文件(&F)"},
    {1, ID_OPEN_MAP_DOCUMENT, L"打开MXD文件(&O)...\tCtrl+O"},
    {1, ID_ADD_DATA, L"添加Shape文件(&A)..."},
    {1, ID_DATA_CONNECTION, L"数据连接(&C)"},
    {1, 0, nullptr},
    {1, ID_SAVE_MAP_DOCUMENT, L"保存MXD文件(&S)"},
    {1, ID_EXPORT_PICTURE, L"图像输出(&I)..."},
    {1, 0, nullptr},
    {1, ID_FILE_MRU_FIRST, L"最近的文件"},
    {1, 0, nullptr},
    {1, ID_APP_EXIT, L"退出(&X)"},
    {0, kSubmenu, L"编辑(&E)"},
    {1, ID_IDENTIFY, L"对象信息查询(&O)"},
    {1, 0, nullptr},
    {1, ID_SELECT, L"选择对象(&S)"},
    {1, 0, nullptr},
    {1, ID_COORDINATE, L"坐标(&Z)"},
    {1, ID_MEASURE_DISTANCE, L"测量距离(&D)"},
    {1, ID_MEASURE_AREA, L"测量面积(&A)"},
    {0, kSubmenu, L"视图(&V)"},
    {1, kSubmenu, L"缩放工具(&Z)"},
    {2, ID_PAN, L"平移(&P)"},
    {2, 0, nullptr},
    {2, ID_ZOOM_IN, L"放大(&O)"},
    {2, ID_ZOOM_OUT, L"缩小(&I)"},
    {2, 0, nullptr},
    {2, ID_ZOOM_FIXED_IN, L"固定放大(&D)"},
    {2, ID_ZOOM_FIXED_OUT, L"固定缩小(&X)"},
    {2, 0, nullptr},
    {2, ID_FULL_EXTENT, L"充满全屏(&E)"},
    {2, ID_VIEW_PREVIOUS, L"上一视图(&P)"},
    {2, ID_VIEW_NEXT, L"下一视图(&N)"},
    {1, kSubmenu, L"工具栏(&T)"},
    {2, ID_TOOLBARS, L"用户定制..."},
    {1, ID_VIEW_STATUS_BAR, L"状态栏(&S)"},
    {1, kSubmenu, L"应用程序外观(&A)"},
    {2, 171, L"Office &2000"},
    {2, 173, L"Office &XP"},
    {2, 175, L"Office 200&3"},
    {2, 178, L"Visual Studio 200&5"},
    {2, 176, L"&Windows XP"},
    {2, kSubmenu, L"Office 200&7"},
    {3, 179, L"&Blue Style"},
    {3, 180, L"B&lack Style"},
    {3, 182, L"&Silver Style"},
    {3, 184, L"&Aqua Style"},
    {2, 186, L"Visual Studio 200&8"},
    {0, kSubmenu, L"帮助(&H)"},
    {1, ID_APP_ABOUT, L"关于(&A)..."},
};

// Every row has depth 0, so this menu is a flat list.
constexpr MenuRow kMapMenu[] = {
    {0, ID_BACKGROUND_COLOR, L"设置背景颜色(&B)..."},
    {0, 0, nullptr},
    {0, ID_MAP_SCALE, L"图形比例设置(&S)..."},
};

constexpr MenuRow kPopupMenu[] = {
    {0, ID_EDIT_CUT, L"剪切(&T)"},
    {0, ID_EDIT_COPY, L"复制(&C)"},
    {0, ID_EDIT_PASTE, L"粘贴(&P)"},
};

// A command may have several keys, one per row: copy answers to both Ctrl+C and Ctrl+Ins.
constexpr AcceleratorRow kAccelerators[] = {
    {"Ctrl+C", ID_EDIT_COPY},      {"Ctrl+Ins", ID_EDIT_COPY},      {"Ctrl+V", ID_EDIT_PASTE},
    {"Shift+Ins", ID_EDIT_PASTE},  {"Ctrl+X", ID_EDIT_CUT},         {"Shift+Del", ID_EDIT_CUT},
    {"Ctrl+Z", ID_EDIT_UNDO},      {"Alt+Backspace", ID_EDIT_UNDO}, {"F6", ID_NEXT_PANE},
    {"Shift+F6", ID_PREV_PANE},
};

// Buttons stand in display order, and a 0 separates groups as it does in the menus, so 0 cannot
// serve as a command id.
constexpr int kToolBar[] = {ID_ZOOM_IN, ID_ZOOM_OUT, ID_ZOOM_FIXED_IN, ID_ZOOM_FIXED_OUT, ID_PAN,
                            ID_FULL_EXTENT, 0, ID_VIEW_PREVIOUS, 0, ID_VIEW_NEXT, 0, ID_SELECT,
                            ID_IDENTIFY, 0, ID_COORDINATE, ID_MEASURE_DISTANCE,
                            ID_MEASURE_AREA};

struct Prompt {
  int id;
  const wchar_t* text;
};

// Each text has two parts split by a line feed, a description and a short name, as MFC does for
// the status bar and the tooltip. Keep both parts when adding a row.
constexpr Prompt kPrompts[] = {
    {112, L"视图固定放大\n固定放大"},
    {113, L"视图固定缩小\n固定缩小"},
    {115, L"返回上一视图\n上一视图"},
    {116, L"返回下一视图\n下一视图"},
    {117, L"视图充满全屏\n充满全屏"},
    {118, L"放大视图\n放大"},
    {119, L"缩小视图\n缩小"},
    {120, L"平行移动视图\n平移"},
    {121, L"对象信息查询\n对象信息查询"},
    {122, L"字符串查找\n字符串查找"},
    {123, L"测量距离\n测量距离"},
    {124, L"测量面积\n测量面积"},
    {126, L"添加Shape文件\n添加Shape文件"},
    {133, L"选择对象\n选择对象"},
    {142, L"图像输出\n图像输出"},
    {148, L"坐标\n坐标"},
    {150, L"自定义工具栏和菜单\n自定义"},
    {171, L"使用 Office 2000 应用程序外观\nOffice 2000 外观"},
    {173, L"使用 Office XP 应用程序外观\nOffice XP 外观"},
    {175, L"使用 Office 2003 应用程序外观\nOffice 2003 外观"},
    {176, L"使用 Windows XP 应用程序外观\nWindows XP 外观"},
    {178, L"使用 Visual Studio 2005 应用程序外观\nVisual Studio 2005 外观"},
    {179, L"使用 Office 2007 应用程序外观\nOffice 2007 外观 (Blue)"},
    {180, L"使用 Office 2007 应用程序外观\nOffice 2007 外观 (Black)"},
    {182, L"使用 Office 2007 应用程序外观\nOffice 2007 外观 (Silver)"},
    {184, L"使用 Office 2007 应用程序外观\nOffice 2007 外观 (Aqua)"},
    {186, L"使用 Visual Studio 2008 应用程序外观\nVisual Studio 2008 外观"},
    {188, L"打开MXD文件\n打开MXD文件"},
    {189, L"数据连接\n数据连接"},
    {190, L"保存MXD文件\n保存MXD文件"},
    {192, L"图层信息查询\n图层信息查询"},
};

// The ids are those of the appearance submenu and of the prompts above, so a new look needs a row
// in all three tables.
constexpr ApplicationLook kLooks[] = {
    {171, 0xD4D0C8, 0xD4D0C8, 0x0A246A, 0x000000},  // Office 2000
    {173, 0xF7F3F7, 0xDBD8D1, 0xB6BDD2, 0x000000},  // Office XP
    {175, 0xC3DAF9, 0xDDECFE, 0xFFD28E, 0x000000},  // Office 2003
    {176, 0xECE9D8, 0xF4F3EE, 0x316AC5, 0x000000},  // Windows XP
    {178, 0xEEEDE5, 0xF5F4EE, 0xC1D2EE, 0x000000},  // Visual Studio 2005
    {179, 0xBFDBFF, 0xDAE6F4, 0xFFD86B, 0x15428B},  // Office 2007 blue
    {180, 0x535353, 0x6E6E6E, 0xFFD86B, 0xFFFFFF},  // Office 2007 black
    {182, 0xD0D4DD, 0xE6E9EE, 0xFFD86B, 0x4C535C},  // Office 2007 silver
    {184, 0xC4D2DE, 0xDEE6EE, 0xFFD86B, 0x233D5C},  // Office 2007 aqua
    {186, 0xD6DBE9, 0xECEFF6, 0xC1D2EE, 0x000000},  // Visual Studio 2008
};

}  // namespace

std::span<const MenuRow> mainMenuRows() { return kMainMenu; }
std::span<const MenuRow> mapMenuRows() { return kMapMenu; }
std::span<const MenuRow> popupMenuRows() { return kPopupMenu; }
std::span<const AcceleratorRow> acceleratorRows() { return kAccelerators; }
std::span<const int> toolBarButtons() { return kToolBar; }

const wchar_t* commandPrompt(int id) {
  // The ten ids from 153 to 162 share one text and are answered before the table is searched. So
  // 155 gives the user tool bar text, 118 gives the row for 放大, and 163, which has no row, gives
  // null.
  if (id >= 153 && id <= 162) return L"显示或隐藏用户自定义工具栏\n切换用户工具栏";
  for (const Prompt& prompt : kPrompts)
    if (prompt.id == id) return prompt.text;
  return nullptr;
}

std::span<const ApplicationLook> applicationLooks() { return kLooks; }

// Searches the looks by command id and returns a pointer into the table, or null for an id without
// a look, such as 172. Callers must check for null before reading the colours.
const ApplicationLook* applicationLookOf(int id) {
  for (const ApplicationLook& look : kLooks)
    if (look.id == id) return &look;
  return nullptr;
}
