/*
 * Holds a dialog as in-memory state. createWindow turns the template's rows into WindowState
 * objects, each paired by index with a handle, and the GetDlgItem family reads and writes those
 * states by control number. User events, messages and timers arrive as Notifications; notify tries
 * the message map first and then the OK and Cancel defaults. Timers run on a clock that moves when
 * one fires, not with real time. Worker threads queue calls under a mutex, and the dialog's thread
 * runs them.
 */
#include "host/win/dialog.h"

#include <algorithm>
#include <cwchar>

#include "host/win/control_factory.h"
#include "host/win/controls_basic.h"
#include "host/win/controls_list.h"
#include "host/win/data_exchange.h"
#include "host/win/dialog_runner.h"

namespace {

std::vector<CDialog*>& modelessDialogs() {
  static std::vector<CDialog*> open;
  return open;
}

// Decides where the focus starts when the window opens. Controls numbered IDC_STATIC are passed
// over because focus is kept as a number and control() never finds that one.
bool takesFocus(const WindowState& s) {
  switch (s.kind) {
    case ControlKind::Static:
    case ControlKind::Picture:
    case ControlKind::GroupBox: return false;
    default: return s.id != IDC_STATIC && s.enabled && s.visible;
  }
}

bool isRadio(const WindowState* s) { return s && s->kind == ControlKind::RadioButton; }

}  // namespace

std::vector<CDialog*> openModelessDialogs() { return modelessDialogs(); }

CDialog::CDialog(const DialogTemplate& dialogTemplate, CWnd* parent)
    : template_(dialogTemplate), parent_(parent) {}

CDialog::~CDialog() {
  // Leaves the list before the states go, so that openModelessDialogs never hands out a destroyed
  // dialog. PostNcDestroy is not called on this path.
  auto& open = modelessDialogs();
  open.erase(std::remove(open.begin(), open.end(), this), open.end());
  destroyWindowStates();
}

INT_PTR CDialog::DoModal() { return currentDialogRunner().runModal(*this); }

BOOL CDialog::Create(CWnd* parent) {
  if (isOpen()) return FALSE;
  parent_ = parent;
  modeless_ = true;
  if (!createWindow()) return FALSE;
  // The dialog is listed and the runner told before OnInitDialog, so initialisation code already
  // runs in an open, registered window.
  modelessDialogs().push_back(this);
  currentDialogRunner().opened(*this);
  OnInitDialog();
  return TRUE;
}

BOOL CDialog::DestroyWindow() {
  if (!isOpen()) return FALSE;
  currentDialogRunner().closed(*this);
  destroyWindowStates();
  if (modeless_) {
    auto& open = modelessDialogs();
    open.erase(std::remove(open.begin(), open.end(), this), open.end());
    modeless_ = false;
    // Comes last because an override may delete the dialog; no member is touched after it.
    PostNcDestroy();
  }
  return TRUE;
}

BOOL CDialog::OnInitDialog() {
  UpdateData(FALSE);
  return TRUE;
}

