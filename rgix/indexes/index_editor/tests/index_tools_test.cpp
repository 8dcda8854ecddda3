// The index-block tools: dragging, scaling about the insertion point and arrows to the target kept
// in "BASEPT"; and the defaults grid with rgix.dat.
#include <cwchar>
#include <gtest/gtest.h>

#include "host/base/file.h"
#include "host/db/blockreference.h"
#include "host/db/blocktable.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/ed/input.h"
#include "host/rx/print.h"
#include "host/win/tests/runner_fixture.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/tests/damaged_file.h"
#include "plandb/helpers/tests/test_dist.h"
#include "plandb/helpers/tests/test_registry.h"
#include "plandb/helpers/xdata.h"
#include "rgix/common/tests/parcels_fixture.h"
#include "rgix/indexes/index_editor/dialogs/set_def.h"
#include "rgix/indexes/index_editor/index_defaults.h"
#include "rgix/indexes/index_editor/index_editor_commands.h"
#include "rgix/parcels/codes/default_trees.h"

namespace {

using parceltest::append;

// Fixture for the block tools. Blocks are inserted on the index-block layer, and lines() looks on
// that same layer for the arrows drawn.
class IndexTools : public RunnerTest {
 protected:
  TestDist dist;
  TestDrawing drawing;
  // Members are initialised in the order they are declared, so the layer name is looked up once
  // the data folder and the drawing exist. Keep it below them.
  CString layer = M_GetLayerText(L"KZ-KZB", 1);

