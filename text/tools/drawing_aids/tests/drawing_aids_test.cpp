// The drawing aids through their commands, observed in the drawing and in what they print.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "host/base/paths.h"
#include "host/db/blockreference.h"
#include "host/db/blocktable.h"
#include "host/db/dimension.h"
#include "host/db/line.h"
#include "host/db/solid3d.h"
#include "host/db/sortentstable.h"
#include "host/ed/input.h"
#include "host/ed/sysvars.h"
#include "host/rx/print.h"
#include "host/win/tests/runner_fixture.h"
#include "plandb/helpers/tests/test_drawing.h"
#include "text/common/tests/planar_fixture.h"
#include "text/module_state.h"
#include "text/tools/drawing_aids/coordinate_fields.h"
#include "text/tools/drawing_aids/coordinate_file.h"
#include "text/tools/drawing_aids/drawing_aids_commands.h"

namespace {

using namespace texttest;
constexpr double kPi = 3.14159265358979323846;

class DrawingAids : public RunnerTest {
 protected:
  TestDrawing drawing;
  CapturedOutput printed;
  // Resetting the module state as well drops the extrusion height that an earlier make3d
  // remembered.
  void SetUp() override {
    pxaResetSysVars();
    text::resetModuleState();
  }
  void TearDown() override { pxaResetSysVars(); }
  // Adds answers to the input that is already in place. The cast is unchecked, so the current
  // input has to be a QueueInput when this is called.
  void answer(const std::vector<std::wstring>& lines) {
    auto* queue = static_cast<QueueInput*>(pxaCurrentInput());
    for (const std::wstring& line : lines) queue->push(line);
  }
  // Creates a block holding a single line and returns its id. The inner scope closes the table as
  // soon as the record is added; the record itself stays open to receive the line and is closed
  // last.
  AcDbObjectId defineBlock(const wchar_t* name) {
    auto* block = new AcDbBlockTableRecord;
    block->setName(name);
    AcDbObjectId id;
    {
      Opened<AcDbBlockTable> table(drawing.db.blockTableId(), AcDb::kForWrite);
      table->add(id, block);
    }
    block->appendAcDbEntity(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0)));
    block->close();
    return id;
  }
  AcDbObjectId insert(AcDbObjectId block, double x) {
    return append(new AcDbBlockReference(AcGePoint3d(x, 0, 0), block));
  }
};

// Expects exactly two references, in the order the blocks were defined. A layout block that was
// inserted, or merely used up a step of y, would change the list.
TEST_F(DrawingAids, InstblkInsertsEveryBlockButTheLayoutBlocksOneAboveTheOther) {
  const AcDbObjectId a = defineBlock(L"井盖");
  const AcDbObjectId b = defineBlock(L"路灯");
  text::instblk();
  std::vector<std::pair<AcDbObjectId, double>> made;
  for (AcDbObjectId id : modelSpaceEntities(drawing.db)) {
    Opened<AcDbBlockReference> reference(id, AcDb::kForRead);
    // An entity that is no block reference stops the test here, before it is dereferenced.
    ASSERT_TRUE(reference);
    made.push_back({reference->blockTableRecord(), reference->position().y});
  }
  EXPECT_EQ(made, (std::vector<std::pair<AcDbObjectId, double>>{{a, 100}, {b, 200}}));
}

// Runs the command to its end once, then once with the width cancelled, when the finished section
// must not lead to totals.
TEST_F(DrawingAids, RoadareaPrintsEachSectionAndTheTotalsUnlessTheWidthIsCancelled) {
  ScriptedAnswers answers{};
  // The first section is 0,0 to 30,40, ended by Enter, with width 10. The second is 100,0 to
  // 100,20, where Enter ends the points and another Enter accepts the remembered 10. The last
  // Enter, at the first-point prompt, ends the command.
  answer({L"0,0", L"30,40", L"", L"10", L"100,0", L"100,20", L"", L"", L""});
  text::roadarea();
  EXPECT_NE(printed.text().find(L"\n长度为:50.000,面积为:500.000\n"), std::wstring::npos);
  EXPECT_NE(printed.text().find(L"\n长度为:20.000,面积为:200.000"), std::wstring::npos);
  // The totals are 50 + 20 = 70 for the length and 500 + 200 = 700 for the area.
  EXPECT_NE(printed.text().find(L"\n总长度为:70.000,总面积为:700.000"), std::wstring::npos)
      << printed.text();

  // Without this the totals printed by the first run would still be found.
  printed.clear();
  answer({L"0,0", L"30,40", L"", L"*cancel*"});
  text::roadarea();
  EXPECT_EQ(printed.text().find(L"总长度"), std::wstring::npos) << printed.text();
}

