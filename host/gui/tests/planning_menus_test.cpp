// The layer module's bars in the window: the main menu bar "Tavron" and the screen menu, loaded
// with the module, chosen from, toggled by F12 and Ctrl+F12, and kept in step with the frame.
#include <QApplication>
#include <QDockWidget>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <fstream>

#include "host/gui/canvas.h"
#include "host/gui/command_line.h"
#include "host/gui/main_window.h"
#include "host/gui/tests/window_fixture.h"
#include "host/gui/tool_bar.h"
#include "host/rx/cmdstack.h"
#include "host/rx/rxapp.h"
#include "host/win/control_bars.h"
#include "host/win/registry.h"

namespace {

// A caption as read: no accelerator marks and nothing from its tab on.
QString readCaption(const QString& text) {
  // Works from the part before the tab, so "浮动菜单&E\tF12" reads as "浮动菜单" and "快捷命令&C..." as
  // "快捷命令...".
  QString out;
  const QString shown = text.section('\t', 0, 0);
  for (int i = 0; i < shown.size(); ++i) {
    if (shown[i] == '&') {
      // The letter after the mark is dropped too: in these captions it is added behind the Chinese
      // text and is no part of the words.
      ++i;
      continue;
    }
    out += shown[i];
  }
  return out;
}

// The enabler and the layer module loaded into the window, on a registry of the test's own that
// names the source tree's dist/ as the installation.
class PlanningMenus : public WindowTest {
 protected:
  // The order matters: the window comes first, then the registry, since the modules must find
  // their settings when they load, and plandb is loaded before layer. The refresh brings the
  // window up to date with the bars the modules made.
  void SetUp() override {
    WindowTest::SetUp();
    ASSERT_TRUE(folder_.isValid());
    const QString registry = folder_.filePath(QStringLiteral("registry.reg"));
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // on disk before reloadRegistry runs.
    std::ofstream(registry.toStdString())
        << "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\PxaWare\\pxa6]\n"
        << "\"pxadir\"=\"" << PXA_SOURCE_DIR << "/dist\"\n";
    setenv("PXA_REGISTRY", registry.toLocal8Bit().constData(), 1);
    reloadRegistry();
    ASSERT_TRUE(acrxLoadModule(L"plandb", true));
    ASSERT_TRUE(acrxLoadModule(L"layer", true));
    session->window().refresh();
  }
  // Undoes SetUp while the window still exists. rgix is loaded only by some of the tests but is
  // unloaded here for each of them, ahead of layer.
  void TearDown() override {
    acrxUnloadModule(L"rgix");
    acrxUnloadModule(L"layer");
    // The variable goes before the reload, so that later tests do not see the registry of this
    // one, whose folder is deleted with the fixture.
    unsetenv("PXA_REGISTRY");
    reloadRegistry();
    WindowTest::TearDown();
  }

  PxaMainWindow& window() { return session->window(); }
  // The bars are looked up at each call and not kept, because loading or unloading a module makes
  // or destroys them while a test runs.
  QToolBar* mainMenuBar() { return qobject_cast<QToolBar*>(window().frameBar(L"Tavron")); }
  QMenuBar* titles() { return mainMenuBar() ? mainMenuBar()->findChild<QMenuBar*>() : nullptr; }
  QDockWidget* screenMenu() { return qobject_cast<QDockWidget*>(window().frameBar(L"屏幕菜单")); }
  // The screen menu must exist. The tests take a button's index in this list as its place on the
  // menu.
  std::vector<QToolButton*> screenButtons() {
    const QList<QToolButton*> all = screenMenu()->findChildren<QToolButton*>();
    return {all.begin(), all.end()};
  }
  std::vector<QString> screenTexts() {
    std::vector<QString> texts;
    for (QToolButton* b : screenButtons()) texts.push_back(b->text());
    return texts;
  }
  // Of several buttons with the same text the first is returned. No match fails the test and gives
  // null.
  QToolButton* screenButton(const QString& text) {
    for (QToolButton* b : screenButtons())
      if (b->text() == text) return b;
    ADD_FAILURE() << "no button " << text.toStdString();
    return nullptr;
  }
  // The menu item at a path of captions as read ("帮助/浮动菜单").
  QAction* item(const QString& path) {
    // Walks down one popup for each step: "帮助/浮动菜单" finds "帮助" among the titles, then looks for
    // "浮动菜单" in its popup. Of equal captions in one popup the last wins. A step that is not found
    // ends the walk, fails the test and gives null.
    QList<QAction*> actions = titles()->actions();
    QAction* found = nullptr;
    for (const QString& step : path.split('/')) {
      found = nullptr;
      for (QAction* a : actions)
        if (readCaption(a->text()) == step) found = a;
      if (!found) break;
      if (found->menu()) actions = found->menu()->actions();
    }
    EXPECT_NE(found, nullptr) << path.toStdString();
    return found;
  }
  Step choose(const QString& path) {
    // The path is captured by value and the item looked up only when the step runs, so it is found
    // in the menu as it stands then.
    return [this, path] {
      if (QAction* a = item(path)) a->trigger();
    };
  }
  // Typed into the command line as a whole (QTest types ASCII only), then Enter.
  Step enter(const QString& text) {
    return [this, text] {
      QLineEdit* input = window().commandLine()->input();
      input->setText(text);
      QTest::keyClick(input, Qt::Key_Return);
    };
  }
  // Reads from the key where the module keeps the state of its bars. A key that does not open
  // gives an empty string.
  static CString registryValue(const wchar_t* name) {
    RegistryKey key;
    CString value;
    if (key.open(HKEY_CURRENT_USER, L"Software\\PxaWare\\pxa6")) key.queryString(name, value);
    return value;
  }