void CDialog::OnOK() {
  // A failed check leaves the dialog open, with the focus on the control that failed.
  if (!UpdateData(TRUE)) return;
  EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

void CDialog::DoDataExchange(CDataExchange*) {}

const MessageMap& CDialog::GetMessageMap() const {
  static const MessageMap none;
  return none;
}

// A modeless window is hidden; its owner destroys it.
void CDialog::EndDialog(int result) {
  // Records the end without tearing anything down: the control states stay readable until
  // destroyWindowStates runs.
  ended_ = true;
  result_ = result;
  if (modeless_ && self_) self_->visible = false;
}

BOOL CDialog::UpdateData(BOOL saveAndValidate) {
  if (!isOpen()) return FALSE;
  CDataExchange dx(this, saveAndValidate);
  DoDataExchange(&dx);
  if (dx.failed()) {
    // Zero means that no control was exchanged before the failure. moveFocus sends the focus
    // events, unlike GotoDlgCtrl.
    if (dx.m_idLastControl) moveFocus(dx.m_idLastControl);
    return FALSE;
  }
  return TRUE;
}

CWnd* CDialog::GetDlgItem(int id) const {
  WindowState* s = control(id);
  return s ? s->object : nullptr;
}

void CDialog::SetDlgItemText(int id, LPCTSTR text) {
  if (WindowState* s = control(id)) {
    // Text set from code need not match an item, so the combo box drops its selection (-1) even
    // when the text equals one.
    if (s->kind == ControlKind::ComboBox) static_cast<ListState*>(s)->current = -1;
    s->text = text;
  }
}

// A missing control reads as empty text with length 0, the same as an empty one.
int CDialog::GetDlgItemText(int id, CString& text) const {
  WindowState* s = control(id);
  text = s ? s->text : CString();
  return text.GetLength();
}

void CDialog::SetDlgItemInt(int id, int value) {
  CString text;
  text.Format(L"%d", value);
  SetDlgItemText(id, text);
}

int CDialog::GetDlgItemInt(int id, BOOL* translated) const {
  CString text;
  GetDlgItemText(id, text);
  text.Trim();
  wchar_t* end = nullptr;
  long value = std::wcstol(text, &end, 10);
  // The whole trimmed text has to be a number: " 42 " gives 42, while "42mm" and "" give 0 with
  // `translated` FALSE. That flag is what tells a typed 0 from a failure.
  bool ok = !text.IsEmpty() && end && *end == 0;
  if (translated) *translated = ok;
  return ok ? int(value) : 0;
}

void CDialog::CheckDlgButton(int id, UINT check) {
  // The cast gives null both for a missing control and for a kind without a check state, so either
  // is ignored.
  if (auto* s = dynamic_cast<BasicState*>(control(id))) s->check = check;
}

UINT CDialog::IsDlgButtonChecked(int id) const {
  auto* s = dynamic_cast<BasicState*>(control(id));
  return s ? s->check : BST_UNCHECKED;
}

// Sets the states without sending Clicked. Both ends of the range belong to it, and a checkId
// outside it leaves the whole range unchecked.
void CDialog::CheckRadioButton(int firstId, int lastId, int checkId) {
  for (WindowState* s : controls())
    if (s->id >= firstId && s->id <= lastId)
      if (auto* b = dynamic_cast<BasicState*>(s))
        b->check = s->id == checkId ? BST_CHECKED : BST_UNCHECKED;
}

int CDialog::GetCheckedRadioButton(int firstId, int lastId) const {
  for (WindowState* s : controls())
    if (s->id >= firstId && s->id <= lastId)
      if (auto* b = dynamic_cast<BasicState*>(s); b && b->check == BST_CHECKED) return s->id;
  return 0;
}

CWnd* CDialog::GetFocus() const { return focus_ ? GetDlgItem(focus_) : nullptr; }

void CDialog::GotoDlgCtrl(CWnd* control) {
  // Moves the focus silently; moveFocus is the way that sends KillFocus and SetFocus.
  if (control && control->m_hWnd) focus_ = control->m_hWnd->id;
}

UINT_PTR CDialog::SetTimer(UINT_PTR id, UINT elapse, void*) {
  if (!isOpen()) return 0;
  // Setting a running timer again restarts its interval: at clock 500 with elapse 200 it becomes
  // due at 700, whatever was stored before.
  timers_[id] = Timer{elapse, clock_ + elapse};
  return id;
}

BOOL CDialog::KillTimer(UINT_PTR id) { return timers_.erase(id) > 0; }

std::vector<UINT_PTR> CDialog::runningTimers() const {
  std::vector<UINT_PTR> ids;
  for (const auto& [id, timer] : timers_) ids.push_back(id);
  return ids;
}

bool CDialog::fireNextTimer() {
  if (timers_.empty()) return false;
  // Of timers due at the same time the lowest number fires first, as the map is ordered by number
  // and min_element keeps the first minimum.
  auto first = std::min_element(timers_.begin(), timers_.end(), [](const auto& a, const auto& b) {
    return a.second.due < b.second.due;
  });
  return fireTimer(first->first);
}

bool CDialog::fireTimer(UINT_PTR id) {
  auto found = timers_.find(id);
  if (found == timers_.end()) return false;
  Timer& timer = found->second;
  // A timer fired by number may run ahead of others, and the clock must not go back afterwards.
  // With timers due at 100 and 300, firing the second moves the clock to 300; firing the first
  // then leaves it there.
  clock_ = std::max(clock_, timer.due);
  // Set before the handler runs, since a KillTimer in the handler would leave `timer` dangling. An
  // interval of 0 counts as 1, so repeated firing still moves the clock.
  timer.due = clock_ + std::max<UINT>(timer.elapse, 1);
  Notification n{Event::Timer, int(id)};
  notify(n);  // the handler may set the timer anew or kill it
  return true;
}

void PxaWorkerCalls::post(std::function<void()> call) {
  std::lock_guard<std::mutex> lock(mutex_);
  posted_.push_back(std::move(call));
}

void PxaWorkerCalls::workerStarted() {
  std::lock_guard<std::mutex> lock(mutex_);
  ++workers_;
}

void PxaWorkerCalls::workerEnded() {
  std::lock_guard<std::mutex> lock(mutex_);
  --workers_;
}

int PxaWorkerCalls::runPosted() {
  std::vector<std::function<void()>> calls;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // The calls are taken out under the lock and run without it, so a call may itself post without
    // deadlock. What it posts waits for the next runPosted.
    calls.swap(posted_);
  }
  for (const std::function<void()>& call : calls) call();
  return int(calls.size());
}

