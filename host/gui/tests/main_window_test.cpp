// The frame around the canvas: the text window of F2, the layout tabs, and closing the window.
#include "host/gui/main_window.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/dictionary.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/db/xrecord.h"
#include "host/ed/event_queue.h"
#include "host/ed/sysvars.h"
#include "host/gui/canvas.h"
#include "host/gui/command_line.h"
#include "host/gui/tests/window_fixture.h"

namespace {

QStringList tabTexts(const QTabBar* tabs) {
  QStringList texts;
  for (int i = 0; i < tabs->count(); ++i) texts << tabs->tabText(i);
  return texts;
}

}  // namespace

TEST_F(WindowTest, F2ShowsTheHistoryInALargerWindowAndHidesItAgain) {
  PxaCommandLine* commandLine = session->window().commandLine();
  commandLine->print(L"\n第一行");
  QTest::keyClick(&canvas(), Qt::Key_F2);
  QDialog* textWindow = commandLine->textWindow();
  ASSERT_NE(textWindow, nullptr);
  EXPECT_TRUE(textWindow->isVisible());
  auto* lines = textWindow->findChild<QPlainTextEdit*>();
  ASSERT_NE(lines, nullptr);
  commandLine->print(L"\n第二行");  // what comes later shows there too
  EXPECT_TRUE(lines->toPlainText().contains(QStringLiteral("第一行")));
  EXPECT_TRUE(lines->toPlainText().contains(QStringLiteral("第二行")));
  QTest::keyClick(commandLine->input(), Qt::Key_F2);
  EXPECT_FALSE(textWindow->isVisible());
}

TEST_F(WindowTest, TheTabsListModelAndThePaperSpaceLayouts) {
  AcDbObjectId layoutsId;
  {
    Opened<AcDbDictionary> nod(db()->namedObjectsDictionaryId(), AcDb::kForWrite);
    ASSERT_TRUE(nod);
    if (nod->getAt(L"ACAD_LAYOUT", layoutsId) != Acad::eOk) {
      auto* layouts = new AcDbDictionary;
      ASSERT_EQ(nod->setAt(L"ACAD_LAYOUT", layouts, layoutsId), Acad::eOk);
      layouts->close();
    }
  }
  {
    Opened<AcDbDictionary> layouts(layoutsId, AcDb::kForWrite);
    ASSERT_TRUE(layouts);
    for (const wchar_t* name : {L"Model", L"布局1", L"总平面"}) {
      AcDbObjectId id;
      if (layouts->getAt(name, id) == Acad::eOk) continue;
      auto* layout = new AcDbXrecord;
      ASSERT_EQ(layouts->setAt(name, layout, id), Acad::eOk);
      layout->close();
    }
  }
  session->window().refresh();
  const QStringList shown = tabTexts(session->window().layoutTabs());
  ASSERT_GE(shown.size(), 3);
  EXPECT_EQ(shown.front(), QStringLiteral("模型"));
  EXPECT_EQ(shown.count(QStringLiteral("Model")), 0) << "model space has its own tab";
  EXPECT_TRUE(shown.contains(QStringLiteral("布局1")));
  EXPECT_TRUE(shown.contains(QStringLiteral("总平面")));

  ASSERT_EQ(Opened<AcDbDictionary>(layoutsId, AcDb::kForWrite)->remove(L"总平面"), Acad::eOk);
  session->window().refresh();
  EXPECT_FALSE(tabTexts(session->window().layoutTabs()).contains(QStringLiteral("总平面")));
  EXPECT_EQ(session->window().layoutTabs()->count(), shown.size() - 1);
}

TEST_F(WindowTest, ClosingWithUnsavedChangesAsksFirst) {
  PxaMainWindow& window = session->window();
  window.refresh();
  addLine(0, 0, 10, 10);
  answerNextMessageBox(QMessageBox::Cancel);
  EXPECT_FALSE(window.close());
  EXPECT_TRUE(window.isVisible()) << "Cancel keeps the window";
  EXPECT_FALSE(session->queue().closed());
  answerNextMessageBox(QMessageBox::No);
  EXPECT_TRUE(window.close());
  EXPECT_TRUE(session->queue().closed()) << "the window's input ends with it";
}

TEST_F(WindowTest, ClosingAnUnchangedDrawingAsksNothing) {
  session->window().refresh();
  auto asked = std::make_shared<bool>(false);
  QTimer::singleShot(0, [asked] {
    if (QWidget* box = QApplication::activeModalWidget()) {
      *asked = true;
      box->close();
    }
  });
  EXPECT_TRUE(session->window().close());
  QApplication::processEvents();
  EXPECT_FALSE(*asked);
  EXPECT_TRUE(session->queue().closed());
}

TEST_F(WindowTest, ADrawingOpenedInTheWindowIsShownWhole) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::wstring path = dir.filePath(QStringLiteral("far.dwg")).toStdWString();
  {
    AcDbDatabase far;
    Opened<AcDbBlockTableRecord> space(far.modelSpaceId(), AcDb::kForWrite);
    auto* line = new AcDbLine(AcGePoint3d(1000, 1000, 0), AcGePoint3d(1400, 1100, 0));
    ASSERT_EQ(space->appendAcDbEntity(line), Acad::eOk);
    line->close();
    space.close();
    ASSERT_EQ(far.saveAs(path.c_str()), Acad::eOk);
  }
  const PxaShortVarScope noFileDialogs(L"FILEDIA", 0);
  play({type("OPEN"), type(QString::fromStdWString(path))});
  ASSERT_EQ(entities().size(), 1u);
  const QRect shown = canvas().rect();
  for (const QPoint end : {pixelOf(1000, 1000), pixelOf(1400, 1100)})
    EXPECT_TRUE(shown.contains(end)) << end.x() << "," << end.y();
}
