// The styled line: style values, path, records, listing, and the dashes, figures, arrowheads and
// shadows it draws and explodes into.
#include "plandb/entities/drafting/styled_line.h"

#include <cmath>

#include "host/db/extents.h"
#include "host/db/hatch.h"
#include "host/db/line.h"
#include "host/ge/matrix3d.h"
#include "plandb/entities/drafting/tests/drafting_fixture.h"

namespace {

using namespace drafting_test;

// A packed colour is a top byte of 0xC2 followed by red, green and blue, one byte each. The 0x40
// bytes of kGrey are the R64 G64 B64 of the listing test. Fill and shadow get different colours so
// that tests can tell the two kinds of hatch apart.
constexpr DWORD kRed = 0xC2FF0000, kGrey = 0xC2404040;

// A styled line along the path with width 1, long dash 2, gap 1, short dash 1, of the figure.
std::unique_ptr<AcdbPxaLine> styled(std::initializer_list<AcGePoint2d> points, int type,
                                    int fill = 0, int arrow = 0, int arrows = 0) {
  auto line = std::make_unique<AcdbPxaLine>();
  // The source polyline is a temporary that ends with this statement, while the tests go on
  // reading the line's outline. They therefore depend on setPline not holding on to the pointer it
  // is given.
  line->setPline(path(points).get());
  // The argument order is fill, arrowhead, shadow, outline, the two colours, long dash, gap, short
  // dash, width, outline width, shadow length, style, arrowhead ends. Dash lengths and shadow
  // length count in widths, so the width of 1 makes them plain drawing units here. Shadow and
  // outline start switched on; a test that wants either off must clear its flag.
  line->setParm(fill, arrow, 1, 1, kRed, kGrey, 2, 1, 1, 1, 0.05, 0.2, type, arrows);
  return line;
}

template <class E>
std::vector<const E*> itemsOf(const Exploded& out) {
  // The pointers are borrowed from the exploded set, so they must not be used after it is gone.
  // Matches keep the order in which the pieces were made, and several tests rely on that order.
  std::vector<const E*> found;
  for (const auto& e : out.items)
    if (auto* x = E::cast(e.get())) found.push_back(x);
  return found;
}

std::vector<AcGePoint2d> pointsOf(const AcDbPolyline& p) {
  // Bulges are dropped here; a test that cares about arcs has to use verticesOf instead.
  std::vector<AcGePoint2d> out;
  for (const auto& [v, bulge] : verticesOf(p)) out.push_back(v);
  return out;
}

std::vector<AcGePoint2d> loopOf(const AcDbHatch& hatch) {
  Adesk::Int32 type = 0;
  AcGePoint2dArray vertices;
  AcGeDoubleArray bulges;
  // Reads the first loop and discards its type and bulges. A loop may repeat its first vertex at
  // the end, as the filled circle's (2,0), (6,0), (2,0) does, so the vertex count can be one more
  // than the number of corners.
  hatch.getLoopAt(0, type, vertices, bulges);
  return {vertices.begin(), vertices.end()};
}

void expectNear(const AcGePoint2d& got, const AcGePoint2d& want) {
  EXPECT_NEAR(got.x, want.x, 1e-9);
  EXPECT_NEAR(got.y, want.y, 1e-9);
}

TEST(StyledLineValues, SetParmClampsAndGetParmGivesTheSameOrder) {
  // The three inputs that change between cases, then what GetParm must return for them. The other
  // arguments are the same in each case and have their expected values written into the checks.
  struct Case {
    double d1, lnwid;
    int type;
    double wantD1, wantLnwid;
    int wantType;
  };
  // A long dash of 0 or -4 is raised to 0.0001, while a negative outline width becomes 0, since
  // zero is allowed there. Style -3 becomes 0, but 300 becomes 44, which is 300 - 256: negatives
  // are clamped and large values keep their low byte.
  for (const Case& c : {Case{0, -1, -3, 0.0001, 0, 0}, Case{2.5, 0.1, 7, 2.5, 0.1, 7},
                        Case{-4, 0, 300, 0.0001, 0, 44}}) {
    AcdbPxaLine line;
    ASSERT_EQ(line.setParm(1, 6, 0, 1, kRed, kGrey, c.d1, 0, 3, -2, c.lnwid, 0, c.type, 3),
              Acad::eOk);
    int fillflg, arwflg, sdwflg, lnflg, type, arwtwoflg;
    DWORD fillcolr, shdwcolor;
    double d1, d2, d3, width, lnwid, sdwlen;
    ASSERT_EQ(line.GetParm(fillflg, arwflg, sdwflg, lnflg, fillcolr, shdwcolor, d1, d2, d3, width,
                           lnwid, sdwlen, type, arwtwoflg),
              Acad::eOk);
    EXPECT_EQ(std::vector<int>({fillflg, arwflg, sdwflg, lnflg, type, arwtwoflg}),
              std::vector<int>({1, 6, 0, 1, c.wantType, 3}));
    EXPECT_EQ(fillcolr, kRed);
    EXPECT_EQ(shdwcolor, kGrey);
    // Gap 0, width -2 and shadow length 0 come back as the 0.0001 floor as well, and the short
    // dash 3 passes through. Exact comparison works because these are stored values, not computed
    // ones.
    EXPECT_EQ(std::vector<double>({d1, d2, d3, width, lnwid, sdwlen}),
              std::vector<double>({c.wantD1, 0.0001, 3, 0.0001, c.wantLnwid, 0.0001}));
  }
}

TEST(StyledLineValues, DataByIndexAndColourComponents) {
  AcdbPxaLine line;
  // The colour goes in with a zero top byte, yet the value read back below carries 0xC2.
  line.setFillcolr(0x000A0B0C);
  // Index 9 replaces the green component alone: 0x0B becomes 128, which is 0x80, while red 0x0A
  // and blue 0x0C stay.
  EXPECT_EQ(line.setData(9, 0, 128, L""), Acad::eOk);
  DWORD colour = 0;
  line.fillcolr(colour);
  EXPECT_EQ(colour, 0xC20A800Cu);
  struct Case {
    int index;
    double value;
    DWORD code;
    bool byCode;  // read back as the code, else as the value
    double wantValue;
    DWORD wantCode;
  };
  // Lengths below their limit are raised as in setParm: index 1 turns -5 into 0.0001, index 5
  // turns it into 0. Indexes 14 and 16 keep the lowest bit, so 2 reads as 0 and 3 as 1. Indexes 10
  // and 17 keep the low byte, so 0x1FF reads as 0xFF and 258 as 2.
  const Case cases[] = {
      {0, 0, 8, true, 0, 8},      {1, -5, 0, false, 0.0001, 0},  {4, 3, 0, false, 3, 0},
      {5, -5, 0, false, 0, 0},    {6, 0, 0, false, 0.0001, 0},   {7, 0, 5, true, 0, 5},
      {13, 0, 255, true, 0, 255}, {14, 0, 2, true, 0, 0},        {16, 0, 3, true, 0, 1},
      {17, 0, 258, true, 0, 2},   {10, 0, 0x1FF, true, 0, 0xFF},
  };
  // The same line goes through the whole table, so settings pile up; the shadow colour read after
  // the loop is the result of the index 13 case.
  for (const Case& c : cases) {
    EXPECT_EQ(line.setData(c.index, c.value, c.code, L""), Acad::eOk);
    // Neither start value is expected by a case, so a getData that fills in nothing fails the
    // check.
    double value = -1;
    DWORD code = 999;
    CString text;
    EXPECT_EQ(line.getData(c.index, value, code, text), Acad::eOk);
    if (c.byCode)
      EXPECT_EQ(code, c.wantCode) << c.index;
    else
      EXPECT_EQ(value, c.wantValue) << c.index;
  }
  // Index 13 set the shadow's blue to 255; red and green are still the 0 they had in a new line.
  line.shdwcolor(colour);
  EXPECT_EQ(colour, 0xC20000FFu);
  // An index outside the table reads and changes nothing.
  EXPECT_EQ(line.setData(18, 7, 7, L""), Acad::eOk);
  double untouched = -1;
  DWORD code = 999;
  CString text;
  EXPECT_EQ(line.getData(18, untouched, code, text), Acad::eOk);
  EXPECT_EQ(untouched, -1);
  EXPECT_EQ(code, 999u);
}

TEST(StyledLinePath, ClosedSourceGivesAnOpenOutlineEndingAtItsStart) {
  // The single bulge belongs to the first vertex, so the first edge is an arc and the other three
  // are straight.
  auto source = path({{0, 0}, {10, 0}, {10, 5}, {0, 5}}, {0.5});
  source->setClosed(true);
  AcdbPxaLine line;
  EXPECT_EQ(line.setPline(source.get()), Acad::eOk);
  EXPECT_FALSE(line.outline().isClosed());
  const auto got = verticesOf(line.outline());
  // The closing edge from (0,5) back to (0,0) becomes a real segment, which needs a fifth vertex
  // at the start point. No segment leaves that vertex, so its bulge is 0, while the arc on the
  // first edge is kept.
  ASSERT_EQ(got.size(), 5u);
  EXPECT_EQ(got[0].second, 0.5);
  EXPECT_EQ(got[4].first, AcGePoint2d(0, 0));
  EXPECT_EQ(got[4].second, 0);
  // Fewer than two source vertices change nothing.
  EXPECT_EQ(line.setPline(path({{3, 3}}).get()), Acad::eInvalidInput);
  // The refused one-vertex path must leave the earlier outline whole, not empty or half replaced.
  EXPECT_EQ(line.outline().numVerts(), 5u);
}

TEST(StyledLinePath, ScalingDoublesTheWidthOnlyAndMovingKeepsIt) {
  auto line = styled({{0, 0}, {10, 0}}, 0);
  // Scaling comes before moving: (10,0) goes to (20,0) and then to (21,1). In the other order it
  // would end at (22,2).
  line->transformBy(AcGeMatrix3d::scaling(2, {0, 0, 0}));
  line->transformBy(AcGeMatrix3d::translation({1, 1, 0}));
  double width = 0, d1 = 0, d2 = 0, d3 = 0;
  line->width(width);
  line->d1(d1);
  line->d2(d2);
  line->d3(d3);
  EXPECT_EQ(width, 2);
  // The dash lengths stay 2, 1 and 1 because they count in widths. With the width now 2, the long
  // dash covers 4 units on the drawing, so the pattern has grown with the path; doubling these
  // values too would scale it twice.
  EXPECT_EQ(std::vector<double>({d1, d2, d3}), std::vector<double>({2, 1, 1}));
  EXPECT_EQ(pointsOf(line->outline()), std::vector<AcGePoint2d>({{1, 1}, {21, 1}}));
}

// Grips, stretch, snaps, extents and intersections are the outline's, not the band's.
TEST(StyledLinePath, ThePathAnswersGripsStretchSnapsAndIntersections) {
  // Arrowheads at both ends reach past the path, so extents that took them in would not stop at
  // the last vertex.
  auto line = styled({{0, 0}, {10, 0}, {10, 6}}, AcdbPxaLine::kPlainBand, 0, 6, 3);
  AcGePoint3dArray grips;
  AcDbIntArray modes, ids;
  ASSERT_EQ(line->getGripPoints(grips, modes, ids), Acad::eOk);
  // One grip for each path vertex, with none at midpoints or on the band's edges.
  EXPECT_EQ(grips.length(), 3);
  AcGePoint3dArray stretch;
  line->getStretchPoints(stretch);
  ASSERT_EQ(stretch.length(), 3);
  // Index 2 is the last vertex in the order getStretchPoints returned, so (10,6) moves to (10,10)
  // and the other two stay.
  ASSERT_EQ(line->moveStretchPointsAt(AcDbIntArray{2}, {0, 4, 0}), Acad::eOk);
  EXPECT_EQ(pointsOf(line->outline()).back(), AcGePoint2d(10, 10));
  AcGePoint3dArray snaps;
  line->getOsnapPoints(AcDb::kOsModeEnd, 0, {}, {}, AcGeMatrix3d(), snaps, ids);
  EXPECT_EQ(snaps, AcGePoint3dArray({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}));
  AcDbExtents extents;
  ASSERT_EQ(line->getGeomExtents(extents), Acad::eOk);
  EXPECT_EQ(extents.maxPoint(), AcGePoint3d(10, 10, 0));
  // The crossing line runs from y -3 to 3 and so passes both band edges at y -0.5 and 0.5.
  // Intersecting the band would give hits there; the single hit at (5,0) shows that the path is
  // what answers.
  AcDbLine across({5, -3, 0}, {5, 3, 0});
  AcGePoint3dArray hits;
  EXPECT_EQ(line->intersectWith(&across, AcDb::kOnBothOperands, hits), Acad::eOk);
  EXPECT_EQ(hits, AcGePoint3dArray({{5, 0, 0}}));
}

TEST(StyledLinePath, ExplodingIntoTheOutlineGivesItTheColourAndLayer) {
  auto line = styled({{0, 0}, {10, 0}, {10, 4}}, 0);
  line->setColorIndex(3);
  AcDbVoidPtrArray made;
  EXPECT_EQ(line->M_Explode(made), 1);
  ASSERT_EQ(made.length(), 1);
  // The array holds bare pointers to a new polyline that belongs to the caller; the unique_ptr
  // takes it over so it is freed even when a check fails.
  std::unique_ptr<AcDbPolyline> copy(static_cast<AcDbPolyline*>(made[0]));
  EXPECT_EQ(pointsOf(*copy), pointsOf(line->outline()));
  EXPECT_EQ(copy->colorIndex(), 3);
}

// --- records ---

TEST(StyledLineFiling, RecordOf403AndRoundTrip) {
  auto line = styled({{0, 0}, {10, 0}, {10, 5}}, 7, 1, 2, 3);
  // In order: the version, four flag bytes, fill and shadow colour, six lengths, two more bytes
  // and the vertex count. The two bytes before the count have no place in the older records below,
  // which go straight from the lengths to the count.
  std::vector<T> expected{T::kUInt16, T::kUInt8,  T::kUInt8,  T::kUInt8,  T::kUInt8,  T::kUInt32,
                          T::kUInt32, T::kDouble, T::kDouble, T::kDouble, T::kDouble, T::kDouble,
                          T::kDouble, T::kUInt8,  T::kUInt8,  T::kUInt32};
  // Each of the three vertices is filed as a point followed by its bulge.
  repeat(expected, {T::kPoint2d, T::kDouble}, 3);
  EXPECT_EQ(recordItems(*line), expected);
  RecordingDwgFiler written;
  ASSERT_EQ(line->dwgOutFields(&written), Acad::eOk);
  Acad::ErrorStatus es;
  auto back = readRecord<AcdbPxaLine>(written, es);
  EXPECT_EQ(es, Acad::eOk);
  RecordingDwgFiler again;
  back->dwgOutFields(&again);
  // Comparing the bytes of a second writing covers each filed field at once, including ones
  // without a check of their own.
  EXPECT_EQ(again.bytes(), written.bytes());
}

// The old records: 402 with colour indexes, 401 and 4 with the fill colour only; both end with
// the dash figure 0 and the arrowhead at the end.
TEST(StyledLineFiling, OldRecordsReadWithTheirColours) {
  struct Case {
    Adesk::UInt16 version;
    DWORD wantFill, wantShadow;
  };
  // In a 402 record the colour indexes 1 and 5 turn into red and blue true colours. The 401 and 4
  // records hold a ready 32-bit fill colour and no shadow colour, so the grey set before reading
  // must survive.
  for (const Case& c : {Case{402, 0xC2FF0000, 0xC20000FF}, Case{401, 0xC2123456, kGrey},
                        Case{4, 0xC2123456, kGrey}}) {
    RecordingDwgFiler f;
    startRecord<AcdbPxaLine>(f, c.version);
    // The flags in record order: fill 1, arrowhead 3, shadow 1, outline 0. The 3 is what arwflg
    // must return afterwards.
    for (int flag : {1, 3, 1, 0}) f.writeUInt8(static_cast<Adesk::UInt8>(flag));
    if (c.version == 402) {
      f.writeUInt16(1);
      f.writeUInt16(5);
    } else {
      f.writeUInt32(0xC2123456);
    }
    // The lengths follow the setParm order, so the fourth, 3.0, is the width checked below.
    for (double v : {2.0, 1.0, 0.5, 3.0, 0.1, 0.3}) f.writeDouble(v);
    // The vertex count must match the two point and bulge pairs that follow.
    f.writeUInt32(2);
    for (AcGePoint2d p : {AcGePoint2d(0, 0), AcGePoint2d(8, 0)}) {
      f.writePoint2d(p);
      f.writeDouble(0);
    }
    auto line = std::make_unique<AcdbPxaLine>();
    // The line starts with a grey shadow and style 7 so that reading shows two different rules: a
    // shadow colour missing from the record keeps its old value, whereas a missing style goes back
    // to 0.
    line->setShdwcolor(kGrey);
    line->setType(7);
    AcDbBufferFiler reader = f.reader();
    ASSERT_EQ(line->dwgInFields(&reader), Acad::eOk) << c.version;
    DWORD fill = 0, shadow = 0;
    line->fillcolr(fill);
    line->shdwcolor(shadow);
    Adesk::UInt8 type = 9, arrows = 0, arwflg = 0;
    line->type(type);
    line->arwtwoflg(arrows);
    line->arwflg(arwflg);
    double width = 0;
    line->width(width);
    EXPECT_EQ(fill, c.wantFill) << c.version;
    EXPECT_EQ(shadow, c.wantShadow) << c.version;
    EXPECT_EQ(type, 0);
    // Old records have no entry for the arrowhead ends; reading fills in 2, the end of the path.
    EXPECT_EQ(arrows, 2);
    EXPECT_EQ(arwflg, 3);
    EXPECT_EQ(width, 3);
    EXPECT_EQ(line->outline().numVerts(), 2u);
  }
}

// DXF: the marker and version, then the whole record; the drawing file keeps the style.
TEST(StyledLineFiling, DrawingFileAndDxfMarkerAndVersionThenTheWholeRecord) {
  std::string dxf;
  TempFolder folder;
  {
    Drawing drawing;
    // release() hands the line over to the drawing, which owns it from here on.
    drawing.add(styled({{0, 0}, {10, 0}, {10, 5}}, 5, 1, 4, 3).release());
    dxf = dxfOf(drawing.db);
    ASSERT_EQ(drawing.db.saveAs(folder.file("line.dwg").c_str()), Acad::eOk);
  }
  const std::string marker = "100\nAcdbPxaLine\n 70\n403\n";
  const std::size_t at = dxf.find(marker);
  // This has to stop the test: npos plus the marker's length would wrap round to a small offset
  // and compare unrelated text.
  ASSERT_NE(at, std::string::npos);
  const std::string whole = "100\nPxaLineData\n 71\n403\n";
  // Comparing at the exact spot after the marker proves that the second section follows at once,
  // with no other group between them. A plain search would accept it anywhere in the text.
  EXPECT_EQ(dxf.substr(at + marker.size(), whole.size()), whole);
  Drawing reopened;
  // The database is created without default contents, as readDwgFile expects to fill an empty one.
  AcDbDatabase loaded(false);
  ASSERT_EQ(loaded.readDwgFile(folder.file("line.dwg").c_str()), Acad::eOk);
  const auto ids = reopened.entityIds(loaded);
  ASSERT_EQ(ids.size(), 1u);
  Opened<AcdbPxaLine> read(ids[0], AcDb::kForRead);
  ASSERT_TRUE(read);
  Adesk::UInt8 type = 0, arwflg = 0;
  read->type(type);
  read->arwflg(arwflg);
  EXPECT_EQ(type, 5);
  EXPECT_EQ(arwflg, 4);
  EXPECT_EQ(pointsOf(read->outline()), std::vector<AcGePoint2d>({{0, 0}, {10, 0}, {10, 5}}));
}

// One listing row: each label right-aligned in 10, the left column padded by 19 and cut to 40.
std::wstring row(const std::wstring& l, const std::wstring& lv, const std::wstring& r,
                 const std::wstring& rv) {
  auto column = [](const std::wstring& label, const std::wstring& value) {
    // Padding counts characters, not screen columns: a label of four Chinese characters gets six
    // spaces. A label of ten or more gets none, and the test for that keeps the unsigned
    // subtraction from wrapping.
    return std::wstring(label.size() < 10 ? 10 - label.size() : 0, L' ') + label + L":  " + value;
  };
  // The left column can come out shorter than 40. "2.000" gives 10 + 3 + 5 + 19 = 37 characters
  // and no cut, while "R255 G0 B0" gives 42 and is cut to 40. The right column therefore starts at
  // different places from row to row.
  return L"\n" + (column(l, lv) + std::wstring(19, L' ')).substr(0, 40) + L" " + column(r, rv);
}

TEST(StyledLineListing, SevenRowsByteExact) {
  auto line = styled({{0, 0}, {10, 0}}, 7, 1, 6, 3);
  // With the shadow flag off and the outline flag still on, the two rows must print different
  // answers, which would reveal swapped flags.
  line->setSdwflg(0);
  // Just the end of the listing is compared, so what is printed before these seven rows is left
  // open.
  expectListingEndsWith(*line, row(L"长段参数", L"2.000", L"间隔参数", L"1.000") +
                                   row(L"短段参数", L"1.000", L"实体宽度", L"1.000") +
                                   row(L"线宽参数", L"0.050", L"影长参数", L"0.200") +
                                   row(L"填充颜色", L"R255 G0 B0", L"阴影颜色", L"R64 G64 B64") +
                                   row(L"线类型", L"7", L"是否实心", L"是") +
                                   row(L"箭头类型", L"6", L"显示阴影", L"否") +
                                   row(L"显示边框", L"是", L"显示箭头", L"3") + L"\n");
  // The first row as the command line shows it.
  EXPECT_EQ(row(L"长段参数", L"2.000", L"间隔参数", L"1.000"),
            L"\n      长段参数:  2.000                          间隔参数:  1.000");
}

// --- drawing ---

TEST(StyledLineDrawing, DashesFollowTheCycleOfLongGapShortGap) {
  Drawing drawing;
  auto line = styled({{0, 0}, {10, 0}}, AcdbPxaLine::kPlainBand);
  Exploded out(*line);
  const auto outlines = itemsOf<AcDbPolyline>(out);
  ASSERT_EQ(outlines.size(), 4u);
  // One cycle is 2 + 1 + 1 + 1 = 5 units, so the path of 10 holds two. The second starts at 5, and
  // the last gap, from 9 to 10, ends the path.
  const double dashes[4][2] = {{0, 2}, {3, 4}, {5, 7}, {8, 9}};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_TRUE(outlines[i]->isClosed());
    double width = 0;
    outlines[i]->getConstantWidth(width);
    EXPECT_DOUBLE_EQ(width, 0.05);
    const auto p = pointsOf(*outlines[i]);
    ASSERT_EQ(p.size(), 4u);
    // Right and left at the dash's start, left and right at its end.
    expectNear(p[0], {dashes[i][0], -0.5});
    expectNear(p[1], {dashes[i][0], 0.5});
    expectNear(p[2], {dashes[i][1], 0.5});
    expectNear(p[3], {dashes[i][1], -0.5});
  }
  // The shadow flag is on, but without a fill there is neither a fill hatch nor a shadow hatch.
  EXPECT_TRUE(itemsOf<AcDbHatch>(out).empty());
}

