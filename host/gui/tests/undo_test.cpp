// Edit > Undo after each thing done in the window takes it back. It runs once the host has UNDO.
#include <QApplication>
#include <QComboBox>
#include <functional>

#include "host/db/circularcurve.h"
#include "host/db/entity.h"
#include "host/db/opened.h"
#include "host/ed/command_tables.h"
#include "host/ed/osnap.h"
#include "host/gui/main_window.h"
#include "host/gui/properties_palette.h"
#include "host/gui/tests/window_fixture.h"

// Runs a table of cases, each on a window set up afresh: act prepares the drawing and returns the
// steps, play() performs them, Edit > Undo is chosen once, and expectUndone checks the drawing.
TEST_F(WindowTest, EditUndoTakesBackWhatWasDoneInTheWindow) {
  if (!pxaFindHostCommand(L"UNDO")) GTEST_SKIP() << "the host has no UNDO yet";
  struct Case {
    const char* what;
    std::function<std::vector<Step>()> act;
    std::function<void()> expectUndone;
  };
  // The lambdas hold these by reference: act stores an id that expectUndone reads later, so they
  // must outlive the table.
  AcDbObjectId circle, first, second;
  const Case cases[] = {
      {"a line drawn",
       [&] {
         return std::vector<Step>{type("LINE"), click(10, 10), click(60, 40), key(Qt::Key_Return)};
       },
       [&] { EXPECT_TRUE(entities().empty()); }},
      {"a circle moved by its grip",
       [&] {
         // The click at 60,40 lies on the circle (centre 50, radius 10) and selects it; the drag
         // then starts on the centre grip.
         circle = addCircle(50, 40, 10);
         return std::vector<Step>{click(60, 40), drag(50, 40, 70, 45)};
       },
       [&] { expectPoint(Opened<AcDbCircle>(circle, AcDb::kForRead)->center(), 50, 40); }},
      {"a window selection erased",
       [&] {
         first = addLine(20, 20, 30, 30);
         return std::vector<Step>{type("ERASE"), drag(15, 15, 40, 35), key(Qt::Key_Return)};
       },
       [&] { EXPECT_FALSE(first.isErased()); }},
      {"a line from a snapped end",
       [&] {
         // The click at 40.3,0.2 is near the end 40,0. This line is added directly, before the
         // steps, so one undo must leave it as the one entity.
         second = addLine(0, 0, 40, 0);
         setSysVar(L"OSMODE", kSnapEnd);
         return std::vector<Step>{type("LINE"), click(40.3, 0.2), click(40, 30),
                                  key(Qt::Key_Return)};
       },
       [&] { EXPECT_EQ(entities().size(), 1u); }},
      {"a layer changed in the palette",
       [&] {
         addLayer(L"道路");
         first = addLine(10, 10, 40, 10);
         return std::vector<Step>{
             click(20, 10), [this] {
               // Looked up inside the step because the palette shows the line's layer once the
               // click before it has selected the line.
               auto* combo = dynamic_cast<QComboBox*>(session->window().palette()->editorOf(
                   QStringLiteral("常规"), QStringLiteral("图层")));
               ASSERT_NE(combo, nullptr);
               combo->setCurrentText(QStringLiteral("道路"));
               // Qt sends activated for a person's choice, not for setCurrentText, so the test
               // sends it itself.
               emit combo->activated(combo->currentIndex());
               QApplication::processEvents();
             }};
       },
       [&] {
         Opened<AcDbEntity> e(first, AcDb::kForRead);
         wchar_t* layer = e->layer();
         EXPECT_STREQ(layer, L"0");
         delete[] layer;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The framework has already called SetUp once and will call TearDown at the end, so this order
    // keeps the calls paired. It must come before act(), which adds to the new drawing.
    TearDown();
    SetUp();
    play(c.act());
    play({menu(QStringLiteral("编辑(&E)"), QStringLiteral("放弃(&U)"))});
    c.expectUndone();
  }
}
