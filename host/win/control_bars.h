// The main frame's control bars: bars docked at a side of the frame or floating, with buttons,
// a menu or both; the frame's status-bar text and its docked command line. The window shows
// these same objects; without it they keep their state for commands, scripts and tests.
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "host/win/icon.h"
#include "host/win/menu.h"
#include "host/win/window.h"

struct CSize {
  int cx = 0, cy = 0;
};

// Sides a bar docks at (0: floating).
enum : DWORD {
  CBRS_ALIGN_LEFT = 0x1000,
  CBRS_ALIGN_TOP = 0x2000,
  CBRS_ALIGN_RIGHT = 0x4000,
  CBRS_ALIGN_BOTTOM = 0x8000,
  CBRS_ALIGN_ANY = 0xF000,
};
// Layout requests of CalcDynamicLayout.
enum : DWORD { LM_STRETCH = 0x01, LM_HORZ = 0x02, LM_HORZDOCK = 0x08, LM_VERTDOCK = 0x10 };
enum : DWORD { WS_CHILD = 0x40000000, WS_VISIBLE = 0x10000000 };
enum { SM_CXSCREEN = 0, SM_CYSCREEN = 1 };

// The screen size in pixels (1920 x 1080 until set; tests set it).
int GetSystemMetrics(int which);
void pxaSetScreenSize(int width, int height);

class CFrameWnd;
class CDialog;

// A button of a bar: text, a 16 x 16 picture, a tooltip and a status prompt.
class CButtonST : public CWnd {
 public:
  CButtonST();
  ~CButtonST() override;
  BOOL Create(LPCTSTR text, const CRect& rect, CWnd* parent, UINT id);
  // name says which picture it is (a bitmap's resource name), for the transcript.
  void SetBitmaps(std::shared_ptr<PxaIconImage> image, const CString& name);
  void SetTooltipText(const CString& text) { tooltip_ = text; }
  void ActivateTooltip(BOOL active) { tooltipActive_ = active != FALSE; }
  void SetStatusPrompt(const CString& text) { statusPrompt_ = text; }
  const CString& tooltip() const { return tooltip_; }
  bool tooltipActive() const { return tooltipActive_; }
  const CString& statusPrompt() const { return statusPrompt_; }
  const CString& bitmapName() const { return bitmapName_; }
  const std::shared_ptr<PxaIconImage>& bitmap() const { return bitmap_; }

  // In a dialog: takes over the dialog's button `id`, as the kit's buttons are set up.
  BOOL SubclassDlgItem(UINT id, CDialog* parent);
  // Two bitmaps of the current resources, one shown while the mouse is over the button and one
  // otherwise, each with its transparent colour. 0 when both were read, 1 when one is missing.
  DWORD SetBitmaps(UINT idIn, COLORREF transparentIn, UINT idOut, COLORREF transparentOut);
  // The mouse comes over the button or leaves it (the window tells it; tests too).
  void setMouseOver(bool over);
  bool mouseOver() const { return mouseOver_; }
  // The number and pixels of the bitmap shown now (0 and null when it has none).
  UINT shownBitmapId() const { return mouseOver_ ? inId_ : outId_; }
  const std::shared_ptr<const PxaIconImage>& shownBitmap() const {
    return mouseOver_ ? inImage_ : outImage_;
  }

 private:
  void showBitmap();
  std::unique_ptr<WindowState> window_;
  std::shared_ptr<PxaIconImage> bitmap_;
  CString bitmapName_, tooltip_, statusPrompt_;
  bool tooltipActive_ = false;
  std::shared_ptr<const PxaIconImage> inImage_, outImage_;
  UINT inId_ = 0, outId_ = 0;
  bool mouseOver_ = false;
};

// A bar of the main frame. Derived bars answer their layout, their buttons and their menu, and
// take the commands of both.
class CControlBar : public CWnd {
 public:
  CControlBar();
  ~CControlBar() override;
  // Makes the bar's window (hidden unless WS_VISIBLE is in style) and adds it to the frame.
  BOOL createBar(CFrameWnd* frame, const CString& title, DWORD style, UINT id);
  virtual BOOL DestroyWindow();  // takes the bar out of its frame

  void EnableDocking(DWORD sides) { allowedSides_ = sides & CBRS_ALIGN_ANY; }
  DWORD allowedSides() const { return allowedSides_; }
  DWORD GetBarStyle() const { return dockedSide_; }  // the side docked at, 0 when floating
  BOOL IsFloating() const { return m_hWnd && dockedSide_ == 0; }
  BOOL IsVisible() const { return IsWindowVisible(); }
  CFrameWnd* GetDockingFrame() const { return frame_; }
  void SetFloatingRect(const CRect& rect) { floatingRect_ = rect; }
  const CRect& floatingRect() const { return floatingRect_; }