// At most 10,000 samples: a path far longer than that many steps ends its dashes at the cap.
TEST(StyledLineDrawing, SamplesStopAtTheCap) {
  Drawing drawing;
  auto line = styled({{0, 0}, {100000, 0}}, AcdbPxaLine::kPlainBand);
  // With dashes and gaps of 1, each step along the path is one unit. Samples 0 to 9,999 give a
  // dash from each even sample to the next odd one, which makes 5,000; the full path would have
  // room for 50,000.
  line->setParm(0, 0, 1, 1, kRed, kGrey, 1, 1, 1, 1, 0.05, 0.2, AcdbPxaLine::kPlainBand, 0);
  Exploded out(*line);
  const auto dashes = itemsOf<AcDbPolyline>(out);
  ASSERT_EQ(dashes.size(), 5000u);
  // The last dash runs from sample 9,998 to 9,999, one unit apart.
  const auto last = pointsOf(*dashes.back());
  expectNear(last[0], {9998, -0.5});
  expectNear(last[3], {9999, -0.5});
}

TEST(StyledLineDrawing, FiguresOfADash) {
  Drawing drawing;
  // One dash of 4 by 2 along +X from the origin.
  auto dash = [](int type) {
    auto line = std::make_unique<AcdbPxaLine>();
    line->setPline(path({{0, 0}, {4, 0}}).get());
    // The long dash is 2 widths and the width is 2, so the dash is 4 units long and fills the
    // whole path. That leaves exactly one figure to compare.
    line->setParm(0, 0, 1, 1, kRed, kGrey, 2, 1, 1, 2, 0.05, 0.2, type, 0);
    return line;
  };
  struct Case {
    int type;
    std::vector<AcGePoint2d> want;
  };
  // The arrow along the path has its shaft at half the width and its head on the last unit before
  // x = 4. The cross arrow points to the left of the path, towards +Y, with its tip in the middle
  // of the dash at (2,1).
  const Case cases[] = {
      {AcdbPxaLine::kDiamonds, {{0, 0}, {2, 1}, {4, 0}, {2, -1}}},
      {AcdbPxaLine::kTriangles, {{0, -1}, {0, 1}, {4, 0}}},
      {AcdbPxaLine::kArrowsAlong,
       {{0, -0.5}, {0, 0.5}, {3, 0.5}, {3, 1}, {4, 0}, {3, -1}, {3, -0.5}}},
      {AcdbPxaLine::kCrossArrows,
       {{1, -1}, {1, 0.5}, {0, 0.5}, {2, 1}, {4, 0.5}, {3, 0.5}, {3, -1}}},
  };
  for (const Case& c : cases) {
    Exploded out(*dash(c.type));
    const auto figures = itemsOf<AcDbPolyline>(out);
    ASSERT_EQ(figures.size(), 1u) << c.type;
    const auto got = pointsOf(*figures[0]);
    ASSERT_EQ(got.size(), c.want.size()) << c.type;
    for (std::size_t i = 0; i < got.size(); ++i) expectNear(got[i], c.want[i]);
  }
  // Circles: a closed two-vertex polyline of bulges 1 on the shorter side.
  Exploded circle(*dash(AcdbPxaLine::kCircles));
  const auto rings = itemsOf<AcDbPolyline>(circle);
  ASSERT_EQ(rings.size(), 1u);
  // The shorter side is the width of 2, so the circle's diameter runs from x = 1 to 3 around the
  // dash's centre (2,0). A bulge of 1 is a half circle, and two of them close the ring.
  EXPECT_EQ(verticesOf(*rings[0]),
            (std::vector<std::pair<AcGePoint2d, double>>{{{1, 0}, 1}, {{3, 0}, 1}}));
  // A zigzag is open.
  Exploded zigzag(*dash(AcdbPxaLine::kZigzag));
  const auto lines = itemsOf<AcDbPolyline>(zigzag);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_FALSE(lines[0]->isClosed());
  EXPECT_EQ(lines[0]->numVerts(), 5u);
  // A style outside the ten draws nothing.
  EXPECT_TRUE(Exploded(*dash(10)).items.empty());
}