  // A block of a 10 by 4 outline from (0, 0), or of a triangle.
  AcDbObjectId definition(const wchar_t* name, bool outline = true) {
    Opened<AcDbBlockTable> table(drawing.db.blockTableId(), AcDb::kForWrite);
    auto* record = new AcDbBlockTableRecord;
    record->setName(name);
    AcDbObjectId id;
    EXPECT_EQ(table->add(id, record), Acad::eOk);
    auto* shape = new AcDbPolyline;
    const AcGePoint2d corners[] = {{0, 0}, {10, 0}, {10, 4}, {0, 4}};
    // The triangle is simply the first three corners, (0, 0), (10, 0) and (10, 4).
    for (unsigned int i = 0; i < (outline ? 4u : 3u); ++i) shape->addVertexAt(i, corners[i]);
    record->appendAcDbEntity(shape);
    // This ends write access to the object; it does not make the polyline a closed curve.
    shape->close();
    record->close();
    return id;
  }
  // The scale is the same on all axes, so the 10 by 4 outline inserted at 2 measures 20 by 8.
  AcDbObjectId insert(AcDbObjectId block, AcGePoint3d at, double scale = 1) {
    auto* ref = new AcDbBlockReference(at, block);
    ref->setScaleFactors(AcGeScale3d(scale, scale, scale));
    ref->setLayer(layer.GetString());
    return append(ref);
  }
  std::wstring handle(AcDbObjectId id) { return id.handle().text(); }
  // The lines on the index-block layer as their two ends.
  std::vector<std::pair<AcGePoint3d, AcGePoint3d>> lines() {
    std::vector<std::pair<AcGePoint3d, AcGePoint3d>> found;
    for (AcDbObjectId id : parceltest::blockEntities(drawing.db.modelSpaceId())) {
      Opened<AcDbEntity> entity(id, AcDb::kForRead);
      auto* line = AcDbLine::cast(entity.get());
      if (line && CString(line->layerName().c_str()) == layer)
        found.push_back({line->startPoint(), line->endPoint()});
    }
    return found;
  }
  // The text stays empty when the entity has no "BASEPT" data, which is how the tests see that no
  // target was stored.
  CString target(AcDbObjectId id) {
    Opened<AcDbEntity> entity(id, AcDb::kForRead);
    CString text;
    M_GetXdata(entity.get(), L"BASEPT", text);
    return text;
  }
};

// The factor multiplies the scale the block already has: 1.5 times 2 gives 3. One, zero, a
// negative factor and a cancelled prompt leave it at 1.5, and the insertion point stays put in
// every case.
TEST_F(IndexTools, RgixScaleScalesAboutTheInsertionPointOnlyForAFactorAboveZeroOtherThanOne) {
  const AcDbObjectId block = insert(definition(L"ZB"), AcGePoint3d(100, 50, 0), 1.5);
  struct Case {
    const wchar_t* factor;
    double scale;
  };
  // The block is shared by the cases, so the one factor that changes it comes last; placed
  // earlier, it would upset the 1.5 expected by the others.
  for (const Case& c : std::initializer_list<Case>{
           {L"1", 1.5}, {L"0", 1.5}, {L"-1", 1.5}, {L"*cancel*", 1.5}, {L"2", 3}}) {
    SCOPED_TRACE(testing::Message() << CString(c.factor));
    // The pick, an empty answer that ends the selection, then the factor.
    ScriptedAnswers answers{handle(block), L"", c.factor};
    CapturedOutput out;
    rgix::rgixscale();
    EXPECT_NE(out.text().find(L"\n输入缩放的比例<1.00>:"), std::wstring::npos);
    Opened<AcDbBlockReference> ref(block, AcDb::kForRead);
    EXPECT_DOUBLE_EQ(ref->scaleFactors().sx, c.scale);
    EXPECT_EQ(ref->position(), AcGePoint3d(100, 50, 0));
  }
}

// The answer "1" asks for automatic arrows. A block without a stored target gets its insertion
// point as target, and that point is also stored; a block with one keeps it. Two lines are drawn
// for each block, both ending at the target.
TEST_F(IndexTools, AutomaticArrowsPointAtTheStoredTargetOrTheInsertionPoint) {
  const AcDbObjectId block = definition(L"ZB");
  const AcDbObjectId plain = insert(block, AcGePoint3d(0, 0, 0));
  const AcDbObjectId scaled = insert(block, AcGePoint3d(200, 0, 0), 2);  // outline 20 by 8
  {
    Opened<AcDbEntity> ref(scaled, AcDb::kForWrite);
    // A target is kept as the text "x,y" with three decimals. This one lies just outside the lower
    // left corner of the scaled block.
    M_AddXdata(ref.get(), L"BASEPT", L"195.000,-1.000");
  }
  ScriptedAnswers answers{L"1", handle(plain), handle(scaled), L""};
  rgix::RgixArrow();
  EXPECT_EQ(target(plain), CString(L"0.000,0.000"));
  // Lines come in the order the blocks were picked: the first two belong to `plain`, the last two
  // to `scaled`.
  const auto drawn = lines();
  ASSERT_EQ(drawn.size(), 4u);
  EXPECT_EQ(drawn[0].second, AcGePoint3d(0, 0, 0));
  EXPECT_EQ(drawn[1].second, AcGePoint3d(0, 0, 0));
  // Vertex 0 is nearest the target; its previous neighbour is the last vertex, up the left edge,
  // and that side point lies nearer the target.
  EXPECT_NEAR(drawn[2].first.x, 200, 1e-9);
  EXPECT_NEAR(drawn[2].first.y, 3.63634, 1e-9);
  EXPECT_EQ(drawn[2].second, AcGePoint3d(195, -1, 0));
  // The second line of the pair starts at the nearest vertex itself, the block's corner at (200,
  // 0), and the first at the side point on the left edge.
  EXPECT_EQ(drawn[3].first, AcGePoint3d(200, 0, 0));
  EXPECT_EQ(drawn[3].second, AcGePoint3d(195, -1, 0));
}

// The target is stored before or without any arrow: the three-vertex shape gets its "BASEPT" but
// no lines.
TEST_F(IndexTools, ManualArrowStoresThePointAndABlockWithoutOutlineDrawsNothing) {
  const AcDbObjectId triangle = insert(definition(L"TRI", false), AcGePoint3d(0, 0, 0));
  const AcDbObjectId line = append(new AcDbLine(AcGePoint3d(0, 20, 0), AcGePoint3d(5, 20, 0)));
  // "0" asks for manual arrows. The pick at (2.5, 20) hits the plain line, which is passed over
  // without a target being asked for; (0, 0) then hits the triangle, and the next point is its
  // target. The empty answer ends the command.
  ScriptedAnswers answers{L"0", L"2.5,20", L"0,0", L"12.25,-7.5", L""};
  rgix::RgixArrow();
  EXPECT_EQ(target(triangle), CString(L"12.250,-7.500"));
  EXPECT_EQ(target(line), CString());
  EXPECT_EQ(lines().size(), 0u);
}

// The move is the difference of the two points, (15, 10) less (5, 0), so the start goes from the
// origin to (10, 10). The line is no index block and is moved all the same.
TEST_F(IndexTools, MdragMovesWhateverIsPicked) {
  const AcDbObjectId line = append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)));
  ScriptedAnswers answers{L"5,0", L"15,10"};
  rgix::mdrag();
  Opened<AcDbLine> moved(line, AcDb::kForRead);
  EXPECT_EQ(moved->startPoint(), AcGePoint3d(10, 10, 0));
}

