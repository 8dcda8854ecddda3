/*
 * Builds the main frame on a view and compares its menus, keys, bars, panes and docks with
 * written-out tables. Commands are sent through runCommand, and their effect is read back from the
 * frame's own widgets. Looks, recent files and user tool bars are kept outside the frame, so tests
 * that depend on them reset the stored value first. A restart is played by destroying one frame
 * and building another on the same view.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <QDockWidget>
#include <QKeySequence>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

#include "host/win/registry.h"
#include "mapdesk/frame/about_dialog.h"
#include "mapdesk/frame/customize_window.h"
#include "mapdesk/frame/frame_resources.h"
#include "mapdesk/frame/frame_settings.h"
#include "mapdesk/frame/main_frame.h"
#include "mapdesk/frame/program_icon.h"
#include "mapdesk/frame/status_text.h"
#include "mapdesk/frame/work_space_bars.h"
#include "mapdesk/sources/data_connection.h"
#include "mapdesk/sources/postgis_login.h"
#include "mapdesk/view/mapdesk_view.h"
#include "mapdesk_fixture.h"

// A frame on a registry of its own, as at a program's start.
class FrameTest : public ::testing::Test {
 protected:
  void SetUp() override { forgetSettings(); }
  // Deletes the kept look, so that the next frame starts with its default. A key that does not
  // open is passed over, since there is then nothing to delete through it.
  static void forgetSettings() {
    RegistryKey key;
    if (key.open(HKEY_CURRENT_USER, L"Software\\PxaWare\\GIS浏览工具\\Settings"))
      key.deleteValue(L"ApplicationLook");
  }
  // The frame is built on the fixture's view, which outlives it because the frame is a local of
  // the test.
  std::unique_ptr<CMainFrame> start() { return std::make_unique<CMainFrame>(view_); }

  CMapdeskView view_;
};

namespace {

// The menu's items as "text|id" lines, "-" for separators, submenus indented.
void listMenu(const QMenu* menu, int depth, QStringList& lines) {
  // Each level adds two blanks. A command two menus down, such as 120 under 缩放工具, becomes four
  // blanks followed by "平移(&P)|120".
  for (QAction* action : menu->actions()) {
    const QString indent(depth * 2, ' ');
    if (action->isSeparator())
      lines << indent + "-";
    else if (action->menu()) {
      // A submenu's title is listed without an id, which tells it apart from a command.
      lines << indent + action->text();
      // The recent files are the user's, not the menu's.
      if (action->text() != "最近的文件") listMenu(action->menu(), depth + 1, lines);
    } else
      lines << indent + action->text() + "|" + action->data().toString();
  }
}

}  // namespace

TEST_F(FrameTest, TheMainMenuFollowsItsTable) {
  auto frame = start();
  QStringList lines;
  for (QAction* top : frame->menuBar()->actions()) {
    lines << top->text();
    listMenu(top->menu(), 1, lines);
  }
  const QStringList expected = {
      "文件(&F)", "  打开MXD文件(&O)...\tCtrl+O|188", "  添加Shape文件(&A)...|126",
      "  数据连接(&C)|189", "  -", "  保存MXD文件(&S)|190", "  图像输出(&I)...|142", "  -",
      "  最近的文件", "  -", "  退出(&X)|57665",
      "编辑(&E)", "  对象信息查询(&O)|121", "  -", "  选择对象(&S)|133", "  -", "  坐标(&Z)|148",
      "  测量距离(&D)|123", "  测量面积(&A)|124",
      "视图(&V)", "  缩放工具(&Z)", "    平移(&P)|120", "    -", "    放大(&O)|118",
      "    缩小(&I)|119", "    -", "    固定放大(&D)|112", "    固定缩小(&X)|113", "    -",
      "    充满全屏(&E)|117", "    上一视图(&P)|115", "    下一视图(&N)|116", "  工具栏(&T)",
      "    用户定制...|151", "  状态栏(&S)|59393", "  应用程序外观(&A)", "    Office &2000|171",
      "    Office &XP|173", "    Office 200&3|175", "    Visual Studio 200&5|178",
      "    &Windows XP|176", "    Office 200&7", "      &Blue Style|179", "      B&lack Style|180",
      "      &Silver Style|182", "      &Aqua Style|184", "    Visual Studio 200&8|186",
      "帮助(&H)", "  关于(&A)...|32858"};
  // The whole list is compared, so an item that is missing, added or moved fails the test.
  EXPECT_EQ(lines, expected);
}

// Menu 108 is kept as the context menu "My menu"; the edit and pane keys are bound to their
// commands. Nothing carries these out: they stay disabled, and no key opens a map document.
TEST_F(FrameTest, TheEditMenuAndKeysAreThereAndCarryOutNothing) {
  auto frame = start();
  QMenu* popup = frame->contextMenu(L"My menu");
  ASSERT_TRUE(popup);
  QStringList lines;
  listMenu(popup, 0, lines);
  EXPECT_EQ(lines, (QStringList{"剪切(&T)|57635", "复制(&C)|57634", "粘贴(&P)|57637"}));
  struct Key {
    const char* keys;
    int id;
  };
  // Some commands have two keys, such as Ctrl+C and Ctrl+Ins for 57634, so each key is looked for
  // among the action's shortcuts instead of being compared with a single one.
  for (const Key& key : {Key{"Ctrl+C", 57634}, {"Ctrl+Ins", 57634}, {"Ctrl+V", 57637},
                         {"Shift+Ins", 57637}, {"Ctrl+X", 57635}, {"Shift+Del", 57635},
                         {"Ctrl+Z", 57643}, {"Alt+Backspace", 57643}, {"F6", 57680},
                         {"Shift+F6", 57681}}) {
    QAction* action = frame->editAction(key.id);
    ASSERT_TRUE(action) << key.keys;
    EXPECT_TRUE(action->shortcuts().contains(QKeySequence(QString::fromLatin1(key.keys))))
        << key.keys;
    EXPECT_FALSE(action->isEnabled()) << key.keys;
    EXPECT_FALSE(frame->runCommand(key.id)) << key.keys;
  }
  // The menu text shows Ctrl+O after its tab, but that is only text: the action itself must hold
  // no shortcut.
  EXPECT_TRUE(frame->actionOf(ID_OPEN_MAP_DOCUMENT)->shortcuts().isEmpty());
}

// The program's icon 106 is the window's and the small title icon of the about box, the data
// connection and the PostGIS login.
TEST_F(FrameTest, TheWindowAndItsDialogsCarryTheProgramsIcon) {
  const PxaIconImage* icon = MapdeskIcon();
  ASSERT_TRUE(icon);
  ASSERT_EQ(icon->pixels.size(), std::size_t(icon->width) * icon->height);
  // An image of nothing but zero pixels would pass the size check, so at least one pixel must have
  // a non-zero top byte.
  EXPECT_TRUE(std::any_of(icon->pixels.begin(), icon->pixels.end(),
                          [](std::uint32_t pixel) { return pixel >> 24 != 0; }));
  auto frame = start();
  EXPECT_FALSE(frame->windowIcon().isNull());
  CAboutDlg about;
  CGetConDlg connection;
  plandb::CSdeConnect login(kMapdeskSdeLogin);
  struct Dialog {
    CDialog* dialog;
    const wchar_t* answer;
  };
  for (const Dialog& d : {Dialog{&about, L"click ok"}, {&connection, L"click cancel"},
                          {&login, L"click cancel"}}) {
    // The answer has to be in place before DoModal, which returns only once the dialog is closed.
    // None left over shows that the dialog appeared and took it.
    mapdesk_test::AnsweredDialogs answers{d.answer};
    d.dialog->DoModal();
    EXPECT_EQ(answers.left(), 0u) << d.answer;
    EXPECT_EQ(d.dialog->GetIcon(FALSE), MapdeskIcon()) << d.answer;
  }
}

TEST_F(FrameTest, TheToolBarButtonsAndPromptsInOrder) {
  auto frame = start();
  QStringList buttons;
  // A button is written as its id, tool tip and status prompt, so one list checks all three texts
  // together with the order.
  for (QAction* action : frame->toolBar()->actions())
    buttons << (action->isSeparator() ? QString("-")
                                      : action->data().toString() + " " + action->toolTip() +
                                            " / " + action->statusTip());
  const QStringList expected = {
      "118 放大 / 放大视图",         "119 缩小 / 缩小视图",       "112 固定放大 / 视图固定放大",
      "113 固定缩小 / 视图固定缩小", "120 平移 / 平行移动视图",   "117 充满全屏 / 视图充满全屏",
      "-",                           "115 上一视图 / 返回上一视图", "-",
      "116 下一视图 / 返回下一视图", "-",                         "133 选择对象 / 选择对象",
      "121 对象信息查询 / 对象信息查询", "-",                     "148 坐标 / 坐标",
      "123 测量距离 / 测量距离",     "124 测量面积 / 测量面积", "-",
      "150 自定义 / 自定义工具栏和菜单"};
  EXPECT_EQ(buttons, expected);
  EXPECT_EQ(frame->toolBar()->windowTitle(), "标准");
}

TEST_F(FrameTest, PanesAndTheirPlaces) {
  auto frame = start();
  // The widths below are those of a laid-out window, so the frame is shown before they are read.
  frame->show();
  EXPECT_EQ(frame->windowTitle(), "GIS浏览工具");
  EXPECT_EQ(frame->pane(1)->width(), 220);
  EXPECT_EQ(frame->pane(2)->width(), 100);
  EXPECT_EQ(frame->pane(3)->width(), 100);
  // Pane 0 has only a lower bound, unlike the exact widths of the other three.
  EXPECT_GT(frame->pane(0)->width(), 100);
  struct Dock {
    int id;
    const char* caption;
    Qt::DockWidgetArea area;
  };
  for (const Dock& d : {Dock{163, "图层信息", Qt::LeftDockWidgetArea},
                        Dock{152, "属性列表", Qt::LeftDockWidgetArea},
                        Dock{164, "输出", Qt::BottomDockWidgetArea}}) {
    ASSERT_TRUE(frame->dockOf(d.id)) << d.id;
    EXPECT_EQ(frame->dockOf(d.id)->windowTitle(), d.caption);
    EXPECT_EQ(frame->dockWidgetArea(frame->dockOf(d.id)), d.area) << d.caption;
  }
  // Both left docks share one place as tabs, so asking for the tabs beside 163 gives just 152.
  EXPECT_EQ(frame->tabifiedDockWidgets(frame->dockOf(163)),
            QList<QDockWidget*>{frame->dockOf(152)});
}

TEST(FramePlacement, CentredAtEightHundredBySixHundred) {
  struct Case {
    int screenWidth, screenHeight;
    QRect placed;
  };
  // The offset is half of what the screen leaves over: (1920 - 800) / 2 = 560 and (1080 - 600) / 2
  // = 240. A smaller screen gives negative offsets, as (640 - 800) / 2 = -80. Odd remainders are
  // cut, so 225 / 2 gives 112 and 169 / 2 gives 84.
  for (const Case& c : std::initializer_list<Case>{{1920, 1080, {560, 240, 800, 600}},
                                                   {800, 600, {0, 0, 800, 600}},
                                                   {640, 480, {-80, -60, 800, 600}},
                                                   {1025, 769, {112, 84, 800, 600}}})
    EXPECT_EQ(framePlacement(c.screenWidth, c.screenHeight), c.placed) << c.screenWidth;
}

TEST_F(FrameTest, TheLookIsBlueAtFirstAndKeptAcrossARestart) {
  {
    // This frame is gone at the end of the block, so the look seen later can only come from what
    // was stored.
    auto frame = start();
    EXPECT_EQ(frame->currentLook(), 179);
    EXPECT_TRUE(frame->actionOf(179)->isChecked());
    frame->runCommand(182);
    // The looks exclude one another: checking 182 must also uncheck 179.
    EXPECT_TRUE(frame->actionOf(182)->isChecked());
    EXPECT_FALSE(frame->actionOf(179)->isChecked());
  }
  // A new frame reads the look kept (the script test restarts the program itself).
  auto restarted = start();
  EXPECT_EQ(restarted->currentLook(), 182);
  EXPECT_EQ(ReadApplicationLook(), 182);
}

TEST_F(FrameTest, StatusTextsReachThePanesOnlyWhileTheFrameLives) {
  // A text sent before any frame exists is lost. It is not held back for the frame made next.
  ShowStatusText(L"早", 0);
  auto frame = start();
  EXPECT_EQ(frame->statusText(0), L"");
  ShowStatusText(L"已保存!", 0);
  ShowStatusText(L"比例1：500", 3);
  EXPECT_EQ(frame->statusText(0), L"已保存!");
  EXPECT_EQ(frame->statusText(3), L"比例1：500");
  frame.reset();
  ShowStatusText(L"晚", 0);  // no frame: nothing happens
}

TEST_F(FrameTest, AttributeRowsAreAppendedInOrder) {
  auto frame = start();
  AttributeList& list = *frame->attributes();
  // The result is 1 for every row added here, so it is not the row's index.
  EXPECT_EQ(list.AddRow(L"名称", L"道路", L""), 1);
  EXPECT_EQ(list.AddRow(L"宽度", L"24", L"米"), 1);
  EXPECT_EQ(list.AddRow(L"等级", L"主干路", L""), 1);
  ASSERT_EQ(list.rowCount(), 3);
  EXPECT_EQ(list.item(0, 0)->text(), "名称");
  EXPECT_EQ(list.item(1, 2)->text(), "米");
  EXPECT_EQ(list.item(2, 1)->text(), "主干路");
  // Column widths follow the font: 5 or 25 times the width of one Chinese character, plus 15
  // pixels. Measuring the character here keeps the test independent of the font's actual size.
  const int w = list.fontMetrics().horizontalAdvance("龙");
  EXPECT_EQ(list.columnWidth(0), 5 * w + 15);
  EXPECT_EQ(list.columnWidth(2), 25 * w + 15);
}

TEST(RecentFiles, TheNewestFirstAndFourKept) {
  std::vector<CString> files;
  // Adding A.MXD replaces a.mxd, as case is ignored, and moves it to the front with its new
  // spelling. After d.mxd the list is d, c, A, b; adding e.mxd then pushes b.mxd out.
  for (const wchar_t* file : {L"a.mxd", L"b.mxd", L"A.MXD", L"c.mxd", L"d.mxd", L"e.mxd"})
    AddRecentFile(files, file);
  EXPECT_EQ(files, (std::vector<CString>{L"e.mxd", L"d.mxd", L"c.mxd", L"A.MXD"}));
  WriteRecentFiles(files);
  EXPECT_EQ(ReadRecentFiles(), files);
}

TEST(UserToolBars, KeptAsText) {
  const std::vector<UserToolBar> bars = {{59432, {118, 119}}, {59435, {}}, {59433, {142}}};
  // Semicolons part the bars and commas the commands. An empty bar keeps its id and colon, so
  // 59435 survives the round trip.
  EXPECT_EQ(UserToolBarsText(bars), L"59432:118,119;59435:;59433:142");
  EXPECT_EQ(UserToolBarsOf(UserToolBarsText(bars)), bars);
  // Ids outside the ten, and a second bar of one id, are left out.
  EXPECT_EQ(UserToolBarsOf(L"100:118;59432:1;59432:2;59441:3"),
            (std::vector<UserToolBar>{{59432, {1}}, {59441, {3}}}));
  // 59432, 59433 and 59435 are taken, so the gap at 59434 is filled before any higher id is used.
  EXPECT_EQ(NextUserToolBarId(bars), 59434);
}

TEST_F(FrameTest, CustomiseMakesUpToTenUserToolBarsKeptForTheNextStart) {
  // The stored text outlives the frame. It is emptied here to start from no bars, and again at the
  // end so that later frames do not find these ten.
  WriteUserToolBarsText(L"");
  {
    auto frame = start();
    ASSERT_TRUE(frame->runCommand(ID_CUSTOMIZE));
    ASSERT_TRUE(frame->customizeWindow());
    EXPECT_FALSE(frame->customizeWindow()->isModal());
    // Ten bars take the ids 59432 to 59441. The next call returns 0, which stands for no bar.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(frame->addUserToolBar(), 59432 + i);
    EXPECT_EQ(frame->addUserToolBar(), 0);
    EXPECT_TRUE(frame->addUserToolBarCommand(59433, ID_EXPORT_PICTURE));
    // Command 4711 is refused on a bar that exists, and a known command is refused on 59500, a bar
    // that was never added.
    EXPECT_FALSE(frame->addUserToolBarCommand(59433, 4711));
    EXPECT_FALSE(frame->addUserToolBarCommand(59500, ID_PAN));
  }
  auto restarted = start();
  ASSERT_EQ(restarted->userToolBars().size(), 10u);
  QToolBar* bar = restarted->userToolBarOf(59433);
  ASSERT_TRUE(bar);
  // A single action shows that the refused command was not stored either.
  ASSERT_EQ(bar->actions().size(), 1);
  EXPECT_EQ(bar->actions()[0]->data().toInt(), ID_EXPORT_PICTURE);
  WriteUserToolBarsText(L"");
}
