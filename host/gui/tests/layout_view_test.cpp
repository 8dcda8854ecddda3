// Paper layouts in the window: a tab (or CTAB, TILEMODE) shows the layout's paper with model
// space through its viewports as plots capture it; each layout keeps its view; MSPACE answers
// points in the model through the active viewport.
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTabBar>
#include <QTest>
#include <QWheelEvent>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/layoutmanager.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/db/tests/drawing_fixtures.h"
#include "host/db/viewport.h"
#include "host/ed/osnap.h"
#include "host/ed/sysvars.h"
#include "host/ed/view.h"
#include "host/gui/canvas.h"
#include "host/gui/command_line.h"
#include "host/gui/main_window.h"
#include "host/gui/tests/window_fixture.h"

namespace {

// A line the canvas captured: its ends and whether a viewport's clip held it.
struct SeenLine {
  AcGePoint3d from, to;
  bool clipped;
};

// A model of two lines, the upper on "ROAD", and a layout "总平面" with a border line on its
// paper and one viewport at 1:1 that shows the model around (50, 25) with "ROAD" frozen.
class LayoutView : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    const AcDbObjectId road = ::addLayer(*db(), L"ROAD");
    addLine(0, 0, 100, 0);
    addLine(0, 50, 100, 50, L"ROAD");
    AcDbObjectId layoutId;
    ASSERT_EQ(acdbLayoutManager()->createLayout(L"总平面", layoutId, paper, db()), Acad::eOk);
    auto* border = new AcDbLine(AcGePoint3d(10, 10, 0), AcGePoint3d(190, 10, 0));
    appendToBlock(paper, border);
    auto* viewport = new AcDbViewport;
    viewport->setCenterPoint({100, 100, 0});
    viewport->setWidth(120);
    viewport->setHeight(120);
    viewport->setViewCenter({50, 25});
    viewport->setCustomScale(1.0);
    viewport->setNumber(acdbNextViewportNumber(paper));
    AcDbObjectIdArray frozen;
    frozen.append(road);
    viewport->freezeLayersInViewport(frozen);
    viewportId = appendToBlock(paper, viewport);
    canvas().picture().setCaptureListener([this](const AcGiDisplayList& list) {
      for (const AcGiPrimitive& p : list.primitives)
        if (auto* line = acgiShapeIf<AcGiPolylinePrimitive>(p.shape);
            line && line->points.size() == 2)
          seen.push_back({line->points[0], line->points[1], p.clip >= 0});
    });
    session->window().refresh();
    const int w = canvas().width(), h = canvas().height();
    pxaCurrentView() = PxaView(50, 25, 100, w, h);  // the whole model
  }

  QTabBar& tabs() { return *session->window().layoutTabs(); }
  int tabOf(const QString& caption) {
    for (int i = 0; i < tabs().count(); ++i)
      if (tabs().tabText(i) == caption) return i;
    return -1;
  }
  void clickTab(const QString& caption) {
    const int index = tabOf(caption);
    ASSERT_GE(index, 0) << caption.toStdString();
    QTest::mouseClick(&tabs(), Qt::LeftButton, {}, tabs().tabRect(index).center());
  }

  // What the canvas captures when it draws the whole view afresh.
  std::vector<SeenLine> redrawn() {
    seen.clear();
    canvas().picture().markStale();
    canvas().repaint();
    return seen;
  }
  static bool holds(const std::vector<SeenLine>& lines, double x1, double y1, double x2, double y2,
                    bool clipped) {
    for (const SeenLine& l : lines)
      if (l.from.distanceTo({x1, y1, 0}) < 1e-9 && l.to.distanceTo({x2, y2, 0}) < 1e-9 &&
          l.clipped == clipped)
        return true;
    return false;
  }
  static bool holdsAnyAtHeight(const std::vector<SeenLine>& lines, double y) {
    for (const SeenLine& l : lines)
      if (std::abs(l.from.y - y) < 1e-9 && std::abs(l.to.y - y) < 1e-9) return true;
    return false;
  }

  static std::wstring ctab() { return pxaFormatSysVar(L"CTAB"); }

  // Text typed into the command line (any characters), then Enter.
  Step enter(const QString& text) {
    return [this, text] {
      QLineEdit* input = session->window().commandLine()->input();
      input->setText(text);
      QTest::keyClick(input, Qt::Key_Return);
    };
  }

  // The canvas pixel of a point of the paper, wherever the space of the answers is.
  QPoint paperPixel(double x, double y) {
    double px, py;
    pxaCurrentView().worldToPixel(x, y, px, py);
    return {qRound(px), qRound(py)};
  }
  Step clickPaper(double x, double y) {
    return [this, x, y] { QTest::mouseClick(&canvas(), Qt::LeftButton, {}, paperPixel(x, y)); };
  }
  void movePaper(double x, double y) {
    const QPointF at = paperPixel(x, y);
    QMouseEvent move(QEvent::MouseMove, at, canvas().mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&canvas(), &move);
  }
  // A view of the paper that puts its tenths on whole pixels.
  void viewPaperAt(double x, double y) {
    const int w = canvas().width(), h = canvas().height();
    pxaCurrentView() = PxaView(x + (w % 2) * 0.05, y + (h % 2) * 0.05, h * 0.1, w, h);
  }

  AcDbObjectId paper, viewportId;
  std::vector<SeenLine> seen;
};

}  // namespace