  QTemporaryDir folder_;
};

TEST_F(PlanningMenus, TheMainMenuBarHoldsTheTwentyPopupsOnALineAboveTheToolBar) {
  // Lets the window lay out its bars before their positions are compared.
  QApplication::processEvents();
  QToolBar* bar = mainMenuBar();
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(bar->isVisible());
  EXPECT_EQ(window().toolBarArea(bar), Qt::TopToolBarArea);
  // Both bars are placed in the window's coordinates, so this puts the menu bar on a line of its
  // own and not beside the tool bar.
  EXPECT_LT(bar->geometry().bottom(), window().toolBar()->y());
  QStringList shown;
  for (QAction* title : titles()->actions()) shown << title->text();
  ASSERT_EQ(shown.size(), 20);
  EXPECT_EQ(shown.front(), QStringLiteral("地形&X"));
  EXPECT_EQ(shown.back(), QStringLiteral("帮助&H"));
  QStringList help;
  for (QAction* a : titles()->actions().back()->menu()->actions())
    help << (a->isSeparator() ? QStringLiteral("-") : a->text());
  // Raw captions this time, with their marks and the shortcut after the tab. Only the first six
  // entries are fixed by the test.
  EXPECT_EQ(help.mid(0, 6),
            (QStringList{QStringLiteral("帮　　助&A"), QStringLiteral("规范查询&B"),
                         QStringLiteral("-"), QStringLiteral("快捷命令&C..."),
                         QStringLiteral("快捷菜单&D..."), QStringLiteral("浮动菜单&E\tF12")}));
  // A sub-popup keeps its items below it.
  QAction* threeD = item(QStringLiteral("地形/三维模型"));
  ASSERT_NE(threeD, nullptr);
  ASSERT_NE(threeD->menu(), nullptr);
  EXPECT_EQ(readCaption(threeD->menu()->actions().front()->text()), QStringLiteral("三角模型"));
}

TEST_F(PlanningMenus, AnItemShowsItsPromptAndRunsItsCommandOnTheCommandLine) {
  QAction* floating = item(QStringLiteral("帮助/浮动菜单"));
  ASSERT_NE(floating, nullptr);
  // Hovering is what puts the prompt in the status bar; the prompt ends with the command the item
  // runs.
  floating->hover();
  EXPECT_EQ(window().statusBar()->currentMessage(),
            QStringLiteral("Ctrl+F12:开关主菜单; F12:开关屏幕菜单: SHOWDOCK"));
  // Checked before the command, so that the visible menu at the end can only come from answering
  // "1", the choice for the screen menu.
  ASSERT_FALSE(screenMenu()->isVisible());
  play({choose(QStringLiteral("帮助/浮动菜单")), type(QStringLiteral("1"))});
  EXPECT_NE(output().find(L"Command: SHOWDOCK"), std::wstring::npos) << output();
  EXPECT_NE(output().find(L"选择[开关主菜单(0)/开关屏幕菜单(1)]<0>:"), std::wstring::npos);
  EXPECT_EQ(output().find(L"*Cancel*"), std::wstring::npos) << "nothing ran to cancel";
  EXPECT_TRUE(screenMenu()->isVisible());
}

// The item's command takes the place of the one that waits, as typed after Escape.
TEST_F(PlanningMenus, AnItemChosenWhileACommandWaitsCancelsItFirst) {
  // LINE has its first point and waits for the next when the item is chosen. Cancelled there, it
  // has drawn nothing, so the drawing stays empty, and the "1" answers SHOWDOCK.
  play({type(QStringLiteral("LINE")), click(10, 10), choose(QStringLiteral("帮助/浮动菜单")),
        type(QStringLiteral("1"))});
  EXPECT_NE(output().find(L"*Cancel*"), std::wstring::npos);
  EXPECT_NE(output().find(L"选择[开关主菜单(0)/开关屏幕菜单(1)]"), std::wstring::npos) << output();
  EXPECT_TRUE(entities().empty());
  EXPECT_TRUE(screenMenu()->isVisible());
}

// A row is live while something runs its command; a command of a module not loaded, or a LISP
// call of a file outside the system, shows disabled until a module registers it.
TEST_F(PlanningMenus, ARowIsEnabledOnlyWhileItsCommandRuns) {
  const struct {
    const char* path;
    bool live;
  } rows[] = {
      {"帮助/浮动菜单", true},          // SHOWDOCK, the layer module's
      {"渲染/动态观察", true},          // 3DORBIT, the host's
      {"渲染/相机透视...", true},       // _camera: the host's CAMERA by its global name
      {"地形/两点校正", false},         // ADJIMG: no module loaded has it
      {"指标/生成表格/平　衡表", false},  // BalanceTableOut: the regulatory module is not loaded
      {"道施/平面桩号", false},         // a LISP call that loads a file first
      {"地形/文件输入", false},         // a popup whose rows all wait for a module
      {"地形", false},                  // a title whose rows all do
      {"帮助", true},
  };
  for (const auto& row : rows) {
    QAction* action = item(QString::fromUtf8(row.path));
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->isEnabled(), row.live) << row.path;
  }
  // Choosing the disabled row must send nothing; had its command gone to the command line, it
  // would be reported as unknown.
  play({choose(QStringLiteral("地形/两点校正"))});
  EXPECT_EQ(output().find(L"Unknown command"), std::wstring::npos) << output();

