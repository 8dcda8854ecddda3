// The tool bar: each button runs its command on the command line as typed, the zooms even inside
// a command, and the snap buttons set OSMODE and show it.
#include "host/gui/tool_bar.h"

#include <QAction>
#include <QApplication>

#include "host/ed/osnap.h"
#include "host/ed/sysvars.h"
#include "host/ed/view.h"
#include "host/gui/canvas.h"
#include "host/gui/main_window.h"
#include "host/gui/tests/window_fixture.h"

namespace {

// Tests of the tool bar through the real window. A press is handed to play() as a step among typed
// text and clicks, so a button can be triggered between two prompts of a running command. The
// results are read from the command line's output, the drawing's entities, OSMODE and the buttons'
// checked state.
class ToolBarTest : public WindowTest {
 protected:
  // The action is looked up when the step runs, not when it is made. The caption is kept as a
  // pointer, so it must outlive the step, as a literal does.
  Step press(const char* caption) {
    return [this, caption] {
      QAction* a = session->window().toolBar()->action(QString::fromUtf8(caption));
      ASSERT_NE(a, nullptr) << caption;
      a->trigger();
    };
  }
  bool shown(double x, double y) { return canvas().rect().contains(pixelOf(x, y)); }
};

TEST_F(ToolBarTest, EveryButtonHasItsPicture) {
  int buttons = 0;
  for (QAction* a : session->window().toolBar()->actions()) {
    if (a->isSeparator()) continue;
    ++buttons;
    EXPECT_FALSE(a->icon().isNull()) << a->text().toStdString();
  }
  // Without this an empty tool bar would pass, as the loop would check nothing.
  EXPECT_GT(buttons, 0);
}

// Each runs as typed and asks what its command asks (answered here by Escape).
TEST_F(ToolBarTest, CommandButtonsRunAsTypedCommands) {
  struct Case {
    const char* caption;
    const wchar_t* shown;
  };
  for (const Case& c : {
           Case{"打开", L"Command: _OPEN\nEnter name of drawing to open: "},
           Case{"保存", L"Command: _QSAVE\nSave drawing as: "},
           Case{"重做", L"Command: _REDO\nREDO needs"},
           Case{"平移", L"Command: '_PAN\nSpecify base point or displacement: "},
           Case{"窗口缩放", L"<real time>: W\nSpecify first corner: "},
       }) {
    // The output grows from case to case, so each search starts where this case began and can't
    // match an earlier prompt.
    const size_t before = output().size();
    // With FILEDIA 0 the open and save commands ask for the name on the command line, which the
    // expected prompts rely on.
    const PxaShortVarScope noFileDialogs(L"FILEDIA", 0);
    play({press(c.caption), type(QStringLiteral("*cancel*"))});
    EXPECT_NE(output().find(c.shown, before), std::wstring::npos)
        << c.caption << "\n"
        << QString::fromStdWString(output().substr(before)).toStdString();
  }
}

TEST_F(ToolBarTest, ZoomExtentsShowsTheDrawingEvenInsideACommand) {
  addLine(1000, 1000, 1400, 1100);
  // The far end must start outside the view, or the check after the zoom would prove nothing.
  ASSERT_FALSE(shown(1400, 1100));
  // LINE takes 10,10, the zoom runs, then 1200,1050 is its second point and the empty entry ends
  // it: one line added before and one drawn make 2.
  play({type(QStringLiteral("LINE")), click(10, 10), press("范围缩放"),
        type(QStringLiteral("1200,1050")), type(QString())});
  EXPECT_TRUE(shown(1000, 1000));
  EXPECT_TRUE(shown(1400, 1100));
  EXPECT_EQ(entities().size(), 2u) << "the line command went on after the zoom";
  play({press("缩放上一个")});
  EXPECT_FALSE(shown(1400, 1100));
  EXPECT_TRUE(shown(50, 40)) << "the view before the zoom";
}

TEST_F(ToolBarTest, UndoTakesBackTheLastCommand) {
  play({type(QStringLiteral("LINE")), click(10, 10), click(60, 40), type(QString())});
  ASSERT_EQ(entities().size(), 1u);
  play({press("放弃")});
  EXPECT_TRUE(entities().empty());
}

TEST_F(ToolBarTest, SnapButtonsSetOsmodeAndShowIt) {
  setSysVar(L"OSMODE", kSnapCen);
  session->window().refresh();
  PxaToolBar& bar = *session->window().toolBar();
  EXPECT_TRUE(bar.action(QStringLiteral("圆心"))->isChecked());
  EXPECT_TRUE(bar.action(QStringLiteral("对象捕捉"))->isChecked());
  EXPECT_FALSE(bar.action(QStringLiteral("端点"))->isChecked());
  play({press("端点")});
  // The button adds its own bit and leaves kSnapCen as it was.
  EXPECT_EQ(pxaShortVar(L"OSMODE", 0), kSnapCen | kSnapEnd);
  EXPECT_TRUE(bar.action(QStringLiteral("端点"))->isChecked());
  play({press("对象捕捉")});  // suspends the running snaps, their modes kept
  EXPECT_EQ(pxaShortVar(L"OSMODE", 0), kSnapCen | kSnapEnd | kSnapOff);
  EXPECT_FALSE(bar.action(QStringLiteral("对象捕捉"))->isChecked());
  EXPECT_TRUE(bar.action(QStringLiteral("端点"))->isChecked());
  // Inside a command the value is taken between its prompts.
  play({type(QStringLiteral("LINE")), press("对象捕捉"), click(10, 10), click(60, 40),
        type(QString())});
  // The press came between LINE's start and its first point; it cleared kSnapOff, and LINE still
  // drew its one line.
  EXPECT_EQ(pxaShortVar(L"OSMODE", 0), kSnapCen | kSnapEnd);
  EXPECT_EQ(entities().size(), 1u);
}

}  // namespace
