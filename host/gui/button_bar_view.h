// A bar with buttons (the layer module's screen menu "屏幕菜单"): a dock of the bar's buttons,
// each where the bar lays it out for the dock's width, with its text, picture and tooltip. A
// click goes to the bar; the button the pointer rests on shows its status prompt; the close
// button and the context menu go through the bar as well.
#pragma once

#include <QRect>
#include <QString>
#include <vector>

#include "host/gui/bar_view.h"

class QDockWidget;
class QScrollArea;
class QToolButton;

class PxaButtonBarView : public PxaBarView {
 public:
  PxaButtonBarView(PxaBarHost& host, CControlBar& bar);
  ~PxaButtonBarView() override;

  void sync() override;
  QWidget* widget() const override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // What a button shows now, so that only changes are drawn again.
  struct Face {
    QString text, tooltip;
    CString picture;
    bool enabled = true;  // as a new button is
    QRect place;
  };
  void show();
  void makeButtons(size_t count);
  void showButton(size_t index, CButtonST& button);
  void place();
  void clicked(size_t index);
  void pointedAt(size_t index, bool entered);
  void contextMenu(const QPoint& at);

  QDockWidget* dock_;
  QScrollArea* scroll_;
  QWidget* content_;
  std::vector<QToolButton*> buttons_;
  std::vector<Face> faces_;
  bool placed_ = false;
  bool relaidOut_ = false;
};