  // Opens the title's popup and reads the item while it is open. Nothing else refreshes the window
  // between the changes below, so dropping the popup down has to bring the state up to date.
  auto shown = [this](const QString& path) {
    QMenu* popup = item(path.section('/', 0, 0))->menu();
    popup->popup(QPoint(0, 0));  // as the person drops it down
    const bool enabled = item(path)->isEnabled();
    popup->hide();
    return enabled;
  };
  // The command goes into a group of its own, so that removeGroup takes away just this one and
  // leaves nothing registered for later tests.
  ASSERT_EQ(acedRegCmds->addCommand(L"MENUTEST", L"ADJIMG", L"ADJIMG", ACRX_CMD_MODAL, [] {}),
            Acad::eOk);
  EXPECT_TRUE(shown(QStringLiteral("地形/两点校正"))) << "a module brought the command";
  ASSERT_EQ(acedRegCmds->removeGroup(L"MENUTEST"), Acad::eOk);
  EXPECT_FALSE(shown(QStringLiteral("地形/两点校正")));
}

TEST_F(PlanningMenus, TheScreenMenuDocksAtTheRightWithItsThirtyTwoButtons) {
  // The menu is hidden after loading, so one F12 shows it.
  QTest::keyClick(&canvas(), Qt::Key_F12);
  QDockWidget* dock = screenMenu();
  ASSERT_NE(dock, nullptr);
  ASSERT_TRUE(dock->isVisible());
  EXPECT_EQ(dock->windowTitle(), QStringLiteral("屏幕菜单"));
  EXPECT_EQ(window().dockWidgetArea(dock), Qt::RightDockWidgetArea);
  ASSERT_EQ(screenButtons().size(), 32u);
  std::vector<QString> texts = screenTexts();
  EXPECT_EQ(texts[0], QStringLiteral("主 菜 单"));
  EXPECT_EQ(texts[2], QStringLiteral("地\u3000\u3000形"));
  EXPECT_EQ(texts[21], QStringLiteral("帮\u3000\u3000助"));
  EXPECT_FALSE(screenButtons()[1]->isEnabled());  // the line
  EXPECT_FALSE(screenButtons()[22]->isEnabled());
  EXPECT_FALSE(screenButtons()[2]->icon().isNull());
  // One column, each button below the last.
  EXPECT_EQ(screenButtons()[3]->x(), screenButtons()[2]->x());
  // The tops are 20 apart, so the buttons follow one another at that spacing.
  EXPECT_EQ(screenButtons()[3]->y(), screenButtons()[2]->y() + 20);

  // The parcels' commands come with the regulatory module, and their buttons with them.
  EXPECT_FALSE(screenButton(QStringLiteral("用\u3000\u3000地"))->isEnabled());
  // Loading alone is not enough here: the buttons are checked again after the refresh. TearDown
  // unloads the module.
  ASSERT_TRUE(acrxLoadModule(L"rgix", true));
  window().refresh();
  EXPECT_TRUE(screenButton(QStringLiteral("用\u3000\u3000地"))->isEnabled());
  // Each click opens a page and changes the buttons, so the next one is looked up by its text
  // afterwards. The opened "用地" and "特性修改" stand at places 1 and 2 of the new page.
  screenButton(QStringLiteral("用\u3000\u3000地"))->click();
  screenButton(QStringLiteral("特性修改"))->click();
  texts = screenTexts();
  EXPECT_EQ(texts[1], QStringLiteral("用\u3000\u3000地"));
  EXPECT_EQ(texts[2], QStringLiteral("特性修改"));
  QStringList tooltips;
  // Only a button that shows less than its whole caption has a tooltip: "指标块比例" appears as its
  // first four characters and the tooltip gives all five.
  for (QToolButton* b : screenButtons())
    if (!b->toolTip().isEmpty()) tooltips << b->text() + "/" + b->toolTip();
  EXPECT_EQ(tooltips, (QStringList{QStringLiteral("指标块比/指标块比例"),
                                   QStringLiteral("导入指标/导入指标块")}));
  // The events are sent directly, since no real pointer moves here. Entering shows the prompt,
  // which ends with the command, and leaving clears it.
  QEvent enter(QEvent::Enter);
  QApplication::sendEvent(screenButton(QStringLiteral("图案修改")), &enter);
  EXPECT_TRUE(window().statusBar()->currentMessage().endsWith(QStringLiteral(": ChgLandPat")))
      << window().statusBar()->currentMessage().toStdString();
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(screenButton(QStringLiteral("图案修改")), &leave);
  EXPECT_TRUE(window().statusBar()->currentMessage().isEmpty());
}