TEST_F(LayoutView, ATabShowsTheLayoutsPaperAndTheModelThroughItsViewport) {
  const std::vector<SeenLine> model = redrawn();
  EXPECT_TRUE(holds(model, 0, 0, 100, 0, false));
  EXPECT_TRUE(holds(model, 0, 50, 100, 50, false));

  clickTab(QStringLiteral("总平面"));
  EXPECT_EQ(ctab(), L"\"总平面\"");
  EXPECT_EQ(tabs().tabText(tabs().currentIndex()), QStringLiteral("总平面"));
  ASSERT_EQ(canvas().shownSpace(), db()->paperSpaceId());
  const std::vector<SeenLine> sheet = redrawn();
  EXPECT_TRUE(holds(sheet, 10, 10, 190, 10, false)) << "the paper's own line";
  // The model line at 1:1 about the viewport's centre, under its clip; the frozen layer is not
  // drawn in it, and nothing of the model stands at its own coordinates.
  EXPECT_TRUE(holds(sheet, 50, 75, 150, 75, true));
  EXPECT_FALSE(holdsAnyAtHeight(sheet, 125));
  EXPECT_FALSE(holdsAnyAtHeight(sheet, 0));
  EXPECT_FALSE(holdsAnyAtHeight(sheet, 50));

  clickTab(QStringLiteral("模型"));
  EXPECT_EQ(ctab(), L"\"Model\"");
  EXPECT_EQ(canvas().shownSpace(), db()->modelSpaceId());
  EXPECT_TRUE(holds(redrawn(), 0, 50, 100, 50, false));
}

TEST_F(LayoutView, CtabAndTilemodeTypedSwitchTheCanvasAndTheTab) {
  play({type("CTAB"), enter(QStringLiteral("总平面"))});
  EXPECT_EQ(tabs().tabText(tabs().currentIndex()), QStringLiteral("总平面"));
  EXPECT_EQ(canvas().shownSpace(), db()->paperSpaceId());
  EXPECT_TRUE(holds(redrawn(), 50, 75, 150, 75, true));
  play({type("TILEMODE"), type("1")});
  EXPECT_EQ(tabs().currentIndex(), 0);
  EXPECT_EQ(canvas().shownSpace(), db()->modelSpaceId());
  play({type("TILEMODE"), type("0")});
  EXPECT_EQ(tabs().tabText(tabs().currentIndex()), QStringLiteral("总平面"));
}

TEST_F(LayoutView, TheTabsFollowLayoutsMadeRenamedAndDeleted) {
  play({type("LAYOUT"), type("New"), enter(QStringLiteral("竖向"))});
  EXPECT_GE(tabOf(QStringLiteral("竖向")), 0);
  play({type("LAYOUT"), type("Rename"), enter(QStringLiteral("竖向")),
        enter(QStringLiteral("道路"))});
  EXPECT_LT(tabOf(QStringLiteral("竖向")), 0);
  EXPECT_GE(tabOf(QStringLiteral("道路")), 0);
  play({type("LAYOUT"), type("Delete"), enter(QStringLiteral("道路"))});
  EXPECT_LT(tabOf(QStringLiteral("道路")), 0);
  EXPECT_GE(tabOf(QStringLiteral("总平面")), 0);
}