TEST(StyledLineDrawing, StarsFacePlusXOnAPathAlongPlusY) {
  Drawing drawing;
  auto line = styled({{0, 0}, {0, 10}}, AcdbPxaLine::kStars);
  Exploded out(*line);
  const auto stars = itemsOf<AcDbPolyline>(out);
  ASSERT_EQ(stars.size(), 4u);
  const auto p = pointsOf(*stars[0]);
  // Ten vertices are five tips and five inner corners in turn, so p[0] is a tip and p[1] an inner
  // corner.
  ASSERT_EQ(p.size(), 10u);
  // The first dash: centre (0, 1), outer radius 0.5.
  expectNear(p[0], {0.5, 1});
  // The inner radius is 0.381966 of the outer, about 0.191 here. The ratio is rounded to six
  // decimals, which is why the tolerance is wider than in expectNear.
  EXPECT_NEAR(AcGePoint2d(0, 1).distanceTo(p[1]), 0.5 * 0.381966, 1e-6);
}

TEST(StyledLineDrawing, DartsReachBeyondBothEnds) {
  Drawing drawing;
  auto line = styled({{0, 0}, {10, 0}}, AcdbPxaLine::kPlainBand, 0, 6, 3);
  Exploded out(*line);
  const auto outlines = itemsOf<AcDbPolyline>(out);
  // Four dashes and two arrowheads. The heads come after the dashes, the one at the start first,
  // hence indexes 4 and 5.
  ASSERT_EQ(outlines.size(), 6u);
  const auto start = pointsOf(*outlines[4]), end = pointsOf(*outlines[5]);
  ASSERT_EQ(start.size(), 4u);
  expectNear(start[2], {-4.287024, 0});
  // The two tips mirror each other: each lies 4.287024 beyond its own end of the path, at
  // -4.287024 and 10 + 4.287024.
  expectNear(end[2], {14.287024, 0});
  expectNear(end[1], {10, 1.875});
}