TEST_F(PlanningMenus, AScreenMenuButtonRunsItsCommandAndTheFirstButtonGoesBackToTheTop) {
  QTest::keyClick(&canvas(), Qt::Key_F12);
  // The first click only opens the help page; the second runs SHOWDOCK. Its answer "1" toggles the
  // screen menu, which is visible now and so gets hidden.
  play({[this] {
          screenButton(QStringLiteral("帮\u3000\u3000助"))->click();
          screenButton(QStringLiteral("浮动菜单"))->click();
        },
        type(QStringLiteral("1"))});
  EXPECT_NE(output().find(L"Command: SHOWDOCK"), std::wstring::npos) << output();
  EXPECT_FALSE(screenMenu()->isVisible()) << "its command hid it";
  QTest::keyClick(&canvas(), Qt::Key_F12);
  // On the top page this button stands at place 21. Finding it at 3 shows that hiding and showing
  // did not leave the help page.
  EXPECT_EQ(screenTexts()[3], QStringLiteral("帮\u3000\u3000助")) << "the page stays";
  screenButtons()[0]->click();
  EXPECT_EQ(screenTexts()[2], QStringLiteral("地\u3000\u3000形"));
}

TEST_F(PlanningMenus, F12AndCtrlF12ShowAndHideTheTwoBars) {
  QLineEdit* typed = window().commandLine()->input();
  // The keys go in turn to the command line and to the canvas, because the shortcuts have to work
  // wherever the focus is.
  QTest::keyClick(typed, Qt::Key_F12);
  EXPECT_TRUE(screenMenu()->isVisible());
  EXPECT_TRUE(mainMenuBar()->isVisible()) << "F12 alone leaves the main menu bar";
  QTest::keyClick(&canvas(), Qt::Key_F12);
  EXPECT_FALSE(screenMenu()->isVisible());
  QTest::keyClick(&canvas(), Qt::Key_F12, Qt::ControlModifier);
  EXPECT_FALSE(mainMenuBar()->isVisible());
  // With the main menu bar gone the user is told which command brings it back, and the hidden
  // state is stored as "0".
  EXPECT_NE(output().find(L"请运行\"TAVRON\"命令呼出澄岳主菜单!"), std::wstring::npos);
  EXPECT_EQ(registryValue(L"menushow1"), L"0");
  QTest::keyClick(typed, Qt::Key_F12, Qt::ControlModifier);
  EXPECT_TRUE(mainMenuBar()->isVisible());
  EXPECT_FALSE(screenMenu()->isVisible());
}

