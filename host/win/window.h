// Windows of the framework: a CWnd is a handle to the state of one window that its dialog owns.
#pragma once
#include "host/base/cstring.h"
#include "host/win/framework_types.h"
#include "host/win/icon.h"

class CDialog;
class CWnd;
class COleDropTarget;

// The kinds of control a dialog can declare.
enum class ControlKind {
  Static,   // label or frame
  Picture,  // picture or preview frame
  GroupBox,
  Edit,
  Button,  // push button
  CheckBox,
  RadioButton,
  ColorButton,
  ComboBox,
  ListBox,
  ListCtrl,  // report list
  TreeCtrl,
  Spin,
  Slider,
  DateTime,
  Grid,
  PropertySheet,
};

// Styles the framework honours (bit values are the framework's own): window styles in the high
// word, each kind's own styles in the low word.
enum : DWORD {
  WS_GROUP = 0x00020000,  // first control of a radio group
  WS_DISABLED = 0x08000000,
  WS_HIDDEN = 0x20000000,  // not shown at creation
  ES_MULTILINE = 0x0004,
  ES_UPPERCASE = 0x0008,
  ES_LOWERCASE = 0x0010,
  ES_PASSWORD = 0x0020,
  ES_READONLY = 0x0800,
  ES_NUMBER = 0x2000,
  CBS_DROPDOWN = 0x0002,
  CBS_DROPDOWNLIST = 0x0003,
  CBS_SORT = 0x0100,
  CBS_UPPERCASE = 0x2000,  // the edit part turns typed letters to upper case
  LBS_SORT = 0x0002,
  LBS_MULTIPLESEL = 0x0008,
  LVS_SINGLESEL = 0x0004,
  LVS_EDITLABELS = 0x0200,
  DTS_TIMEFORMAT = 0x0009,  // time picker instead of date picker
  BS_DEFPUSHBUTTON = 0x0001,
};

// Control events a dialog can handle.
enum class Event {
  Clicked,         // button, check box, radio button, colour button
  Changed,         // text of an edit or of a combo's edit part changed by the user
  SelChange,       // selection of a combo or list box changed
  CloseUp,         // a combo's drop-down list closed
  DblClick,        // double click in a list box, report list, tree or grid
  RightClick,      // right click in a report list, tree or grid
  ItemChanged,     // state of a report-list row changed (selection, check box)
  ColumnClick,     // click on a report list's column head
  EndLabelEdit,    // in-place edit of a report-list label ended
  EndCellEdit,     // in-place edit of a grid cell ended
  TreeSelChanged,  // selection of a tree changed
  BeginDrag,       // a tree node is dragged
  Drop,            // a dragged tree node is dropped
  DeltaPos,        // a spin button moved
  Scroll,          // a slider moved
  DateTimeChange,  // a date or time picker changed
  SetFocus,
  KillFocus,
  Close,    // the title bar's close button (default: as Cancel)
  Command,  // menu command, addressed by its command number
  Timer,    // a window timer fired, addressed by its timer id
  Message,  // a window message, addressed by its number
};

// The host asks a modeless window whether it keeps the keyboard focus while the cursor is over
// it; a window that answers nothing gives the focus back to the drawing.
enum : UINT { WM_ACAD_KEEPFOCUS = 0x7101 };

struct TreeNode;
using HTREEITEM = TreeNode*;

// What a handler learns of an event, and its answer.
struct Notification {
  Notification() = default;
  Notification(Event e, int number = 0) : event(e), id(number) {}
  Event event = Event::Clicked;
  int id = 0;        // control, command or timer
  int item = -1;     // row of a list or grid
  int subItem = -1;  // column of a list or grid
  UINT oldState = 0, newState = 0;
  CString text;                  // new label or cell text
  bool cancelled = false;        // in-place edit cancelled
  HTREEITEM treeItem = nullptr;  // tree node of the event
  HTREEITEM target = nullptr;    // drop target of a tree drag
  int delta = 0;                 // spin step
  WPARAM wParam = 0;             // a window message's parameters
  LPARAM lParam = 0;
  LRESULT result = 0;  // handler's answer (label edits: TRUE to accept)
};

// The state of one window; the dialog owns it, handles point at it.
struct WindowState {
  virtual ~WindowState();
  int id = 0;
  ControlKind kind = ControlKind::Static;
  DWORD style = 0;
  CString text;
  bool enabled = true;
  bool visible = true;
  CDialog* dialog = nullptr;  // the dialog the window belongs to
  CWnd* object = nullptr;  // what GetDlgItem answers: the bound member or the dialog's own handle
  CRect placement;         // on the screen, as last moved
  COleDropTarget* dropTarget = nullptr;  // registered on this window
};

// Handle to a window; controls derive from it.
class CWnd {
 public:
  CWnd() = default;
  virtual ~CWnd();
  CWnd(const CWnd&) = delete;
  CWnd& operator=(const CWnd&) = delete;

  WindowState* m_hWnd = nullptr;
  WindowState* GetSafeHwnd() const { return m_hWnd; }  // null when no window is attached

  virtual void SetWindowText(LPCTSTR text);  // caption or text; no change event
  CString GetWindowText() const;
  void GetWindowText(CString& text) const { text = GetWindowText(); }
  int GetWindowTextLength() const;
  BOOL EnableWindow(BOOL enable = TRUE);  // answers whether it was disabled before
  BOOL IsWindowEnabled() const;
  BOOL ShowWindow(int show);  // SW_SHOW or SW_HIDE; answers whether it was visible
  BOOL IsWindowVisible() const;
  CWnd* SetFocus();  // answers the window that had the focus
  int GetDlgCtrlID() const;
  CWnd* GetParent() const;
  void GetClientRect(CRect* rect) const;  // headless: an empty rectangle
  void GetWindowRect(CRect* rect) const;  // where MoveWindow put it (empty before)
  void ScreenToClient(CRect*) const {}
  void ClientToScreen(CRect*) const {}
  void MoveWindow(const CRect& rect, BOOL repaint = TRUE);
  // The window's big or small icon (not owned); answers the one it had.
  HICON SetIcon(HICON icon, BOOL bigIcon);
  HICON GetIcon(BOOL bigIcon) const { return bigIcon ? bigIcon_ : smallIcon_; }
  // Moves the window, its size kept, so that it is centred on the other window or, without one
  // (or one never placed), on the host's drawing view.
  void CenterWindow(CWnd* alternateOwner = nullptr);
  void Invalidate(BOOL = TRUE) {}
  void UpdateWindow() {}
  void RedrawWindow() {}
  ControlKind kind() const;  // kind of the attached window
  int MessageBox(LPCTSTR text, LPCTSTR caption = nullptr, UINT type = 0);  // owned by this window

  // Attaches this handle to a window; the window then answers this object for its number.
  void attach(WindowState* state);
  void detach();

 private:
  HICON bigIcon_ = nullptr;
  HICON smallIcon_ = nullptr;
};

enum { SW_HIDE = 0, SW_SHOW = 5 };