void PxaWorkerCalls::dropPosted() {
  std::lock_guard<std::mutex> lock(mutex_);
  posted_.clear();
}

int PxaWorkerCalls::runningWorkers() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return workers_;
}

// Searches the dialog's own windows, then its child dialogs in depth; the first match wins.
// IDC_STATIC is shared by controls that need no number, so it finds nothing.
WindowState* CDialog::control(int id) const {
  if (id == IDC_STATIC) return nullptr;
  for (const auto& w : windows_)
    if (w->id == id) return w.get();
  for (CDialog* child : children_)
    if (WindowState* s = child->control(id)) return s;
  return nullptr;
}

std::vector<WindowState*> CDialog::controls() const {
  std::vector<WindowState*> all;
  for (const auto& w : windows_) all.push_back(w.get());
  return all;
}

// Works on the dialog that holds the button, which may be a child dialog. From the button it goes
// back to the nearest WS_GROUP start, then forward to the next one; a control of another kind also
// ends the group. With radio buttons A (group), B, C (group), D, asking for B gives A and B.
std::vector<WindowState*> CDialog::radioGroupOf(int id) const {
  WindowState* s = control(id);
  if (!isRadio(s) || !s->dialog) return {};
  std::vector<WindowState*> all = s->dialog->controls();
  auto at = std::find(all.begin(), all.end(), s);
  auto first = at;
  while (!((*first)->style & WS_GROUP) && first != all.begin() && isRadio(*(first - 1))) --first;
  std::vector<WindowState*> group{*first};
  for (auto it = first + 1; it != all.end() && isRadio(*it) && !((*it)->style & WS_GROUP); ++it)
    group.push_back(*it);
  return group;
}

void CDialog::moveFocus(int id) {
  if (id == focus_) return;
  int old = focus_;
  // Changed before the events go out, so a KillFocus handler already sees the new focus.
  focus_ = id;
  if (WindowState* s = control(old)) {
    Notification n{Event::KillFocus, old};
    s->dialog->notify(n);
  }
  // Looked up after the KillFocus handler has run, as that handler may have removed the control.
  if (WindowState* s = control(id)) {
    Notification n{Event::SetFocus, id};
    s->dialog->notify(n);
  }
}

// The first matching row wins, so a timer row with id 0 hides rows for single timers placed after
// it. A row for IDOK or IDCANCEL replaces the call to OnOK or OnCancel, because runDefault is
// reached only when no row matches.
bool CDialog::notify(Notification& n) {
  for (const MessageMapEntry& e : GetMessageMap()) {
    if (e.event != n.event) continue;
    if (e.id == n.id || (n.event == Event::Timer && e.id == 0)) {
      e.handler(*this, n);
      return true;
    }
  }
  return runDefault(n);
}

LRESULT CDialog::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  Notification n(Event::Message, int(message));
  n.wParam = wParam;
  n.lParam = lParam;
  return notify(n) ? n.result : 0;
}

bool pxaDialogKeepsFocus(CDialog& dialog, bool* answered) {
  Notification n(Event::Message, int(WM_ACAD_KEEPFOCUS));
  const bool taken = dialog.isOpen() && dialog.notify(n);
  if (answered) *answered = taken;
  return taken && n.result != 0;
}

