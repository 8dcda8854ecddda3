// The setback-line panel: the table it shows from the data folder, its action and value buttons,
// and the settings dialog that saves Backline.dat.
#include "rgix/lines/setback/dialogs/back_line_dlg.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "host/base/codepage.h"
#include "host/base/file.h"
#include "host/base/paths.h"
#include "host/ed/cmdline.h"
#include "host/win/tests/runner_fixture.h"
#include "plandb/helpers/tests/test_dist.h"
#include "plandb/helpers/tests/test_drawing.h"
#include "rgix/lines/setback/dialogs/set_back_line_dlg.h"
#include "rgix/lines/setback/dialogs/setback_layout.h"
#include "rgix/lines/setback/setback_commands.h"

namespace {

using rgix::CBackLineDlg;

// The panel is reached through a global accessor, so the destructor destroys it and the next test
// starts without one.
class BackLinePanel : public RunnerTest {
 protected:
  TestDist dist;
  TestDrawing drawing;
  // Must stay declared after dist, whose path its initializer uses.
  CString file = joinPath(dist.path(), L"data/Code2011/Backline.dat");

  // Only the folder is made; a test that wants a table file writes it itself.
  BackLinePanel() { makeFolders(folderOf(file)); }
  ~BackLinePanel() override { rgix::M_DestroyBackLineDlg(); }

