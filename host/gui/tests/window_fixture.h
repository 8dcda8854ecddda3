// A window session on Qt's offscreen platform with a fresh drawing, and the person's side:
// clicks, drags and typing on the real widgets, played as steps while the command line waits.
#pragma once

#include <QMessageBox>
#include <QPoint>
#include <QString>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "host/db/objectid.h"
#include "host/ge/point3d.h"
#include "host/gui/window_session.h"

class AcDbDatabase;
class AcDbEntity;
class PxaCanvas;

class WindowTest : public ::testing::Test {
 protected:
  using Step = std::function<void()>;

  void SetUp() override;
  void TearDown() override;

  AcDbDatabase* db() const;
  PxaCanvas& canvas();
  // The canvas pixel of a drawing point (the view puts drawing points on whole pixels).
  QPoint pixelOf(double x, double y);

  // Steps of the person's side; play() runs the command line until they have all run.
  // Moves the cursor over the canvas now (with the buttons held).
  void moveTo(double x, double y, Qt::MouseButtons held = Qt::NoButton);
  Step click(double x, double y, Qt::MouseButton button = Qt::LeftButton);
  Step drag(double x1, double y1, double x2, double y2, Qt::MouseButton button = Qt::LeftButton);
  Step type(const QString& text);  // into the command line, then Enter
  Step key(int key);               // on the canvas
  Step menu(const QString& menu, const QString& item);
  PxaLoopResult play(std::vector<Step> steps);

  // The session's command line output so far.
  std::wstring output() const;

  AcDbObjectId addLine(double x1, double y1, double x2, double y2, const wchar_t* layer = L"0");
  AcDbObjectId addCircle(double x, double y, double r);
  void addLayer(const wchar_t* name);
  void setSysVar(const wchar_t* name, int value);
  // The live entities of model space, in order.
  std::vector<AcDbObjectId> entities();

  std::unique_ptr<PxaWindowSession> session;
};

// The folder the test run keeps its screenshots in.
std::string screenshotFolder();

// Answers the message box that opens next with its button.
void answerNextMessageBox(QMessageBox::StandardButton button);

// Points compared to a millionth.
void expectPoint(const AcGePoint3d& actual, double x, double y);
