// A CDialog shown as a window: each control a Qt widget, each thing the user does played on the
// dialog as the same action a script plays, so data exchange and message maps run as they do
// there; after each the widgets show the controls again.
#pragma once

#include <QDialog>
#include <functional>
#include <vector>

#include "host/base/cstring.h"

class CDialog;
struct WindowState;

class PxaDialogWindow : public QDialog {
 public:
  PxaDialogWindow(CDialog& dialog, QWidget* parent);
  ~PxaDialogWindow() override;

  // Shows the controls' state again (after the dialog or a command changed it).
  void sync();
  // Plays an action ("set 1001 text", "click ok", ...) as the user's; false with a message shown
  // when the dialog refuses it.
  bool play(const CString& action);
  CDialog& dialog() const { return dialog_; }
  // The widget of a control, or null.
  QWidget* widgetOf(int id) const;

 protected:
  void reject() override;  // Escape and the title bar's close button
  void closeEvent(QCloseEvent* event) override;
  // A resizable dialog hears of its new client size as a script's "size" tells it.
  void resizeEvent(QResizeEvent* event) override;

 private:
  struct View {
    WindowState* state;
    QWidget* widget;
    std::function<void()> sync;
  };
  void build();
  View makeView(WindowState* state);
  void finishIfEnded();

  CDialog& dialog_;
  std::vector<View> views_;
  bool syncing_ = false;
};
