// The frame around the canvas: the text window of F2, the layout tabs, and closing the window.
#include "host/gui/main_window.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/layout.h"
#include "host/db/layoutmanager.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/ed/event_queue.h"
#include "host/ed/sysvars.h"
#include "host/gui/canvas.h"
#include "host/gui/command_line.h"
#include "host/gui/tests/window_fixture.h"
#include "host/rx/cmdstack.h"
#include "host/win/host_menus.h"

namespace {

// The captions from left to right, so that a comparison checks the order of the tabs as well as
// their names.
QStringList tabTexts(const QTabBar* tabs) {
  QStringList texts;
  for (int i = 0; i < tabs->count(); ++i) texts << tabs->tabText(i);
  return texts;
}

// Gives null when no entry has the caption, or when the entry has no menu, so callers check the
// result before using it.
QMenu* menuBarPopup(QMenuBar* bar, const QString& caption) {
  for (QAction* top : bar->actions())
    if (top->text() == caption) return top->menu();
  return nullptr;
}

}  // namespace

// A module's popup on the menu bar: an item whose command nothing runs, or whose LISP function
// is not defined, is disabled; it comes alive when a module registers the command.
TEST_F(WindowTest, AMenuBarItemIsEnabledOnlyWhileItsCommandRuns) {
  PxaPopupMenu* popup = pxaHostMenus().group(0)->addPopup(L"快捷");
  ASSERT_NE(popup, nullptr);
  // The last column is the enabled state expected before MENUTESTCMD is registered. Items are
  // added in the order of the rows, so a row and the shown action share an index.
  const struct {
    const wchar_t* caption;
    const wchar_t* macro;
    bool live;
  } rows[] = {
      {L"直线", L"^C^C_LINE", true},
      {L"撤销一步", L"^C^C_UNDO;1", true},
      {L"信息", L"_MENUTESTCMD ", false},
      {L"问候", L"(prin1 \"Hello\") ", false},
  };
  for (const auto& row : rows) ASSERT_EQ(popup->addMenuItem(99, row.caption, row.macro), Acad::eOk);
  ASSERT_EQ(popup->insertInMenuBar(99), Acad::eOk);
  QMenu* shown = menuBarPopup(session->window().menuBar(), QStringLiteral("快捷"));
  ASSERT_NE(shown, nullptr);
  // The count must be right before the loop below indexes the actions.
  ASSERT_EQ(shown->actions().size(), 4);
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(shown->actions()[i]->isEnabled(), rows[i].live)
        << shown->actions()[i]->text().toStdString();

  ASSERT_EQ(
      acedRegCmds->addCommand(L"MENUTEST", L"MENUTESTCMD", L"MENUTESTCMD", ACRX_CMD_MODAL, [] {}),
      Acad::eOk);
  // popup() returns at once, unlike exec(), so the test can look at the item while the menu is
  // open. Qt signals that a menu is about to show before it appears, which is the moment for its
  // items to be brought up to date.
  shown->popup(QPoint(0, 0));
  EXPECT_TRUE(shown->actions()[2]->isEnabled()) << "a module brought the command";
  shown->hide();
  // The command and the popup were added to registries that outlive this test's local variables,
  // so both are taken out again for the tests that follow.
  EXPECT_EQ(acedRegCmds->removeGroup(L"MENUTEST"), Acad::eOk);
  EXPECT_EQ(pxaHostMenus().group(0)->removeMenuFromMenuBar(L"快捷"), Acad::eOk);
}

// The key goes to the canvas to open the window and to the command line's input to hide it, so
// both widgets have to answer F2. One line is printed before the text window opens and one after,
// and both must be in it.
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
  // The layout was made through the manager and not through the window, so the tabs are read after
  // a refresh.
  session->window().refresh();
  QTabBar* tabs = session->window().layoutTabs();
  // Model space under its own caption; the drawing's unused starting layout has no tab.
  EXPECT_EQ(tabTexts(tabs), (QStringList{QStringLiteral("模型"), QStringLiteral("总平面")}));
  EXPECT_EQ(tabs->currentIndex(), 0);

  ASSERT_EQ(layouts->setCurrentLayout(L"总平面", db()), Acad::eOk);
  session->window().refresh();
  EXPECT_EQ(tabs->tabText(tabs->currentIndex()), QStringLiteral("总平面"));
  // Model is made current first, so the layout deleted next is not the current one.
  ASSERT_EQ(layouts->setCurrentLayout(L"Model", db()), Acad::eOk);

  ASSERT_EQ(layouts->deleteLayout(L"总平面", db()), Acad::eOk);
  session->window().refresh();
  EXPECT_EQ(tabTexts(tabs), (QStringList{QStringLiteral("模型"), QStringLiteral("Layout1")}))
      << "the only paper layout keeps its tab";
  EXPECT_EQ(tabs->currentIndex(), 0);
}

