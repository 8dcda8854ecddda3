// CDialog: a dialog declares its controls by number and kind, exchanges data with members and
// binds handlers to control events in a message map; a dialog runner plays the user's side.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "host/win/window.h"

class CDataExchange;
struct MenuTemplate;

// Where a window puts a control when the template's order alone lays it out poorly: a new row,
// the row before, or the top of a new column; and a size in characters and lines (0: its own).
struct LayoutHint {
  enum Place { kAuto, kNewRow, kSameRow, kNewColumn };
  Place place = kAuto;
  int widthChars = 0;
  int heightLines = 0;
};

// One control of a dialog template.
struct ControlTemplate {
  ControlTemplate(int number, ControlKind k, CString caption = CString(), DWORD styles = 0,
                  std::vector<CString> initial = {}, LayoutHint hint = {})
      : id(number),
        kind(k),
        text(std::move(caption)),
        style(styles),
        items(std::move(initial)),
        layout(hint) {}
  int id = IDC_STATIC;
  ControlKind kind = ControlKind::Static;
  CString text;  // caption, or the initial text
  DWORD style = 0;
  std::vector<CString> items;  // initial items of a combo or list box
  LayoutHint layout;           // for windows only
};

// Styles of a dialog resource.
enum : DWORD {
  // System-modal: the window takes no input and closes itself by its timers, which the runners
  // play in order without asking for actions.
  DS_SYSMODAL = 0x0002,
};

// A dialog resource: its number, caption and controls in tab order, and an optional menu.
struct DialogTemplate {
  DialogTemplate(UINT number, CString title, std::vector<ControlTemplate> list,
                 const MenuTemplate* bar = nullptr, DWORD windowStyle = 0)
      : id(number),
        caption(std::move(title)),
        controls(std::move(list)),
        menu(bar),
        style(windowStyle) {}
  UINT id = 0;
  CString caption;
  std::vector<ControlTemplate> controls;
  const MenuTemplate* menu = nullptr;
  DWORD style = 0;
};

// Calls that worker threads hand to a dialog, carried out on the dialog's own thread in its
// loop, so that a worker never touches a control itself and never waits for the dialog.
class PxaWorkerCalls {
 public:
  // From any thread.
  void post(std::function<void()> call);
  void workerStarted();
  void workerEnded();
  // On the dialog's thread: runs the calls posted so far in order; answers how many ran.
  int runPosted();
  // Drops the calls not yet run (the dialog goes).
  void dropPosted();
  int runningWorkers() const;

 private:
  mutable std::mutex mutex_;
  std::vector<std::function<void()>> posted_;
  int workers_ = 0;
};

// One row of a message map: an event of a control (or command, or timer) and its handler.
struct MessageMapEntry {
  Event event;
  int id;  // control, command or timer number; 0 with Event::Timer takes every timer
  std::function<void(CDialog&, Notification&)> handler;
};
using MessageMap = std::vector<MessageMapEntry>;

// Message-map rows for handlers without arguments, with the notification, and for timers.
template <class D>
MessageMapEntry onEvent(Event event, int id, void (D::*handler)()) {
  return {event, id, [handler](CDialog& d, Notification&) { (static_cast<D&>(d).*handler)(); }};
}
template <class D>
MessageMapEntry onEvent(Event event, int id, void (D::*handler)(Notification&)) {
  return {event, id, [handler](CDialog& d, Notification& n) { (static_cast<D&>(d).*handler)(n); }};
}
template <class D>
MessageMapEntry onClicked(int id, void (D::*handler)()) {
  return onEvent(Event::Clicked, id, handler);
}
template <class D>
MessageMapEntry onCommand(int command, void (D::*handler)()) {
  return onEvent(Event::Command, command, handler);
}
// A window message's row: the handler's answer is the message's result.
template <class D>
MessageMapEntry onMessage(UINT message, LRESULT (D::*handler)(WPARAM, LPARAM)) {
  return {Event::Message, int(message), [handler](CDialog& d, Notification& n) {
            n.result = (static_cast<D&>(d).*handler)(n.wParam, n.lParam);
          }};
}
template <class D>
MessageMapEntry onTimer(void (D::*handler)(UINT_PTR)) {
  return {Event::Timer, 0, [handler](CDialog& d, Notification& n) {
            (static_cast<D&>(d).*handler)(UINT_PTR(n.id));
          }};
}

class CDialog : public CWnd {
 public:
  explicit CDialog(const DialogTemplate& dialogTemplate, CWnd* parent = nullptr);
  ~CDialog() override;

