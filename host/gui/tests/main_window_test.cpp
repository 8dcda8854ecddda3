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
#include "host/db/layoutmanager.h"
#include "host/db/line.h"
#include "host/db/opened.h"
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

TEST_F(WindowTest, TheTabsListModelAndThePaperSpaceLayoutsAndShowTheCurrentOne) {
  AcDbLayoutManager* layouts = acdbLayoutManager();
  AcDbObjectId layoutId, blockId;
  ASSERT_EQ(layouts->createLayout(L"总平面", layoutId, blockId, db()), Acad::eOk);
  session->window().refresh();
  QTabBar* tabs = session->window().layoutTabs();
  QStringList expected{QStringLiteral("模型")};  // model space under its own caption
  const std::vector<std::wstring> names = layouts->layoutNames(db());
  for (size_t i = 1; i < names.size(); ++i) expected << QString::fromStdWString(names[i]);
  EXPECT_EQ(tabTexts(tabs), expected);
  EXPECT_TRUE(expected.contains(QStringLiteral("总平面")));
  EXPECT_EQ(tabs->currentIndex(), 0);

  ASSERT_EQ(layouts->setCurrentLayout(L"总平面", db()), Acad::eOk);
  session->window().refresh();
  EXPECT_EQ(tabs->tabText(tabs->currentIndex()), QStringLiteral("总平面"));
  ASSERT_EQ(layouts->setCurrentLayout(L"Model", db()), Acad::eOk);

  ASSERT_EQ(layouts->deleteLayout(L"总平面", db()), Acad::eOk);
  session->window().refresh();
  EXPECT_FALSE(tabTexts(tabs).contains(QStringLiteral("总平面")));
  EXPECT_EQ(tabs->count(), expected.size() - 1);
  EXPECT_EQ(tabs->currentIndex(), 0);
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