// The close button hides the bar through the frame: F12 then shows it again.
TEST_F(PlanningMenus, TheScreenMenuClosedByItsButtonIsHiddenInTheFrame) {
  QTest::keyClick(&canvas(), Qt::Key_F12);
  ASSERT_TRUE(screenMenu()->isVisible());
  screenMenu()->close();
  // The frame must learn of the close as well. If it still took the bar for visible, the next F12
  // would hide it instead of showing it.
  EXPECT_FALSE(acedGetAcadFrame()->findBar(L"屏幕菜单")->IsVisible());
  EXPECT_EQ(registryValue(L"menushow"), L"0");
  QTest::keyClick(&canvas(), Qt::Key_F12);
  EXPECT_TRUE(screenMenu()->isVisible());
}

TEST_F(PlanningMenus, TheWindowAndTheFrameAgreeWhereTheScreenMenuDocks) {
  QTest::keyClick(&canvas(), Qt::Key_F12);
  CControlBar* bar = acedGetAcadFrame()->findBar(L"屏幕菜单");
  ASSERT_NE(bar, nullptr);
  // The two sides are tested one after the other: a move in the window must change the bar's style
  // in the frame, and a docking through the frame must move the widget in the window.
  window().addDockWidget(Qt::LeftDockWidgetArea, screenMenu());  // as the person drags it
  EXPECT_EQ(bar->GetBarStyle(), DWORD(CBRS_ALIGN_LEFT));
  acedGetAcadFrame()->DockControlBar(bar, CBRS_ALIGN_BOTTOM, nullptr);  // as a module docks it
  EXPECT_EQ(window().dockWidgetArea(screenMenu()), Qt::BottomDockWidgetArea);
  // The buttons are arranged anew for the bottom edge, and their positions are compared only once
  // the events are processed.
  QApplication::processEvents();
  // Across the bottom the buttons run in rows.
  EXPECT_EQ(screenButtons()[1]->y(), screenButtons()[0]->y());
  acrxUnloadModule(L"layer");
  // After the unload the registry holds the place of the bar, "2" for the bottom here. The main
  // menu bar keeps its own place under menubar1, where "2" is the left.
  EXPECT_EQ(registryValue(L"menubar"), L"2");
}

TEST_F(PlanningMenus, TheContextMenuOfTheScreenMenuPostsItsCommands) {
  QTest::keyClick(&canvas(), Qt::Key_F12);
  // Set before the menu opens: the timer has to fire while the popup is up, as the step that opens
  // it may not return until it closes. Closing it at the end lets the test go on.
  QTimer::singleShot(0, [] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QStringList texts;
    for (QAction* a : menu->actions()) texts << a->text();
    EXPECT_TRUE(texts.contains(QStringLiteral("系统恢复(&F)"))) << texts.join(' ').toStdString();
    for (QAction* a : menu->actions())
      if (a->text() == QStringLiteral("刷新工具栏(&L)")) a->trigger();
    menu->close();
  });
  // The signal is emitted directly in place of a right click at the middle of the menu.
  play({[this] { emit screenMenu()->customContextMenuRequested(screenMenu()->rect().center()); }});
  EXPECT_NE(output().find(L"Command: mnu"), std::wstring::npos) << output();
}

