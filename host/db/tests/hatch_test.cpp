// AcDbHatch: loops, patterns, evaluation with islands, gradients, drawing, transforms, filing.
#include "host/db/hatch.h"

#include <cmath>
#include <cwchar>
#include <gtest/gtest.h>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "host/db/filer/bufferfiler.h"
#include "host/db/filer/dxffiler.h"
#include "host/db/hatch_patterns.h"
#include "host/ge/circarc2d.h"
#include "host/ge/line2d.h"
#include "host/gi/capture.h"

namespace {

AcGePoint2dArray points(std::initializer_list<AcGePoint2d> list) {
  AcGePoint2dArray a;
  for (const AcGePoint2d& p : list) a.append(p);
  return a;
}

AcGeDoubleArray doubles(std::initializer_list<double> list) {
  AcGeDoubleArray a;
  for (double d : list) a.append(d);
  return a;
}

// A 10 x 10 parcel at survey coordinates with a 2 x 2 island, and the pattern file of the tree.
class ParcelHatch : public ::testing::Test {
 protected:
  void SetUp() override {
    // The locator is set through a free function and not on the hatch, so TearDown has to clear it
    // or it would outlast the fixture.
    acdbSetHatchPatternFileLocator(
        [] { return std::string(PXA_SOURCE_DIR "/dist/support/acad.pat"); });
    // The outer loop repeats its first vertex, as callers often do.
    ASSERT_EQ(hatch.appendLoop(
                  AcDbHatch::kExternal,
                  points({{x0, y0}, {x0 + 10, y0}, {x0 + 10, y0 + 10}, {x0, y0 + 10}, {x0, y0}}),
                  doubles({0, 0, 0, 0, 0})),
              Acad::eOk);
    // This loop neither repeats its first vertex nor gives bulges, so the fixture covers both ways
    // of passing a straight-sided loop.
    ASSERT_EQ(hatch.appendLoop(
                  AcDbHatch::kDefault,
                  points({{x0 + 4, y0 + 4}, {x0 + 6, y0 + 4}, {x0 + 6, y0 + 6}, {x0 + 4, y0 + 6}}),
                  AcGeDoubleArray()),
              Acad::eOk);
  }
  void TearDown() override { acdbSetHatchPatternFileLocator(nullptr); }

  bool inIsland(const AcGePoint2d& p) const {
    // The island is shrunk by 1e-9 on each side, so a segment running along its edge does not
    // count as inside.
    return p.x > x0 + 4 + 1e-9 && p.x < x0 + 6 - 1e-9 && p.y > y0 + 4 + 1e-9 && p.y < y0 + 6 - 1e-9;
  }