// Explode of a filled band: per dash four shadow hatches, a fill hatch and the outline.
TEST(StyledLineDrawing, ShadowsOnlyUnderFilledFigures) {
  Drawing drawing;
  struct Case {
    int type, fill, lnflg;
    std::size_t hatches, shadows, outlines;
  };
  // Counts are for the four dashes of a path of 10. A filled band gives 4 shadows + 1 fill = 5
  // hatches per dash, and clearing the outline flag removes the outlines alone. The railway draws
  // two outlines per dash, hence 8.
  const Case cases[] = {
      {AcdbPxaLine::kPlainBand, 1, 1, 4 * 5, 4 * 4, 4},
      {AcdbPxaLine::kPlainBand, 1, 0, 4 * 5, 4 * 4, 0},
      {AcdbPxaLine::kPlainBand, 0, 1, 0, 0, 4},
      // A railway fills half of each dash whatever the fill flag, and casts no shadow.
      {AcdbPxaLine::kRailway, 0, 1, 4, 0, 8},
  };
  for (const Case& c : cases) {
    auto line = styled({{0, 0}, {10, 0}}, c.type, c.fill);
    line->setLnflg(static_cast<Adesk::UInt8>(c.lnflg));
    line->setLayer(L"0");
    Exploded out(*line);
    const auto hatches = itemsOf<AcDbHatch>(out);
    std::size_t shadows = 0;
    for (const AcDbHatch* h : hatches) {
      EXPECT_EQ(h->layerId(), line->layerId());
      // Shadow and fill are both hatches, so colour is what separates them: shadows are grey and
      // fills red.
      if (h->color().color() == kGrey) ++shadows;
    }
    EXPECT_EQ(hatches.size(), c.hatches) << c.type << " " << c.fill;
    EXPECT_EQ(shadows, c.shadows) << c.type << " " << c.fill;
    EXPECT_EQ(itemsOf<AcDbPolyline>(out).size(), c.outlines) << c.type << " " << c.fill;
  }
  // The first shadow is the first edge moved along the diagonal by 0.2 widths.
  Exploded out(*styled({{0, 0}, {10, 0}}, AcdbPxaLine::kPlainBand, 1));
  // The first hatch is a shadow, because shadows are made before the fill that has to lie on top
  // of them.
  const auto shadow = loopOf(*itemsOf<AcDbHatch>(out)[0]);
  ASSERT_EQ(shadow.size(), 5u);
  expectNear(shadow[0], {0, -0.5});
  expectNear(shadow[1], {0, 0.5});
  // The edge's far corner (0,0.5) moves by 0.2 in x and y, then the near one (0,-0.5) does. Going
  // back in this order keeps the outline of the shadow from crossing itself.
  expectNear(shadow[2], {0.2, 0.7});
  expectNear(shadow[3], {0.2, -0.3});
}

