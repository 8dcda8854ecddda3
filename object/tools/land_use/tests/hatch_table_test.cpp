// The land-use hatch table: its bytes, its reader on damaged files, the row a code takes, the
// dialogs played as the planner plays them, and cvthline and cvtsolid on hatches.
#include "object/tools/land_use/hatch_table.h"

#include <gtest/gtest.h>

#include "host/base/file.h"
#include "host/base/paths.h"
#include "host/db/hatch.h"
#include "host/db/hatch_patterns.h"
#include "object/tests/support/editing_fixture.h"
#include "object/tools/land_use/dialogs/hatch_table_dlg.h"
#include "object/tools/land_use/hatch_conversion.h"
#include "object/tools/land_use/land_use_commands.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/process_state.h"
#include "plandb/helpers/tests/test_dist.h"

namespace object {
// GoogleTest finds this printer by argument-dependent lookup, so it must stand in HatchRow's own
// namespace. A failed comparison then shows a row as R|NET|50.00|45.00.
void PrintTo(const HatchRow& row, std::ostream* os) {
  *os << wideToUtf8((row.code + L"|" + row.pattern + L"|" + row.scale + L"|" + row.angle).str());
}
}  // namespace object

namespace {

using object::HatchRow;
using object::HatchRows;

std::vector<BYTE> asBytes(const std::vector<std::uint8_t>& bytes) {
  return {bytes.begin(), bytes.end()};
}

// A table file's bytes row by row, with the index each row carries.
ArchiveBytes tableBytes(const HatchRows& rows, std::vector<int> indexes = {}) {
  ArchiveBytes bytes;
  // The count is taken from `rows`, so a test that needs a false count must patch the finished
  // bytes.
  bytes.int32(std::uint32_t(rows.size()));
  // `indexes` may be shorter than `rows`: a row without an entry carries its own position, which
  // is what an undamaged file holds. With {0, 2, 1} the second row carries 2 where 1 belongs.
  for (size_t i = 0; i < rows.size(); ++i)
    bytes.text(rows[i].code.str())
        .text(rows[i].pattern.str())
        .text(rows[i].scale.str())
        .text(rows[i].angle.str())
        .int32(std::uint32_t(i < indexes.size() ? indexes[i] : int(i)));
  return bytes;
}

const HatchRows kThreeRows = {{L"R", L"NET", L"50.00", L"45.00"},
                              {L"C", L"NET3", L"50.00", L"0.00"},
                              {L"G", L"CROSS", L"48.00", L"0.00"}};

// The fixture creates the Code2011 folder but puts no table in it. A test that needs one calls
// install() or saves through the dialog, and a test that does neither runs with the file absent.
class HatchTable : public editingtest::Editing {
 protected:
  // `dist` is a member, so it is already built when this body asks for its path.
  HatchTable() {
    plandb::resetProcessState();
    makeFolders(joinPath(dist.path(), L"data/Code2011"));
    acdbSetHatchPatternFileLocator(
        [] { return std::string(PXA_SOURCE_DIR "/dist/support/acad.pat"); });
  }
  // The locator is set for the whole process and would outlast the fixture, so it is taken back
  // here.
  ~HatchTable() override { acdbSetHatchPatternFileLocator(nullptr); }
  CString path() const { return joinPath(dist.path(), L"data/Code2011/HatchColor.dat"); }
  // An unreadable file comes back as an empty vector. It cannot be mistaken for an empty table,
  // which still has the four bytes of its count.
  std::vector<BYTE> filed() const {
    std::string bytes;
    if (!readWholeFile(path().GetString(), bytes)) return {};
    return {bytes.begin(), bytes.end()};
  }
  void install(const std::vector<BYTE>& bytes) const {
    dist.write(L"data/Code2011/HatchColor.dat", {bytes.begin(), bytes.end()});
  }
  // Plays the table dialog; `listed` gets its rows as shown before the last action.
  void runTable(std::initializer_list<const wchar_t*> lines) {
    play(lines);
    object::CSetYdColor dialog;
    // The script must hold at least one line, or this unsigned subtraction wraps round.
    const size_t last = actions.lines.size() - 1;
    // The hook runs before each answer. The last answer closes the dialog, so the rows are copied
    // just ahead of it, while the list can still be read.
    actions.beforeAnswer = [&](size_t index) {
      if (index == last) listed = dialog.listedRows();
    };
    dialog.DoModal();
    // The hook refers to the local `dialog` and `last`, so it must go before this function
    // returns.
    actions.beforeAnswer = nullptr;
    // Each scripted line has to be used. A dialog that closes too early leaves lines over and
    // fails here, so the scripts also check how long a dialog stays open.
    EXPECT_EQ(actions.answered(), actions.lines.size()) << transcript();
    // An empty script lets the next call count only its own lines when it works out `last`.
    actions = {};
  }
  // A 100 × 60 hatch of the pattern on the layer.
  static AcDbObjectId hatchOn(const CString& layer, const wchar_t* pattern = L"SOLID") {
    auto* hatch = new AcDbHatch();
    hatch->setPattern(AcDbHatch::kPreDefined, pattern);
    AcGePoint2dArray corners;
    for (const AcGePoint2d& p : {AcGePoint2d(0, 0), AcGePoint2d(100, 0), AcGePoint2d(100, 60),
                                 AcGePoint2d(0, 60)})
      corners.append(p);
    // With no bulges given, the four edges are straight.
    hatch->appendLoop(AcDbHatch::kExternal | AcDbHatch::kPolyline, corners, AcGeDoubleArray());
    return editingtest::append(hatch, layer);
  }
  // The name is copied into the returned string because the hatch closes at the end of this
  // statement.
  static std::wstring patternOf(AcDbObjectId id) {
    return Opened<AcDbHatch>(id, AcDb::kForRead)->patternName();
  }
  TestDist dist;
  HatchRows listed;
};

TEST_F(HatchTable, TheFileIsTheRowCountThenFourStringsAndTheRowsOwnIndexPerRow) {
  // R / NET / 50.00 / 45.00, byte for byte.
  const std::vector<BYTE> oneRow = {
      0x01, 0x00, 0x00, 0x00,                                                       // one row
      0xFF, 0xFE, 0xFF, 0x01, 'R',  0x00,                                           // R
      0xFF, 0xFE, 0xFF, 0x03, 'N',  0x00, 'E',  0x00, 'T',  0x00,                   // NET
      0xFF, 0xFE, 0xFF, 0x05, '5',  0x00, '0',  0x00, '.',  0x00, '0', 0x00, '0', 0x00,  // 50.00
      0xFF, 0xFE, 0xFF, 0x05, '4',  0x00, '5',  0x00, '.',  0x00, '0', 0x00, '0', 0x00,  // 45.00
      0x00, 0x00, 0x00, 0x00};                                                      // index 0
  const HatchRows row = {{L"R", L"NET", L"50.00", L"45.00"}};
  // The expected bytes are written by hand and not built with tableBytes, so the writer is held to
  // a fixed layout. The same bytes then go through the reader and must give the row back.
  EXPECT_EQ(object::hatchTableBytes(row), oneRow);
  EXPECT_EQ(object::hatchTableBytes({}), (std::vector<BYTE>{0, 0, 0, 0}));
  install(oneRow);
  HatchRows read;
  EXPECT_TRUE(object::readHatchTableFile(read).complete());
  EXPECT_EQ(read, row);
}

TEST_F(HatchTable, TheBuiltInRowsAreTheFiftySevenInTheirOrder) {
  const HatchRows& rows = object::defaultHatchRows();
  // The cases below index up to 56, so a shorter table has to stop the test here.
  ASSERT_EQ(rows.size(), 57u);
  struct Case {
    size_t at;
    HatchRow row;
  };
  // Positions count from 0, so 56 is the last of the 57 rows. Neighbours such as M2 and M3, which
  // differ only in code and scale, would show two rows that had changed places.
  for (const Case& c : {Case{0, {L"R", L"NET", L"50.00", L"45.00"}},
                        Case{3, {L"R22", L"PLAST", L"3.50", L"0.00"}},
                        Case{17, {L"M2", L"PLASTI", L"50.00", L"315.00"}},
                        Case{18, {L"M3", L"PLASTI", L"30.00", L"315.00"}},
                        Case{19, {L"W", L"ANSI38", L"50.00", L"0.00"}},
                        Case{37, {L"U4", L"TRIANG", L"35.00", L"0.00"}},
                        Case{38, {L"U5", L"TRIANG", L"35.00", L"0.00"}},
                        Case{51, {L"E3", L"AR-PARQ1", L"2.00", L"0.00"}},
                        Case{52, {L"E4", L"AR-RROOF", L"12.00", L"0.00"}},
                        Case{56, {L"E8", L"MUDST", L"30.00", L"0.00"}}})
    EXPECT_EQ(rows[c.at], c.row) << c.at;
  // Every row names a pattern the host knows.
  AcDbHatch probe;
  // The probe is never added to a drawing. Setting the pattern is enough, since a name that cannot
  // be found in the pattern file makes setPattern fail.
  for (const HatchRow& row : rows)
    EXPECT_EQ(probe.setPattern(AcDbHatch::kPreDefined, row.pattern.GetString()), Acad::eOk)
        << row.pattern.str();
}

// The table every data folder ships, written at build time through the dialog, read back.
TEST_F(HatchTable, EveryShippedTableHoldsTheBuiltInRows) {
  for (const wchar_t* folder : {L"Code2011", L"Code1990", L"Village"}) {
    // This path leads to the source tree's data folders, not to the fixture's `dist`.
    const CString path =
        joinPath(CString(PXA_SOURCE_DIR "/dist/data"), CString(folder) + L"/HatchColor.dat");
    HatchRows rows;
    // readHatchTableFile takes no path, so the shipped files go through the general parameter
    // reader with the table's own loader.
    const plandb::ParameterFileRead read = plandb::readParameterFile(
        path, [&](CArchive& ar) { return object::loadHatchRows(ar, rows); });
    EXPECT_TRUE(read.complete()) << read.why.str();
    EXPECT_EQ(rows, object::defaultHatchRows()) << CString(folder).str();
  }
}

// Damaged files give the whole rows before the damage, and the command line names the file.
TEST_F(HatchTable, AFileIsReadUpToItsFirstBadRowAndTheDamageIsTold) {
  struct Case {
    const char* what;
    std::vector<BYTE> bytes;
    size_t rows;
  };
  // In the first case reading stops at the second row, which carries 2 instead of 1, so one row is
  // left. In the second the nine missing bytes are the third row's four-byte index and the last
  // five bytes of its angle, so two rows are whole.
  const Case cases[] = {
      {"the second row's index out of step", asBytes(tableBytes(kThreeRows, {0, 2, 1}).bytes()), 1},
      {"cut inside the third row", asBytes(tableBytes(kThreeRows).truncate(9).bytes()), 2},
      {"a count past the rows", asBytes(tableBytes(kThreeRows).bytes()), 3},
  };
  for (const Case& c : cases) {
    std::vector<BYTE> bytes = c.bytes;
    // Only the third case expects three rows. Its count goes from 3 to 4 in the lowest byte, so
    // the reader looks for a fourth row where the file has ended.
    if (c.rows == 3) bytes[0] = 4;
    install(bytes);
    // The capture must exist before the read, because the message naming the file is printed
    // during it.
    CapturedOutput out;
    HatchRows read;
    EXPECT_TRUE(object::readHatchTableFile(read).damaged()) << c.what;
    // front() below needs at least one row, so a wrong count ends the test.
    ASSERT_EQ(read.size(), c.rows) << c.what;
    EXPECT_EQ(read.front(), kThreeRows.front()) << c.what;
    EXPECT_NE(out.text().find(L"HatchColor.dat"), std::wstring::npos) << c.what;
  }
}

TEST_F(HatchTable, ACodeTakesItsWholeRowElseTwoCharactersElseOne) {
  const HatchRows& rows = object::defaultHatchRows();
  struct Case {
    const wchar_t* code;
    int row;
  };
  // R22 has a row of its own, at 3. R5 has none, so its first character decides and it takes row
  // 0, the row of R. Lower case matches too, and a code with no match at any length, or an empty
  // one, gives -1.
  for (const Case& c : {Case{L"R21", 2}, Case{L"R22", 3}, Case{L"R5", 0}, Case{L"C8", 6},
                        Case{L"r22", 3}, Case{L"X1", -1}, Case{L"", -1}})
    EXPECT_EQ(object::findHatchRow(rows, c.code), c.row) << CString(c.code).str();
  // The last equal row wins.
  HatchRows twice = kThreeRows;
  // R9 has no row of its own and falls back to R. That matches both row 0 and this lower-case row
  // at 3, and the later one is taken.
  twice.push_back({L"r", L"LINE", L"1.00", L"0.00"});
  EXPECT_EQ(object::findHatchRow(twice, L"R9"), 3);
  EXPECT_EQ(object::landUseCodeOfLayer(L"YD-R21"), CString(L"R21"));
}

TEST_F(HatchTable, ARowScalesItsPatternByTheDrawingScaleAndDoublesItWhileTooDense) {
  const AcDbObjectId id = hatchOn(L"YD-R22");
  {
    Opened<AcDbHatch> hatch(id, AcDb::kForWrite);
    EXPECT_TRUE(object::applyHatchRow(hatch.get(), {L"R", L"NET", L"50.00", L"45.00"}, 500));
    EXPECT_EQ(std::wstring(hatch->patternName()), L"NET");
    EXPECT_DOUBLE_EQ(hatch->patternScale(), 50) << "50 × 500 / 1000 × 2";
    // The row holds degrees and the hatch holds radians, so 45.00 becomes a quarter of pi.
    EXPECT_NEAR(hatch->patternAngle(), 3.14159265358979 / 4, 1e-12);
    // Far too fine for a 100 × 60 hatch: doubled until it evaluates.
    EXPECT_TRUE(object::applyHatchRow(hatch.get(), {L"R", L"NET", L"0.0001", L"0.00"}, 1000));
    EXPECT_EQ(hatch->evaluateHatch(), Acad::eOk);
    // The row alone gives 0.0001 × 1000 / 1000 × 2 = 0.0002. A larger scale therefore shows that
    // it was doubled at least once.
    EXPECT_GT(hatch->patternScale(), 0.0002);
    EXPECT_GT(hatch->numHatchLines(), 0);
    // A pattern the host does not know leaves the hatch as it was.
    const double kept = hatch->patternScale();
    // Both name and scale are checked afterwards, since a row applied halfway would keep NET but
    // take on the scale made from 9.00.
    EXPECT_FALSE(object::applyHatchRow(hatch.get(), {L"R", L"NO-SUCH", L"9.00", L"0.00"}, 1000));
    EXPECT_EQ(std::wstring(hatch->patternName()), L"NET");
    EXPECT_DOUBLE_EQ(hatch->patternScale(), kept);
  }
}

TEST_F(HatchTable, CvthlineTakesEveryHatchOnEnterAndLeavesThoseWithoutARow) {
  // The commands read the table from the data folder, so the built-in rows have to be filed first.
  install(object::hatchTableBytes(object::defaultHatchRows()));
  M_SetXrecord(L"图纸比例", L"1:500");
  const AcDbObjectId r21 = hatchOn(L"YD-R21");
  const AcDbObjectId c8 = hatchOn(L"YD-C8");
  const AcDbObjectId other = hatchOn(L"其它");
  // The empty answer is Enter at the selection prompt, which stands for all hatches in the
  // drawing.
  run(&object::cvthline, {L""});
  EXPECT_EQ(patternOf(r21), L"NET");
  EXPECT_DOUBLE_EQ(Opened<AcDbHatch>(r21, AcDb::kForRead)->patternScale(), 50);
  EXPECT_EQ(patternOf(c8), L"NET3");
  EXPECT_EQ(patternOf(other), L"SOLID") << "no row for its code";
  // Picked: only that one.
  const AcDbObjectId picked = hatchOn(L"YD-G1", L"NET");
  const AcDbObjectId left = hatchOn(L"YD-G1", L"NET");
  // Both hatches start as NET on the same layer, so only the selection can account for one turning
  // solid and the other not.
  run(&object::cvtsolid, {handleOf(picked), L""});
  EXPECT_EQ(patternOf(picked), L"SOLID");
  EXPECT_EQ(patternOf(left), L"NET");
}

TEST_F(HatchTable, WithoutTheTableFileNeitherConversionChangesAnything) {
  const AcDbObjectId id = hatchOn(L"YD-R2", L"NET");
  // A finished cvtsolid would turn NET into SOLID, so the unchanged name shows that this command
  // also stops when the table cannot be read.
  run(&object::cvtsolid, {L""});
  run(&object::cvthline, {L""});
  EXPECT_EQ(patternOf(id), L"NET");
}

TEST_F(HatchTable, TheDialogEditsARowAndSavesTheListInItsOrder) {
  runTable({L"click 228", L"dblclick 170 M2", L"set 221 30", L"click ok", L"click 1",
            L"click ok"});
  HatchRows expected = object::defaultHatchRows();
  // M2 is row 17. The script types 30 and the saved row holds 30.00, so the editor writes two
  // decimals.
  expected[17].angle = L"30.00";
  EXPECT_EQ(filed(), object::hatchTableBytes(expected));
  EXPECT_NE(transcript().find("已成功保存!"), std::string::npos) << transcript();
  // Opened again: the file's rows; 缺省值 then 取消 leaves the file.
  runTable({L"click 228", L"click 2"});
  // These rows were read before the cancelling click. They show the defaults on screen while the
  // file still holds the edited table.
  EXPECT_EQ(listed, object::defaultHatchRows()) << "the list before 取消";
  EXPECT_EQ(filed(), object::hatchTableBytes(expected));
  // The dialog is opened a third time to show that the file's rows come back and not the defaults
  // cancelled just before.
  runTable({L"click 2"});
  EXPECT_EQ(listed, expected);
}

TEST_F(HatchTable, TheRowEditorKeepsItsRangesAndADoubleClickOutsideChangesNothing) {
  install(object::hatchTableBytes(kThreeRows));
  // A scale beyond the range is refused with the framework's message; the row stays.
  runTable({L"dblclick 170 R", L"set 220 2000000", L"click ok", L"click ok", L"click cancel",
            L"dblclick 170", L"set 220 7", L"click ok", L"click 2"});
  // The first ok is refused, the second closes the message and cancel leaves the editor. The 7
  // typed after a double click that names no row must reach no row either.
  EXPECT_EQ(listed, kThreeRows);
  runTable({L"dblclick 170 G", L"set 219 HEX", L"set 220 12.345", L"click ok", L"click 2"});
  // Pattern and scale change while code and angle stay, and 12.345 is rounded to two decimals. The
  // rows are read from the dialog's list, as this script never saves.
  EXPECT_EQ(listed[2], (HatchRow{L"G", L"HEX", L"12.35", L"0.00"}));
}

TEST_F(HatchTable, ASaveThatFailsNamesTheFileAndReasonAndTheDialogStaysWithItsRows) {
  makeFolders(path());  // the name is taken by a folder
  // The ok closes the failure message and the last click closes the dialog. Had the failed save
  // closed it, that click would be left over and runTable would report it.
  runTable({L"click 228", L"click 1", L"click ok", L"click 2"});
  const std::string said = transcript();
  EXPECT_NE(said.find("无法保存HatchColor.dat!"), std::string::npos) << said;
  EXPECT_NE(said.find("data/Code2011/HatchColor.dat: "), std::string::npos) << said;
  EXPECT_EQ(listed, object::defaultHatchRows()) << "the dialog stayed open with its rows";
}

}  // namespace
