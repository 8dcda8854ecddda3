// The green region: accessors, outline, measures, listing, records, DXF, drawing and explode.
#include "plandb/entities/drafting/green_region.h"

#include <algorithm>
#include <set>

#include "host/db/hatch.h"
#include "host/db/hatch_patterns.h"
#include "host/db/symbolrecords.h"
#include "host/db/symboltable.h"
#include "plandb/entities/drafting/tests/drafting_fixture.h"

namespace {

using namespace drafting_test;

// Keeps the vertices in the order they are listed. That order sets the direction of the outline,
// which the band tests vary.
AcGePoint2dArray points(std::initializer_list<AcGePoint2d> list) {
  AcGePoint2dArray a;
  for (const AcGePoint2d& p : list) a.append(p);
  return a;
}

// One zero bulge per vertex makes every side straight. The count has to equal the number of
// vertices, since setPline turns down arrays of different length.
AcGeDoubleArray zeros(int n) {
  AcGeDoubleArray a;
  for (int i = 0; i < n; ++i) a.append(0.0);
  return a;
}

// A 100 x 60 rectangle, counter-clockwise or clockwise.
std::unique_ptr<AcdbPxaGreenReg> rectangle(bool clockwise = false) {
  auto r = std::make_unique<AcdbPxaGreenReg>();
  AcGePoint2dArray v = clockwise ? points({{0, 0}, {0, 60}, {100, 60}, {100, 0}})
                                 : points({{0, 0}, {100, 0}, {100, 60}, {0, 60}});
  // A return of 1 means the outline was taken. EXPECT records a failure without leaving the
  // function, so the caller gets a region back either way.
  EXPECT_EQ(r->setPline(v, zeros(4)), 1);
  return r;
}

// A sand region: pattern NET at scale 2, no gradient, no outline.
std::unique_ptr<AcdbPxaGreenReg> sandOnly(bool clockwise = false) {
  auto r = rectangle(clockwise);
  r->setPatnm(L"NET");
  r->setPatscale(2);
  // The gradient and the outline are on by default and have to be switched off here. The sand flag
  // is left alone because a new region already has it at 1.
  r->setViewsoildflg(0);
  r->setViewlineflg(0);
  return r;
}

// The x extent of a hatch loop.
std::pair<double, double> spanOf(const AcDbHatch& hatch, int loop) {
  // Reads the loop's vertices and keeps the smallest and largest x. If getLoopAt gives no
  // vertices, the result is the pair 1e300 and -1e300, which fails the comparisons made on it as
  // well.
  Adesk::Int32 type = 0;
  AcGePoint2dArray v;
  AcGeDoubleArray b;
  EXPECT_EQ(hatch.getLoopAt(loop, type, v, b), Acad::eOk);
  double lo = 1e300, hi = -1e300;
  for (const AcGePoint2d& p : v) lo = std::min(lo, p.x), hi = std::max(hi, p.x);
  return {lo, hi};
}

// The locator is global state, so SetUp installs it before each test and TearDown takes it away
// again. The drawing is a member and therefore outlives both the test body and TearDown.
class GreenRegion : public ::testing::Test {
 protected:
  void SetUp() override {
    acdbSetHatchPatternFileLocator(
        [] { return std::string(PXA_SOURCE_DIR "/dist/support/acad.pat"); });
  }
  void TearDown() override { acdbSetHatchPatternFileLocator(nullptr); }
  Drawing drawing;
};

// Each case writes through setData and reads back through getData at the same index. The second
// half of the test shows that the plain setters skip the range checks.
TEST_F(GreenRegion, SettersClampOnlyThroughIndexedAccess) {
  AcdbPxaGreenReg r;
  struct Case {
    int index;
    double real;
    unsigned long integer;
    double realAfter;
    unsigned long integerAfter;
  };
  // An integer is cut to its low byte before its range is checked. At index 3, 9 is above the
  // limit of 8 and becomes 0, but 0x105 (261) is first cut to 5 and so stays 5. Of the reals,
  // index 2 raises 0 to 0.0001, while indexes 1 and 4 raise negative values to 0.
  const Case cases[] = {
      {1, -1, 0, 0, 0},          {2, 0, 0, 0.0001, 0}, {2, 3.5, 0, 3.5, 0}, {3, 0, 9, 0, 0},
      {3, 0, 8, 0, 8},           {3, 0, 0x105, 0, 5},  {4, -2, 0, 0, 0},    {5, 0, 0x1FF, 0, 255},
      {11, 0, 0xFFFFFFFF, 0, 0}, {12, 0, 7, 0, 7},
  };
  for (const Case& c : cases) {
    r.setData(c.index, c.real, c.integer, CString());
    // The starting values -9 and 99 are not expected by any case, so a getData that leaves its
    // output untouched is noticed.
    double real = -9;
    unsigned long integer = 99;
    CString text;
    r.getData(c.index, real, integer, text);
    // In this table indexes 1, 2 and 4 hold reals and the others integers. Only the output that
    // belongs to the index is compared.
    if (c.index == 1 || c.index == 2 || c.index == 4)
      EXPECT_EQ(real, c.realAfter) << c.index;
    else
      EXPECT_EQ(integer, c.integerAfter) << c.index;
  }
  // Index 0 is the text entry. The value set through the table must come back through the named
  // accessor, which shows that both reach the same member.
  r.setData(0, 0, 0, CString(L"GRASS"));
  CString name;
  r.patnm(name);
  EXPECT_EQ(name, CString(L"GRASS"));
  r.setData(14, 5, 5, CString(L"x"));  // outside the table: nothing

  // The plain setters store what they are given.
  r.setPatscale(0);
  // The same 9 becomes 0 through setData at index 3, but the plain setter keeps it. Drawing code
  // therefore has to cope with a gradient number above 8.
  r.setGradientnm(9);
  double scale = 1;
  int gradient = 0;
  r.patscale(scale);
  r.gradientnm(gradient);
  EXPECT_EQ(scale, 0);
  EXPECT_EQ(gradient, 9);
  // 0x10A is 266, and its low byte is 10. The plain setter also narrows to a byte, though it does
  // not check the range.
  r.setGradientnm(0x10A);
  r.gradientnm(gradient);
  EXPECT_EQ(gradient, 10);
  // A null name is accepted and reads back as an empty string.
  r.setPatnm(nullptr);
  r.patnm(name);
  EXPECT_TRUE(name.IsEmpty());
}

TEST_F(GreenRegion, OutlineNeedsThreeVerticesWithOneBulgeEach) {
  auto r = rectangle();
  EXPECT_TRUE(r->outline().isClosed());
  // A copy of the vertices taken before the two refused calls, to show that a refusal leaves the
  // old outline in place.
  const auto before = verticesOf(r->outline());
  // Two vertices with two bulges fail on the vertex count. Three vertices with two bulges, on the
  // next line, fail because the counts differ.
  EXPECT_EQ(r->setPline(points({{0, 0}, {1, 0}}), zeros(2)), 0);
  EXPECT_EQ(r->setPline(points({{0, 0}, {1, 0}, {1, 1}}), zeros(2)), 0);
  EXPECT_EQ(verticesOf(r->outline()), before);

  // Both arrays start with one element, to show that getPline adds to what the caller passes in.
  // The length is then 1 + 4 + 1 = 6, with the outline starting at index 1 and its first vertex
  // repeated at index 5.
  AcGePoint2dArray v{{7, 7}};
  AcGeDoubleArray b{0.5};
  EXPECT_EQ(r->getPline(v, b), 1);
  ASSERT_EQ(v.length(), 6);  // appended: four vertices and the first again
  EXPECT_EQ(v[1], AcGePoint2d(0, 0));
  EXPECT_EQ(v[5], AcGePoint2d(0, 0));
  EXPECT_EQ(b.length(), 6);
  EXPECT_EQ(b[5], 0);

  // A region without an outline returns 0 and leaves the arrays as they were, so no lone closing
  // vertex appears.
  AcdbPxaGreenReg empty;
  AcGePoint2dArray none;
  AcGeDoubleArray noBulges;
  EXPECT_EQ(empty.getPline(none, noBulges), 0);
  EXPECT_EQ(none.length(), 0);
}

TEST_F(GreenRegion, AreaAndPerimeterOfTheOutline) {
  auto r = rectangle();
  // The starting values are negative so that an output left unset cannot pass. The rectangle gives
  // 100 x 60 = 6000 and 2 x (100 + 60) = 320.
  double area = -1, perimeter = -1;
  EXPECT_EQ(r->getArea(area, perimeter), 1);
  EXPECT_NEAR(area, 6000, 1e-9);
  EXPECT_NEAR(perimeter, 320, 1e-9);
}

TEST_F(GreenRegion, ListingIsByteExact) {
  auto r = rectangle();
  r->setPatnm(L"AR-SAND");
  r->setPatang(0.5);
  r->setPatscale(2);
  r->setGradientnm(3);
  r->setColorangle(1.25);
  r->setRed1(10), r->setGreen1(200), r->setBlue1(30);
  r->setRed2(255), r->setGreen2(0), r->setBlue2(7);
  // Blanks count in the comparison, including those after the last value. Angles are printed as
  // stored, 0.5 as 0.50, with two decimals, while area and perimeter have three.
  const std::wstring shown =
      L"\n             类名:  AcdbPxaGreenReg            图案名称:  AR-SAND"
      L"\n           图案角度:  0.50                    图案比例:  2.00"
      L"\n           渐变类型:  3                       渐变角度:  1.25"
      L"\n            颜色1:  R10 G200 B30             颜色2:  R255 G0 B7"
      L"\n             面积:  6000.000                  周长:  320.000"
      L"\n           显示图案:  是                       显示底色:  是"
      L"\n           显示边界:  是            ";
  expectListingEndsWith(*r, shown);
  // With the flags off the answer changes to 否, and the labels of the gradient and outline entries
  // become longer too. Their leading blanks shrink to match, so these rows need their own expected
  // text.
  r->setViewsoildflg(0);
  r->setViewlineflg(0);
  r->setViewsandflg(0);
  expectListingEndsWith(*r,
                        L"\n           显示图案:  否                     显示渐变颜色:  否"
                        L"\n          显示边界线:  否            ");
}

// A colour wider than the left column stands whole, the right column one blank after it.
TEST_F(GreenRegion, ListingShowsWholeColours) {
  struct Case {
    int red, green, blue;
    const wchar_t* row;
  };
  // Up to 12 characters the left value is padded, so R1 G2 B3 (8) and R255 G25 B5 (11) put the
  // second label in the same column. R255 G255 B25 has 13 characters and moves it one column to
  // the right, and R150 G205 B100 has 14 and moves it two.
  const Case cases[] = {
      {150, 205, 100, L"\n            颜色1:  R150 G205 B100             颜色2:  R0 G0 B0"},
      {255, 255, 25, L"\n            颜色1:  R255 G255 B25             颜色2:  R0 G0 B0"},
      {255, 25, 5, L"\n            颜色1:  R255 G25 B5              颜色2:  R0 G0 B0"},
      {1, 2, 3, L"\n            颜色1:  R1 G2 B3                 颜色2:  R0 G0 B0"},
  };
  for (const Case& c : cases) {
    auto r = rectangle();
    r->setRed1(c.red), r->setGreen1(c.green), r->setBlue1(c.blue);
    // Fixing the second colour at zero keeps the right half of the row the same in all cases, so
    // only the left value affects the spacing.
    r->setRed2(0), r->setGreen2(0), r->setBlue2(0);
    // The capture has to exist before list() prints. The row is searched for anywhere in the text
    // because further rows follow it.
    CapturedOutput out;
    r->list();
    EXPECT_NE(out.text().find(c.row), std::wstring::npos)
        << c.red << ',' << c.green << ',' << c.blue;
  }
}

TEST_F(GreenRegion, RecordFollowsTheEightRowTable) {
  auto r = rectangle();
  // The record opens with the 16-bit version and the 32-bit vertex count. The rectangle has four
  // point and bulge pairs: the repeated first vertex that getPline adds is not filed.
  std::vector<T> expected{T::kUInt16, T::kInt32};
  repeat(expected, {T::kPoint2d, T::kDouble}, 4);
  repeat(expected, {T::kUInt8}, 6);
  repeat(expected, {T::kBoolean}, 3);
  repeat(expected, {T::kDouble}, 3);
  expected.insert(expected.end(), {T::kString, T::kUInt8});
  EXPECT_EQ(recordItems(*r), expected);

  // A record built item by item in the table's order reads into the named members.
  RecordingDwgFiler f;
  // Stands for the leading version item, here version 1. The writes below must follow the item
  // sequence checked above, since the reader takes items by position.
  startRecord<AcdbPxaGreenReg>(f, 1);
  // The count has to match the number of point and bulge pairs that follow. A wrong count would
  // make the reader take later items for vertices.
  f.writeInt32(3);
  for (AcGePoint2d p : {AcGePoint2d(0, 0), AcGePoint2d(4, 0), AcGePoint2d(0, 3)})
    f.writePoint2d(p), f.writeDouble(0.25);
  // Six different values, so that two swapped members show up. The order is by channel and not by
  // colour: both blues, both greens, then both reds.
  for (Adesk::UInt8 c : {1, 2, 3, 4, 5, 6}) f.writeUInt8(c);
  f.writeBoolean(false), f.writeBoolean(true), f.writeBoolean(false);
  // The gradient angle comes first, then the pattern scale, then the pattern angle, as the
  // comparison below confirms.
  f.writeDouble(0.7), f.writeDouble(3), f.writeDouble(0.2);
  f.writeString(L"GRASS");
  f.writeUInt8(4);
  Acad::ErrorStatus es;
  auto read = readRecord<AcdbPxaGreenReg>(f, es);
  ASSERT_EQ(es, Acad::eOk);
  // The record has no item for closure, so reading has to close the outline itself.
  EXPECT_TRUE(read->outline().isClosed());
  EXPECT_EQ(read->outline().numVerts(), 3u);
  unsigned char b1, b2, g1, g2, r1, r2;
  read->blue1(b1), read->blue2(b2), read->green1(g1), read->green2(g2), read->red1(r1);
  read->red2(r2);
  EXPECT_EQ((std::vector<int>{b1, b2, g1, g2, r1, r2}), (std::vector<int>{1, 2, 3, 4, 5, 6}));
  int line, soil, sand, gradient;
  read->viewlineflg(line), read->viewsoildflg(soil), read->viewsandflg(sand);
  read->gradientnm(gradient);
  EXPECT_EQ((std::vector<int>{line, soil, sand, gradient}), (std::vector<int>{0, 1, 0, 4}));
  double angle, scale, patang;
  read->colorangle(angle), read->patscale(scale), read->patang(patang);
  EXPECT_EQ((std::vector<double>{angle, scale, patang}), (std::vector<double>{0.7, 3, 0.2}));
  CString name;
  read->patnm(name);
  EXPECT_EQ(name, CString(L"GRASS"));
}

// A version the class does not know must end in eMakeMeProxy, with the members still as the
// constructor set them.
TEST_F(GreenRegion, VersionTwoIsRefusedAndTheRegionKeepsItsDefaults) {
  RecordingDwgFiler f;
  startRecord<AcdbPxaGreenReg>(f, 2);
  f.writeInt32(0);
  Acad::ErrorStatus es;
  auto read = readRecord<AcdbPxaGreenReg>(f, es);
  EXPECT_EQ(es, Acad::eMakeMeProxy);
  // Pins the numeric value too, so renumbering the enumeration would be noticed.
  EXPECT_EQ(static_cast<int>(es), 301);
  // Starts at 0 because the default to be read is 1.
  int sand = 0;
  read->viewsandflg(sand);
  EXPECT_EQ(sand, 1);
  EXPECT_EQ(read->outline().numVerts(), 0u);
}

// DXF: the marker and version, which alone give a region without an outline, then the whole
// record, which gives the outline back.
TEST_F(GreenRegion, DxfCarriesMarkerAndVersionThenTheWholeRecord) {
  auto r = sandOnly();
  // Taken now because release() on the next line leaves r empty.
  const unsigned int vertices = r->outline().numVerts();
  drawing.add(r.release());
  const std::string dxf = dxfOf(drawing.db);
  const std::string marker = "100\nAcdbPxaGreenReg\n 70\n1\n100\nPxaGreenRegData\n";
  EXPECT_NE(dxf.find(marker), std::string::npos);
  // Two passes over the same DXF text: with the whole records stripped the region comes back with
  // 0 vertices, and with them it has as many as the original.
  for (const auto& [text, read] :
       {std::pair{withoutWholeRecords(dxf), 0u}, std::pair{dxf, vertices}}) {
    // A fresh drawing for each pass, so exactly one id is expected. The region is opened after it
    // and is therefore closed before the drawing goes away.
    Drawing back;
    const auto ids = readDxfInto(back, text);
    ASSERT_EQ(ids.size(), 1u);
    Opened<AcdbPxaGreenReg> region(ids[0], AcDb::kForRead);
    ASSERT_TRUE(region);
    EXPECT_EQ(region->outline().numVerts(), read);
  }
}

// Each sand band: the ring between a loop and its offset, 25 % wider and coarser than the band
// outside it; the innermost one is what is left, without an island.
TEST_F(GreenRegion, SandBandsGrowInwardsTheSameWayRoundEitherDirection) {
  for (bool clockwise : {false, true}) {
    auto r = sandOnly(clockwise);
    Exploded out(*r);
    ASSERT_EQ(out.items.size(), 5u) << clockwise;
    // Each width is twice the band's scale: 2 gives 4, 2.5 gives 5, 3.125 gives 6.25 and 3.90625
    // gives 7.8125. Together they use 23.0625 of the 30 units from the long sides to the middle.
    // The next band would need 9.765625 and no longer fits, so the fifth hatch fills the rest.
    const double widths[] = {4, 5, 6.25, 7.8125};
    const double scales[] = {2, 2.5, 3.125, 3.90625, 4.8828125};
    // Running distance from the left side to the outer loop of the current band: 0, 4, 9, 15.25,
    // 23.0625. Loop 0 has to start there, and loop 1 one band width further in.
    double edge = 0;
    for (std::size_t i = 0; i < out.items.size(); ++i) {
      auto* hatch = AcDbHatch::cast(out.items[i].get());
      ASSERT_NE(hatch, nullptr);
      EXPECT_EQ(std::wstring(hatch->patternName()), L"NET");
      EXPECT_DOUBLE_EQ(hatch->patternScale(), scales[i]) << i;
      EXPECT_NEAR(spanOf(*hatch, 0).first, edge, 1e-9) << i;
      // The innermost hatch has just its outer loop, so the test stops before asking for a second
      // one.
      if (i == 4) {
        EXPECT_EQ(hatch->numLoops(), 1);
        break;
      }
      ASSERT_EQ(hatch->numLoops(), 2) << i;
      edge += widths[i];
      EXPECT_NEAR(spanOf(*hatch, 1).first, edge, 1e-9) << i;
      EXPECT_NEAR(spanOf(*hatch, 1).second, 100 - edge, 1e-9) << i;
    }
  }
}

TEST_F(GreenRegion, BandWidthIsAtLeastOne) {
  auto r = sandOnly();
  // Twice 0.3 would be a width of 0.6, which is raised to 1. Without the lower limit a tiny scale
  // would produce a great many bands.
  r->setPatscale(0.3);
  Exploded out(*r);
  ASSERT_GE(out.items.size(), 2u);
  auto* first = AcDbHatch::cast(out.items[0].get());
  ASSERT_NE(first, nullptr);
  EXPECT_NEAR(spanOf(*first, 1).first, 1, 1e-9);
}

TEST_F(GreenRegion, DefaultsDrawABlackLinearGradientAndTheOutline) {
  // No pattern name is set, so no band appears although the sand flag is on by default.
  auto r = rectangle();
  const AcGiDisplayList list = displayList(r.get());
  ASSERT_GE(list.primitives.size(), 2u);
  std::set<std::intptr_t> markers;
  // Visits everything but the last primitive, which is the outline. Writing i + 1 < size avoids
  // the wrap-around that size - 1 would give on an empty list.
  for (std::size_t i = 0; i + 1 < list.primitives.size(); ++i) {
    const AcGiPrimitive& p = list.primitives[i];
    EXPECT_TRUE(acgiHolds<AcGiShellPrimitive>(p.shape));
    // The components are unsigned, so the sum is 0 only when all three are 0.
    EXPECT_EQ(p.traits->color.red() + p.traits->color.green() + p.traits->color.blue(), 0u);
    markers.insert(p.traits->marker);
  }
  EXPECT_EQ(markers, std::set<std::intptr_t>{1});
  const AcGiPrimitive& last = list.primitives.back();
  EXPECT_TRUE(acgiHolds<AcGiPlinePrimitive>(last.shape));
  EXPECT_EQ(last.traits->marker, 3);

  Exploded out(*r);
  // Drawn, the gradient may be many shells, but exploded it is a single hatch followed by the
  // outline.
  ASSERT_EQ(out.items.size(), 2u);
  auto* gradient = AcDbHatch::cast(out.items[0].get());
  ASSERT_NE(gradient, nullptr);
  EXPECT_TRUE(gradient->isGradient());
  EXPECT_EQ(std::wstring(gradient->gradientName()), L"LINEAR");
  EXPECT_TRUE(AcDbPolyline::cast(out.items[1].get()));
}

TEST_F(GreenRegion, GradientNameByIndexAndLinearAboveEight) {
  struct Case {
    int stored;
    const wchar_t* drawn;
  };
  // The plain setter stores 9 as it is, so the fall back to LINEAR happens when the hatch is made.
  // 1 and 8 are the two ends of the named range.
  for (const Case& c : {Case{1, L"CYLINDER"}, Case{8, L"INVCURVED"}, Case{9, L"LINEAR"}}) {
    auto r = rectangle();
    r->setViewlineflg(0);
    r->setGradientnm(c.stored);
    // Only the second colour gets a red part. The first stays black, so the two stops checked
    // below also prove their order.
    r->setRed2(255);
    r->setColorangle(0.3);
    Exploded out(*r);
    ASSERT_EQ(out.items.size(), 1u);
    auto* hatch = AcDbHatch::cast(out.items[0].get());
    ASSERT_NE(hatch, nullptr);
    EXPECT_EQ(std::wstring(hatch->gradientName()), c.drawn);
    EXPECT_DOUBLE_EQ(hatch->gradientAngle(), 0.3);
    unsigned int count = 0;
    AcCmColor* colours = nullptr;
    float* values = nullptr;
    ASSERT_EQ(hatch->getGradientColors(count, colours, values), Acad::eOk);
    ASSERT_EQ(count, 2u);
    EXPECT_EQ(colours[0].red(), 0);
    EXPECT_EQ(colours[1].red(), 255);
    // getGradientColors allocates both arrays and leaves them to the caller to free.
    delete[] colours;
    delete[] values;
  }
}

// Drawn: gradient (marker 1), bands (2), outline (3). Exploded: the hatches keep the database's
// layer; the bands and the outline copy take the region's colour.
TEST_F(GreenRegion, DrawingOrderMarkersAndExplodedProperties) {
  AcDbLayerTableRecord* layer = new AcDbLayerTableRecord;
  layer->setName(L"绿地");
  {
    // The inner scope closes the layer table before the region looks up the layer by name.
    Opened<AcDbLayerTable> table(drawing.db.layerTableId(), AcDb::kForWrite);
    AcDbObjectId id;
    table->add(id, layer);
    layer->close();
  }
  auto r = sandOnly();
  r->setViewsoildflg(1);
  r->setViewlineflg(1);
  r->setLayer(L"绿地");
  r->setColorIndex(3);
  const AcGiDisplayList list = displayList(r.get());
  std::vector<std::intptr_t> order;
  // Runs of one marker are reduced to a single entry. A marker that came back later would add an
  // entry, so this also proves that the three groups do not mix.
  for (const AcGiPrimitive& p : list.primitives)
    if (order.empty() || order.back() != p.traits->marker) order.push_back(p.traits->marker);
  EXPECT_EQ(order, (std::vector<std::intptr_t>{1, 2, 3}));

  Exploded out(*r);
  // One gradient hatch, the five sand bands of this rectangle and one outline copy.
  ASSERT_EQ(out.items.size(), 7u);
  for (std::size_t i = 0; i < out.items.size(); ++i) {
    EXPECT_NE(out.items[i]->layerName(), L"绿地") << i;
    // Item 0 is the gradient, which keeps its own colours and does not take colour 3.
    if (i > 0) { EXPECT_EQ(out.items[i]->colorIndex(), 3) << i; }
  }
  EXPECT_NE(out.items[0]->colorIndex(), 3);
}

TEST_F(GreenRegion, UnknownPatternDrawsNoBand) {
  auto r = sandOnly();
  // Gradient and outline are off, so an empty result means that the unknown name stopped the bands
  // and nothing stood in for them. A null name must end the same way.
  r->setPatnm(L"NO-SUCH-PATTERN");
  Exploded named(*r);
  EXPECT_TRUE(named.items.empty());
  r->setPatnm(nullptr);
  Exploded unnamed(*r);
  EXPECT_TRUE(unnamed.items.empty());
}

}  // namespace