TEST(StyledLineDrawing, DisplayFillsInTheFillColourOverShadows) {
  Drawing drawing;
  auto line = styled({{0, 0}, {4, 0}}, AcdbPxaLine::kDiamonds, 1);
  // A long dash of 4 at width 1 covers the whole path, so there is exactly one diamond.
  line->setD1(4);
  // The entity colour differs from the fill colour, so the checks can show that the outline takes
  // the first and the fill the second.
  line->setColorIndex(3);
  const AcGiDisplayList list = displayList(line.get());
  std::vector<std::uint32_t> polygons;
  int plines = 0;
  for (const AcGiPrimitive& p : list.primitives) {
    if (acgiHolds<AcGiPolygonPrimitive>(p.shape)) {
      EXPECT_EQ(p.traits->fillType, kAcGiFillAlways);
      EXPECT_EQ(p.traits->marker, 1);
      polygons.push_back(p.traits->color.color());
    }
    if (auto* pline = acgiShapeIf<AcGiPlinePrimitive>(p.shape)) {
      ++plines;
      EXPECT_TRUE(pline->closed);
      EXPECT_EQ(p.traits->color.colorIndex(), 3);
    }
  }
  // One dash: four shadow edges, then the diamond's fill and its outline.
  EXPECT_EQ(polygons, std::vector<std::uint32_t>({kGrey, kGrey, kGrey, kGrey, kRed}));
  EXPECT_EQ(plines, 1);
  // Without a width or a path nothing is drawn.
  AcdbPxaLine empty;
  EXPECT_TRUE(displayList(&empty).primitives.empty());
  EXPECT_TRUE(Exploded(empty).items.empty());
}