  static constexpr double x0 = 500000, y0 = 3400000;
  // Solid filled until a pattern is set, which the lookup and shell tests rely on. It belongs to
  // no database.
  AcDbHatch hatch;
};

TEST_F(ParcelHatch, NetDrawsSegmentsInsideTheParcelAndOutsideTheIsland) {
  // The lower case name finds the same pattern as L"NET": the lookup ignores case.
  ASSERT_EQ(hatch.setPattern(AcDbHatch::kPreDefined, L"net"), Acad::eOk);
  hatch.setPatternScale(8);  // lines 1 apart
  ASSERT_EQ(hatch.evaluateHatch(), Acad::eOk);
  ASSERT_GT(hatch.numHatchLines(), 0);
  double length = 0;
  for (int i = 0; i < hatch.numHatchLines(); ++i) {
    AcGePoint2d a, b;
    hatch.getHatchLineDataAt(i, a, b);
    // Segments are cut where they meet a loop, so the middle of each one is enough to tell which
    // side of the boundaries it lies on.
    const AcGePoint2d mid = a + (b - a) / 2;
    EXPECT_TRUE(mid.x >= x0 - 1e-9 && mid.x <= x0 + 10 + 1e-9 && mid.y >= y0 - 1e-9 &&
                mid.y <= y0 + 10 + 1e-9);
    EXPECT_FALSE(inIsland(mid));
    length += a.distanceTo(b);
  }
  // Nine inner lines each way (the edges themselves may or may not be hit), less the island's
  // share.
  EXPECT_NEAR(length, 2 * (9 * 10 - 2), 2 * 10 + 1e-6);
  double area = 0;
  ASSERT_EQ(hatch.getArea(area), Acad::eOk);
  // The area comes from the loops, 100 - 4, and does not depend on the pattern's lines.
  EXPECT_NEAR(area, 96, 1e-9);

  AcGiDisplayList list;
  AcGiCapture capture(list);
  capture.draw(&hatch);
  EXPECT_EQ(static_cast<int>(list.primitives.size()), hatch.numHatchLines());
}

TEST_F(ParcelHatch, ATooDensePatternAnswers420AndDrawsNothing) {
  ASSERT_EQ(hatch.setPattern(AcDbHatch::kPreDefined, L"NET"), Acad::eOk);
  // NET's lines are 0.125 apart at scale 1, so here they are 0.0000125 apart, which would take
  // 800000 lines each way across the parcel.
  hatch.setPatternScale(1e-4);
  EXPECT_EQ(hatch.evaluateHatch(), Acad::eHatchTooDense);
  EXPECT_EQ(static_cast<int>(Acad::eHatchTooDense), 420);
  // Refusal leaves no partial set of lines behind, and drawing must cope with the empty result.
  EXPECT_EQ(hatch.numHatchLines(), 0);
  AcGiDisplayList list;
  AcGiCapture capture(list);
  capture.draw(&hatch);
  EXPECT_TRUE(list.primitives.empty());
}

TEST_F(ParcelHatch, PatternsAreLookedUpByNameAndScaledInTheirDefinitions) {
  // A name that is not found must leave the hatch as it was, so the caller can go on with the
  // earlier pattern.
  EXPECT_EQ(hatch.setPattern(AcDbHatch::kPreDefined, L"NO-SUCH"), Acad::eInvalidInput);
  EXPECT_TRUE(hatch.isSolidFill());  // unchanged
  ASSERT_EQ(hatch.setPattern(AcDbHatch::kPreDefined, L"NET"), Acad::eOk);
  EXPECT_FALSE(hatch.isSolidFill());
  hatch.setPatternScale(2);
  hatch.setPatternAngle(M_PI / 6);
  ASSERT_EQ(hatch.numPatternDefinitions(), 2);
  double angle, bx, by, ox, oy;
  AcGeDoubleArray dashes;
  ASSERT_EQ(hatch.getPatternDefinitionAt(1, angle, bx, by, ox, oy, dashes), Acad::eOk);
  // The definition comes back with the hatch's angle already added: 90 + 30 = 120 degrees.
  EXPECT_NEAR(angle, M_PI / 2 + M_PI / 6, 1e-12);
  // The offset is scaled too, 0.125 * 2 = 0.25. It is measured across the line, so turning the
  // pattern does not change it.
  EXPECT_NEAR(oy, 0.25, 1e-12);
  EXPECT_EQ(hatch.getPatternDefinitionAt(2, angle, bx, by, ox, oy, dashes), Acad::eInvalidIndex);
  // A user-defined pattern takes its spacing, not the scale, and doubles across.
  ASSERT_EQ(hatch.setPattern(AcDbHatch::kUserDefined, L"_USER"), Acad::eOk);
  // The scale is still 2 from above; a spacing that took it in would come out as 1 and not 0.5.
  hatch.setPatternSpace(0.5);
  hatch.setPatternDouble(true);
  ASSERT_EQ(hatch.numPatternDefinitions(), 2);
  hatch.getPatternDefinitionAt(0, angle, bx, by, ox, oy, dashes);
  // The length of the offset is the spacing, however it is split between its two parts.
  EXPECT_NEAR(std::hypot(ox, oy), 0.5, 1e-12);
}

TEST_F(ParcelHatch, TheStyleDecidesWhichLoopsFill) {
  // An island within the island.
  hatch.appendLoop(
      AcDbHatch::kDefault,
      points(
          {{x0 + 4.5, y0 + 4.5}, {x0 + 5.5, y0 + 4.5}, {x0 + 5.5, y0 + 5.5}, {x0 + 4.5, y0 + 5.5}}),
      AcGeDoubleArray());
  struct Case {
    AcDbHatch::HatchStyle style;
    double area;
    size_t faces, holes;
  };
  // The loops are nested squares of area 100, 4 and 1. kNormal alternates, giving a ring of 96
  // plus the inner 1, so two faces and one hole. kOuter stops after the ring, and kIgnore fills
  // the outer loop as if the others were absent.
  for (const Case& c : {Case{AcDbHatch::kNormal, 100 - 4 + 1, 2, 1},
                        Case{AcDbHatch::kOuter, 96, 1, 1}, Case{AcDbHatch::kIgnore, 100, 1, 0}}) {
    // A new style shows in the area and the faces without evaluateHatch, which matters for the
    // pattern's lines.
    hatch.setHatchStyle(c.style);
    double area = 0;
    hatch.getArea(area);
    EXPECT_NEAR(area, c.area, 1e-9) << c.style;
    size_t holes = 0;
    const auto faces = hatch.filledFaces();
    for (const RegionFace& f : faces) holes += f.holes.size();
    EXPECT_EQ(faces.size(), c.faces) << c.style;
    EXPECT_EQ(holes, c.holes) << c.style;
  }
}

TEST_F(ParcelHatch, SolidAndGradientFillsDrawFilledShells) {
  AcGiDisplayList solid;
  {
    AcGiCapture capture(solid);
    capture.draw(&hatch);
  }
  ASSERT_EQ(solid.primitives.size(), 1u);
  const auto* shell = acgiShapeIf<AcGiShellPrimitive>(solid.primitives[0].shape);
  ASSERT_NE(shell, nullptr);
  EXPECT_EQ(solid.primitives[0].traits->fillType, kAcGiFillAlways);
  // Each run is a vertex count followed by that many indices, and a negative count marks a hole in
  // the face before it. The parcel was given with five points but has four here: the repeated one
  // is dropped.
  EXPECT_EQ(shell->faceList, (std::vector<std::int32_t>{4, 0, 1, 2, 3, -4, 4, 5, 6, 7}));

  ASSERT_EQ(hatch.setGradient(AcDbHatch::kPreDefinedGradient, L"CYLINDER"), Acad::eOk);
  // The refused name must not disturb the one set before, which is checked below through
  // gradientName.
  EXPECT_EQ(hatch.setGradient(AcDbHatch::kPreDefinedGradient, L"RAINBOW"), Acad::eInvalidInput);
  const AcCmColor colors[2] = {AcCmEntityColor(255, 0, 0), AcCmEntityColor(0, 0, 255)};
  const float values[2] = {0, 1};
  ASSERT_EQ(hatch.setGradientColors(2, colors, values), Acad::eOk);
  // Setting a name and colours is not enough; the hatch draws as a gradient once its object type
  // says so.
  ASSERT_EQ(hatch.setHatchObjectType(AcDbHatch::kGradientObject), Acad::eOk);
  EXPECT_EQ(std::wstring(hatch.gradientName()), L"CYLINDER");
  AcGiDisplayList gradient;
  {
    AcGiCapture capture(gradient);
    capture.draw(&hatch);
  }
  // Red falls from 255 to 0 between the two colours. The set is sorted, so its ends are the
  // extremes drawn, and its size shows that there are steps in between.
  std::set<std::uint32_t> reds;
  for (const AcGiPrimitive& p : gradient.primitives) {
    ASSERT_TRUE(acgiHolds<AcGiShellPrimitive>(p.shape));
    reds.insert(p.traits->color.red());
  }
  EXPECT_GT(reds.size(), 10u);
  EXPECT_GT(*reds.rbegin(), 240u);
  EXPECT_LT(*reds.begin(), 15u);
}

// A gradient's bands cover the fill exactly, whichever holes reach into each band: the area
// drawn is the hatch's, holes left out, on a slant.
TEST(HatchGradient, BandsCoverTheFaceAndLeaveEveryHoleOut) {
  AcDbHatch hatch;
  hatch.setPattern(AcDbHatch::kPreDefined, L"SOLID");
  // Makes a counterclockwise rectangle with its first vertex repeated and the same bulge at each
  // vertex. A positive bulge then bows the sides outward.
  auto loop = [](double x, double y, double w, double h, double bulge) {
    AcGePoint2dArray points;
    AcGeDoubleArray bulges;
    for (const AcGePoint2d& p :
         {AcGePoint2d(x, y), AcGePoint2d(x + w, y), AcGePoint2d(x + w, y + h),
          AcGePoint2d(x, y + h), AcGePoint2d(x, y)})
      points.append(p), bulges.append(bulge);
    return std::pair{points, bulges};
  };
  auto [outer, outerBulges] = loop(0, 0, 100, 60, 0);
  ASSERT_EQ(hatch.appendLoop(AcDbHatch::kExternal, outer, outerBulges), Acad::eOk);
  for (int i = 0; i < 12; ++i) {
    // Two rows of six holes, each 8 wide and 15 apart. A bulge of 0.4 pushes a side out by 0.4 * 8
    // / 2 = 1.6, so the last hole in a row reaches x = 80 + 8 + 1.6 = 89.6 and the holes touch
    // neither each other nor the outer loop.
    auto [hole, holeBulges] = loop(5 + (i % 6) * 15, 10 + (i / 6) * 25, 8, 8, i % 2 ? 0.4 : 0);
    ASSERT_EQ(hatch.appendLoop(AcDbHatch::kDefault, hole, holeBulges), Acad::eOk);
  }
  ASSERT_EQ(hatch.setGradient(AcDbHatch::kPreDefinedGradient, L"LINEAR"), Acad::eOk);
  // On a slant the bands meet the sides and holes obliquely, so one band can cut a hole in part
  // while it holds another whole.
  hatch.setGradientAngle(0.3);
  ASSERT_EQ(hatch.setHatchObjectType(AcDbHatch::kGradientObject), Acad::eOk);
  double area = 0;
  ASSERT_EQ(hatch.getArea(area), Acad::eOk);
  AcGiDisplayList list;
  {
    AcGiCapture capture(list);
    capture.draw(&hatch);
  }
  double drawn = 0;
  for (const AcGiPrimitive& p : list.primitives) {
    const auto& shell = acgiShapeAs<AcGiShellPrimitive>(p.shape);
    // A count is followed by its indices, so the next run starts the count's absolute value plus
    // one further on.
    for (std::size_t i = 0; i < shell.faceList.size(); i += std::abs(shell.faceList[i]) + 1) {
      const int n = std::abs(shell.faceList[i]);
      double twice = 0;
      for (int k = 0; k < n; ++k) {
        const AcGePoint3d& a = shell.vertices[shell.faceList[i + 1 + k]];
        const AcGePoint3d& b = shell.vertices[shell.faceList[i + 1 + (k + 1) % n]];
        // Shoelace sum, twice the signed area of the polygon; the modulo above joins the last
        // vertex to the first.
        twice += a.x * b.y - b.x * a.y;
      }
      // The sign comes from the count, positive for a face and negative for a hole. The absolute
      // value makes the vertices' winding irrelevant.
      drawn += (shell.faceList[i] > 0 ? 1 : -1) * std::fabs(twice) / 2;
    }
  }
  EXPECT_GT(list.primitives.size(), 20u);
  // The tolerance is relative because the shells have straight edges, which can only approximate
  // the bowed holes.
  EXPECT_NEAR(drawn, area, area * 1e-3);
}

TEST(HatchLoops, EdgeLoopsAndThePolylineFormAreKeptApart) {
  AcDbHatch hatch;
  // A D shape: a line up the y axis and a half circle back, given tail first.
  AcGeLineSeg2d line({0, -5}, {0, 5});
  // Runs counterclockwise from (0, -5) to (0, 5). The line starts at (0, -5) as well, so the loop
  // closes only when one of the two edges is walked backwards.
  AcGeCircArc2d arc({0, 0}, 5, -M_PI / 2, M_PI / 2);
  AcGeVoidPointerArray edges;
  edges.append(&line);
  edges.append(&arc);
  // The edges are passed as void pointers, so this parallel array tells what each one is. It must
  // match them in order.
  AcGeIntArray types;
  types.append(AcDbHatch::kLine);
  types.append(AcDbHatch::kCirArc);
  ASSERT_EQ(hatch.appendLoop(AcDbHatch::kExternal, edges, types), Acad::eOk);
  AcGeIntArray wrong;
  wrong.append(AcDbHatch::kCirArc);
  wrong.append(AcDbHatch::kLine);
  // Swapped types are refused and nothing is appended: index 1 is still out of range further down.
  EXPECT_EQ(hatch.appendLoop(AcDbHatch::kExternal, edges, wrong), Acad::eInvalidInput);
  double area = 0;
  hatch.getArea(area);
  EXPECT_NEAR(area, M_PI * 25 / 2, 1e-9);

  Adesk::Int32 type = 0;
  AcGePoint2dArray vertices;
  AcGeDoubleArray bulges;
  // The loop was given as edges, so the overload for vertices and bulges refuses it instead of
  // converting.
  EXPECT_EQ(hatch.getLoopAt(0, type, vertices, bulges), Acad::eInvalidInput);
  AcGeVoidPointerArray got;
  AcGeIntArray gotTypes;
  ASSERT_EQ(hatch.getLoopAt(0, type, got, gotTypes), Acad::eOk);
  EXPECT_EQ(type, AcDbHatch::kExternal);
  ASSERT_EQ(gotTypes.length(), 2);
  EXPECT_NEAR(static_cast<AcGeCircArc2d*>(got[1])->radius(), 5, 1e-12);
  EXPECT_EQ(hatch.getLoopAt(1, type, got, gotTypes), Acad::eInvalidIndex);
  EXPECT_EQ(hatch.removeLoopAt(0), Acad::eOk);
  EXPECT_EQ(hatch.numLoops(), 0);
}

TEST_F(ParcelHatch, TransformMovesLoopsAndTurnsAndScalesThePattern) {
  hatch.setPattern(AcDbHatch::kPreDefined, L"NET");
  hatch.setPatternScale(8);
  // The right factor applies first: scaling by 2, then a quarter turn, both about the parcel's
  // corner. The far corner (10, 10) goes to (20, 20) and then to (-20, 20), which gives the
  // extents checked below.
  AcGeMatrix3d m = AcGeMatrix3d::rotation(M_PI / 2, {0, 0, 1}, {x0, y0, 0}) *
                   AcGeMatrix3d::scaling(2, {x0, y0, 0});
  ASSERT_EQ(hatch.transformBy(m), Acad::eOk);
  double area = 0;
  hatch.getArea(area);
  // Lengths double, so areas grow by 2 * 2: 4 * 96 = 384.
  EXPECT_NEAR(area, 4 * 96, 1e-6);
  EXPECT_NEAR(hatch.patternAngle(), M_PI / 2, 1e-12);
  EXPECT_NEAR(hatch.patternScale(), 16, 1e-12);
  AcDbExtents ext;
  ASSERT_EQ(hatch.getGeomExtents(ext), Acad::eOk);
  EXPECT_NEAR(ext.minPoint().x, x0 - 20, 1e-6);
  EXPECT_NEAR(ext.maxPoint().y, y0 + 20, 1e-6);
}

TEST_F(ParcelHatch, FilesLoopsPatternAndGradient) {
  hatch.setPattern(AcDbHatch::kPreDefined, L"NET");
  hatch.setPatternScale(8);
  hatch.setAssociative(true);
  hatch.appendSeedPoint({x0 + 1, y0 + 1});
  // The half disc at the origin adds an edge loop to the two vertex loops, so both forms go
  // through the filer.
  AcGeLineSeg2d line({0, -5}, {0, 5});
  AcGeCircArc2d arc({0, 0}, 5, -M_PI / 2, M_PI / 2);
  AcGeVoidPointerArray edges;
  edges.append(&line);
  edges.append(&arc);
  AcGeIntArray types;
  types.append(AcDbHatch::kLine);
  types.append(AcDbHatch::kCirArc);
  hatch.appendLoop(AcDbHatch::kExternal, edges, types);
  hatch.evaluateHatch();

  RecordingDwgFiler out;
  ASSERT_EQ(hatch.dwgOutFields(&out), Acad::eOk);
  AcDbBufferFiler in = out.reader();
  AcDbHatch back;
  ASSERT_EQ(back.dwgInFields(&in), Acad::eOk);
  // Reading must use up exactly what was written. A field too many or too few on either side would
  // otherwise shift whatever follows the hatch in a drawing.
  EXPECT_TRUE(in.atEnd());
  EXPECT_EQ(back.numLoops(), 3);
  EXPECT_EQ(back.numHatchLines(), hatch.numHatchLines());
  EXPECT_EQ(std::wstring(back.patternName()), L"NET");
  // Through these fields the flag survives by itself, although the loops were given as points and
  // name no boundary objects.
  EXPECT_TRUE(back.associative());
  EXPECT_EQ(back.numSeedPoints(), 1);
  double a = 0, b = 0;
  hatch.getArea(a);
  back.getArea(b);
  // Doubles are filed in binary here, so the areas agree to the last few bits; the DXF test below
  // has to allow more.
  EXPECT_DOUBLE_EQ(a, b);
}

// Keeps the groups written and reads them back in order.
class RecordingDxf : public AcDbDxfFiler {
 public:
  // DXF filers carry handles (330, 5 ...) as text too.
  static bool isText(int code) {
    ResbufValueKind kind = acutResbufValueKind(code);
    return kind == ResbufValueKind::String || kind == ResbufValueKind::Name;
  }
  // Writing appends and leaves the read position alone, so one object can take a hatch's groups
  // and then hand them back from the start.
  Acad::ErrorStatus writeResBuf(const resbuf& item) override {
    groups_.push_back(item);
    // The copied resbuf holds just the caller's pointer, so the characters are kept separately for
    // reading back. A group without text gets an empty entry, which keeps both vectors on the same
    // index.
    texts_.push_back(isText(item.restype) && item.resval.rstring ? item.resval.rstring : L"");
    return Acad::eOk;
  }
  Acad::ErrorStatus readResBuf(resbuf* item) override {
    if (at_ >= groups_.size()) return Acad::eEndOfObject;
    *item = groups_[at_];
    if (isText(item->restype)) {
      // Each read hands out a fresh array with room for the terminator, separate from the
      // recorder's own text.
      item->resval.rstring = new wchar_t[texts_[at_].size() + 1];
      std::wcscpy(item->resval.rstring, texts_[at_].c_str());
    }
    ++at_;
    return Acad::eOk;
  }
  Acad::ErrorStatus pushBackItem() override {
    // Steps back so the same group is read again. It needs a successful read before it, since the
    // position is unsigned and would wrap at 0.
    --at_;
    return Acad::eOk;
  }
  bool atEOF() const override { return at_ >= groups_.size(); }
  // The recorder holds a single object, so the end of the object and the end of the groups
  // coincide.
  bool atEndOfObject() const override { return atEOF(); }
  // The value of the first group of a code written after the subclass marker "AcDbHatch".
  const resbuf* first(int code) const {
    bool own = false;
    for (size_t i = 0; i < groups_.size(); ++i) {
      if (groups_[i].restype == 100)
        own = texts_[i] == L"AcDbHatch";
      else if (own && groups_[i].restype == code)
        return &groups_[i];
    }
    return nullptr;
  }

