// The ground paving: its values, outlines with holes, record, listing, plan, explode, 3D face
// and transformation.
#include "plandb/entities/landscape/ground.h"

#include <algorithm>

#include "host/db/filer/bufferfiler.h"
#include "host/db/hatch.h"
#include "host/rx/print.h"
#include "plandb/entities/landscape/tests/areas/areas_fixture.h"

namespace {

using namespace areas_test;
using Ground = AreasTest;

// A 10 x 10 paving with a 2 x 2 hole.
std::unique_ptr<AcdbPxaxgGround> pavingWithHole() {
  auto ground = std::make_unique<AcdbPxaxgGround>();
  // The first outline added becomes the outer one, and those after it are holes.
  ground->addPline(square(0, 0, 10), zeros(4));
  ground->addPline(square(4, 4, 2), zeros(4));
  ground->setPatnm(L"NET");
  ground->setViewimageflg(0);
  return ground;
}

// Reads back the single string stored under an application name. The two failure texts stay
// distinct: (none) when the entity has no data for that name, (bad) when the data is not a string
// of group 1000.
CString xdataOf(const AcDbEntity& entity, const wchar_t* application) {
  resbuf* data = entity.xData(application);
  if (!data) return L"(none)";
  CString value =
      data->rbnext && data->rbnext->restype == 1000 ? data->rbnext->resval.rstring : L"(bad)";
  // The text has already been copied into the CString, so the chain can be released before
  // returning.
  acutRelRb(data);
  return value;
}

TEST_F(Ground, SettersFloorTheirValues) {
  AcdbPxaxgGround ground;
  struct Case {
    double set, stored;
  };
  // Zero and negative scales become 1, while a small positive one such as 0.5 is kept, so this is
  // a replacement for unusable values and not a minimum of 1.
  for (const Case& c : {Case{0, 1}, Case{-2, 1}, Case{0.5, 0.5}}) {
    ground.setPatscale(c.set);
    double value = 0;
    ground.patscale(value);
    EXPECT_EQ(value, c.stored) << c.set;
  }
  unsigned short gradient = 0;
  // A gradient number above the range is held at 8, unlike the green land's setter, which keeps
  // the low byte.
  ground.setGradientnm(9);
  ground.gradientnm(gradient);
  EXPECT_EQ(gradient, 8);
  // The outputs start with recognisable contents, so that a getter which reports success without
  // writing can be told from one that clears the text.
  CString text = L"kept";
  double value = 3;
  unsigned long code = 4;
  EXPECT_EQ(ground.setData(0, 1, 1, L"x"), Acad::eOk);
  EXPECT_EQ(ground.getData(0, value, code, text), Acad::eOk);
  EXPECT_EQ(text, CString(L"kept"));  // paving data is not indexed
}

TEST_F(Ground, OutlinesAreAddedClosedAndOnlyHolesReplaced) {
  AcdbPxaxgGround ground;
  // The fourth point repeats the first. It is taken as the closing point and not stored as a
  // vertex of its own, which would leave a segment of zero length.
  ASSERT_EQ(ground.addPline(points2d({{0, 0}, {10, 0}, {10, 10}, {0, 0}}), zeros(4)), 1);
  AcGePoint2dArray points;
  AcGeDoubleArray bulges;
  ASSERT_EQ(ground.getPline(0, points, bulges), 1);
  EXPECT_EQ(points.length(), 4);  // three vertices, the first again
  EXPECT_TRUE(points[3].isEqualTo(points[0]));
  // Two points with a single bulge do not match and are refused.
  EXPECT_EQ(ground.addPline(points2d({{1, 1}, {2, 2}}), zeros(1)), 0);

  struct Case {
    int index;
    int result;
  };
  ASSERT_EQ(ground.addPline(square(2, 2, 1), zeros(4)), 1);
  // After the second outline is added the valid indices are 0 and 1. Index 0 is the outer outline
  // and cannot be replaced, 2 and -1 are out of range, and only the hole at 1 is accepted.
  for (const Case& c : {Case{0, 0}, Case{2, 0}, Case{-1, 0}, Case{1, 1}})
    EXPECT_EQ(ground.setPline(c.index, square(3, 3, 1), zeros(4)), c.result) << c.index;
  ground.getPline(0, points, bulges);
  EXPECT_TRUE(points[1].isEqualTo({10, 0}));  // the outer outline as it was
  ground.getPline(1, points, bulges);
  EXPECT_TRUE(points[0].isEqualTo({3, 3}));
  EXPECT_EQ(ground.getPline(2, points, bulges), 0);
  ground.RemoveAllPlines();
  // Once the outlines are gone, the result tells the caller that there is no area to use.
  double area = 5;
  EXPECT_EQ(ground.getArea(area), 0);
}

TEST_F(Ground, RecordFilesItsOutlinesAndComesBack) {
  auto ground = pavingWithHole();
  ground->setHatchColor1(0x030201);
  ground->setName(L"广场");
  ground->setCost(50);
  // Version, number of outlines, then each outline with its own count. Points and bulges alternate
  // here, whereas the green land files them as two separate lists. The repeated closing point is
  // not filed, so a square takes four pairs.
  std::vector<T> items = {T::kUInt16, T::kUInt32, T::kUInt32};
  drafting_test::repeat(items, {T::kPoint2d, T::kDouble}, 4);
  items.push_back(T::kUInt32);
  drafting_test::repeat(items, {T::kPoint2d, T::kDouble}, 4);
  drafting_test::repeat(items, {T::kBoolean}, 4);
  drafting_test::repeat(items, {T::kDouble}, 4);
  drafting_test::repeat(items, {T::kUInt16, T::kUInt32, T::kUInt32, T::kDouble}, 1);
  drafting_test::repeat(items, {T::kHardPointerId, T::kString, T::kString, T::kString}, 1);
  EXPECT_EQ(imageRecordItems(*ground), items);

  RecordingDwgFiler written;
  ground->dwgOutFields(&written);
  AcdbPxaxgGround back;
  // The target already has an outline of its own, so reading must replace what is there; appending
  // would leave three outlines instead of two.
  back.addPline(square(50, 50, 1), zeros(4));
  AcDbBufferFiler reader = written.reader();
  ASSERT_EQ(back.dwgInFields(&reader), Acad::eOk);
  EXPECT_EQ(back.numPlines(), 2);
  EXPECT_EQ(imageRecordBytes(back), imageRecordBytes(*ground));
}

TEST_F(Ground, NewEntityListsItsTenRows) {
  // The defaults are visible here: a new paving has a pattern scale of 1, and its four display
  // flags are on.
  AcdbPxaxgGround ground;
  drafting_test::expectListingEndsWith(
      ground, row(L"铺地名称", L"\"\"", L"图案名称", L"\"\"") +
                  row(L"图案角度", L"0.0000°", L"图案比例", L"1.0000") +
                  row(L"标高", L"0.0000", L"面积", L"0.0000") +
                  row(L"起始颜色", L"R:0 G:0 B:0", L"终止颜色", L"R:0 G:0 B:0") +
                  row(L"色变角度", L"0.00°", L"渐变类型", L"0") +
                  row(L"显示图案", L"是", L"显示底色", L"是") +
                  row(L"显示边界线", L"是", L"显示光栅图像", L"是") +
                  row(L"贴图材质", L"\"\"", L"光栅图像", L"\"\"") +
                  row(L"每平米造价(元)", L"0.00", L"总造价(万元)", L"0.00") +
                  row(L"备注", L"\"\"") + L"\n");
}

TEST_F(Ground, CostIsInYuanAndListedInTenThousands) {
  AcdbPxaxgGround ground;
  // The area is 20 * 10 = 200, so at 50 yuan per square metre the total is 10000 yuan, which the
  // listing divides by 10000 and shows as 1.00.
  ground.addPline(points2d({{0, 0}, {20, 0}, {20, 10}, {0, 10}}), zeros(4));
  ground.setCost(50);
  // Red sits in the lowest byte of the colour: 0x0A0B0C is listed as red 12, green 11, blue 10.
  ground.setHatchColor2(0x0A0B0C);
  double total = 0;
  ground.totalCost(total);
  EXPECT_NEAR(total, 10000, 1e-9);
  CapturedOutput out;
  ground.list();
  EXPECT_NE(out.text().find(row(L"每平米造价(元)", L"50.00", L"总造价(万元)", L"1.00")),
            std::wstring::npos);
  EXPECT_NE(out.text().find(L"终止颜色:  R:12 G:11 B:10"), std::wstring::npos);
}

TEST_F(Ground, ExplodeGivesGradientPatternAndOutlinesWithTheirData) {
  auto ground = pavingWithHole();
  ground->setName(L"广场");
  ground->setElev(3);
  ground->setCost(100);
  ground->setRemark(L"石材");
  const auto pieces = exploded(*ground);
  // Gradient, pattern, outer outline and hole, in this order; the casts below rely on it.
  ASSERT_EQ(pieces.size(), 4u);
  auto* gradient = AcDbHatch::cast(pieces[0].get());
  ASSERT_TRUE(gradient);
  EXPECT_TRUE(gradient->isGradient());
  // The hole is a second loop of the same hatch, which keeps it free of fill.
  EXPECT_EQ(gradient->numLoops(), 2);
  auto* pattern = AcDbHatch::cast(pieces[1].get());
  ASSERT_TRUE(pattern);
  EXPECT_STREQ(pattern->patternName(), L"NET");
  auto* outer = AcDbPolyline::cast(pieces[2].get());
  auto* hole = AcDbPolyline::cast(pieces[3].get());
  ASSERT_TRUE(outer && hole);
  double area = 0;
  ground->getArea(area);
  CString areaText;
  areaText.Format(L"%.4f", area);
  CString costText;
  // The factor 0.0001 turns yuan into ten thousands, so the cost on the outline has the unit of
  // the listing's total.
  costText.Format(L"%.2f", 100 * area * 0.0001);
  const std::pair<const wchar_t*, CString> expected[] = {{L"name", L"广场"},   {L"elev", L"3.0000"},
                                                         {L"area", areaText},  {L"cost", costText},
                                                         {L"remark", L"石材"}, {L"inner", L"0"}};
  for (const auto& [application, value] : expected)
    EXPECT_EQ(xdataOf(*outer, application), value) << application;
  // The mark inner tells the outlines apart, 0 for the outer one and 1 for a hole. The paving's
  // name is attached to the outer outline and not repeated on the hole.
  EXPECT_EQ(xdataOf(*hole, L"inner"), CString(L"1"));
  EXPECT_EQ(xdataOf(*hole, L"name"), CString(L"(none)"));

  // With both fills and the outline flag off the outlines still show.
  ground->setViewsoildflg(0);
  ground->setViewhatchflg(0);
  ground->setViewlineflg(0);
  // What remains are the outer outline and the hole, so an exploded paving does not vanish from
  // the drawing.
  EXPECT_EQ(exploded(*ground).size(), 2u);
}

// A pattern the host does not know would fill solid over the gradient: no pattern hatch is made.
TEST_F(Ground, AnUnknownPatternMakesNoPatternHatch) {
  auto ground = pavingWithHole();
  ground->setPatnm(L"NO-SUCH-PATTERN");
  const auto pieces = exploded(*ground);
  // Gradient, outer outline and hole remain, so the outer outline moves up to index 1.
  ASSERT_EQ(pieces.size(), 3u);
  EXPECT_TRUE(AcDbHatch::cast(pieces[0].get())->isGradient());
  EXPECT_TRUE(AcDbPolyline::cast(pieces[1].get()));
}

TEST_F(Ground, ThreeDViewsDrawOneFaceWithItsHoleBelowTheElevation) {
  auto ground = pavingWithHole();
  ground->setElev(2);
  const AcGiDisplayList list = drawn(*ground, kAcGiHideOrShadeCommand);
  const auto shells = all<AcGiShellPrimitive>(list);
  ASSERT_EQ(shells.size(), 1u);
  const auto& shell = acgiShapeAs<AcGiShellPrimitive>(shells[0]->shape);
  // That is (1 + 5) + (1 + 5) = 12 entries, so the hole's count stands at index 6.
  ASSERT_EQ(shell.faceList.size(), 12u);  // 5 outer points, 5 hole points, each with its count
  EXPECT_EQ(shell.faceList[0], 5);
  // In a shell's face list a negative count marks the loop as a hole in the face before it.
  EXPECT_EQ(shell.faceList[6], -5);
  // The face lies 0.01 under the elevation: 2 - 0.01 = 1.99.
  for (const AcGePoint3d& p : shell.vertices) EXPECT_NEAR(p.z, 1.99, 1e-12);
  // Shoelace sum over one loop, where the argument is the index of the loop's count. Five points
  // give four edges, the closing one among them because the first point is repeated. A positive
  // result means counter-clockwise.
  auto signedArea = [&](std::size_t from) {
    double sum = 0;
    for (std::size_t i = from + 1; i < from + 5; ++i) {
      const AcGePoint3d &a = shell.vertices[shell.faceList[i]],
                        &b = shell.vertices[shell.faceList[i + 1]];
      sum += a.x * b.y - b.x * a.y;
    }
    return sum / 2;
  };
  EXPECT_NEAR(signedArea(0), 100, 1e-9);  // counter-clockwise
  EXPECT_NEAR(signedArea(6), -4, 1e-9);   // the hole clockwise
  EXPECT_EQ(shells[0]->traits->marker, 3);
}

TEST_F(Ground, ScalingDoublesThePatternScaleAndGripsRunAcrossOutlines) {
  auto ground = pavingWithHole();
  // Here the pattern grows with the paving, 1.5 * 2 = 3, while the green land keeps its pattern
  // scale under the same transformation.
  ground->setPatscale(1.5);
  ASSERT_EQ(ground->transformBy(AcGeMatrix3d::scaling(2)), Acad::eOk);
  double scale = 0;
  ground->patscale(scale);
  EXPECT_EQ(scale, 3);
  AcGePoint2dArray points;
  AcGeDoubleArray bulges;
  ground->getPline(1, points, bulges);
  // The hole is scaled together with the outer outline, so its corner goes from (4, 4) to (8, 8).
  EXPECT_TRUE(points[0].isEqualTo({8, 8}));

  AcGePoint3dArray grips;
  AcDbIntArray modes, ids;
  ground->getGripPoints(grips, modes, ids);
  AcGePoint3dArray outerGrips;
  {
    // The host's own polyline tells how many grips the outer outline has. It is built at the
    // scaled size, 20 x 20, and closed, since the closing segment can add grips of its own.
    AcDbPolyline outer;
    for (const AcGePoint2d& p : square(0, 0, 20)) outer.addVertexAt(outer.numVerts(), p);
    outer.setClosed(true);
    AcDbIntArray m, g;
    outer.getGripPoints(outerGrips, m, g);
  }
  AcDbIntArray first;
  // Grip indices run on from one outline to the next, so the number of outer grips is the index of
  // the first grip on the hole.
  first.append(outerGrips.length());  // the hole's first grip
  ground->moveGripPointsAt(first, AcGeVector3d(1, 0, 0));
  ground->getPline(1, points, bulges);
  // Only the hole's corner moves, from 8 to 9 in x; the outer corner, checked next, stays at the
  // origin.
  EXPECT_TRUE(points[0].isEqualTo({9, 8}));
  ground->getPline(0, points, bulges);
  EXPECT_TRUE(points[0].isEqualTo({0, 0}));
}

}  // namespace