  virtual INT_PTR DoModal();  // IDOK, IDCANCEL or the EndDialog value; -1 on failure
  virtual BOOL Create(CWnd* parent = nullptr);  // modeless: lives until DestroyWindow
  virtual BOOL DestroyWindow();
  virtual BOOL OnInitDialog();  // default: UpdateData(FALSE)
  virtual void OnOK();          // default: UpdateData(TRUE), then EndDialog(IDOK)
  virtual void OnCancel();      // default: EndDialog(IDCANCEL)
  virtual void DoDataExchange(CDataExchange* pDX);
  virtual const MessageMap& GetMessageMap() const;  // default: no rows
  virtual void PostNcDestroy() {}                   // after a modeless window is destroyed
  void EndDialog(int result);

  BOOL UpdateData(BOOL saveAndValidate = TRUE);  // FALSE when a check failed (its message shown)
  CWnd* GetDlgItem(int id) const;                // null when the dialog has no such control
  void SetDlgItemText(int id, LPCTSTR text);
  int GetDlgItemText(int id, CString& text) const;
  void SetDlgItemInt(int id, int value);
  int GetDlgItemInt(int id, BOOL* translated = nullptr) const;
  void CheckDlgButton(int id, UINT check);
  UINT IsDlgButtonChecked(int id) const;
  void CheckRadioButton(int firstId, int lastId, int checkId);
  int GetCheckedRadioButton(int firstId, int lastId) const;  // 0 when none
  CWnd* GetFocus() const;
  void GotoDlgCtrl(CWnd* control);
  // A window timer of `elapse` milliseconds on the window's own clock (see windowClock).
  UINT_PTR SetTimer(UINT_PTR id, UINT elapse, void* = nullptr);
  BOOL KillTimer(UINT_PTR id);
  CWnd* GetParentWindow() const { return parent_; }
  // Runs the message's row of the message map: its answer, 0 when no row takes the message.
  LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

  // Framework side: used by the runners, controls and data exchange.
  const DialogTemplate& dialogTemplate() const { return template_; }
  bool isOpen() const { return self_ != nullptr; }
  bool hasEnded() const { return ended_; }
  int result() const { return result_; }
  WindowState* control(int id) const;  // own controls, then the active page of a child sheet
  std::vector<WindowState*> controls() const;  // own controls in template order, then added ones
  std::vector<WindowState*> radioGroupOf(int id) const;  // the radio buttons grouped with id
  int focusId() const { return focus_; }
  void moveFocus(int id);  // as the user does: KillFocus, then SetFocus events
  std::vector<UINT_PTR> runningTimers() const;
  // The milliseconds the window's clock has run since the window opened: it moves as its timers
  // fire (a runner plays a timer at its time, not after a real wait).
  ULONGLONG windowClock() const { return clock_; }
  // Fires the running timer that is due first (or timer `id`): the clock moves to its time, the
  // timer starts its next interval and its handler runs. False when no such timer runs.
  bool fireNextTimer();
  bool fireTimer(UINT_PTR id);
  // What the dialog's worker threads hand it (see PxaWorkerCalls).
  PxaWorkerCalls& workerCalls() { return workerCalls_; }
  bool notify(Notification& n);  // runs the handler; false when none handles it
  bool createWindow();           // makes the windows of the template
  void destroyWindowStates();
  WindowState* addChildWindow(int id, ControlKind kind, DWORD style,
                              CWnd* object);  // a control made at run time
  void removeChildWindow(int id);
  std::vector<CDialog*> childDialogs() const { return children_; }
  void addChildDialog(CDialog* d);
  void removeChildDialog(CDialog* d);
  bool runDefault(Notification& n);  // the framework's default for an unhandled event
  CWnd* windowForState(WindowState* s) const;

 private:
  WindowState* makeWindow(const ControlTemplate& t);

  DialogTemplate template_;
  CWnd* parent_ = nullptr;
  std::unique_ptr<WindowState> self_;
  std::vector<std::unique_ptr<WindowState>> windows_;
  std::vector<std::unique_ptr<CWnd>> ownHandles_;
  std::vector<CDialog*> children_;
  struct Timer {
    UINT elapse = 0;
    ULONGLONG due = 0;
  };
  std::map<UINT_PTR, Timer> timers_;
  ULONGLONG clock_ = 0;
  PxaWorkerCalls workerCalls_;
  int focus_ = 0;
  bool ended_ = false;
  bool modeless_ = false;
  int result_ = 0;
};

// The host's dialog class for dialogs that hand the editor to the user for a while.
class CAcUiDialog : public CDialog {
 public:
  using CDialog::CDialog;
  void BeginEditorCommand() { ShowWindow(SW_HIDE); }
  void CompleteEditorCommand(BOOL = TRUE) { ShowWindow(SW_SHOW); }
  void CancelEditorCommand() { ShowWindow(SW_SHOW); }
};

// Open modeless windows, oldest first.
std::vector<CDialog*> openModelessDialogs();

// The host's keep-focus question to a modeless window: true when it answers that it keeps the
// focus. `answered` tells whether its message map took the question at all.
bool pxaDialogKeepsFocus(CDialog& dialog, bool* answered = nullptr);
