// The region cut-out: the ring of a rectangle or polyline, curves cut at it, the rest copied whole,
// the copy dragged or written to a file with the drawing left as it was.
#include <gtest/gtest.h>

#include "host/base/paths.h"
#include "host/db/text.h"
#include "host/ed/sysvars.h"
#include "object/tests/support/editing_fixture.h"
#include "object/tools/cut_out/clipping.h"
#include "object/tools/cut_out/cut_out_commands.h"
#include "object/tools/cut_out/cut_out_memory.h"

namespace {

using namespace editingtest;

struct Segment {
  AcGePoint3d from, to;
};

// The lines among the ids as their two ends.
std::vector<Segment> linesOf(const std::vector<AcDbObjectId>& ids) {
  // Opening as AcDbLine drops other entities, such as the text, and the order of the ids is kept.
  // The tests rely on that order when they index the result.
  std::vector<Segment> lines;
  for (AcDbObjectId id : ids)
    if (Opened<AcDbLine> line{id, AcDb::kForRead})
      lines.push_back({line->startPoint(), line->endPoint()});
  return lines;
}

std::vector<AcDbObjectId> asVector(const AcDbObjectIdArray& ids) {
  return std::vector<AcDbObjectId>(ids.begin(), ids.end());
}

// A drawing with one entity for each way the clipping can treat it. The snapshot in before is
// taken after these are added, so later tests can find new entities as the difference, or show
// that there are none.
class CutOut : public Editing {
 protected:
  // A line crossing the square 0..100 once, one crossing it twice, one inside, one outside and a
  // text across its right edge.
  void square() {
    once = addLine(L"0", {-50, 50, 0}, {50, 50, 0});
    twice = addLine(L"0", {-50, 20, 0}, {150, 20, 0});
    inside = addLine(L"0", {10, 10, 0}, {20, 10, 0});
    addLine(L"0", {300, 300, 0}, {400, 300, 0});
    auto* t = new AcDbText({90, 80, 0}, L"ABCDEFGH");
    t->setDatabaseDefaults();
    t->setHeight(5);
    text = append(t, L"0");
    before = allEntities();
  }
  // What the square's crossing polygon selects: all but the line far outside.
  AcDbObjectIdArray selected() const {
    AcDbObjectIdArray ids;
    for (AcDbObjectId id : {once, twice, inside, text}) ids.append(id);
    return ids;
  }
  AcDbObjectId once, twice, inside, text;
  std::vector<AcDbObjectId> before;
  // With FILEDIA at 0 a file name is asked for on the command line, which lets a test type the
  // path as an ordinary answer.
  PxaShortVarScope noDialogs{L"FILEDIA", 0};
};

TEST(CutOutRing, RectangleAndPolylineRings) {
  // The upper right corner is given first, so the ring starts there and upper ends up as the
  // origin.
  const object::BoundaryRing r = object::rectangleRing({100, 100, 0}, {0, 0, 0});
  const std::vector<AcGePoint3d> expected = {
      {100, 100, 0}, {100, 0, 0}, {0, 0, 0}, {0, 100, 0}, {100, 100, 0}};
  ASSERT_EQ(r.points.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_TRUE(r.points[i].isEqualTo(expected[i])) << i;
  EXPECT_TRUE(r.upper.isEqualTo({0, 0, 0})) << "B, the drag base, is the second corner";

  AcDbPolyline arcs;
  const AcGePoint2d vertices[] = {{0, 0}, {100, 0}, {100, 100}};
  // A bulge of 1 is a half circle. Over the chord from (0,0) to (100,0) it has radius 50 and turns
  // counter-clockwise, so it dips to y = -50. The ring ignores it and has just the vertices, while
  // the extents must include it.
  for (unsigned i = 0; i < 3; ++i) arcs.addVertexAt(i, vertices[i], i == 0 ? 1.0 : 0.0, 0, 0);
  arcs.setClosed(true);
  const object::BoundaryRing p = object::polylineRing(arcs);
  ASSERT_EQ(p.points.size(), 4u) << "the vertices, bulges ignored, and the first again";
  EXPECT_TRUE(p.points[3].isEqualTo({0, 0, 0}));
  EXPECT_LE(p.lower.y, -49) << "the extents follow the arc";
  EXPECT_TRUE(p.upper.isEqualTo({100, 100, 0}));
}

TEST(CutOutRing, TheMeterMovesEveryKthEntityAndAtLeastEverySecond) {
  // 399 / 200 is 1 in whole numbers and is raised to the minimum of 2; 600 is the first count that
  // gives 3. A count of 0 must still give a usable step.
  const struct {
    int count, step;
  } cases[] = {{0, 2}, {1, 2}, {399, 2}, {600, 3}, {20000, 100}};
  for (const auto& c : cases) EXPECT_EQ(object::meterStep(c.count), c.step) << c.count;
}

// The same rectangle is given from both ends, and the result must not depend on which corner comes
// first. The line from x = -50 to 50 breaks at 0 into pieces with midpoints -25 and 25, and the
// second one stays.
TEST_F(CutOut, EitherPickingOrderClipsCurvesAndCopiesTheRestWhole) {
  square();
  for (const auto& [a, b] : {std::pair<AcGePoint3d, AcGePoint3d>{{0, 0, 0}, {100, 100, 0}},
                             {{100, 100, 0}, {0, 0, 0}}}) {
    const AcDbObjectIdArray copy = object::clipToRing(object::rectangleRing(a, b), selected());
    const std::vector<Segment> lines = linesOf(asVector(copy));
    // Two cut pieces and one whole line. The pieces come first because they are added during the
    // scan, while the whole copies are cloned after it.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_TRUE(lines[0].from.isEqualTo({0, 50, 0}) && lines[0].to.isEqualTo({50, 50, 0}))
        << "the inside piece of a line crossing once";
    EXPECT_TRUE(lines[1].from.isEqualTo({0, 20, 0}) && lines[1].to.isEqualTo({100, 20, 0}))
        << "the middle piece of a line crossing twice";
    EXPECT_TRUE(lines[2].from.isEqualTo({10, 10, 0})) << "a line inside, whole";
    int texts = 0;
    for (AcDbObjectId id : copy)
      if (Opened<AcDbText> t{id, AcDb::kForRead}) ++texts;
    EXPECT_EQ(texts, 1) << "a text across the edge, whole";
    Opened<AcDbLine> source(once, AcDb::kForRead);
    EXPECT_TRUE(source->startPoint().isEqualTo({-50, 50, 0})) << "the source stays";
    source.close();
    // Removes this round's copy, so the second picking order starts from the same drawing as the
    // first.
    for (AcDbObjectId id : copy) Opened<AcDbEntity>(id, AcDb::kForWrite)->erase();
  }
}

TEST_F(CutOut, MoveDragsTheCopyFromTheSecondCornerAndKeepsTheModeForNextTime) {
  square();
  // The second corner (0,0) is the base of the drag and (50,50) the target, so everything moves by
  // 50 in x and y. The piece starting at (0,50) then starts at (50,100), and the one ending at
  // (100,20) ends at (150,70).
  run(&object::CutObjOut, {L"100,100", L"0,0", L"1", L"50,50"});
  std::vector<AcDbObjectId> made;
  for (AcDbObjectId id : allEntities())
    if (std::find(before.begin(), before.end(), id) == before.end()) made.push_back(id);
  const std::vector<Segment> lines = linesOf(made);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_TRUE(lines[0].from.isEqualTo({50, 100, 0}));
  EXPECT_TRUE(lines[1].to.isEqualTo({150, 70, 0}));
  EXPECT_EQ(object::cutOutMemory().outputMode, 1);
  // The run is cancelled at the file name, after the mode was typed. The 0 must be remembered all
  // the same, while the prompt still shows the 1 from the run before.
  const std::wstring out = run(&object::CutObjOut, {L"0,0", L"100,100", L"0", L"*cancel*"});
  EXPECT_NE(out.find(L"<1>"), std::wstring::npos) << "the mode typed last offered";
  EXPECT_EQ(object::cutOutMemory().outputMode, 0);
}

TEST_F(CutOut, FileOutputHoldsTheClippedCopyAtItsPlaceAndTheDrawingShowsNoTrace) {
  square();
  TemporaryFolder folder;
  const CString path = folder.path() + L"/cut.dwg";
  const std::wstring out = run(&object::CutObjOut, {L"0,0", L"100,100", L"0", path.GetString()});
  EXPECT_NE(out.find(L"\n正在进行数据处理...\n"), std::wstring::npos);
  EXPECT_NE(out.find(L"数据处理完成!\n输出成功!"), std::wstring::npos) << wideToUtf8(out);
  // Comparing ids shows both that the temporary copy was erased after writing and that the sources
  // were not touched.
  EXPECT_EQ(allEntities(), before);
  // Built without a default drawing, as a database must be before a file is read into it.
  AcDbDatabase saved(false, true);
  ASSERT_EQ(saved.readDwgFile(path), Acad::eOk);
  std::vector<AcDbObjectId> ids;
  {
    Opened<AcDbBlockTableRecord> space(saved.modelSpaceId(), AcDb::kForRead);
    for (AcDbObjectId id : space->entityIds()) ids.push_back(id);
  }
  const std::vector<Segment> lines = linesOf(ids);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_TRUE(lines[0].from.isEqualTo({0, 50, 0}));
  // The three lines and the text: the line far outside must not reach the file.
  EXPECT_EQ(ids.size(), 4u);
}

TEST_F(CutOut, EndsWithoutChangeOnEveryCancelAndTellsAnEmptyRegionAndAFailedSave) {
  square();
  // The three ways out: a cancel at the first corner, Enter at the second, and a cancel at the
  // mode question. All of them come before any copy is made.
  const std::vector<std::vector<std::wstring>> cancels = {
      {L"*cancel*"}, {L"0,0", L""}, {L"0,0", L"100,100", L"*cancel*"}};
  for (const auto& answers : cancels) {
    run(&object::CutObjOut, answers);
    EXPECT_EQ(allEntities(), before);
  }
  // This region is well clear of the furthest line, which ends at (400,300), so the selection is
  // empty and the command stops before clipping.
  EXPECT_NE(run(&object::CutObjOut, {L"1000,1000", L"1100,1100", L"1"})
                .find(L"\n没有选择上实体!"),
            std::wstring::npos);
  TemporaryFolder folder;
  // The folder "none" was never created, so writing the file has to fail after the copy has
  // already been made.
  const CString path = folder.path() + L"/none/cut.dwg";
  const std::wstring out = run(&object::CutObjOut, {L"0,0", L"100,100", L"0", path.GetString()});
  EXPECT_EQ(out.find(L"输出成功"), std::wstring::npos);
  // The failure is reported as the path followed by a reason; the reason's wording is left open
  // here.
  EXPECT_NE(out.find(std::wstring(L"\n") + path.GetString() + L": "), std::wstring::npos)
      << wideToUtf8(out);
  EXPECT_EQ(allEntities(), before) << "the copy erased all the same";
}

}  // namespace