// Fixture for the defaults grid: run() drives the dialog and notes the cells it opened with,
// read() fetches what the file holds.
class IndexDefaults : public RunnerTest {
 protected:
  TestDist dist;
  CString file = joinPath(dist.path(), L"data/Code2011/rgix.dat");
  // Kept as a member only so that the folder is made during construction. It uses `file`, so it
  // must stay declared after it.
  bool folderMade = makeFolders(folderOf(file));
  std::vector<CString> cells;  // the grid's rows 1 ... 47, read before the first answer

  // Lines are added to the script, not put in place of it, so a second run goes on where the first
  // left off. The hook refers to this call's dialog and is therefore set anew on every run.
  INT_PTR run(std::vector<const wchar_t*> lines) {
    for (const wchar_t* l : lines) actions.lines.push_back(l);
    rgix::CSetDef dialog;
    cells.clear();
    actions.beforeAnswer = [&](size_t) {
      // Only the first answer finds `cells` empty, so they show the grid as it opened, not as
      // edited later.
      if (!cells.empty()) return;
      auto* grid = dynamic_cast<CGridCtrl*>(dialog.GetDlgItem(rgix::kDialogGrid));
      // Row 0 is the header. The 47 rows of 9 columns are laid out one after another, so row r,
      // column c lands at (r - 1) * 9 + c.
      for (int r = 1; r < grid->GetRowCount(); ++r)
        for (int c = 0; c < grid->GetColumnCount(); ++c) cells.push_back(grid->GetItemText(r, c));
    };
    return dialog.DoModal();
  }
  CStringArray read() {
    CStringArray texts;
    // The last argument 0 reads the file into `texts`. The result is 1 on success and 0 when the
    // file cannot be read in full.
    EXPECT_EQ(rgix::ReadWriteIndexDefaults(nullptr, texts, 0), 1);
    return texts;
  }
};

// Grid cell (1, 1) becomes text 1, and cell (47, 8) becomes text 46 * 9 + 8 = 422, the last of
// 423.
TEST_F(IndexDefaults, ValuesTypedAreKeptOverOkAndShownAgain) {
  ASSERT_EQ(run({L"cell 100 1 1 1.8", L"cell 100 47 8 3.2", L"click 1"}), IDOK) << transcript();
  const CStringArray texts = read();
  ASSERT_EQ(texts.GetSize(), 423);
  EXPECT_EQ(texts[1], CString(L"1.8"));
  EXPECT_EQ(texts[422], CString(L"3.2"));
  // A cell nobody filled is saved as one space, not as an empty text.
  EXPECT_EQ(texts[0], CString(L" "));
  std::string bytes;
  ASSERT_TRUE(readWholeFile(file.GetString(), bytes));
  EXPECT_EQ(bytes.substr(0, 4), std::string("\xA7\x01\x00\x00", 4));  // 423
  // The first text follows the count as an MFC archive stores a Unicode CString: three marker
  // bytes, the length 1, then the space in two bytes. The explicit size 6 keeps the trailing zero
  // byte in the comparison.
  EXPECT_EQ(bytes.substr(4, 6), std::string("\xFF\xFE\xFF\x01 \x00", 6));

  ASSERT_EQ(run({L"click 2"}), IDCANCEL);
  EXPECT_EQ(cells[1], CString(L"1.8"));
  EXPECT_EQ(cells[422], CString(L"3.2"));
}

// A whole file with another count still reads successfully; it is the dialog that shows blanks
// instead of its texts, and OK then writes the full 423. A file that ends too early fails to read.
TEST_F(IndexDefaults, AFileOfAnotherCountOpensBlankAndOneCutShortIsRefused) {
  ArchiveBytes nine;
  nine.int32(9);
  for (int i = 0; i < 9; ++i) nine.text(L"x");
  dist.write(L"data/Code2011/rgix.dat", nine.bytes());
  CStringArray texts;
  EXPECT_EQ(rgix::ReadWriteIndexDefaults(nullptr, texts, 0), 1);
  EXPECT_EQ(texts.GetSize(), 9);
  ASSERT_EQ(run({L"click 1"}), IDOK);
  EXPECT_EQ(cells, std::vector<CString>(423, L" "));
  EXPECT_EQ(read().GetSize(), 423);

  ArchiveBytes cut;
  // The count promises 423 texts but only two follow.
  cut.int32(423).text(L"R").text(L"1.2");
  dist.write(L"data/Code2011/rgix.dat", cut.bytes());
  EXPECT_EQ(rgix::ReadWriteIndexDefaults(nullptr, texts, 0), 0);
  // The array held nine texts from the read above, so a failed read must clear it, not leave old
  // values behind.
  EXPECT_EQ(texts.GetSize(), 0);
}