TEST_F(LayoutView, APaperLayoutIsShownWholeFirstThenKeepsItsOwnView) {
  const PxaView modelView = pxaCurrentView();
  clickTab(QStringLiteral("总平面"));
  // Shown whole: the border and the viewport's frame (40..160 up) are in the view.
  const PxaView& view = pxaCurrentView();
  EXPECT_LT(view.centreX() - view.width() / 2, 10);
  EXPECT_GT(view.centreX() + view.width() / 2, 190);
  EXPECT_LT(view.centreY() - view.height() / 2, 10);
  EXPECT_GT(view.centreY() + view.height() / 2, 160);
  // The wheel zooms the paper about the cursor.
  const double before = view.height();
  const QPointF at(canvas().width() / 2.0, canvas().height() / 2.0);
  QWheelEvent wheel(at, canvas().mapToGlobal(at), {}, {0, 120}, Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(&canvas(), &wheel);
  const PxaView zoomed = pxaCurrentView();
  EXPECT_LT(zoomed.height(), before);

  clickTab(QStringLiteral("模型"));
  EXPECT_EQ(pxaCurrentView().centreX(), modelView.centreX());
  EXPECT_EQ(pxaCurrentView().height(), modelView.height());
  clickTab(QStringLiteral("总平面"));
  EXPECT_EQ(pxaCurrentView().centreX(), zoomed.centreX());
  EXPECT_EQ(pxaCurrentView().height(), zoomed.height());
}

// A command makes a new layout current, then fills it: the layout is shown whole as it fills,
// until the view is changed.
TEST_F(LayoutView, ALayoutFilledAfterItIsShownIsShownWholeUntilTheViewChanges) {
  AcDbObjectId layoutId, sheet;
  ASSERT_EQ(acdbLayoutManager()->createLayout(L"图则1", layoutId, sheet, db()), Acad::eOk);
  ASSERT_EQ(acdbLayoutManager()->setCurrentLayout(L"图则1", db()), Acad::eOk);
  session->window().refresh();  // shown while still empty
  auto inView = [](double x, double y) {
    const PxaView& view = pxaCurrentView();
    return std::abs(x - view.centreX()) <= view.width() / 2 &&
           std::abs(y - view.centreY()) <= view.height() / 2;
  };
  const struct { double x1, y1, x2, y2; } added[] = {{0, 0, 400, 300}, {380, 280, 1200, 900}};
  for (const auto& line : added) {
    appendToBlock(sheet,
                  new AcDbLine(AcGePoint3d(line.x1, line.y1, 0), AcGePoint3d(line.x2, line.y2, 0)));
    session->window().refresh();
    EXPECT_TRUE(inView(line.x1, line.y1) && inView(line.x2, line.y2)) << line.x2 << "," << line.y2;
  }
  const QPointF at(canvas().width() / 2.0, canvas().height() / 2.0);
  QWheelEvent wheel(at, canvas().mapToGlobal(at), {}, {0, 120}, Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(&canvas(), &wheel);
  const PxaView zoomed = pxaCurrentView();
  appendToBlock(sheet, new AcDbLine(AcGePoint3d(-3000, -3000, 0), AcGePoint3d(0, 0, 0)));
  session->window().refresh();
  EXPECT_EQ(pxaCurrentView().centreX(), zoomed.centreX()) << "the person's view stays";
  EXPECT_EQ(pxaCurrentView().height(), zoomed.height());
}

TEST_F(LayoutView, InTheModelSpaceOfAViewportClicksAnswerModelPoints) {
  clickTab(QStringLiteral("总平面"));
  viewPaperAt(100, 100);
  // The viewport's centre (100, 100) shows the model's (50, 25); 1:1.
  play({type("MSPACE"), type("LINE"), clickPaper(100, 100), clickPaper(110, 105),
        key(Qt::Key_Return)});
  const std::vector<AcDbObjectId> model = entities();
  ASSERT_EQ(model.size(), 3u);
  Opened<AcDbLine> drawn(model[2], AcDb::kForRead);
  expectPoint(drawn->startPoint(), 50, 25);
  expectPoint(drawn->endPoint(), 60, 30);
  // Back in paper space a click answers the paper's point.
  play({type("PSPACE"), type("LINE"), clickPaper(20, 20), clickPaper(30, 20), key(Qt::Key_Return)});
  Opened<AcDbBlockTableRecord> sheet(db()->paperSpaceId(), AcDb::kForRead);
  AcDbObjectId last;
  for (AcDbObjectId id : sheet->entityIds())
    if (!id.isErased()) last = id;
  Opened<AcDbLine> onPaper(last, AcDb::kForRead);
  ASSERT_TRUE(onPaper);
  expectPoint(onPaper->startPoint(), 20, 20);
}

TEST_F(LayoutView, InATwistedViewportAClickAnswersTheModelPointShownUnderIt) {
  clickTab(QStringLiteral("总平面"));
  viewPaperAt(100, 100);
  AcGeMatrix3d modelToPaper;
  {
    Opened<AcDbViewport> viewport(viewportId, AcDb::kForWrite);
    ASSERT_EQ(viewport->setTwistAngle(M_PI / 6), Acad::eOk);
    modelToPaper = viewport->modelToPaper();
  }
  play({type("MSPACE"), type("LINE"), clickPaper(100, 100), clickPaper(120, 110),
        key(Qt::Key_Return)});
  ASSERT_EQ(entities().size(), 3u);
  Opened<AcDbLine> drawn(entities()[2], AcDb::kForRead);
  AcGePoint3d start = drawn->startPoint(), end = drawn->endPoint();
  EXPECT_GT(end.distanceTo({70, 35, 0}), 1) << "where it would be without the twist";
  expectPoint(start.transformBy(modelToPaper), 100, 100);
  expectPoint(end.transformBy(modelToPaper), 120, 110);
}

TEST_F(LayoutView, InAViewportSnapsLookAsFarAsThePapersApertureShowsOfTheModel) {
  clickTab(QStringLiteral("总平面"));
  viewPaperAt(100, 100);
  {
    Opened<AcDbViewport> viewport(viewportId, AcDb::kForWrite);
    ASSERT_EQ(viewport->setCustomScale(0.25), Acad::eOk);
  }
  setSysVar(L"OSMODE", kSnapEnd);
  // The model's (100, 0) stands on the paper at (112.5, 93.75); 8 paper pixels off it are 3.2
  // model units, inside the aperture of 10 pixels (4 model units at 1:4).
  play({type("MSPACE"), type("LINE"),
        [this] {
          movePaper(113.3, 93.75);
          ASSERT_TRUE(canvas().snap());
          expectPoint(canvas().snap()->point, 100, 0);
        },
        key(Qt::Key_Escape)});
}

TEST_F(LayoutView, ATabChosenWhileACommandRunsIsPutBack) {
  play({type("LINE"),
        [this] {
          clickTab(QStringLiteral("总平面"));
          EXPECT_EQ(tabs().currentIndex(), 0);
        },
        key(Qt::Key_Escape)});
  EXPECT_EQ(ctab(), L"\"Model\"");
  EXPECT_EQ(canvas().shownSpace(), db()->modelSpaceId());
}

TEST_F(LayoutView, AScriptSwitchesToALayoutAndItsScreenshotIsKept) {
  const std::string script = screenshotFolder() + "/layout_window.scr";
  std::ofstream(script) << "CTAB\n总平面\nZOOM\nE\n";
  ASSERT_NE(session->runScript(script).end, PxaLoopEnd::kError);
  EXPECT_EQ(ctab(), L"\"总平面\"");
  const std::string path = screenshotFolder() + "/layout_window.png";
  ASSERT_TRUE(session->screenshot(path));
  EXPECT_FALSE(QImage(QString::fromStdString(path)).isNull());
}
