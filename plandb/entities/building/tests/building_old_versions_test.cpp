// The planning building's old records (versions 4, 401 and 402), written item by item.
#include <memory>

#include "plandb/entities/building/tests/building_fixture.h"
#include "plandb/entities/drafting/tests/drafting_fixture.h"

namespace {

using namespace buildingtest;
using drafting_test::readRecord;
using drafting_test::startRecord;
using BuildingOldVersions = BuildingTest;

// What an old record holds; written in the order of its version.
struct Old {
  // Four vertices are filed, and writeOld gives each a bulge of 0, so the sides are straight. The
  // 401 test gets five points back for them.
  std::vector<AcGePoint2d> outline = {{0, 0}, {12, 0}, {12, 10}, {0, 10}};
  double floorHeight = 2.9, topwall = 1.1, shadowLength = 0.3, shadowAngle = 120;
  Adesk::Int32 floors = 5, podium = 1;
  Adesk::UInt32 fill1 = 1, fill2 = 3, shadow = 5;  // colour indexes but in version 402
  const wchar_t* type = L"其它";
  Adesk::Int32 gradient = 0x10003;
};

// The items are read back by position, so their order and width are the format. Version 4 ends
// early: it files its colours in 16 bits and has no second fill, gradient or colour angle.
// Versions 401 and 402 share one layout and differ only in what the colour numbers mean.
void writeOld(AcDbDwgFiler& f, int version, const Old& r) {
  f.writeInt32(static_cast<Adesk::Int32>(r.outline.size()));
  for (const AcGePoint2d& p : r.outline) f.writePoint2d(p), f.writeDouble(0);
  f.writePoint3d(AcGePoint3d(4, 5, 0));
  f.writeDouble(0.6);  // linewidth
  f.writeDouble(r.floorHeight);
  f.writeDouble(2.4);  // text height
  f.writeDouble(77);   // dropped
  f.writeDouble(1.3);  // inner offset
  if (version == 4) {
    f.writeInt32(r.floors), f.writeInt32(r.podium);
    for (bool on : {true, false, true, true}) f.writeBoolean(on);
    f.writeInt16(static_cast<Adesk::Int16>(r.fill1));
    f.writeInt16(static_cast<Adesk::Int16>(r.shadow));
    f.writeDouble(r.shadowLength), f.writeDouble(r.shadowAngle), f.writeDouble(r.topwall);
    f.writeString(r.type);
    return;
  }
  f.writeDouble(r.topwall), f.writeDouble(r.shadowLength), f.writeDouble(r.shadowAngle);
  f.writeInt32(r.floors), f.writeInt32(r.podium);
  f.writeUInt32(r.fill1), f.writeUInt32(r.shadow);
  f.writeString(r.type);
  // Five flags here against four in version 4. The values are mixed on purpose: the 401 test finds
  // the shadow off and the inner line on.
  for (bool on : {true, false, true, true, false}) f.writeBoolean(on);
  f.writeUInt32(r.fill2);
  f.writeInt32(r.gradient);
  f.writeDouble(0.25);  // colour angle
}

// Without a target a new building is made and returned. With one, the record is read over that
// building and the result is null, so the caller looks at its own object instead.
std::unique_ptr<AcDbPxaBuild> readOld(int version, const Old& r, AcDbPxaBuild* into = nullptr) {
  RecordingDwgFiler f;
  // The version given here must be the one writeOld gets, or the fields would be read in the wrong
  // layout.
  startRecord<AcDbPxaBuild>(f, static_cast<Adesk::UInt16>(version));
  writeOld(f, version, r);
  Acad::ErrorStatus es = Acad::eOk;
  std::unique_ptr<AcDbPxaBuild> b;
  if (into) {
    AcDbBufferFiler reader = f.reader();
    // Reading straight into the caller's building keeps its earlier contents in play, which shows
    // what an old record overwrites and what it leaves.
    es = into->dwgInFields(&reader);
  } else {
    b = readRecord<AcDbPxaBuild>(f, es);
  }
  EXPECT_EQ(es, Acad::eOk) << version;
  return b;
}

TEST_F(BuildingOldVersions, Version401GivesFloorsTypeAndSizes) {
  auto b = readOld(401, Old{});
  AcGeDoubleArray heights;
  b->floorhgts(heights);
  // The record holds one height and a count, from which five floors of 2.9 are made.
  EXPECT_EQ(heights, floors(5, 2.9));
  Adesk::UInt16 type = 0, podium = 0;
  b->budtype(type);
  b->blankfloors(podium);
  EXPECT_EQ(type, 13);
  EXPECT_EQ(podium, 1);
  double topwall = 0, angle = 0, colourAngle = 0, offset = 0;
  b->topwallhgt(topwall);
  b->shdwang(angle);
  b->colorang(colourAngle);
  b->offdist(offset);
  EXPECT_EQ(topwall, 1.1);
  EXPECT_EQ(angle, 120);  // taken as filed
  EXPECT_EQ(colourAngle, 0.25);
  EXPECT_EQ(offset, 1.3);
  // The shadow and inner flags start at the opposite of what is expected, so a getter that wrote
  // nothing would fail the checks below.
  int gradient = 0, shadowOn = 1, inner = 0;
  b->gradientnm(gradient);
  b->showShadowFlg(shadowOn);
  b->showInnerFlg(inner);
  // 0x10003 is 65539; without its upper half, 3 is left.
  EXPECT_EQ(gradient, 3);  // the low 16 bits
  EXPECT_EQ(shadowOn, 0);
  EXPECT_EQ(inner, 1);
  AcGePoint2dArray outline;
  AcGeDoubleArray bulges;
  ASSERT_EQ(b->getPline(0, outline, bulges), 1);
  EXPECT_EQ(outline.length(), 5);
}

TEST_F(BuildingOldVersions, TypeNamesOutsideTheListGiveCodeZero) {
  for (auto [name, code] : {std::pair{L"车库", 10}, {L"不算面积", 12}, {L"仓库", 0}, {L"", 0}}) {
    Old r;
    r.type = name;
    auto b = readOld(402, r);
    // Starts at a code no case expects, so a 0 below has really been written.
    Adesk::UInt16 type = 99;
    b->budtype(type);
    EXPECT_EQ(type, code);
  }
}

// The old colours are brought into the building's packing (red in the low byte): version 4 and
// 401 file colour indexes, 402 the packed colour itself.
TEST_F(BuildingOldVersions, ColoursArePackedRedGreenBlue) {
  struct Case {
    int version;
    Adesk::UInt32 fill1, fill2, shadow;
  };
  // Indexes 1, 3 and 5 are red, green and blue, so 401 gives 0x0000FF, 0x00FF00 and 0xFF0000.
  // Version 4 files no second fill, and the first one's red stands in for it. In 402 the same
  // numbers are colours already and come through unchanged.
  for (const Case& c : {Case{4, 0x0000FF, 0x0000FF, 0xFF0000},
                        Case{401, 0x0000FF, 0x00FF00, 0xFF0000}, Case{402, 1, 3, 5}}) {
    auto b = readOld(c.version, Old{});
    Adesk::UInt32 fill1 = 0, fill2 = 0, shadow = 0;
    b->hatchColor1(fill1);
    b->hatchColor2(fill2);
    b->shdwcolor(shadow);
    EXPECT_EQ(fill1, c.fill1) << c.version;
    EXPECT_EQ(fill2, c.fill2) << c.version;
    EXPECT_EQ(shadow, c.shadow) << c.version;
  }
  Old unknown;
  unknown.fill1 = 256;  // by layer: no palette colour
  auto b = readOld(401, unknown);
  // A start value other than 0 shows that the getter wrote the 0.
  Adesk::UInt32 fill = 7;
  b->hatchColor1(fill);
  EXPECT_EQ(fill, 0u);
}

TEST_F(BuildingOldVersions, OldRecordReplacesOutlinesAndFloorsAndKeepsWindowsAndFaces) {
  AcDbPxaBuild b;
  shape(b, 30, 20, 2);
  // The building now has two outlines, of which the record's single one must leave none.
  b.addPline(rectangle(5, 5, 10, 10), zeros(4));
  b.addHoleParm(0, 1, 0, 0, 1, 2, 1.5, 0.8);
  b.addSlopeFaces(AcGePoint3dArray{{0, 0, 0}, {4, 0, 0}, {2, 2, 2}}, AcGePoint2dArray{},
                  AcGeIntArray{3, 0, 1, 2});
  // These four values all differ from what is expected after the read: elevation 0, no name,
  // detail view off and frames on.
  b.setElev(9);
  b.setBudName(CString(L"旧名"));
  b.setShowXtlineFlg(1);
  b.setWinFrameFlg(0);
  readOld(4, Old{}, &b);
  int outlines = 0, holes = 0;
  b.M_GetPlineCounts(outlines);
  b.M_GetHoleCounts(holes);
  EXPECT_EQ(outlines, 1);
  EXPECT_EQ(holes, 1);
  AcGePoint3dArray slope;
  AcGePoint2dArray plan;
  AcGeIntArray faces;
  b.getSlopeFaces(slope, plan, faces);
  EXPECT_EQ(slope.length(), 3);
  double elev = -1;
  b.elev(elev);
  EXPECT_EQ(elev, 0);
  CString name(L"x");
  b.budName(name);
  EXPECT_TRUE(name.IsEmpty());
  int detail = 1, frames = 0;
  b.showXtlineFlg(detail);
  b.winFrameFlg(frames);
  EXPECT_EQ(detail, 0);
  EXPECT_EQ(frames, 1);
}

// An old record's single-vertex outline is filed as its count alone and not made again.
TEST_F(BuildingOldVersions, OneVertexOutlineIsFiledAsItsCountAndNotMadeAgain) {
  Old r;
  r.outline = {{3, 3}};
  auto b = readOld(402, r);
  int outlines = 0;
  b->M_GetPlineCounts(outlines);
  // The old reader accepts the single vertex as an outline; it is lost only in the round trip
  // through dwgOutFields below.
  ASSERT_EQ(outlines, 1);
  RecordingDwgFiler f;
  b->dwgOutFields(&f);
  Acad::ErrorStatus es;
  auto back = readRecord<AcDbPxaBuild>(f, es);
  ASSERT_EQ(es, Acad::eOk);
  back->M_GetPlineCounts(outlines);
  EXPECT_EQ(outlines, 0);
}

// More floors than a floor index can name are no building: none are made.
TEST_F(BuildingOldVersions, ImpossibleFloorCountsGiveNoFloors) {
  // Each count fits the record's 32-bit field, so the record itself reads without error and only
  // the floors are left out.
  for (Adesk::Int32 count : {-3, 0, 2000000000}) {
    Old r;
    r.floors = count;
    auto b = readOld(401, r);
    // The array starts with one element, so finding it empty proves that the getter clears what it
    // is given.
    AcGeDoubleArray heights{1};
    b->floorhgts(heights);
    EXPECT_TRUE(heights.isEmpty()) << count;
  }
}

}  // namespace
