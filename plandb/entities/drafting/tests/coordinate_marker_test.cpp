// The coordinate marker: its texts, shoulder, parameters, drawing, explode, records and listing.
#include "plandb/entities/drafting/coordinate_marker.h"

#include <numbers>

#include "host/db/line.h"
#include "host/db/polyline.h"
#include "host/db/text.h"
#include "host/rx/print.h"
#include "plandb/entities/drafting/tests/drafting_fixture.h"

namespace {

using namespace drafting_test;

// The x and y are swapped in the texts: the line labelled X shows y, 345.1234, and the line
// labelled Y shows x, 512.6789.
const AcGePoint3d kCoordinate(512.6789, 345.1234, 45.678);

// A marker at (100, 50) with its position point up and to the right.
std::unique_ptr<AcdbPxaZb> marker(unsigned char eq = '=', int xyflg = 1, int mmflg = 0) {
  auto zb = std::make_unique<AcdbPxaZb>();
  zb->SetParm(L"", eq, kCoordinate, {100, 50, 0}, {110, 60, 0}, 2.5, 3, mmflg, xyflg, 0, 0);
  // The elevation line has its own flag, which is switched on separately; the tests below count on
  // three texts, the elevation being the third.
  zb->setViewhgtflg(1);
  return zb;
}

std::vector<std::wstring> textsOf(const Exploded& parts) {
  std::vector<std::wstring> out;
  // Items that are not texts are passed over, and the rest keep explode's order, so index 0 is the
  // X line.
  for (const auto& e : parts.items)
    if (auto* t = AcDbText::cast(e.get())) out.push_back(t->textStringConst());
  return out;
}

TEST(CoordinateMarkerTexts, LabelsSeparatorDecimalsAndUnits) {
  Drawing drawing;
  struct Case {
    unsigned char eq;
    int xyflg, mmflg;
    std::vector<std::wstring> want;
  };
  // The coordinates get three decimals and the elevation two, 45.678 giving 45.68. With xyflg 0
  // the labels become A and B, and a separator of 0 leaves nothing between label and number. With
  // mmflg 1 the values are divided by 1000 before rounding: 0.5126789 gives 0.513 and 0.045678
  // gives 0.05.
  const Case cases[] = {
      {'=', 1, 0, {L"X=345.123", L"Y=512.679", L"H=45.68"}},
      {'=', 0, 0, {L"A=345.123", L"B=512.679", L"H=45.68"}},
      {0, 1, 0, {L"X345.123", L"Y512.679", L"H45.68"}},
      {'=', 1, 1, {L"X=0.345", L"Y=0.513", L"H=0.05"}},
  };
  for (const Case& c : cases) {
    auto zb = marker(c.eq, c.xyflg, c.mmflg);
    EXPECT_EQ(textsOf(Exploded(*zb)), c.want) << c.eq << c.xyflg << c.mmflg;
  }
}

// Explode: the three lines, the leader, the shoulder, then the cross; the shoulder runs away
// from the marked point and the texts are centred on it.
TEST(CoordinateMarkerDrawing, ExplodeOrderAndShoulderSide) {
  Drawing drawing;
  // The marked point is at x = 100, so the two values put the position point on either side of it.
  for (double positionX : {110.0, 90.0}) {
    auto zb = marker();
    zb->setCrossflg(1);
    zb->setPt2({positionX, 60, 0});
    Exploded parts(*zb);
    // Seven items: three texts, the leader, the shoulder and the two lines of the cross.
    ASSERT_EQ(parts.items.size(), 7u);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(AcDbText::cast(parts.items[i].get())) << i;
    auto* leader = AcDbPolyline::cast(parts.items[3].get());
    ASSERT_TRUE(leader);
    // Exploded, the leader ends at the position point and the shoulder is a line of its own,
    // unlike the single polyline that is drawn.
    EXPECT_EQ(leader->numVerts(), 2u);
    auto* shoulder = AcDbLine::cast(parts.items[4].get());
    ASSERT_TRUE(shoulder);
    const double d = positionX > 100 ? 1 : -1;
    EXPECT_EQ(shoulder->startPoint(), AcGePoint3d(positionX, 60, 0));
    // Multiplying by d turns the leftward case round, so one comparison checks both the side and a
    // length above 5.
    EXPECT_GT(d * (shoulder->endPoint().x - positionX), 5) << positionX;
    const double middle = (shoulder->startPoint().x + shoulder->endPoint().x) / 2;
    auto* first = AcDbText::cast(parts.items[0].get());
    // Centred text begins left of the shoulder's middle whichever way the shoulder runs, so this
    // comparison needs no sign.
    EXPECT_LT(first->position().x, middle);
    // The first text sits half a text height, 2.5 / 2 = 1.25, above the shoulder.
    EXPECT_NEAR(first->position().y, 60 + 1.25, 1e-9);
    auto* cross = AcDbLine::cast(parts.items[5].get());
    ASSERT_TRUE(cross && AcDbLine::cast(parts.items[6].get()));
    // The cross is centred on the marked point (100, 50), not on the position point; its first
    // line starts 0.75 to the left.
    EXPECT_EQ(cross->startPoint(), AcGePoint3d(100 - 0.75, 50, 0));
  }
}

// Drawn: the texts with markers 0, 1, 1, the leader with its shoulder as one polyline (marker
// 2), the cross lines with 3 and 4.
TEST(CoordinateMarkerDrawing, SelectionMarkersAndTheThreePointLeader) {
  Drawing drawing;
  auto zb = marker();
  zb->setCrossflg(1);
  const AcGiDisplayList list = displayList(zb.get());
  std::vector<std::intptr_t> textMarkers;
  for (const AcGiPrimitive& p : list.primitives)
    if (list.textOf(p)) textMarkers.push_back(p.traits->marker);
  // At least three and not exactly three, since one text may be drawn as several primitives. The
  // assertion also guards front() and back(), which need a list that is not empty.
  ASSERT_GE(textMarkers.size(), 3u);
  EXPECT_EQ(textMarkers.front(), 0);
  EXPECT_EQ(textMarkers.back(), 1);
  std::vector<std::intptr_t> lineMarkers;
  for (const AcGiPrimitive& p : list.primitives)
    if (!list.textOf(p)) lineMarkers.push_back(p.traits->marker);
  ASSERT_FALSE(lineMarkers.empty());
  // The second line of the cross is drawn last, so 4 closes the list.
  EXPECT_EQ(lineMarkers.back(), 4);
}

TEST(CoordinateMarkerParameters, AutoRefreshAndCopyingTheMarkedPoint) {
  Drawing drawing;
  auto zb = marker();
  // Moving the marked point leaves the coordinate point alone, and the texts are made from the
  // latter, so they do not change yet.
  zb->setPt1({200, 300, 7});
  EXPECT_EQ(textsOf(Exploded(*zb))[0], L"X=345.123");  // frozen
  // Value 1 for code 4 copies x and y of the marked point but not its z: the texts show 300 and
  // 200, while the elevation is still 45.68.
  zb->SetSingleParm(4, L"", 0, 1);
  EXPECT_EQ(textsOf(Exploded(*zb)),
            (std::vector<std::wstring>{L"X=300.000", L"Y=200.000", L"H=45.68"}));
  zb->SetSingleParm(4, L"", 0, 0);
  // Value 2 brings the elevation along as well, and H changes from 45.68 to the marked point's 7.
  zb->SetSingleParm(4, L"", 0, 2);
  EXPECT_EQ(textsOf(Exploded(*zb)),
            (std::vector<std::wstring>{L"X=300.000", L"Y=200.000", L"H=7.00"}));
}

TEST(CoordinateMarkerParameters, PaletteCodesAndTheirLimits) {
  auto zb = marker();
  struct Case {
    int code;
    double value;
    unsigned long flag;
    double wantValue;
    unsigned long wantFlag;
  };
  // Limits differ by code. For the separator 0x13D keeps its low byte 0x3D, which is 61 or '=',
  // while 7 is a control character and becomes 0. An angle of 400 gives 0 but 90 stays, a height
  // of 0 is raised to 0.0001, and the flag 6 has its lowest bit clear, so it reads 0.
  const Case cases[] = {
      {8, 0, 7, 0, 0},                             // a control character is no separator
      {8, 0, 0x13D, 0, 61},                        // the low byte
      {9, 400, 0, 0, 0},                           // past a full turn
      {9, 90, 0, 90, 0},    {2, 0, 0, 0.0001, 0},  // the least height
      {5, 0, 6, 0, 0},                             // flag AND 1
  };
  for (const Case& c : cases) {
    zb->setData(c.code, c.value, c.flag, L"");
    // Neither starting value is an expected result, so a getData that writes nothing fails the
    // comparison.
    double value = -1;
    unsigned long flag = 99;
    CString unused;
    zb->getData(c.code, value, flag, unused);
    // Codes 5 and 8 answer through the flag, the others used here through the value.
    if (c.code == 8 || c.code == 5)
      EXPECT_EQ(flag, c.wantFlag) << c.code;
    else
      EXPECT_NEAR(value, c.wantValue, 1e-9) << c.code;
  }
  // SetSingleParm numbers its parameters differently from setData: 8 is the angle here and the
  // separator there. A negative angle becomes 0, replacing the 90 degrees left by the cases above.
  zb->SetSingleParm(8, L"", -0.5, 0);
  double angle = 9;
  zb->ang(angle);
  EXPECT_EQ(angle, 0);
}

TEST(CoordinateMarkerEdits, GripsTransformAndIntersections) {
  Drawing drawing;
  auto zb = marker();
  AcGePoint3dArray grips;
  AcDbIntArray modes, ids;
  zb->getGripPoints(grips, modes, ids);
  ASSERT_EQ(grips.length(), 2);
  // Grip 1 is the position point: (110, 60, 0) plus the offset gives (111, 62, 3).
  zb->moveGripPointsAt(AcDbIntArray{1}, {1, 2, 3});
  AcGePoint3d p;
  zb->pt2(p);
  EXPECT_EQ(p, AcGePoint3d(111, 62, 3));

  // Doubling about the origin takes the marked point to (200, 100, 0) and the position point to
  // (222, 124, 6); the checks below build on these.
  zb->transformBy(AcGeMatrix3d::scaling(2, {0, 0, 0}));
  double h = 0;
  zb->hgt(h);
  // The text height scales with the marker, from 2.5 to 5.
  EXPECT_EQ(h, 5);
  zb->pt0(p);
  // It holds the values to be shown, not a place in the drawing, so a transform must not alter the
  // printed coordinates.
  EXPECT_EQ(p, kCoordinate);  // the coordinate point stays

  // At x = 210 this line crosses the leader, which spans 200 to 222. The shoulder starts at 222
  // and runs further right, so there is one hit.
  AcDbLine across({210, 0, 0}, {210, 200, 0});
  AcGePoint3dArray hits;
  EXPECT_EQ(zb->intersectWith(&across, AcDb::kOnBothOperands, hits), Acad::eOk);
  EXPECT_EQ(hits.length(), 1);

  AcGePoint3dArray snaps;
  zb->getOsnapPoints(AcDb::kOsModeMid, 0, {}, {}, AcGeMatrix3d(), snaps, ids);
  ASSERT_EQ(snaps.length(), 1);
  // The midpoint of the leader from (200, 100, 0) to (222, 124, 6). The shoulder offers no
  // midpoint of its own.
  EXPECT_EQ(snaps[0], AcGePoint3d(211, 112, 3));
  // Emptied first so that the count of 0 speaks for the centre snap alone.
  snaps.removeAll();
  zb->getOsnapPoints(AcDb::kOsModeCen, 0, {}, {}, AcGeMatrix3d(), snaps, ids);
  EXPECT_EQ(snaps.length(), 0);
}

// --- records ---

TEST(CoordinateMarkerFiling, ItemSequenceAndRoundTrip) {
  auto zb = marker();
  // These three differ from what a new marker holds or from each other in kind, so a field lost or
  // read out of turn shows in the round trip.
  zb->setStyle(L"DIMST");
  zb->setAng(0.5);
  zb->setBgunit(4);
  // In the current order the style name comes last, after the five flags; the older records below
  // have it right after the height.
  std::vector<T> want = {T::kUInt16, T::kPoint3d, T::kPoint3d, T::kPoint3d, T::kDouble,
                         T::kUInt8,  T::kDouble,  T::kUInt16,  T::kUInt16};
  repeat(want, {T::kBoolean}, 5);
  want.push_back(T::kString);
  EXPECT_EQ(recordItems(*zb), want);

  RecordingDwgFiler written;
  zb->dwgOutFields(&written);
  Acad::ErrorStatus es;
  auto copy = readRecord<AcdbPxaZb>(written, es);
  ASSERT_EQ(es, Acad::eOk);
  RecordingDwgFiler again;
  copy->dwgOutFields(&again);
  // Comparing the bytes of a second writing covers all filed fields at once, including those
  // without a check of their own.
  EXPECT_EQ(again.bytes(), written.bytes());
}

// 402 and 401 (and 4) in their own order; what they lack keeps the object's values.
TEST(CoordinateMarkerFiling, OlderRecordsKeepWhatTheyLack) {
  for (Adesk::UInt16 version : {402, 401, 4}) {
    RecordingDwgFiler f;
    startRecord<AcdbPxaZb>(f, version);
    f.writePoint3d(kCoordinate);
    f.writePoint3d({1, 2, 0});
    f.writePoint3d({3, 4, 0});
    f.writeDouble(2.0);
    f.writeString(L"DIMHT");
    f.writeUInt16(1);
    // The four flags are, in order, mmflg, xyflg, updflg and crossflg. The later pair, the
    // elevation's decimals and its display flag, have no place in these versions.
    for (bool flag : {true, false, true, true}) f.writeBoolean(flag);
    f.writeUInt8('=');
    // The angle is the one item that sets 402 apart from 401 and 4, and it closes the record.
    if (version == 402) f.writeDouble(1.25);
    Acad::ErrorStatus es;
    auto zb = readRecord<AcdbPxaZb>(f, es);
    ASSERT_EQ(es, Acad::eOk) << version;
    CString style;
    // Each local starts away from its expected value, so a getter that does not write is noticed.
    double ang = -1, hgt = 0;
    unsigned short unit = 0, bgunit = 0;
    int mm = 0, xy = 1, upd = 0, cross = 0, view = 1;
    unsigned char eq = 0;
    zb->style(style), zb->ang(ang), zb->hgt(hgt), zb->unit(unit), zb->bgunit(bgunit);
    zb->mmflg(mm), zb->xyflg(xy), zb->updflg(upd), zb->crossflg(cross), zb->viewhgtflg(view);
    zb->eq(eq);
    EXPECT_EQ(style, CString(L"DIMHT"));
    EXPECT_EQ(std::tie(hgt, unit, mm, xy, upd, cross, eq),
              std::make_tuple(2.0, 1, 1, 0, 1, 1, '='));
    EXPECT_EQ(ang, version == 402 ? 1.25 : 0.0) << version;
    // Neither value is in the record, so these are a new object's own: two decimals for the
    // elevation, and its line switched off.
    EXPECT_EQ(std::tie(bgunit, view), std::make_tuple(2, 0)) << version;
  }
}

TEST(CoordinateMarkerListing, RowsAsPrinted) {
  Drawing drawing;
  auto zb = marker();
  zb->setStyle(L"DIMST");
  zb->setAng(std::numbers::pi / 2);
  // The separator is listed as its character code, 61 for '=', and the angle pi / 2 in degrees.
  // The stored points print with four decimals although the marker's own precision is 3.
  const std::wstring rows =
      L"\n       坐标值:  512.6789,345.1234,45.6780          标注点:  100.0000,50.0000,0.0000"
      L"\n       位置点:  110.0000,60.0000,0.0000            等于号:  61"
      L"\n      字体样式:  \"DIMST\"                          字体高度:  2.500"
      L"\n      旋转角度:  90.0000                          坐标精度:  3"
      L"\n      标高精度:  2                          显示标高:  是"
      L"\n      绘图单位:  米                          坐标类型:  测量坐标"
      L"\n      自动刷新:  否                          显示十字:  否"
      L"\n";
  expectListingEndsWith(*zb, rows);
}

}  // namespace