  CBackLineDlg* open() {
    rgix::GetBackLine();
    return rgix::backLineDialog();
  }
  // The captions of the value buttons in table order.
  std::vector<std::wstring> captions(CBackLineDlg* panel) {
    std::vector<std::wstring> out;
    for (int i = 0; i < rgix::kSetbackValues; ++i) {
      CString text;
      // The button's place on the panel differs from the table index, so the control id goes
      // through setbackControlPlace.
      panel->GetDlgItemText(CBackLineDlg::kFirstValue + rgix::setbackControlPlace(i), text);
      out.push_back(text.str());
    }
    return out;
  }
  // Presses the action button and runs the command it sent.
  void press(CBackLineDlg* panel, int button) {
    CString action;
    action.Format(L"click %d", button);
    ASSERT_TRUE(runner.play(*panel, action)) << transcript();
    // The button only posts a command line, two escapes and the command name, so the command is
    // called directly afterwards. Answers for the dialog it opens must be queued with play()
    // before press().
    EXPECT_EQ(pxaTakePostedLines(), std::vector<std::wstring>{L"\x1b\x1b"
                                                              L"BackLineParm"});
    rgix::BackLineParm();
  }
  // A missing file and an empty one both read as an empty string.
  std::string bytes() {
    std::string b;
    readWholeFile(file, b);
    return b;
  }
};

TEST_F(BackLinePanel, AFreshDataFolderShowsTheDefaultsAndOneGetBackLineLeavesOnePanel) {
  CBackLineDlg* panel = open();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(captions(panel),
            (std::vector<std::wstring>{L"15", L"9",  L"6",  L"10", L"7",  L"5",  L"15", L"9",
                                       L"6",  L"10", L"7",  L"5",  L"35", L"20", L"15", L"10",
                                       L"6",  L"35", L"25", L"20", L"15", L"10"}));
  EXPECT_EQ(panel->m_autoGenerate, 1);
  EXPECT_EQ(open(), panel);
  EXPECT_EQ(bytes(), "");  // loading writes nothing

  // Captions carry no trailing zeros, and the changed distances reach the buttons only through
  // ShowValues.
  panel->m_distances[0] = 10.05;
  panel->m_distances[1] = 10.5;
  panel->m_distances[2] = 0;
  panel->ShowValues();
  const auto shown = captions(panel);
  EXPECT_EQ(shown[0], L"10.05");
  EXPECT_EQ(shown[1], L"10.5");
  EXPECT_EQ(shown[2], L"0");
}

TEST_F(BackLinePanel, ActionButtonsCancelWhatRunsAndValueButtonsTypeIntoThePrompt) {
  CBackLineDlg* panel = open();
  // Discards what opening the panel may have posted, so that the next check sees the button's line
  // alone.
  pxaTakePostedLines();
  ASSERT_TRUE(runner.play(*panel, L"click 358")) << transcript();  // 自动
  EXPECT_EQ(panel->m_action, 1);
  EXPECT_EQ(pxaTakePostedLines(), std::vector<std::wstring>{L"\x1b\x1b"
                                                            L"BackLineParm"});
  // A value button posts its number without the escapes, because it answers the prompt that is
  // running instead of cancelling it.
  ASSERT_TRUE(runner.play(*panel, L"click 1166")) << transcript();  // 主干道, high-rise
  EXPECT_EQ(pxaTakePostedLines(), std::vector<std::wstring>{L"25"});
}

TEST_F(BackLinePanel, TheSettingsKeepTheDialogOpenOutOfRangeAndSaveTheTable) {
  CBackLineDlg* panel = open();
  // In each refused round the first ok raises the message and the second dismisses it. The
  // accepted 10000 and 0 are the limits themselves. Controls 271, 272 and 261 hold table values 0,
  // 3 and 12, as the captions below show.
  play({L"set 271 10001", L"click ok", L"click ok",  // out of range: the message, still open
        L"set 271 -1", L"click ok", L"click ok",     //
        L"set 271 7.5", L"set 272 10000", L"set 261 0", L"check 1155 0", L"click ok"});
  press(panel, CBackLineDlg::kParams);
  // All queued answers must be used up; a leftover would mean that the dialog closed too early.
  EXPECT_EQ(actions.answered(), actions.lines.size()) << transcript();
  const std::string written = bytes();
  // 4 bytes of option, 4 of count and 22 * 8 of values make 184. The header below is option 0 and
  // count 22 (hex 16) with the low byte first, and its length is given because the text contains
  // zero bytes.
  ASSERT_EQ(written.size(), 184u);
  EXPECT_EQ(written.substr(0, 8), std::string("\0\0\0\0\x16\0\0\0", 8));
  EXPECT_EQ(panel->m_autoGenerate, 0);
  EXPECT_EQ(captions(panel)[0], L"7.5");
  EXPECT_EQ(captions(panel)[3], L"10000");
  EXPECT_EQ(captions(panel)[12], L"0");

  // Cancel changes nothing.
  play({L"set 271 8", L"click cancel"});
  press(panel, CBackLineDlg::kParams);
  EXPECT_EQ(bytes(), written);
  EXPECT_EQ(captions(panel)[0], L"7.5");
}

TEST_F(BackLinePanel, AFileThatCannotBeWrittenKeepsTheSettingsOpen) {
  // Opened before the empty file exists, so the panel holds the defaults.
  CBackLineDlg* panel = open();
  { CFile made(file, CFile::modeCreate | CFile::modeWrite); }
  chmod(wideToUtf8(file.str()).c_str(), 0444);
  // The first ok fails to save, the second dismisses the message, and cancel leaves the dialog
  // that stayed open. The panel must still hold 15, since the typed 8 was never saved.
  play({L"set 271 8", L"click ok", L"click ok", L"click cancel"});
  press(panel, CBackLineDlg::kParams);
  EXPECT_EQ(actions.answered(), actions.lines.size()) << transcript();
  EXPECT_EQ(bytes(), "");
  EXPECT_EQ(captions(panel)[0], L"15");
  EXPECT_EQ(panel->m_distances[0], 15);
}

TEST_F(BackLinePanel, TheTableOfTheFileIsShownAndACloseLetsThePanelGo) {
  {
    std::string b("\0\0\0\0\x16\0\0\0", 8);
    // Each value equals its index, so the last caption, 21 where the default is 10, shows that the
    // file was read in table order.
    for (int i = 0; i < 22; ++i) {
      const double v = i;
      b.append(reinterpret_cast<const char*>(&v), 8);
    }
    // The file closes at the end of this block, before the panel reads it.
    CFile made(file, CFile::modeCreate | CFile::modeWrite);
    made.Write(b.data(), static_cast<UINT>(b.size()));
  }
  CBackLineDlg* panel = open();
  EXPECT_EQ(captions(panel)[21], L"21");
  EXPECT_EQ(panel->m_autoGenerate, 0);
  ASSERT_TRUE(runner.play(*panel, L"click cancel")) << transcript();
  EXPECT_EQ(rgix::backLineDialog(), nullptr);
  rgix::BackLineParm();  // without a panel: nothing
}

}  // namespace
