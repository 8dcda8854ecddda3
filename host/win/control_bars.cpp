/*
 * Keeps the frame and its bars as plain state that a window may mirror. A bar enters its frame's
 * list when it is created and leaves it when destroyed; the two hold raw pointers to each other,
 * so whichever goes first must clear the link. Docking, floating, showing and menu drops change
 * the state first and then tell the frame's watcher through barChanged, the one way a window
 * learns of them. Removal is the exception: it is told while the bar is still whole.
 */
#include "host/win/control_bars.h"

#include <algorithm>
#include <utility>

namespace {

CSize gScreen{1920, 1080};

bool horizontalSide(DWORD side) { return side == CBRS_ALIGN_TOP || side == CBRS_ALIGN_BOTTOM; }

}  // namespace

// An index other than SM_CYSCREEN gets the width.
int GetSystemMetrics(int which) { return which == SM_CYSCREEN ? gScreen.cy : gScreen.cx; }
void pxaSetScreenSize(int width, int height) { gScreen = {width, height}; }

CButtonST::CButtonST() = default;
CButtonST::~CButtonST() { detach(); }

BOOL CButtonST::Create(LPCTSTR text, const CRect& rect, CWnd* parent, UINT id) {
  window_ = std::make_unique<WindowState>();
  window_->id = int(id);
  window_->kind = ControlKind::Button;
  window_->text = text;
  window_->placement = rect;
  attach(window_.get());
  (void)parent;
  return TRUE;
}

void CButtonST::SetBitmaps(std::shared_ptr<PxaIconImage> image, const CString& name) {
  bitmap_ = std::move(image);
  bitmapName_ = name;
  showBitmap();  // on a dialog's button bound to it
}

CControlBar::CControlBar() = default;

CControlBar::~CControlBar() { DestroyWindow(); }

BOOL CControlBar::createBar(CFrameWnd* frame, const CString& title, DWORD style, UINT id) {
  // A bar that still has a window is refused, so it cannot enter a frame's list twice; after
  // DestroyWindow it can be created again.
  if (!frame || window_) return FALSE;
  window_ = std::make_unique<WindowState>();
  window_->id = int(id);
  window_->text = title;
  window_->visible = (style & WS_VISIBLE) != 0;
  attach(window_.get());
  frame_ = frame;
  frame->bars_.push_back(this);
  frame->barChanged(*this, BarChange::kAdded);
  return TRUE;
}

// A second call finds no window and answers FALSE, so the destructor may run after an explicit
// call. From that destructor this version runs, not a derived bar's override.
BOOL CControlBar::DestroyWindow() {
  if (!window_) return FALSE;
  if (frame_) {
    // The menu is closed first, or the frame would keep a pointer to a bar that is gone. The
    // watcher is told next, while the bar still has its window and its place in the list.
    if (frame_->droppedBar_ == this) frame_->closeMenu();
    frame_->barChanged(*this, BarChange::kRemoved);
    std::erase(frame_->bars_, this);
  }
  detach();
  window_.reset();
  frame_ = nullptr;
  dockedSide_ = 0;
  return TRUE;
}

// No size of its own: a bar takes the rectangle it is docked in.
CSize CControlBar::CalcFixedLayout(BOOL, BOOL) { return {}; }

CSize CControlBar::CalcDynamicLayout(int, DWORD mode) {
  return CalcFixedLayout((mode & LM_STRETCH) != 0, (mode & LM_HORZ) != 0);
}

void CControlBar::OnUserClose() {
  if (frame_) frame_->ShowControlBar(this, FALSE, FALSE);
}

BOOL CAdUiDockControlBar::Create(CFrameWnd* frame, LPCTSTR title, UINT id, DWORD style,
                                 const CRect& rect) {
  // The watcher hears of the new bar inside createBar, before it has its rectangle and contents.
  // If CreateControlBar then fails, FALSE is returned but the bar stays in the frame.
  if (!createBar(frame, title, style, id)) return FALSE;
  MoveWindow(rect);
  return CreateControlBar();
}

void CAdUiDockControlBar::resize(const CRect& rect) {
  MoveWindow(rect);
  SizeChanged(rect, IsFloating());
}

void CAdUiDockControlBar::contextMenu(CMenu& menu) {
  menu.CreatePopupMenu();
  menu.AppendMenu(allowedSides() ? MF_CHECKED : MF_UNCHECKED, ID_BAR_ALLOW_DOCKING,
                  L"允许固定(&A)");
  menu.AppendMenu(MF_STRING, ID_BAR_HIDE, L"隐藏(&H)");
  AddCustomMenuItems(menu);
}

