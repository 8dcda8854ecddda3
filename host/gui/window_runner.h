// The dialog runner of the window: dialogs, message boxes, choosers, menus and the progress meter
// are shown as windows, and the person answers them.
#pragma once

#include <QPointer>
#include <QProgressDialog>
#include <map>
#include <memory>

#include "host/win/dialog_runner.h"

class PxaDialogWindow;
class QWidget;

class PxaWindowRunner : public DialogRunner {
 public:
  explicit PxaWindowRunner(QWidget* owner);
  ~PxaWindowRunner() override;

  INT_PTR runModal(CDialog& dialog) override;
  int messageBox(const CString& text, const CString& caption, UINT type) override;
  bool chooseFiles(FileChooserRequest& request) override;
  bool chooseFolder(const CString& title, CString& folder, const CString& initial) override;
  bool chooseColor(ColorChoice& color) override;
  UINT trackPopupMenu(const CMenu& menu, CWnd* owner) override;
  void progressStarted(const CString& label, int minimum, int maximum) override;
  void progressMoved(int position) override;
  void progressEnded(int position) override;
  void opened(CDialog& dialog) override;
  void closed(CDialog& dialog) override;
  void reportError(const CString& message) override;

  // Shows the modeless windows' controls again (a command may have changed them).
  void syncModeless();
  // The window of an open modeless dialog, or null.
  PxaDialogWindow* windowOf(CDialog& dialog) const;

 private:
  QWidget* owner_;
  std::map<CDialog*, QPointer<PxaDialogWindow>> modeless_;  // owned by the owner window
  std::unique_ptr<QProgressDialog> progress_;
};