TEST_F(IndexDefaults, AFileThatCannotBeWrittenKeepsTheDialogOpen) {
  // Makes a folder at the path of the file itself, so that writing the file has to fail.
  ASSERT_TRUE(makeFolders(file));
  // OK first brings a question, answered with yes, then the failure message. The final "click 2"
  // works only because the dialog is still open.
  ASSERT_EQ(run({L"click 1", L"click yes", L"click ok", L"click 2"}), IDCANCEL);
  EXPECT_NE(transcript().find("无法保存控制指标缺省值文件rgix.dat!"), std::string::npos)
      << transcript();
}

// A damaged file is told and kept, its rows are not shown empty as values, and OK asks before
// replacing it; No leaves it.
TEST_F(IndexDefaults, ADamagedFileIsToldAndOkAsksBeforeReplacingIt) {
  // A normal OK writes a complete file first, so that there is one to damage.
  ASSERT_EQ(run({L"click 1"}), IDOK) << transcript();
  const DamagedFile damaged(file);
  CapturedOutput out;
  // After "no" the dialog stays open and the damaged file stays in place, so the run needs its own
  // cancel to end.
  ASSERT_EQ(run({L"click 1", L"click no", L"click 2"}), IDCANCEL) << transcript();
  EXPECT_NE(out.text().find(damaged.told()), std::wstring::npos) << out.text();
  EXPECT_NE(transcript().find("打开时已损坏"), std::string::npos) << transcript();
  damaged.expectLeftAndKept();
}

// Each row of a shipped rgix.dat: the code of that row of the folder's tree, then its plot ratio,
// density, green ratio, height limit, bicycle and car spaces, m2 per household and persons per
// household; rows past the tree blank.
TEST(ShippedIndexDefaults, EveryDataFolderHoldsTheFirstRowsOfItsCodeTree) {
  for (int codeType : {0, 1, 2}) {
    SCOPED_TRACE(testing::Message() << "code type " << codeType);
    // Set anew for each code type. The program folder points at the shipped data, not at a test
    // folder, and the code type decides which tree's file is read.
    TestRegistry registry;
    registry.set(L"pxadir", CString(PXA_SOURCE_DIR "/dist"));
    registry.set(L"CodeType", std::to_wstring(codeType).c_str());
    CStringArray texts;
    ASSERT_EQ(rgix::ReadWriteIndexDefaults(nullptr, texts, 0), 1);
    ASSERT_EQ(texts.GetSize(), rgix::kIndexDefaultRows * rgix::kIndexDefaultColumns);
    const std::vector<rgix::LandCodeRow> tree = rgix::defaultLandCodeRows(codeType);
    EXPECT_EQ(texts[0], tree.front().columns[0]);
    for (int row = 0; row < rgix::kIndexDefaultRows; ++row) {
      SCOPED_TRACE(testing::Message() << "row " << row + 1);
      // The texts lie row after row, so this points at the first of the row's cells.
      const CString* cells = &texts[row * rgix::kIndexDefaultColumns];
      if (row >= int(tree.size())) {
        for (int col = 0; col < rgix::kIndexDefaultColumns; ++col) EXPECT_EQ(cells[col], L" ");
        continue;
      }
      const std::vector<CString>& codeRow = tree[row].columns;
      EXPECT_EQ(cells[0], codeRow[0]);
      // Column col of the defaults matches column 5 + col of the code row: 1 is the plot ratio in
      // column 6, 8 the persons per household in column 13. They are compared as numbers, so "1.2"
      // equals "1.20" and a blank equals 0.
      for (int col = 1; col < rgix::kIndexDefaultColumns; ++col)  // plot ratio ... persons
        EXPECT_DOUBLE_EQ(std::wcstod(cells[col], nullptr), std::wcstod(codeRow[5 + col], nullptr))
            << "column " << col;
    }
  }
}

}  // namespace
