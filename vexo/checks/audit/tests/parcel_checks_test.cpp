// Parcel faults, the index total against the planning boundary, and the population.
#include "vexo/checks/audit/parcel_checks.h"

#include "plandb/entities/land/land.h"
#include "vexo/checks/audit/tests/audit_fixture.h"

namespace {

using audittest::Audit;
using audittest::layerOf;
using Lines = std::vector<std::wstring>;
using Ring = std::vector<AcGePoint2d>;

Ring rectangle(double width, double height) {
  return {{0, 0}, {width, 0}, {width, height}, {0, height}};
}
// The edges cross at (5, 5). The two halves run in opposite directions, so the signed area is 0,
// which also makes this ring smaller than the default outline when it serves as the gross line.
const Ring kBowTie{{0, 0}, {10, 10}, {10, 0}, {0, 10}};

// The defaults describe a parcel without faults, so a test names just the fields it wants to
// change. Designated initialisers must follow the order of declaration here, so moving a field can
// break the tests below. Colour 256 means by layer.
struct Parcel {
  const wchar_t* number = L"A1";
  const wchar_t* code = L"R2";
  Ring outline = rectangle(100, 100);
  Ring gross = rectangle(100, 100);  // none when empty
  Ring hole{};
  double ratio = 0, density = 0;
  Adesk::UInt16 limit = 0;
  double perHome = 0, perPeop = 0;
  Adesk::UInt16 colour = 256;
  std::wstring layer = layerOf(L"YD-R2");
};

class Parcels : public Audit {
 protected:
  // Every vertex gets a bulge of 0, which makes all edges straight and keeps both arrays at the
  // same length.
  static void points(const Ring& ring, AcGePoint2dArray& out, AcGeDoubleArray& bulges) {
    for (const AcGePoint2d& p : ring) {
      out.append(p);
      bulges.append(0);
    }
  }
  void parcel(const Parcel& p) {
    auto* land = new AcdbPxaLand;
    land->setLandIndex(p.number);
    land->setLandCode(p.code);
    AcGePoint2dArray ring;
    AcGeDoubleArray bulges;
    points(p.outline, ring, bulges);
    land->setOutpts(ring, bulges);
    if (!p.gross.empty()) {
      AcGePoint2dArray gross;
      AcGeDoubleArray grossBulges;
      points(p.gross, gross, grossBulges);
      land->setZareapts(gross, grossBulges);
    }
    if (!p.hole.empty()) {
      AcGePoint2dArray hole;
      AcGeDoubleArray holeBulges;
      points(p.hole, hole, holeBulges);
      land->setInpts(hole, holeBulges);
      // The index list for a single hole starts with its vertex count, followed by the vertex
      // indexes: a ring of four gives 4, 0, 1, 2, 3.
      AcGeIntArray numbers;
      numbers.append(static_cast<int>(p.hole.size()));
      for (int i = 0; i < static_cast<int>(p.hole.size()); ++i) numbers.append(i);
      land->setInnums(numbers);
    }
    land->setCaseRate(p.ratio);
    land->setBuldRate(p.density);
    land->setMaxHeight(p.limit);
    land->setPerHome(p.perHome);
    land->setPerPeop(p.perPeop);
    ensureLayer(p.layer);
    land->setColorIndex(p.colour);
    add(land, p.layer);
  }
};

TEST_F(Parcels, FaultlessParcelsAddNothing) {
  parcel({});
  // A ratio of 2.0 at 25 % density implies 22.4 m, which the limit of 23 covers.
  parcel({.number = L"A2", .ratio = 2.0, .density = 25, .limit = 23});
  EXPECT_EQ(run(vexo::CheckLand), Lines{});
}

// Parcel G has a crossed gross line, and as its signed area is 0 it is also smaller than the
// 10,000 m² outline. Parcel O has no gross line, so neither of those two faults can appear for it.
// Its code is R2 on a C2 layer, its colour is not by layer, and its limit of 0 is below the height
// of two storeys. The expected order is part of the test.
TEST_F(Parcels, EachFaultLineInOrder) {
  parcel({.number = L"G", .gross = kBowTie});
  parcel({.number = L"O",
          .outline = kBowTie,
          .gross = {},
          .hole = kBowTie,
          .ratio = 1,
          .density = 50,
          .colour = 1,
          .layer = layerOf(L"YD-C2")});
  EXPECT_EQ(run(vexo::CheckLand), (Lines{
                                      L"地块\"G\"总面积线自交,总面积可能有错!",
                                      L"地块\"G\"总面积小于用地面积!",
                                      L"地块\"O\"没有总面积线!",
                                      L"地块\"O\"用地界线自交,用地面积可能有错!",
                                      L"地块\"O\"内线自交,用地面积可能有错!",
                                      L"地块\"O\"图层有错误!",
                                      L"地块\"O\"颜色有错误!",
                                      L"地块\"O\"建筑限高有错误!",
                                  }));
}

TEST_F(Parcels, TheHeightLimitAgainstTheImpliedHeight) {
  struct Case {
    double ratio, density;
    Adesk::UInt16 limit;
    bool fault;
  };
  // The implied height is ratio over density in storeys of 2.8 m: 2.0 / 0.25 = 8, or 22.4 m. The
  // last case gives 2.8 storeys and 7.84 m, which fits under 8; rounding up to 3 storeys would
  // give 8.4 m and a fault.
  for (const Case& c : std::initializer_list<Case>{
           {2.0, 25, 20, true},  // 8 storeys, 22.4 m
           {2.0, 25, 23, false},
           {2.0, 25, 0, true},
           {2.0, 0, 0, false},  // no density: not judged
           {1.0, 35.714285714285715, 8, false},
       }) {
    // A new drawing for each case keeps the parcels of earlier cases out of the result.
    TestDrawing fresh;
    parcel({.ratio = c.ratio, .density = c.density, .limit = c.limit});
    EXPECT_EQ(run(vexo::CheckLand).size(), c.fault ? 1u : 0u) << c.limit;
  }
}

TEST_F(Parcels, TheIndexTotalAgainstThePlanningBoundary) {
  struct Case {
    double boundaryHeight;  // of a boundary 1000 wide; none at 0
    bool parcels;           // one parcel of 1000 x 100
    Lines line;
  };
  // The parcel is 10 ha. A boundary of 10.004 ha reads 10.00 and counts as equal, 10.50 differs in
  // the decimals, and 12.00 differs in whole hectares. Without parcels the total is 0.00 and still
  // compared, while without a boundary no line is written.
  for (const Case& c : std::initializer_list<Case>{
           {100.04,
            true,
            {L"指标总面积：符合要求,指标块总面积与用地红线面积相等，面积为：10.00公顷。"}},
           {105,
            true,
            {L"指标总面积：基本符合要求,指标块总面积为：10.00公顷，用地红线面积为：10."
             L"50公顷，小数有差异。"}},
           {120,
            true,
            {L"指标总面积：不符合要求,指标块总面积为：10.00公顷，用地红线面积为：12."
             L"00公顷，二者不相等。"}},
           {50,
            false,
            {L"指标总面积：不符合要求,指标块总面积为：0.00公顷，用地红线面积为：5."
             L"00公顷，二者不相等。"}},
           {0, true, {}},
       }) {
    TestDrawing fresh;
    // The outline keeps its default of 1 ha, so the expected total of 10.00 shows that the gross
    // line is what gets summed.
    if (c.parcels) parcel({.gross = rectangle(1000, 100)});
    if (c.boundaryHeight > 0) {
      const Ring r = rectangle(1000, c.boundaryHeight);
      pline({r[0], r[1], r[2], r[3]}, layerOf(L"HX-GHX"), true);
    }
    EXPECT_EQ(run(vexo::CheckIndexArea), c.line) << c.boundaryHeight;
  }
}

TEST_F(Parcels, PopulationAndResidentialFloorAreaPerPerson) {
  EXPECT_EQ(run(vexo::CheckPeople), Lines{});
  // One parcel is enough for the line to appear, even with no persons, and the area per person is
  // then given as 0.00 instead of a division by zero. Its 10,000 m² of floor area must stay out of
  // the residential sum.
  parcel({.code = L"C2", .ratio = 1});  // not residential, no persons
  EXPECT_EQ(
      run(vexo::CheckPeople),
      Lines{L"指标中的人口为：0.0000万人，居住建筑总面积为：0.0000万平米，人均：0.00平米/人。"});
  // 60,000 and 20,000 m² of floor area, 600 and 200 homes of 2.5 persons.
  parcel({.code = L"R2", .ratio = 6, .perHome = 100, .perPeop = 2.5});
  // R21 counts as residential like R2. The sums are 600 × 2.5 + 200 × 2.5 = 2,000 persons and
  // 80,000 m², hence 40.00 m² each.
  parcel({.code = L"R21", .ratio = 2, .perHome = 100, .perPeop = 2.5});
  EXPECT_EQ(
      run(vexo::CheckPeople),
      Lines{L"指标中的人口为：0.2000万人，居住建筑总面积为：8.0000万平米，人均：40.00平米/人。"});
}

}  // namespace