// The layout a new drawing starts with shows beside the system's layouts once it holds something
// or is current.
TEST_F(WindowTest, TheStartingLayoutHasATabWhenUsedOrCurrent) {
  // The steps run in order on one drawing, each starting from what the one before left: the line
  // appended in the second step is the one erased in the third, found by the shared lineId. After
  // each step the window is refreshed and the whole row of tabs compared.
  AcDbLayoutManager* layouts = acdbLayoutManager();
  AcDbObjectId layoutId, blockId, lineId;
  ASSERT_EQ(layouts->createLayout(L"图则1", layoutId, blockId, db()), Acad::eOk);
  // The starting layout was there first, so its tab is expected before that of the layout just
  // made.
  const QStringList all{QStringLiteral("模型"), QStringLiteral("Layout1"), QStringLiteral("图则1")};
  const QStringList withoutIt{QStringLiteral("模型"), QStringLiteral("图则1")};
  const struct {
    const char* what;
    std::function<void()> change;
    QStringList tabs;
  } steps[] = {
      {"unused", [] {}, withoutIt},
      {"holds a line",
       [&] {
         Opened<AcDbLayout> layout(layouts->findLayoutNamed(L"Layout1", db()), AcDb::kForRead);
         Opened<AcDbBlockTableRecord> paper(layout->getBlockTableRecordId(), AcDb::kForWrite);
         auto* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 10, 0));
         ASSERT_EQ(paper->appendAcDbEntity(lineId, line), Acad::eOk);
         // Appending leaves the new line open, so it is closed here for the next step to open it
         // for write.
         line->close();
       },
       all},
      {"the line erased",
       [&] {
         Opened<AcDbLine> line(lineId, AcDb::kForWrite);
         ASSERT_EQ(line->erase(), Acad::eOk);
       },
       withoutIt},
      {"current", [&] { layouts->setCurrentLayout(L"Layout1", db()); }, all},
      {"model current again, the layout holding the viewport its activation made",
       [&] { layouts->setCurrentLayout(L"Model", db()); }, all},
  };
  for (const auto& step : steps) {
    // A failed ASSERT inside a step returns from that step's lambda alone, so the tabs are still
    // compared afterwards.
    step.change();
    session->window().refresh();
    EXPECT_EQ(tabTexts(session->window().layoutTabs()), step.tabs) << step.what;
  }
}

// A tab chosen makes its own layout current, whatever layout has no tab before it.
TEST_F(WindowTest, ATabChosenBesideAnUntabbedLayoutMakesItsOwnCurrent) {
  AcDbObjectId layoutId, blockId;
  ASSERT_EQ(acdbLayoutManager()->createLayout(L"图则1", layoutId, blockId, db()), Acad::eOk);
  session->window().refresh();
  QTabBar* tabs = session->window().layoutTabs();
  ASSERT_EQ(tabs->count(), 2);
  // Layout1 is unused and has no tab, so tab 1 belongs to the second paper layout. Taking the
  // tab's index as the layout's place would make Layout1 current instead. Setting the index emits
  // the same currentChanged signal as a click on the tab.
  tabs->setCurrentIndex(1);
  EXPECT_EQ(acdbLayoutManager()->getActiveLayoutName(true, db()), L"图则1");
  EXPECT_EQ(tabs->tabText(tabs->currentIndex()), QStringLiteral("图则1"));
}

TEST_F(WindowTest, ClosingWithUnsavedChangesAsksFirst) {
  PxaMainWindow& window = session->window();
  window.refresh();
  // This line is the unsaved change that closing has to ask about.
  addLine(0, 0, 10, 10);
  // The answer is arranged before close() is called, because the message box holds up that call
  // until it is answered.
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
  // Shared with the timer's lambda, so the flag stays alive however late the timer fires.
  auto asked = std::make_shared<bool>(false);
  // If close() did open a modal box, the box's own event loop would run this timer, which notes
  // the box and closes it so that the test cannot hang. With no box, the timer waits for
  // processEvents() below and finds nothing.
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
    // The drawing is built in a database of its own that is gone at the end of this block, so what
    // the window shows later has to come from the file.
    AcDbDatabase far;
    Opened<AcDbBlockTableRecord> space(far.modelSpaceId(), AcDb::kForWrite);
    auto* line = new AcDbLine(AcGePoint3d(1000, 1000, 0), AcGePoint3d(1400, 1100, 0));
    ASSERT_EQ(space->appendAcDbEntity(line), Acad::eOk);
    line->close();
    // Closed before saving, so that the block is no longer open for write when the file is
    // written.
    space.close();
    ASSERT_EQ(far.saveAs(path.c_str()), Acad::eOk);
  }
  // With FILEDIA at 0, OPEN asks for the path on the command line, where typed text can answer it;
  // a file dialog would wait for a person.
  const PxaShortVarScope noFileDialogs(L"FILEDIA", 0);
  play({type("OPEN"), type(QString::fromStdWString(path))});
  ASSERT_EQ(entities().size(), 1u);
  // The line runs from (1000, 1000) to (1400, 1100), far from the origin, so both ends fall inside
  // the canvas only if the view has moved to the drawing.
  const QRect shown = canvas().rect();
  for (const QPoint end : {pixelOf(1000, 1000), pixelOf(1400, 1100)})
    EXPECT_TRUE(shown.contains(end)) << end.x() << "," << end.y();
}