 private:
  std::vector<resbuf> groups_;
  std::vector<std::wstring> texts_;
  size_t at_ = 0;
};

// Hatches hold equal pattern lines once: lines equal to the bit share, any other difference
// (a dash, the sign of a zero, one family more) does not.
TEST(HatchPatternLines, OnlyLinesEqualToTheBitShareOneCopy) {
  const std::vector<HatchPatternLine> net = acdbHatchPattern(L"NET")->lines;
  ASSERT_FALSE(net.empty());
  const auto first = acdbSharedPatternLines(net);
  // This compares the pointers, not the lines: the second call must hand back the very same copy.
  EXPECT_EQ(acdbSharedPatternLines(net), first);
  ASSERT_EQ(first->size(), net.size());
  for (std::size_t i = 0; i < net.size(); ++i) {
    EXPECT_EQ((*first)[i].angle, net[i].angle);
    EXPECT_EQ((*first)[i].offset.y, net[i].offset.y);
    EXPECT_EQ((*first)[i].dashes, net[i].dashes);
  }
  auto dashed = net;
  dashed[0].dashes = {0.5, -0.25};
  auto negativeZero = net;
  // In C++ -0.0 == 0.0 holds, so comparing by value would merge these two; their bits differ.
  negativeZero[0].origin.x = -0.0;
  auto more = net;
  // All the original lines still match here, so the number of lines has to count as well.
  more.push_back(net[0]);
  for (const auto& other : {dashed, negativeZero, more})
    EXPECT_NE(acdbSharedPatternLines(other), first);
  EXPECT_EQ(acdbSharedPatternLines({}), nullptr);
}

TEST_F(ParcelHatch, DxfGroupsCarryLoopsEdgesPatternAndGradient) {
  hatch.setPattern(AcDbHatch::kPreDefined, L"NET");
  hatch.setPatternScale(8);
  hatch.setPatternAngle(M_PI / 6);
  // The half disc spans x0 + 20 to x0 + 25, clear of the parcel that ends at x0 + 10, so its area
  // adds to the parcel's.
  AcGeLineSeg2d line({x0 + 20, y0 - 5}, {x0 + 20, y0 + 5});
  AcGeCircArc2d arc({x0 + 20, y0}, 5, -M_PI / 2, M_PI / 2);
  AcGeVoidPointerArray edges;
  edges.append(&line);
  edges.append(&arc);
  AcGeIntArray types;
  types.append(AcDbHatch::kLine);
  types.append(AcDbHatch::kCirArc);
  hatch.appendLoop(AcDbHatch::kExternal, edges, types);
  hatch.evaluateHatch();
  hatch.setAssociative(true);

  RecordingDxf dxf;
  ASSERT_EQ(hatch.dxfOutFields(&dxf), Acad::eOk);
  ASSERT_NE(dxf.first(2), nullptr);
  EXPECT_EQ(std::wstring(dxf.first(2)->resval.rstring), L"NET");
  // Two loops from the fixture and the one made of edges.
  EXPECT_EQ(dxf.first(91)->resval.rlong, 3);
  EXPECT_NEAR(dxf.first(52)->resval.rreal, 30, 1e-9);  // degrees in the file
  AcDbHatch back;
  ASSERT_EQ(back.dxfInFields(&dxf), Acad::eOk);
  EXPECT_EQ(back.numLoops(), 3);
  EXPECT_EQ(std::wstring(back.patternName()), L"NET");
  EXPECT_NEAR(back.patternAngle(), M_PI / 6, 1e-12);
  EXPECT_NEAR(back.patternScale(), 8, 1e-12);
  EXPECT_FALSE(back.associative());  // its boundary objects are not read back
  EXPECT_EQ(back.numHatchLines(), hatch.numHatchLines());
  double a = 0, b = 0;
  hatch.getArea(a);
  back.getArea(b);
  EXPECT_NEAR(a, b, 1e-6);
  for (int i = 0; i < hatch.numPatternDefinitions(); ++i) {
    // In the order of the getter's arguments: angle, base point x and y, offset x and y.
    double v1[5], v2[5];
    AcGeDoubleArray d1, d2;
    hatch.getPatternDefinitionAt(i, v1[0], v1[1], v1[2], v1[3], v1[4], d1);
    back.getPatternDefinitionAt(i, v2[0], v2[1], v2[2], v2[3], v2[4], d2);
    for (int k = 0; k < 5; ++k) EXPECT_NEAR(v1[k], v2[k], 1e-9) << i << " " << k;
  }

  // A gradient keeps its name, angle and colours.
  AcDbHatch gradient;
  gradient.appendLoop(AcDbHatch::kExternal, points({{0, 0}, {1, 0}, {1, 1}}), AcGeDoubleArray());
  gradient.setGradient(AcDbHatch::kPreDefinedGradient, L"SPHERICAL");
  gradient.setGradientAngle(0.5);
  const AcCmColor colors[2] = {AcCmEntityColor(10, 20, 30), AcCmEntityColor(200, 100, 50)};
  const float values[2] = {0, 1};
  gradient.setGradientColors(2, colors, values);
  gradient.setHatchObjectType(AcDbHatch::kGradientObject);
  RecordingDxf g;
  ASSERT_EQ(gradient.dxfOutFields(&g), Acad::eOk);
  AcDbHatch gradientBack;
  ASSERT_EQ(gradientBack.dxfInFields(&g), Acad::eOk);
  EXPECT_TRUE(gradientBack.isGradient());
  EXPECT_EQ(std::wstring(gradientBack.gradientName()), L"SPHERICAL");
  EXPECT_NEAR(gradientBack.gradientAngle(), 0.5, 1e-12);
  unsigned count = 0;
  AcCmColor* got = nullptr;
  float* at = nullptr;
  // The getter allocates both arrays, and the caller has to free them with delete[].
  ASSERT_EQ(gradientBack.getGradientColors(count, got, at), Acad::eOk);
  EXPECT_EQ(got[0].green(), 20);
  EXPECT_EQ(got[1].red(), 200);
  delete[] got;
  delete[] at;
}

}  // namespace