TEST_F(PlanningMenus, APopupPickedByMenuPickDropsDownInTheWindow) {
  // A command of the popup's runs, so that it and its title are live.
  ASSERT_EQ(acedRegCmds->addCommand(L"MENUTEST", L"CreatePxaDx", L"CreatePxaDx", ACRX_CMD_MODAL,
                                    [] {}),
            Acad::eOk);
  window().refresh();
  play({type(QStringLiteral("MENUPICK")), type(QStringLiteral("Tavron")),
        enter(QStringLiteral("地形/三维模型"))});
  QApplication::processEvents();
  // The list runs from the outer popup to the inner one, so the title's popup comes first and the
  // sub-popup second.
  const std::vector<QMenu*> open = window().openMenus();
  // Removed before the next assertion, which would leave the test on failure with the command
  // still registered.
  acedRegCmds->removeGroup(L"MENUTEST");
  ASSERT_EQ(open.size(), 2u);
  EXPECT_EQ(open[0], item(QStringLiteral("地形"))->menu());
  EXPECT_EQ(open[1], item(QStringLiteral("地形/三维模型"))->menu());
  EXPECT_NE(output().find(L"地形/三维模型: 三角模型 | 光滑显示"), std::wstring::npos) << output();
  // Hiding the outer popup has to reach the frame too, which otherwise would still count the bar
  // as dropped down.
  open[0]->hide();  // the person clicks elsewhere
  EXPECT_EQ(acedGetAcadFrame()->droppedMenuBar(), nullptr);
}

TEST_F(PlanningMenus, AMainMenuBarDockedAtTheLeftStandsUpright) {
  // The module is unloaded while its setting changes and loaded again after, so that it starts
  // with the new place.
  acrxUnloadModule(L"layer");
  RegistryKey key;
  ASSERT_TRUE(key.create(HKEY_CURRENT_USER, L"Software\\PxaWare\\pxa6"));
  ASSERT_TRUE(key.setString(L"menubar1", L"2"));
  ASSERT_TRUE(acrxLoadModule(L"layer", true));
  QApplication::processEvents();
  QToolBar* bar = mainMenuBar();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(window().toolBarArea(bar), Qt::LeftToolBarArea);
  // At the side the horizontal menu bar is hidden, and a column of tool buttons stands in for the
  // titles.
  EXPECT_FALSE(titles()->isVisible());
  QStringList column;
  // Only visible buttons whose action opens a menu count as titles; a tool bar can hold other
  // buttons of its own.
  for (QToolButton* b : bar->findChildren<QToolButton*>())
    if (b->isVisible() && b->defaultAction() && b->defaultAction()->menu()) column << b->text();
  ASSERT_EQ(column.size(), 20);
  EXPECT_EQ(column.front(), QStringLiteral("地形X"));  // a tool button shows no mark
  ASSERT_TRUE(acrxLoadModule(L"rgix", true));  // the popup's commands
  window().refresh();
  play({type(QStringLiteral("MENUPICK")), type(QStringLiteral("Tavron")),
        enter(QStringLiteral("指标/参数修改"))});
  const std::vector<QMenu*> open = window().openMenus();
  ASSERT_EQ(open.size(), 2u);
  EXPECT_EQ(readCaption(open[1]->actions().front()->text()), QStringLiteral("用水指标"));
  // The popup opens to the right of the bar's left edge, not over the start of the titles.
  EXPECT_GT(open[0]->pos().x(), bar->mapToGlobal(QPoint(0, 0)).x()) << "beside the titles";
}

TEST_F(PlanningMenus, BarsMadeBeforeTheWindowShowInIt) {
  QTest::keyClick(&canvas(), Qt::Key_F12);
  // The old window is destroyed before the new one is made. Assigning alone would build the second
  // while the first still existed.
  session.reset();
  session = std::make_unique<PxaWindowSession>(std::string(PXA_SOURCE_DIR) + "/dist/support");
  session->window().show();
  QApplication::processEvents();
  // The modules stayed loaded throughout, so the new window has to take up the bars that already
  // exist, with the state they had.
  ASSERT_NE(mainMenuBar(), nullptr);
  EXPECT_TRUE(mainMenuBar()->isVisible());
  ASSERT_NE(screenMenu(), nullptr);
  EXPECT_TRUE(screenMenu()->isVisible());
  EXPECT_EQ(screenButtons().size(), 32u);
}

TEST_F(PlanningMenus, UnloadingTheModuleTakesItsBarsOutOfTheWindow) {
  ASSERT_NE(mainMenuBar(), nullptr);
  acrxUnloadModule(L"layer");
  EXPECT_EQ(window().frameBar(L"Tavron"), nullptr);
  EXPECT_EQ(window().frameBar(L"屏幕菜单"), nullptr);
  // The dock widget itself has to be gone; a hidden one would still be found by its name.
  EXPECT_TRUE(window().findChildren<QDockWidget*>(QStringLiteral("bar 屏幕菜单")).isEmpty());
  ASSERT_TRUE(acrxLoadModule(L"layer", true));  // and a new load shows them again
  EXPECT_NE(mainMenuBar(), nullptr);
}

}  // namespace