  // The bar's size when docked or floating; (0, 0) takes the rectangle it is docked in.
  virtual CSize CalcFixedLayout(BOOL stretch, BOOL horizontal);
  virtual CSize CalcDynamicLayout(int length, DWORD mode);
  virtual void OnBarCommand(UINT) {}                // a button or a menu item was chosen
  virtual void OnMenuSelect(const CMenu::Item&) {}  // the pointer rests on a menu item
  virtual std::vector<CButtonST*> barButtons() { return {}; }
  virtual const CMenu* barMenu() const { return nullptr; }
  virtual void OnUserClose();  // the close button: hides the bar

 private:
  friend class CFrameWnd;
  std::unique_ptr<WindowState> window_;
  CFrameWnd* frame_ = nullptr;
  DWORD allowedSides_ = 0;
  DWORD dockedSide_ = 0;
  CRect floatingRect_;
};

// The entries every dockable bar's context menu starts with.
enum : UINT { ID_BAR_ALLOW_DOCKING = 1, ID_BAR_HIDE = 2 };

// A dockable bar with a title and contents of its own (the contents hook makes them).
class CAdUiDockControlBar : public CControlBar {
 public:
  BOOL Create(CFrameWnd* frame, LPCTSTR title, UINT id, DWORD style, const CRect& rect);
  // The bar's rectangle changed (docking, floating, the user's drag): the size hook runs.
  void resize(const CRect& rect);
  // The entries a derived bar adds to the bar's context menu; their commands go to OnBarCommand.
  virtual void AddCustomMenuItems(CMenu&) {}
  // The bar's context menu: its own entries, then the custom ones.
  void contextMenu(CMenu& menu);
  // An entry of the context menu was chosen: "allow docking" floats the bar and keeps it from
  // docking, or lets it dock again; "hide" closes it as its close button does; the custom
  // entries go to OnBarCommand.
  void contextCommand(UINT id);

 protected:
  virtual BOOL CreateControlBar() { return TRUE; }
  virtual void SizeChanged(const CRect&, BOOL /*floating*/) {}

 private:
  DWORD sidesBeforeUndocking_ = CBRS_ALIGN_ANY;
};

// A tool bar: a row or column of buttons, or a menu-bar control.
class CToolBar : public CControlBar {
 public:
  BOOL Create(CFrameWnd* frame, DWORD style, UINT id) { return createBar(frame, L"", style, id); }
};

// What the frame tells the window of a bar.
enum class BarChange {
  kAdded,    // the bar joined the frame (its contents may come later)
  kRemoved,  // the bar leaves the frame; told before it goes
  kChanged,  // docked, floated, shown, hidden, or its menu dropped down or closed
};
using BarWatcher = std::function<void(CControlBar&, BarChange)>;

// The host's main frame: its bars, status-bar text and the docked command line.
class CFrameWnd : public CWnd {
 public:
  CFrameWnd();
  ~CFrameWnd() override;
  // Docks the bar at a side (one of CBRS_ALIGN_*) in the rectangle, sized by its layout; a side
  // the bar does not allow leaves it where it is.
  void DockControlBar(CControlBar* bar, DWORD side, const CRect* rect = nullptr);
  void FloatControlBar(CControlBar* bar, const CPoint& point);
  void ShowControlBar(CControlBar* bar, BOOL show, BOOL delay);
  void RecalcLayout() {}
  const std::vector<CControlBar*>& controlBars() const { return bars_; }
  // The bar with this title, or null.
  CControlBar* findBar(const CString& title) const;
  // The window watches the bars (null: nobody does).
  void setBarWatcher(BarWatcher watcher) { watcher_ = std::move(watcher); }
  void barChanged(CControlBar& bar, BarChange change) const;

  // A bar's menu dropped down as far as a popup, as the pointer leaves it: the positions of the
  // popups from the bar's menu down. Another drop-down, or closing, puts the last one away.
  void dropDownMenu(CControlBar& bar, std::vector<int> path);
  void closeMenu();
  CControlBar* droppedMenuBar() const { return droppedBar_; }
  const std::vector<int>& droppedMenuPath() const { return droppedPath_; }

  // The status bar's text: set while the pointer rests on an item, restored after.
  void SetMessageText(LPCTSTR text) { statusText_ = text; }
  void restoreStatusBar() { statusText_.Empty(); }
  const CString& statusText() const { return statusText_; }
  // The docked command line takes the keyboard focus.
  void focusCommandLine() { commandLineFocused_ = true; }
  bool commandLineFocused() const { return commandLineFocused_; }
  void setCommandLineFocused(bool focused) { commandLineFocused_ = focused; }

 private:
  friend class CControlBar;
  std::unique_ptr<WindowState> window_;
  std::vector<CControlBar*> bars_;
  BarWatcher watcher_;
  CControlBar* droppedBar_ = nullptr;
  std::vector<int> droppedPath_;
  CString statusText_;
  bool commandLineFocused_ = false;
};

// The host's main frame.
CFrameWnd* acedGetAcadFrame();