namespace {

// A hatch's evaluated lines, point for point.
std::vector<double> linesOf(const AcDbHatch& hatch) {
  AcGePoint2dArray starts, ends;
  // EXPECT and not ASSERT: a fatal check returns without a value, which this function cannot do.
  EXPECT_EQ(hatch.getHatchLinesData(starts, ends), Acad::eOk);
  std::vector<double> out;
  // Four numbers a line, so the size of the result divided by 4 is the number of lines.
  for (int i = 0; i < starts.length(); ++i)
    out.insert(out.end(), {starts[i].x, starts[i].y, ends[i].x, ends[i].y});
  return out;
}

// The hatch read back through a drawing file's fields or through DXF groups.
void readBack(const AcDbHatch& from, bool dxf, AcDbHatch& back) {
  if (dxf) {
    RecordingDxf groups;
    ASSERT_EQ(from.dxfOutFields(&groups), Acad::eOk);
    ASSERT_EQ(back.dxfInFields(&groups), Acad::eOk);
    return;
  }
  RecordingDwgFiler out;
  ASSERT_EQ(from.dwgOutFields(&out), Acad::eOk);
  AcDbBufferFiler in = out.reader();
  ASSERT_EQ(back.dwgInFields(&in), Acad::eOk);
}

}  // namespace