void CAdUiDockControlBar::contextCommand(UINT id) {
  if (id == ID_BAR_HIDE) return OnUserClose();
  if (id != ID_BAR_ALLOW_DOCKING) return OnBarCommand(id);
  CFrameWnd* frame = GetDockingFrame();
  if (!frame) return;
  if (!allowedSides()) {
    EnableDocking(sidesBeforeUndocking_);
    frame->barChanged(*this, BarChange::kChanged);
    return;
  }
  // The allowed sides are saved before they are cleared, so the next choice of the entry can
  // restore them: left and right (0x5000) become 0, then 0x5000 again. Restoring only permits
  // docking; the bar goes on floating.
  sidesBeforeUndocking_ = allowedSides();
  EnableDocking(0);
  CRect r;
  // The bar floats from where its top left corner is now, with the size of its floating rectangle.
  GetWindowRect(&r);
  frame->FloatControlBar(this, {r.left, r.top});
}

CFrameWnd::CFrameWnd() {
  window_ = std::make_unique<WindowState>();
  attach(window_.get());
}

CFrameWnd::~CFrameWnd() {
  // Bars may outlive the frame. With a null frame their later DestroyWindow skips the list and the
  // watcher, which no longer exist.
  for (CControlBar* bar : std::vector<CControlBar*>(bars_)) bar->frame_ = nullptr;
  detach();
}

void CFrameWnd::DockControlBar(CControlBar* bar, DWORD side, const CRect* rect) {
  if (!bar || !(bar->allowedSides_ & side)) return;
  // The side is set before the layout and the size hook run, so that IsFloating already answers
  // for the docked bar in them.
  bar->dockedSide_ = side;
  CRect r = rect ? *rect : CRect{};
  const DWORD mode = horizontalSide(side) ? (LM_HORZ | LM_HORZDOCK) : LM_VERTDOCK;
  const CSize size = bar->CalcDynamicLayout(-1, mode);
  // The layout's size replaces that of the rectangle but keeps its corner: 200 x 30 at (10, 5)
  // gives right 210 and bottom 35. Only when neither dimension is positive does the caller's
  // rectangle stay whole.
  if (size.cx > 0 || size.cy > 0) r = {r.left, r.top, r.left + size.cx, r.top + size.cy};
  bar->MoveWindow(r);
  if (auto* dockBar = dynamic_cast<CAdUiDockControlBar*>(bar)) dockBar->resize(r);
  barChanged(*bar, BarChange::kChanged);
}

void CFrameWnd::FloatControlBar(CControlBar* bar, const CPoint& point) {
  if (!bar) return;
  bar->dockedSide_ = 0;
  const CRect& f = bar->floatingRect_;
  bar->MoveWindow({point.x, point.y, point.x + f.Width(), point.y + f.Height()});
  barChanged(*bar, BarChange::kChanged);
}

void CFrameWnd::ShowControlBar(CControlBar* bar, BOOL show, BOOL) {
  if (!bar) return;
  bar->ShowWindow(show ? SW_SHOW : SW_HIDE);
  barChanged(*bar, BarChange::kChanged);
}

void CFrameWnd::barChanged(CControlBar& bar, BarChange change) const {
  if (watcher_) watcher_(bar, change);
}

void CFrameWnd::dropDownMenu(CControlBar& bar, std::vector<int> path) {
  // The previous menu is closed and told as a change of its own bar before the new one is
  // recorded, so a watcher sees both steps.
  closeMenu();
  droppedBar_ = &bar;
  droppedPath_ = std::move(path);
  barChanged(bar, BarChange::kChanged);
}

void CFrameWnd::closeMenu() {
  // The pointer and the path are cleared before the watcher is told, so it finds no menu down when
  // it looks. With no menu down nothing is told.
  CControlBar* bar = std::exchange(droppedBar_, nullptr);
  droppedPath_.clear();
  if (bar) barChanged(*bar, BarChange::kChanged);
}

// Titles need not be unique: the first bar created wins. Tool bars are made with an empty title,
// so an empty string finds the first of them that is still untitled.
CControlBar* CFrameWnd::findBar(const CString& title) const {
  for (CControlBar* bar : bars_)
    if (bar->GetWindowText() == title) return bar;
  return nullptr;
}

CFrameWnd* acedGetAcadFrame() {
  // Made at the first call and shared by every caller until the program ends.
  static CFrameWnd frame;
  return &frame;
}
