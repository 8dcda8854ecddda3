// Block counts (layouts counted, anonymous blocks left out, names matched exactly) and arrows:
// the polyline arrow, the block's direction by two points and along a curve, the remembered mode.
#include <gtest/gtest.h>

#include "host/db/blockreference.h"
#include "host/db/blocktable.h"
#include "host/ge/pi.h"
#include "object/tools/blocks/arrows.h"
#include "object/tools/blocks/blocks_commands.h"
#include "object/tools/blocks/blocks_memory.h"
#include "object/tools/numbers/tests/numbers_fixture.h"

namespace {

using namespace numberstest;

// Builds blocks and references straight in the working database, without commands, so that the
// expected counts follow from the calls in each test.
class Blocks : public NumbersTest {
 protected:
  static AcDbDatabase* db() { return acdbHostApplicationServices()->workingDatabase(); }
  // A block of one line under the name; its id.
  static AcDbObjectId block(const wchar_t* name) {
    Opened<AcDbBlockTable> table(db()->blockTableId(), AcDb::kForWrite);
    auto* record = new AcDbBlockTableRecord();
    record->setName(name);
    AcDbObjectId id;
    // The table takes over the record here, which is why the record is closed below and not
    // deleted.
    EXPECT_EQ(table->add(id, record), Acad::eOk);
    record->appendAcDbEntity(new AcDbLine({0, 0, 0}, {1, 0, 0}));
    record->close();
    return id;
  }
  // Puts one reference at the origin of the given space, which may be model space or a paper
  // layout; the space owns it afterwards.
  static void reference(AcDbObjectId block, AcDbObjectId space) {
    Opened<AcDbBlockTableRecord> owner(space, AcDb::kForWrite);
    auto* ref = new AcDbBlockReference({0, 0, 0}, block);
    ref->setDatabaseDefaults();
    AcDbObjectId id;
    owner->appendAcDbEntity(id, ref);
    ref->close();
  }
  // TX-TXT is the layer key mkArrow asks for, so these are the arrow blocks it has placed.
  static std::vector<Reference> arrows() { return references(L"TX-TXT"); }
};

// A has three references in model space and one in paper space, 4 in all; C#1 and C01 have one
// each and B none, so the total is 4 + 0 + 1 + 1 = 6.
TEST_F(Blocks, TjtukuaiCountsLayoutsTooAndLeavesAnonymousBlocksOut) {
  const AcDbObjectId a = block(L"A"), b = block(L"B"), digit = block(L"C#1"), c01 = block(L"C01");
  // The name starts with an asterisk, so the block must not appear in the printed list.
  block(L"*U7");
  AcDbObjectId paper;
  {
    Opened<AcDbBlockTable> table(db()->blockTableId(), AcDb::kForRead);
    table->getAt(L"*Paper_Space", paper);
  }
  for (int i = 0; i < 3; ++i) reference(a, db()->modelSpaceId());
  reference(a, paper);
  reference(digit, db()->modelSpaceId());
  reference(c01, db()->modelSpaceId());
  (void)b;
  const std::wstring out = run(&object::tjtukuai, {});
  EXPECT_NE(out.find(L"\n各图块总数统计如下："), std::wstring::npos);
  EXPECT_NE(out.find(L"\n\"A\"：4"), std::wstring::npos) << wideToUtf8(out);
  EXPECT_NE(out.find(L"\n\"B\"：0"), std::wstring::npos);
  EXPECT_NE(out.find(L"\n\"C#1\"：1"), std::wstring::npos) << "the name is no pattern";
  EXPECT_NE(out.find(L"\n\"C01\"：1"), std::wstring::npos);
  EXPECT_EQ(out.find(L"*U7"), std::wstring::npos);
  EXPECT_NE(out.find(L"\n总计：6"), std::wstring::npos);
}

TEST(PolylineArrow, TheHeadIsSixWidthsBackAlongTheLastSegment) {
  AcGePoint2dArray points;
  for (const AcGePoint2d& p : {AcGePoint2d(0, 0), AcGePoint2d(100, 0), AcGePoint2d(0, 0)})
    points.append(p);
  AcGeDoubleArray bulges;
  for (int i = 0; i < 3; ++i) bulges.append(0);
  const std::vector<object::ArrowVertex> v = object::polylineArrow(points, bulges, 3.5);
  ASSERT_EQ(v.size(), 3u);
  EXPECT_TRUE(v[0].point.isEqualTo({0, 0}));
  EXPECT_NEAR(v[1].point.x, 94.6, 1e-9);
  EXPECT_NEAR(v[1].startWidth, 0.9, 1e-12);
  EXPECT_EQ(v[1].endWidth, 0);
  EXPECT_TRUE(v[2].point.isEqualTo({100, 0}));
  AcGePoint2dArray single;
  single.append({5, 5});
  // Two equal points leave no segment to give the head a direction, so the result is empty.
  single.append({5, 5});
  EXPECT_TRUE(object::polylineArrow(single, bulges, 3.5).empty()) << "a single point";
}

TEST_F(Blocks, MkArrowByTwoPointsAndAlongACurveFromEitherSide) {
  // The stored text height becomes the block's scale, which is why 2 is expected below.
  M_SetXrecord(L"字体高度", L"2");
  // The answers are the mode, the first point, the direction and the place of the drag; the cancel
  // then meets the next round's first prompt and ends the loop.
  run(&object::mkArrow, {L"1", L"0,0", L"0,10", L"5,5", L"*cancel*"});
  ASSERT_EQ(arrows().size(), 1u);
  EXPECT_NEAR(arrows()[0].rotation, kPi / 2, 1e-12);
  EXPECT_TRUE(arrows()[0].at.isEqualTo({5, 5, 0}));
  EXPECT_DOUBLE_EQ(arrows()[0].scale, 2);
  const AcDbObjectId line = addLine(L"0", {0, 0, 0}, {100, 0, 0});
  (void)line;
  // The first two picks lie just off the line, one on each side, and use the perpendicular; the
  // third lies on it and uses the probe circle. With the direction point to the east, all three
  // must give rotation 0.
  for (const wchar_t* side : {L"50,0.0001", L"50,-0.0001", L"50,0"}) {
    run(&object::mkArrow, {L"2", side, L"200,0", L"60,10", L"*cancel*"});
    EXPECT_NEAR(arrows().back().rotation, 0, 1e-9) << wideToUtf8(side) << ": east";
  }
  EXPECT_EQ(object::blocksMemory().arrowMode, 2);
  // A cancel at the mode question still shows the default, which proves that the mode outlived the
  // earlier runs.
  const std::wstring out = run(&object::mkArrow, {L"*cancel*"});
  EXPECT_NE(out.find(L"<2>:"), std::wstring::npos) << "the remembered mode offered";
}

}  // namespace