// A hatch read back has the lines its state gives, worked out when first asked for; a change made
// without evaluating again leaves them as they were read, and a move works them out anew.
TEST_F(ParcelHatch, ReadLinesAreTheReadStatesUntilEvaluatedAgain) {
  hatch.setPattern(AcDbHatch::kPreDefined, L"NET");
  hatch.setPatternScale(8);
  hatch.setPatternAngle(0.3);
  // The lines have to be current before filing, because what is read back is compared with them.
  ASSERT_EQ(hatch.evaluateHatch(), Acad::eOk);
  const std::vector<double> read = linesOf(hatch);
  ASSERT_GT(read.size(), 40u);
  const AcGeMatrix3d move = AcGeMatrix3d::translation(AcGeVector3d(3.5, -1.25, 0));
  // Apart from "none", each change must be one that alters the lines once evaluated, or the last
  // check in the loop fails.
  const struct {
    const char* change;
    std::function<void(AcDbHatch&)> apply;
  } changes[] = {
      {"none", [](AcDbHatch&) {}},
      {"scale", [](AcDbHatch& h) { h.setPatternScale(4); }},
      {"angle", [](AcDbHatch& h) { h.setPatternAngle(1); }},
      {"origin", [](AcDbHatch& h) { h.setOriginPoint({0.5, 0.5}); }},
      {"style", [](AcDbHatch& h) { h.setHatchStyle(AcDbHatch::kIgnore); }},
      {"pattern", [](AcDbHatch& h) { h.setPattern(AcDbHatch::kPreDefined, L"LINE"); }},
      {"loop", [](AcDbHatch& h) { h.removeLoopAt(1); }},
  };
  for (bool dxf : {false, true}) {
    // DXF carries the pattern's lines as drawn, which read back may differ in their last digits.
    AcDbHatch first;
    readBack(hatch, dxf, first);
    const std::vector<double> asRead = linesOf(first);
    // The filer for drawing files must give back the same doubles; for DXF the number of lines is
    // compared instead.
    if (!dxf) EXPECT_EQ(asRead, read);
    ASSERT_EQ(asRead.size(), read.size()) << dxf;
    for (const auto& c : changes) {
      AcDbHatch back;
      // A new hatch for each change, whose lines have not been asked for yet when the change is
      // applied.
      readBack(hatch, dxf, back);
      c.apply(back);
      // The lines are first asked for after the change, yet must be those of the state that was
      // read. Working them out from the current state at this point would give the changed ones.
      EXPECT_EQ(linesOf(back), asRead) << c.change << dxf;
      ASSERT_EQ(back.evaluateHatch(), Acad::eOk);
      EXPECT_EQ(linesOf(back) == asRead, std::string(c.change) == "none") << c.change << dxf;
    }
    AcDbHatch moved, back;
    readBack(hatch, dxf, moved);
    // This hatch moves before its lines were asked for, while the other is made to work them out
    // first by numHatchLines. Both must end with the same lines.
    ASSERT_EQ(moved.transformBy(move), Acad::eOk);
    readBack(hatch, dxf, back);
    ASSERT_EQ(back.numHatchLines(), static_cast<int>(read.size() / 4));
    ASSERT_EQ(back.transformBy(move), Acad::eOk);
    EXPECT_EQ(linesOf(moved), linesOf(back)) << dxf;
    EXPECT_NE(linesOf(moved), asRead) << dxf;
  }
  // Too dense when written: none read, none after a change that would give some, until evaluated.
  hatch.setPatternScale(1e-4);
  EXPECT_EQ(hatch.evaluateHatch(), Acad::eHatchTooDense);
  AcDbHatch back;
  readBack(hatch, true, back);
  back.setPatternScale(8);
  // The new scale alone would give lines, but the hatch was read as having none and stays so until
  // evaluateHatch.
  EXPECT_EQ(back.numHatchLines(), 0);
  ASSERT_EQ(back.evaluateHatch(), Acad::eOk);
  EXPECT_GT(back.numHatchLines(), 0);
}