bool CDialog::runDefault(Notification& n) {
  if (n.event != Event::Clicked) return false;
  if (n.id == IDOK) {
    OnOK();
    return true;
  }
  if (n.id == IDCANCEL) {
    OnCancel();
    return true;
  }
  return false;
}

bool CDialog::createWindow() {
  if (isOpen()) return false;
  // Results of an earlier run are cleared so that the same object can be opened again.
  ended_ = false;
  result_ = 0;
  clock_ = 0;
  self_ = std::make_unique<WindowState>();
  self_->id = int(template_.id);
  self_->text = template_.caption;
  self_->dialog = this;
  self_->object = this;
  m_hWnd = self_.get();
  for (const ControlTemplate& t : template_.controls) makeWindow(t);
  // The focus starts on the first suitable control in template order, without a SetFocus event; 0
  // means none.
  focus_ = 0;
  for (const auto& w : windows_)
    if (takesFocus(*w)) {
      focus_ = w->id;
      break;
    }
  return true;
}

WindowState* CDialog::makeWindow(const ControlTemplate& t) {
  std::unique_ptr<WindowState> state = makeControlState(t.kind);
  state->id = t.id;
  state->kind = t.kind;
  state->style = t.style;
  state->text = t.text;
  state->enabled = !(t.style & WS_DISABLED);
  state->visible = !(t.style & WS_HIDDEN);
  state->dialog = this;
  if (auto* list = dynamic_cast<ListState*>(state.get())) {
    // A list starts with no text of its own; the template's items fill it instead.
    list->text = CString();
    for (const CString& item : t.items) list->add(item);
  }
  std::unique_ptr<CWnd> handle = makeControlHandle(t.kind);
  handle->attach(state.get());
  WindowState* made = state.get();
  // Both vectors grow and shrink together: entry i of each belongs to the same control, which
  // windowForState and removeChildWindow rely on.
  windows_.push_back(std::move(state));
  ownHandles_.push_back(std::move(handle));
  return made;
}

WindowState* CDialog::addChildWindow(int id, ControlKind kind, DWORD style, CWnd* object) {
  // A number already in use, in a child dialog too, is refused with null.
  if (!isOpen() || control(id)) return nullptr;
  WindowState* s = makeWindow(ControlTemplate{id, kind, CString(), style});
  if (object) object->attach(s);
  return s;
}

void CDialog::removeChildWindow(int id) {
  for (size_t i = 0; i < windows_.size(); ++i) {
    if (windows_[i]->id != id) continue;
    WindowState* s = windows_[i].get();
    // A bound object outlives the control, so it is detached before the state it points to is
    // freed.
    if (s->object && s->object != ownHandles_[i].get()) s->object->m_hWnd = nullptr;
    ownHandles_[i]->m_hWnd = nullptr;
    ownHandles_.erase(ownHandles_.begin() + long(i));
    windows_.erase(windows_.begin() + long(i));
    if (focus_ == id) focus_ = 0;
    return;
  }
}

CWnd* CDialog::windowForState(WindowState* s) const {
  for (size_t i = 0; i < windows_.size(); ++i)
    if (windows_[i].get() == s) return ownHandles_[i].get();
  return nullptr;
}

void CDialog::addChildDialog(CDialog* d) {
  if (d && std::find(children_.begin(), children_.end(), d) == children_.end())
    children_.push_back(d);
}

void CDialog::removeChildDialog(CDialog* d) {
  children_.erase(std::remove(children_.begin(), children_.end(), d), children_.end());
}

// Handles that outlive the window (members bound to controls) are left without a window.
void CDialog::destroyWindowStates() {
  // The handles are cleared while the states still exist. A control's object may be a bound member
  // rather than its own handle, so both sets are walked.
  for (const auto& w : windows_)
    if (w->object) w->object->m_hWnd = nullptr;
  for (const auto& h : ownHandles_) h->m_hWnd = nullptr;
  ownHandles_.clear();
  windows_.clear();
  timers_.clear();
  workerCalls_.dropPosted();
  // Child dialogs are not owned here; they are forgotten, not destroyed.
  children_.clear();
  focus_ = 0;
  // The destructor comes here again after DestroyWindow and then finds self_ already empty.
  if (self_) {
    m_hWnd = nullptr;
    self_.reset();
  }
}