TEST_F(DrawingAids, MirdimTurnsTheTextAboutAndTwiceTurnsItBack) {
  const AcDbObjectId id = append(new AcDbRotatedDimension(
      0, AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0), AcGePoint3d(5, 5, 0)));
  // The dimension starts with rotation 0, so the first run should leave half a turn and the second
  // a full one.
  for (double want : {kPi, 2 * kPi}) {
    ScriptedAnswers answers{L"ALL", L""};
    text::mirdim();
    Opened<AcDbDimension> dimension(id, AcDb::kForRead);
    // Both sides are reduced to one turn, so a full turn counts as the starting position whether
    // it is stored as such or as 0.
    EXPECT_NEAR(std::fmod(dimension->horizontalRotation(), 2 * kPi), std::fmod(want, 2 * kPi), 1e-12);
  }
}

// Uses three nested squares with sides 10, 4 and 2. The middle one becomes the hole of the outer
// one, and the innermost, lying inside that hole, becomes a solid of its own.
TEST_F(DrawingAids, Make3dExtrudesNestedOutlinesAndClosesOnlyItsCopies) {
  addPolyline(rectangle(0, 0, 10, 10));
  addPolyline(rectangle(3, 3, 4, 4));
  // Drawn open on purpose: it can only be extruded through its closed copy, and the original is
  // checked to be still open at the end.
  const AcDbObjectId open = addPolyline(rectangle(4, 4, 2, 2), false);
  // The first answer is the height, asked before the selection.
  ScriptedAnswers answers{L"5", L"ALL", L""};
  text::make3d();
  std::vector<double> volumes;
  for (AcDbObjectId id : entitiesOf<AcDb3dSolid>(drawing.db)) {
    Opened<AcDb3dSolid> solid(id, AcDb::kForRead);
    double volume = 0;
    solid->getVolume(volume);
    volumes.push_back(volume);
  }
  // The outer solid has the volume (100 - 16) * 5 = 420 and the inner one 4 * 5 = 20; the larger
  // region is extruded first.
  EXPECT_EQ(volumes, (std::vector<double>{(100 - 16) * 5, 4 * 5}));
  Opened<AcDbPolyline> still(open, AcDb::kForRead);
  EXPECT_FALSE(still->isClosed());
}

// Looks for the layout dictionary and one key inside it rather than the whole output, so other
// dictionaries in the drawing do not matter.
TEST_F(DrawingAids, EnumdictListsEachNamedDictionaryWithItsKeys) {
  text::enumdict();
  EXPECT_NE(printed.text().find(L"\nACAD_LAYOUT:["), std::wstring::npos) << printed.text();
  EXPECT_NE(printed.text().find(L"Model"), std::wstring::npos);
}

// In a filter "#" stands for a digit, so without escaping, the name "松#" would not match its own
// references. The second block shares the first character and must not be counted.
TEST_F(DrawingAids, TreeCountCountsTheReferencesOfThePickedBlockOnly) {
  const AcDbObjectId pine = defineBlock(L"松#");  // a wildcard in the name counts as itself
  const AcDbObjectId willow = defineBlock(L"松树");
  const AcDbObjectId first = insert(pine, 0);
  insert(pine, 10);
  insert(willow, 20);
  const AcDbObjectId line = append(new AcDbLine(AcGePoint3d(0, 50, 0), AcGePoint3d(9, 50, 0)));
  // The first handle serves the first run; the second run picks the line, which is no block
  // reference.
  ScriptedAnswers answers{handleOf(first), handleOf(line)};
  text::TreeCount();
  EXPECT_NE(printed.text().find(L"\n统计结果:树种\"松#\"共: 2棵。"), std::wstring::npos)
      << printed.text();
  printed.clear();
  // A pick that is no block has to end the command without a result line.
  text::TreeCount();
  EXPECT_EQ(printed.text().find(L"统计结果"), std::wstring::npos);
}

