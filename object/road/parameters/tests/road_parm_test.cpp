// RoadParm.dat and RoadcutPm.dat: the look-ups, the bytes, and the two dialogs played as a user
// would.
#include "object/road/parameters/road_parm.h"

#include <gtest/gtest.h>

#include "host/base/file.h"
#include "host/base/paths.h"
#include "host/win/tests/runner_fixture.h"
#include "object/module_state.h"
#include "object/road/parameters/dialogs/road_table_dlg.h"
#include "object/road/parameters/road_parm_memory.h"
#include "plandb/helpers/process_state.h"
#include "plandb/helpers/tests/test_dist.h"

namespace {

using object::kTableCells;
using object::kWidthClasses;

// Gives each test a data folder of its own and plays the dialogs from lines of text. run also
// records what the grid shows just before the last action, because the grid can't be asked once
// the dialog has closed.
class RoadParm : public RunnerTest {
 protected:
  RoadParm() {
    // The loaded table outlives a single test, so it is cleared before and after; otherwise the
    // check without a loaded file would depend on the order of the tests.
    object::resetModuleState();
    plandb::resetProcessState();
    makeFolders(joinPath(dist.path(), L"data/Code2011"));
  }
  ~RoadParm() override { object::resetModuleState(); }
  CString path(const wchar_t* name) const {
    return joinPath(dist.path(), CString(L"data/Code2011/") + name);
  }
  std::vector<std::uint8_t> filed(const wchar_t* name) const {
    std::string bytes;
    // A missing file comes back as no bytes, which the tests use as the sign that nothing was
    // written.
    if (!readWholeFile(path(name).GetString(), bytes)) return {};
    return {bytes.begin(), bytes.end()};
  }
  void install(const wchar_t* name, const std::vector<BYTE>& bytes) const {
    dist.write((CString(L"data/Code2011/") + name).GetString(), {bytes.begin(), bytes.end()});
  }
  // Plays the dialog; `cells` gets the grid's data cells as shown before the last action.
  template <class Dialog>
  void run(std::initializer_list<const wchar_t*> lines) {
    play(lines);
    Dialog dialog;
    // The last line has to be the one that closes the dialog, since the grid is read just before
    // it.
    const size_t last = actions.lines.size() - 1;
    actions.beforeAnswer = [&](size_t index) {
      if (index != last) return;
      auto* grid = dynamic_cast<CGridCtrl*>(dialog.GetDlgItem(object::CRoadTableDlg::kGrid));
      cells.clear();
      readOnly.clear();
      for (int r = 1; grid && r <= kWidthClasses; ++r)
        for (int c = 1; c <= kWidthClasses; ++c) {
          // Stored row by row from the first data cell, so class row r and column c are at r * 14
          // + c, as in the file.
          cells.push_back(grid->GetItemText(r, c));
          readOnly.push_back((grid->GetItemState(r, c) & GVIS_READONLY) != 0);
        }
    };
    dialog.DoModal();
    // The hook refers to this call's dialog and must not outlive it.
    actions.beforeAnswer = nullptr;
    // A dialog that closed early leaves lines unanswered and fails here.
    EXPECT_EQ(actions.answered(), actions.lines.size()) << transcript();
    actions = {};
  }
  TestDist dist;
  std::vector<CString> cells;
  std::vector<bool> readOnly;
};

object::RoadParmFile defaults() {
  object::RoadParmFile file;
  file.cells = object::defaultRoadTable();
  return file;
}

TEST_F(RoadParm, TurningRadiiComeFromTheLowerTriangleOfTheLoadedTable) {
  EXPECT_EQ(object::M_GetTurnRadius(30, 12), 6) << "no file loaded";
  install(object::kRoadParmFile, object::roadParmBytes(defaults()));
  ASSERT_EQ(object::M_LoadRoadParm(), 1);
  struct Case {
    double a, b, radius;
  };
  // The first pair and the fifth come in both orders, to show that order doesn't matter. 7 and 16
  // are classes 2 and 5, so row 5, column 2 gives 12; 20 and 16 are classes 6 and 5 and give 18.
  for (const Case& c : {Case{30, 12, 18}, Case{12, 30, 18}, Case{100, 100, 35}, Case{3.5, 3.5, 6},
                        Case{7, 16, 12}, Case{16, 7, 12}, Case{20, 16, 18}})
    EXPECT_EQ(object::M_GetTurnRadius(c.a, c.b), c.radius) << c.a << " and " << c.b;
  struct Class {
    double width;
    int widthClass;
  };
  // Widths on a floor belong to the upper class: 3.8 is class 1 while 3.79 is still 0. Widths
  // outside the table fall into the first or the last class.
  for (const Class& c : {Class{3.79, 0}, Class{3.8, 1}, Class{5, 2}, Class{89.99, 12},
                         Class{90, 13}, Class{-1, 0}, Class{1e9, 13}})
    EXPECT_EQ(object::M_GetRoadWidthClass(c.width), c.widthClass) << c.width;
  object::RoadParmFile zero = defaults();
  // The cell held 18, so the 6 expected below comes from the rule for empty cells and not from the
  // table.
  zero.cells[8 * kWidthClasses + 4] = 0;  // "30m" by "12m"
  install(object::kRoadParmFile, object::roadParmBytes(zero));
  ASSERT_EQ(object::M_LoadRoadParm(), 1);
  EXPECT_EQ(object::M_GetTurnRadius(30, 12), 6) << "a cell saved as 0";
}

TEST_F(RoadParm, TheFilesAreTheOptionsThenTheCellsRowByRow) {
  object::RoadParmFile file;
  file.junctionKind = 3;
  // A negative value shows that the option is stored as a signed 32-bit number, low byte first: -2
  // becomes FE FF FF FF.
  file.angleInfluence = -2;
  // All 196 values differ, so a swapped or shifted cell would show.
  for (int i = 0; i < kTableCells; ++i) file.cells[std::size_t(i)] = BYTE(i);
  const std::vector<BYTE> bytes = object::roadParmBytes(file);
  ASSERT_EQ(bytes.size(), 204u);
  EXPECT_EQ(std::vector<BYTE>(bytes.begin(), bytes.begin() + 8),
            (std::vector<BYTE>{3, 0, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF}));
  for (int i = 0; i < kTableCells; ++i) EXPECT_EQ(bytes[std::size_t(8 + i)], BYTE(i));
  // The corner-cut file is the same run of cells without the 8 bytes of options.
  EXPECT_EQ(object::roadCutBytes(file.cells), std::vector<BYTE>(bytes.begin() + 8, bytes.end()));
  // Read back, and a file short of its layout refused whole.
  object::RoadParmFile back;
  EXPECT_TRUE(plandb::readParameterBytes(bytes, [&](CArchive& ar) {
                return object::loadRoadParm(ar, back);
              }).complete());
  EXPECT_EQ(back.junctionKind, 3);
  EXPECT_EQ(back.angleInfluence, -2);
  EXPECT_EQ(back.cells, file.cells);
  install(object::kRoadParmFile, object::roadParmBytes(defaults()));
  ASSERT_EQ(object::M_LoadRoadParm(), 1);
  // One byte short, 203 in place of 204. The options in it are whole and hold a junction kind of
  // 3, so the 0 expected below shows that not even the readable part was taken over.
  install(object::kRoadParmFile, std::vector<BYTE>(bytes.begin(), bytes.end() - 1));
  EXPECT_EQ(object::M_LoadRoadParm(), 0);
  EXPECT_EQ(object::roadParm().junctionKind, 0) << "the loaded copy stays";
  EXPECT_EQ(object::M_GetTurnRadius(30, 12), 18);
  object::RoadTableCells cut{};
  // Again one byte short, for the layout of 196 cells alone.
  EXPECT_FALSE(plandb::readParameterBytes(std::vector<BYTE>(195), [&](CArchive& ar) {
                 return object::loadRoadCut(ar, cut);
               }).complete());
}

TEST_F(RoadParm, OnAMissingFileEveryCellIsASpaceAndOkWritesWhatWasTyped) {
  // The numbers after the grid's id count from 1, so row 1, column 2 is class row 0, column 1.
  // That cell lies above the diagonal and takes a value only because no table was filled in.
  run<object::CSetRoadParm>({L"cell 100 1 2 7", L"cell 100 2 1 300", L"cell 100 3 3 abc",
                             L"cell 100 14 14 \" 12x\"", L"choose 205 #2", L"choose 206 #0",
                             L"show", L"click ok"});
  ASSERT_EQ(cells.size(), std::size_t(kTableCells));
  int spaces = 0;
  for (const CString& cell : cells) spaces += cell == L" ";
  EXPECT_EQ(spaces, kTableCells - 4) << "every cell not typed in holds a space";
  // The lock on the upper half comes with filling in a table, which a missing file doesn't do.
  EXPECT_EQ(std::count(readOnly.begin(), readOnly.end(), true), 0);
  const std::vector<std::uint8_t> bytes = filed(object::kRoadParmFile);
  ASSERT_EQ(bytes.size(), 204u);
  // The low bytes of the two options, which start at 0 and 4.
  EXPECT_EQ(bytes[0], 2);
  EXPECT_EQ(bytes[4], 0);
  struct Cell {
    int row, column, value;  // classes
  };
  // 300 keeps its low 8 bits and becomes 44, "abc" becomes 0, and " 12x" gives 12 in the file's
  // last byte, 8 + 195 = 203. Cell 5, 5 was never typed in, and its space is stored as 0.
  for (const Cell& c :
       {Cell{0, 1, 7}, Cell{1, 0, 300 % 256}, Cell{2, 2, 0}, Cell{13, 13, 12}, Cell{5, 5, 0}})
    EXPECT_EQ(bytes[std::size_t(8 + c.row * kWidthClasses + c.column)], c.value)
        << c.row << "," << c.column;
}

// Follows the defaults from the question to the file. Each run opens a new dialog, so what one run
// shows can reach the next only through the file, and after Cancel there is none.
TEST_F(RoadParm, TheDefaultsAreAskedForAndWrittenOnlyOnOk) {
  run<object::CSetRoadParm>({L"click 103", L"click no", L"show", L"click cancel"});
  EXPECT_EQ(cells[0], L" ") << "No changes nothing";
  run<object::CSetRoadParm>({L"click 103", L"click yes", L"show", L"click cancel"});
  EXPECT_EQ(cells[0], L"6");
  EXPECT_EQ(cells[1], L"") << "above the diagonal: empty";
  EXPECT_TRUE(readOnly[1]);
  EXPECT_TRUE(filed(object::kRoadParmFile).empty()) << "Cancel writes nothing";
  run<object::CSetRoadParm>({L"click 103", L"click yes", L"click ok"});
  // The upper half is empty in the grid and is stored as 0, which is also what the built-in table
  // holds there, so the bytes agree exactly.
  EXPECT_EQ(filed(object::kRoadParmFile), object::roadParmBytes(defaults()));
  ASSERT_EQ(object::M_LoadRoadParm(), 1);
  const object::RoadParmMemory& loaded = object::roadParm();
  ASSERT_EQ(loaded.radii.size(), std::size_t(kTableCells));
  for (int i = 0; i < kTableCells; ++i)
    EXPECT_EQ(loaded.radii[std::size_t(i)], object::defaultRoadTable()[std::size_t(i)]) << i;
  EXPECT_EQ(loaded.angleInfluence, 1);
  // Opened again: the file's values, those above the diagonal read-only.
  run<object::CSetRoadParm>({L"show", L"click cancel"});
  EXPECT_EQ(cells[13 * kWidthClasses + 13], L"35");
  EXPECT_TRUE(readOnly[1]);
  // Position 14 is row 1, column 0, just below the diagonal, while position 1 is its mirror above
  // it.
  EXPECT_FALSE(readOnly[kWidthClasses]);
  run<object::CSetRdCutDlg>({L"click 103", L"click yes", L"click ok"});
  EXPECT_EQ(filed(object::kRoadCutFile), object::roadCutBytes(object::defaultRoadTable()));
}

TEST_F(RoadParm, AWriteThatFailsNamesTheFileAndTheDialogStaysOpen) {
  // A folder of that name can be neither read as a file nor written over, so both the read on
  // opening and the write on OK fail.
  makeFolders(path(object::kRoadCutFile));  // the name is taken by a folder
  // Asked first whether to replace what cannot be read, then told the write failed.
  run<object::CSetRdCutDlg>({L"click 103", L"click yes", L"click ok", L"click yes", L"click ok",
                             L"show", L"click cancel"});
  const std::string said = transcript();
  EXPECT_NE(said.find("无法保存RoadcutPm.dat!"), std::string::npos) << said;
  // The defaults loaded before the failed write are still shown, so nothing typed would be lost.
  EXPECT_EQ(cells[0], L"6") << "the dialog stayed open with its cells";
}

}  // namespace
