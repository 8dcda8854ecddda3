// Linetype scales by a period, railway lines, the shape test linetype, text linetypes and the
// listing of a linetype.
#include <gtest/gtest.h>

#include "host/db/database.h"
#include "object/tests/support/editing_fixture.h"
#include "object/tools/linetypes/linetypes_commands.h"
#include "plandb/helpers/drawing_settings.h"

namespace {

using namespace editingtest;

// The helpers work on the host's current database, the same one the commands change.
class Linetypes : public Editing {
 protected:
  static AcDbDatabase* db() { return acdbHostApplicationServices()->workingDatabase(); }
  // A linetype of one dash and one gap of the pattern's halves.
  static AcDbObjectId dashed(const wchar_t* name, double pattern) {
    // The table is open for writing only inside this call, so a command run later can open it
    // itself.
    Opened<AcDbLinetypeTable> table(db()->linetypeTableId(), AcDb::kForWrite);
    auto* record = new AcDbLinetypeTableRecord();
    record->setName(name);
    record->setPatternLength(pattern);
    record->setNumDashes(2);
    record->setDashLengthAt(0, pattern / 2);
    record->setDashLengthAt(1, -pattern / 2);
    AcDbObjectId id;
    EXPECT_EQ(table->add(id, record), Acad::eOk);
    // Once added, the record belongs to the table, so it is closed and not deleted.
    record->close();
    return id;
  }
  static AcDbObjectId linetypeOf(const wchar_t* name) {
    Opened<AcDbLinetypeTable> table(db()->linetypeTableId(), AcDb::kForRead);
    AcDbObjectId id;
    table->getAt(name, id);
    return id;
  }
  // The count includes the linetypes the drawing starts with, so tests compare it before and after
  // and do not expect a fixed number.
  static size_t linetypeCount() {
    Opened<AcDbLinetypeTable> table(db()->linetypeTableId(), AcDb::kForRead);
    return table->recordIds().size();
  }
  static double scaleOf(AcDbObjectId id) {
    return Opened<AcDbEntity>(id, AcDb::kForRead)->linetypeScale();
  }
};

TEST_F(Linetypes, ChglscMakesOnePeriodTheLengthGivenThroughTheLayerForByblock) {
  const AcDbObjectId five = dashed(L"五", 5);
  layer(L"虚", 7);
  // The layer carries the pattern of 5 that the BYBLOCK line must be measured by.
  M_SetLayLineTyle(L"虚", L"五");
  db()->setLtscale(2);
  const AcDbObjectId own = addLine(L"0", {0, 0, 0}, {10, 0, 0});
  // The temporary closes the line at the end of the statement, leaving it free for the command to
  // open for writing.
  Opened<AcDbEntity>(own, AcDb::kForWrite)->setLinetype(five);
  const AcDbObjectId byBlock = addLine(L"虚", {0, 1, 0}, {10, 1, 0});
  Opened<AcDbEntity>(byBlock, AcDb::kForWrite)->setLinetype(db()->byBlockLinetype());
  const AcDbObjectId continuous = addLine(L"0", {0, 2, 0}, {10, 2, 0});
  // A scale of 3 differs from the 1 the other lines end with, so an overwritten value would show.
  Opened<AcDbEntity>(continuous, AcDb::kForWrite)->setLinetypeScale(3);
  // The first answer is the period, then come the three entities, and Enter ends the selection.
  run(&object::chglsc, {L"10", handleOf(own), handleOf(byBlock), handleOf(continuous), L""});
  // 10 / (LTSCALE 2 × pattern 5) = 1.
  EXPECT_DOUBLE_EQ(scaleOf(own), 1);
  EXPECT_DOUBLE_EQ(scaleOf(byBlock), 1) << "the layer's linetype";
  EXPECT_DOUBLE_EQ(scaleOf(continuous), 3) << "no pattern, unchanged";
}

TEST_F(Linetypes, MktlxAtOneToFiveHundred) {
  M_SetXrecord(L"图纸比例", L"1:500");
  // The line runs along the x axis, so the start point's y is directly the distance of each offset
  // line.
  const AcDbObjectId line = addLine(L"0", {0, 0, 0}, {100, 0, 0});
  run(&object::mktlx, {handleOf(line), L""});
  EXPECT_DOUBLE_EQ(db()->ltscale(), 0.5);
  const CString railway = M_GetLayerText(L"DL-TLX", 0);
  std::vector<double> sides;
  // The value stays at -1 if no polyline has the tlx linetype, and the width check then fails.
  double centreWidth = -1;
  for (AcDbObjectId id : onLayer(railway)) {
    Opened<AcDbPolyline> polyline(id, AcDb::kForRead);
    ASSERT_TRUE(polyline);
    AcGePoint3d start;
    polyline->getStartPoint(start);
    // All the railway's polylines share one layer, so the linetype tells the centre line from the
    // two sides.
    if (CString(polyline->linetypeName()) == L"tlx")
      polyline->getConstantWidth(centreWidth);
    else
      sides.push_back(start.y);
  }
  // Sorting keeps the check from depending on which side is made first.
  std::sort(sides.begin(), sides.end());
  EXPECT_EQ(sides, std::vector<double>({-0.5, 0.5}));
  // At 1:500 the unit is 0.5, and the centre line is twice that wide.
  EXPECT_DOUBLE_EQ(centreWidth, 1);
  Opened<AcDbLinetypeTableRecord> tlx(linetypeOf(L"tlx"), AcDb::kForRead);
  ASSERT_TRUE(tlx);
  EXPECT_DOUBLE_EQ(tlx->patternLength(), 30);
  EXPECT_EQ(tlx->numDashes(), 3);
}

TEST_F(Linetypes, ShpltLeavesAnExistingLinetypeAndIgnoresABlankAnswer) {
  // shplt would write a pattern length of 1.5, so a length of 4 afterwards shows that the old
  // record was not replaced.
  dashed(L"旧", 4);
  const size_t before = linetypeCount();
  run(&object::shplt, {L"旧"});
  run(&object::shplt, {L" 空"});
  // One count covers both refusals: the name already in use and the one starting with a blank.
  EXPECT_EQ(linetypeCount(), before);
  {
    Opened<AcDbLinetypeTableRecord> old(linetypeOf(L"旧"), AcDb::kForRead);
    EXPECT_DOUBLE_EQ(old->patternLength(), 4);
  }
  // The blank inside this name has to survive, as only a leading one is refused.
  run(&object::shplt, {L"形 状"});
  Opened<AcDbLinetypeTableRecord> made(linetypeOf(L"形 状"), AcDb::kForRead);
  ASSERT_TRUE(made);
  AcDbLinetypeDash dash;
  // Dash 1 is the middle of the three that shplt writes and the only one with a shape number.
  made->dashAt(1, dash);
  EXPECT_EQ(dash.shapeNumber, 132);
  EXPECT_TRUE(dash.shapeStyle.isNull());
}

TEST_F(Linetypes, TxtlntpTwiceMakesOneLinetypeCurrentBothTimes) {
  const size_t before = linetypeCount();
  for (int round = 0; round < 2; ++round) {
    const std::wstring out = run(&object::txtlntp, {L"给水"});
    const size_t said = out.rfind(L"设置成功!");
    // The next line indexes from this position, so a missing message must end the test.
    ASSERT_NE(said, std::wstring::npos);
    EXPECT_NE(out[said - 1], L'\n') << "no line break before it";
    // In the second round the linetype already exists, and it must be made current again all the
    // same.
    EXPECT_EQ(db()->celtype(), linetypeOf(L"给水"));
  }
  EXPECT_EQ(linetypeCount(), before + 1);
}

TEST_F(Linetypes, ListltPrintsTheDefinitionWithItsTextDash) {
  run(&object::txtlntp, {L"GS"});
  const AcDbObjectId line = addLine(L"0", {0, 0, 0}, {10, 0, 0});
  Opened<AcDbEntity>(line, AcDb::kForWrite)->setLinetype(linetypeOf(L"GS"));
  const std::wstring out = run(&object::listlt, {handleOf(line)});
  Opened<AcDbLinetypeTableRecord> record(linetypeOf(L"GS"), AcDb::kForRead);
  std::wstring want = L"\n选择实体:" + handleOf(line);
  wchar_t line1[256];
  // The strings are wide, so the standard swprintf needs %ls here. The final 0 is the
  // scaled-to-fit flag.
  std::swprintf(line1, 256, L"\n\"%ls\"\n\"%ls\":%d,%f,%d", record->comments().c_str(),
                record->comments().c_str(), record->numDashes(), record->patternLength(), 0);
  want += line1;
  // The output opens with the prompt and the echoed handle, so only that beginning is compared
  // exactly.
  EXPECT_EQ(out.substr(0, want.size()), want);
  EXPECT_NE(out.find(L",text:\"GS\""), std::wstring::npos) << wideToUtf8(out);
  // The first dash is a plain one: it carries nothing and its offset is zero.
  EXPECT_NE(out.find(L"\n0:ID:0,(0,0),dashL:"), std::wstring::npos) << wideToUtf8(out);
}

}  // namespace