// The cases cover a carriage return dropped before a line feed, empty fields kept between
// separators but not at a line feed, a tab removed from inside a line, and a field of 300
// characters that is not cut.
TEST(SplitFields, CommasEndFieldsLineFeedsEndLinesAndLongFieldsStayWhole) {
  struct Case {
    std::string bytes;
    std::vector<std::string> fields;
  };
  const std::string longField(300, '7');
  for (const Case& c : std::vector<Case>{
           {"a,1,2\r\nb,3,4", {"a", "1", "2", "\n", "b", "3", "4"}},
           {",,\n\n", {"", "", "\n", "\n"}},
           {"x\t,y", {"x", "y"}},
           {longField + ",1", {longField, "1"}},
       }) {
    std::vector<std::string> fields;
    text::SplitFields(c.bytes.data(), c.bytes.size(), ',', fields);
    // The byte count is printed on failure to tell which case it was.
    EXPECT_EQ(fields, c.fields) << c.bytes.size();
  }
}

// The empty line between the J and K points starts a second polyline, and the last line has no
// line feed, so both ways of ending a list are used.
TEST_F(DrawingAids, ZBDataInDrawsOnePolylinePerBlockOfLines) {
  TemporaryFolder folder{L"zb"};
  const CString file = folder.path() + L"/points.txt";
  // Binary mode writes the "\r\n" pairs as they stand on every platform.
  std::ofstream(nativePath(file.GetString()), std::ios::binary)
      << "J1,0,0\r\nJ2,10,0\r\nJ3,10,5\r\n\r\nK1,20,0\r\nK2,30,0.5";
  play({(L"file " + std::wstring(file.GetString())).c_str()});
  text::ZBDataIn();
  const std::vector<AcDbObjectId> lines = entitiesOf<AcDbPolyline>(drawing.db);
  // Asserted rather than expected, because the next line indexes both elements.
  ASSERT_EQ(lines.size(), 2u);
  Opened<AcDbPolyline> first(lines[0], AcDb::kForRead), second(lines[1], AcDb::kForRead);
  EXPECT_EQ(first->numVerts(), 3u);
  EXPECT_FALSE(first->isClosed());
  EXPECT_EQ(second->numVerts(), 2u);
  // Checks the echo of the final point, which also shows that the unfinished last line was read.
  EXPECT_NE(printed.text().find(L"\n30.000,0.500"), std::wstring::npos) << printed.text();
}

// Calls the reader directly, since its return value is not visible through the command; neither
// output nor entities may appear.
TEST_F(DrawingAids, ZBDataInOnAFileThatCannotBeOpenedEndsSilently) {
  printed.clear();
  EXPECT_FALSE(text::drawCoordinateFile(L"/nonexistent/points.txt"));
  EXPECT_TRUE(printed.text().empty());
  EXPECT_TRUE(modelSpaceEntities(drawing.db).empty());
}

// Sends the later of two overlapping polylines to the back and then to the front again, reading
// the order after each command.
TEST_F(DrawingAids, DrwbackAndDrwfrontChangeTheDrawOrder) {
  const AcDbObjectId a = addPolyline(rectangle(0, 0, 10, 10));
  const AcDbObjectId b = addPolyline(rectangle(5, 5, 10, 10));
  // Reads the draw order afresh on each call and lists it from back to front.
  auto order = [&] {
    Opened<AcDbBlockTableRecord> space(drawing.db.modelSpaceId(), AcDb::kForRead);
    AcDbObjectIdArray ids;
    pxaDrawOrderOf(space.get(), ids);
    return std::vector<AcDbObjectId>(ids.begin(), ids.end());
  };
  {
    // The scope ends these answers before the next command gets its own.
    ScriptedAnswers answers{handleOf(b), L""};
    text::drwback();
  }
  EXPECT_EQ(order(), (std::vector<AcDbObjectId>{b, a}));
  {
    ScriptedAnswers answers{handleOf(b), L""};
    text::drwfront();
  }
  EXPECT_EQ(order(), (std::vector<AcDbObjectId>{a, b}));
}

}  // namespace