// A filled circle: a filled circle primitive when drawn, a hatch of two half-circle arcs when
// exploded, its shadow from the sampled circle underneath.
TEST(StyledLineDrawing, FilledCirclesDrawAndExplode) {
  Drawing drawing;
  auto line = styled({{0, 0}, {8, 0}}, AcdbPxaLine::kCircles, 1);
  // The width goes up to 4, so the long dash of 2 widths is 8 units and fills the path. The circle
  // takes the shorter side, 4, as its diameter, which gives centre (4,0) and radius 2.
  line->setParm(1, 0, 1, 1, kRed, kGrey, 2, 1, 1, 4, 0.05, 0.2, AcdbPxaLine::kCircles, 0);
  const AcGiDisplayList list = displayList(line.get());
  int circles = 0, shadows = 0;
  for (const AcGiPrimitive& p : list.primitives) {
    if (auto* c = acgiShapeIf<AcGiCirclePrimitive>(p.shape)) {
      ++circles;
      EXPECT_EQ(c->center, AcGePoint3d(4, 0, 0));
      EXPECT_EQ(c->radius, 2);
      EXPECT_EQ(p.traits->fillType, kAcGiFillAlways);
      EXPECT_EQ(p.traits->color.color(), kRed);
    }
    if (acgiHolds<AcGiPolygonPrimitive>(p.shape)) ++shadows;
  }
  EXPECT_EQ(circles, 1);
  // The shadow follows the sampled circle, one polygon per edge, so there are more than the four
  // of a rectangular dash. The exact number of samples is left open.
  EXPECT_GT(shadows, 4);
  Exploded out(*line);
  const auto hatches = itemsOf<AcDbHatch>(out);
  ASSERT_FALSE(hatches.empty());
  // The fill is made after the shadows, so it is the last hatch; the check above makes sure there
  // is one before back() is called.
  const AcDbHatch* fill = hatches.back();
  EXPECT_EQ(fill->color().color(), kRed);
  Adesk::Int32 type = 0;
  AcGePoint2dArray vertices;
  AcGeDoubleArray bulges;
  fill->getLoopAt(0, type, vertices, bulges);
  EXPECT_EQ(vertices, AcGePoint2dArray({{2, 0}, {6, 0}, {2, 0}}));
  // Two bulges of 1 make the two half circles between (2,0) and (6,0). The third vertex repeats
  // the start, and as no arc leaves it, its bulge is 0.
  EXPECT_EQ(bulges, AcGeDoubleArray({1.0, 1.0, 0.0}));
  // The bound i + 1 leaves out the last hatch, which is the red fill.
  for (std::size_t i = 0; i + 1 < hatches.size(); ++i)
    EXPECT_EQ(hatches[i]->color().color(), kGrey);
}

}  // namespace
