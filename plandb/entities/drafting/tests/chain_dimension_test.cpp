// The chain dimension: the chain's order, its dimensions' variables and texts, edits, records
// and listing.
#include "plandb/entities/drafting/chain_dimension.h"

#include <set>

#include "host/db/dimension.h"
#include "host/rx/print.h"
#include "plandb/entities/drafting/tests/drafting_fixture.h"

namespace {

using namespace drafting_test;

std::unique_ptr<AcdbPxaDim> chain(std::initializer_list<AcGePoint3d> points) {
  auto dim = std::make_unique<AcdbPxaDim>();
  // The points are stored in the order given, and that order matters: it settles ties and which
  // end of the chain becomes the base.
  dim->setVertexs(AcGePoint3dArray(points));
  dim->setLnPt({0, 10, 0});
  return dim;
}

// The exploded dimensions.
std::vector<AcDbAlignedDimension*> dimensions(const Exploded& parts) {
  // The pointers are borrowed from parts, which owns the entities, so they are valid only while
  // parts lives.
  std::vector<AcDbAlignedDimension*> out;
  for (const auto& e : parts.items) {
    auto* d = AcDbAlignedDimension::cast(e.get());
    EXPECT_NE(d, nullptr);
    out.push_back(d);
  }
  return out;
}

using Link = std::pair<AcGePoint3d, AcGePoint3d>;

std::vector<Link> links(const Exploded& parts) {
  std::vector<Link> out;
  for (AcDbAlignedDimension* d : dimensions(parts))
    out.emplace_back(d->xLine1Point(), d->xLine2Point());
  return out;
}

// The gaps along the x axis are 10, 15 and 15, and the longest distance is A to D, 40.
const AcGePoint3d A(0, 0, 0), B(10, 0, 0), C(25, 0, 0), D(40, 0, 0);

TEST(ChainDimensionOrder, FarthestPairGivesTheBaseAndTheChainRunsInwards) {
  Drawing drawing;
  // A and D are farthest apart, and D, given before A, is the base. The distances from D are A 40,
  // B 30, C 15 and D 0, and the links run from the far end down to the base.
  auto dim = chain({B, D, A, C});
  EXPECT_EQ(links(Exploded(*dim)), (std::vector<Link>{{A, B}, {B, C}, {C, D}}));
}

// Distances 5, 3, 5, 0 (the base) and 9: ties keep the selection's order, the second 5 first.
TEST(ChainDimensionOrder, TiesFollowTheSelection) {
  Drawing drawing;
  const AcGePoint3d first5(5, 0, 0), three(3, 0, 0), second5(3, 4, 0), base(0, 0, 0), nine(9, 0, 0);
  // Seen from the base, nearest first, the points are base 0, three 3, first5 5, second5 5, nine
  // 9. The chain walks that list backwards, which is why second5 comes ahead of first5 although it
  // was picked later.
  auto dim = chain({first5, three, second5, base, nine});
  EXPECT_EQ(
      links(Exploded(*dim)),
      (std::vector<Link>{{nine, second5}, {second5, first5}, {first5, three}, {three, base}}));
}

TEST(ChainDimensionDrawing, FewerThanTwoPointsDrawNothing) {
  Drawing drawing;
  // One point has no partner and an empty chain has no base; both must pass quietly through
  // explode and drawing.
  for (bool one : {false, true}) {
    auto dim = one ? chain({A}) : chain({});
    EXPECT_TRUE(Exploded(*dim).items.empty());
    EXPECT_TRUE(displayList(dim.get()).primitives.empty());
  }
}

TEST(ChainDimensionDrawing, VariablesFromTheHeightAndOneMarkerPerLink) {
  Drawing drawing;
  auto dim = chain({A, B, C});
  Exploded parts(*dim);
  const auto dims = dimensions(parts);
  ASSERT_EQ(dims.size(), 2u);
  const AcDbAlignedDimension& d = *dims[0];
  // The height is not set here, so 3.5 is the object's own starting value. The next three follow
  // from it: the gap is half, 1.75, the extension of the dimension line a quarter, 0.875, and the
  // arrow size a hundredth, 0.035.
  EXPECT_EQ(d.dimtxt(), 3.5);
  EXPECT_EQ(d.dimgap(), 1.75);
  EXPECT_EQ(d.dimdle(), 0.875);
  EXPECT_DOUBLE_EQ(d.dimasz(), 0.035);
  EXPECT_EQ(d.dimexo(), 3.0);
  EXPECT_EQ(d.dimtad(), 1);
  EXPECT_TRUE(d.dimtix() && d.dimtofl());
  EXPECT_EQ(d.dimatfit(), 3);
  EXPECT_EQ(d.dimtmove(), 2);
  // The line point set on the chain is passed on to its dimensions, which keeps their lines in one
  // row.
  EXPECT_EQ(d.dimLinePoint(), AcGePoint3d(0, 10, 0));
  // A is given before C and is the base, so the first link runs from C to B: 25 - 10 = 15. Two
  // decimals are what a chain shows when setUnit has not been called.
  EXPECT_EQ(d.dimensionText(), L"15.00");

  // A set, because one dimension draws several primitives under the same marker. Two links give
  // the markers 0 and 1.
  std::set<std::intptr_t> markers;
  for (const AcGiPrimitive& p : displayList(dim.get()).primitives) markers.insert(p.traits->marker);
  EXPECT_EQ(markers, (std::set<std::intptr_t>{0, 1}));
}

// The arrowhead block is the dimensions' block and their three arrowheads; the style their text
// style.
TEST(ChainDimensionDrawing, ArrowheadBlockAndTextStyle) {
  Drawing drawing;
  const AcDbObjectId block = acdbArrowheadBlock(&drawing.db, L"_DOTSMALL");
  ASSERT_FALSE(block.isNull());
  AcDbObjectId style;
  M_GetPxaStyle(1, style);
  auto dim = chain({A, B});
  dim->setBlkId(block);
  dim->setStyId(style);
  Exploded parts(*dim);
  const AcDbAlignedDimension& d = *dimensions(parts)[0];
  EXPECT_EQ(d.dimBlockId(), block);
  EXPECT_EQ(d.dimblk(), block);
  EXPECT_EQ(d.dimblk2(), block);
  EXPECT_EQ(d.dimtxsty(), style);
}

TEST(ChainDimensionDrawing, DecimalsHeldToZeroThroughSixteen) {
  Drawing drawing;
  auto dim = chain({A, B});
  struct Case {
    int unit;
    std::size_t decimals;
  };
  // Values outside the range are brought to its nearer end, 20 to 16 and -1 to 0, and 3 passes
  // unchanged.
  for (const Case& c : {Case{20, 16}, Case{-1, 0}, Case{3, 3}}) {
    dim->setUnit(c.unit);
    const std::wstring text = dimensions(Exploded(*dim))[0]->dimensionText();
    const std::size_t dot = text.find(L'.');
    // Without a point there are no decimals. Otherwise they are the characters after it: "10.000"
    // has six characters with the point at index 2, so 6 - 2 - 1 = 3.
    EXPECT_EQ(dot == std::wstring::npos ? 0 : text.size() - dot - 1, c.decimals) << c.unit;
  }
}

TEST(ChainDimensionEdits, GripsMoveTheLinePointOrAStoredPoint) {
  Drawing drawing;
  for (bool stretch : {false, true}) {
    auto dim = chain({B, D, A});
    AcGePoint3dArray grips;
    AcDbIntArray modes, ids;
    dim->getGripPoints(grips, modes, ids);
    // Four grips for three points: the line point comes first, then the stored points, so grip i
    // stands for stored point i - 1.
    ASSERT_EQ(grips.length(), 4);
    // Index 0 takes the line point from (0, 10) to (0, 15). Index 2 is stored point 1, which is D,
    // and takes it from (40, 0) to (40, 5).
    const AcDbIntArray moved{0, 2};
    if (stretch)
      dim->moveStretchPointsAt(moved, {0, 5, 0});
    else
      dim->moveGripPointsAt(moved, {0, 5, 0});
    for (AcDbAlignedDimension* d : dimensions(Exploded(*dim)))
      EXPECT_EQ(d->dimLinePoint(), AcGePoint3d(0, 15, 0));
    AcGePoint3dArray points;
    dim->getVertexs(points);
    // getVertexs answers in the order the points were given, not in chain order; index 1 is still
    // D.
    EXPECT_EQ(points[1], AcGePoint3d(40, 5, 0));
  }
  auto dim = chain({A, B});
  dim->transformBy(AcGeMatrix3d::scaling(2));
  AcGePoint3dArray points;
  dim->getVertexs(points);
  EXPECT_EQ(points[1], AcGePoint3d(20, 0, 0));
  double h = 0;
  dim->hgt(h);
  // The points are doubled but the text height is not, so a scaled chain keeps its lettering size.
  EXPECT_EQ(h, 3.5);
  AcDbExtents box;
  dim->getGeomExtents(box);
  // The corner joins B's x, 10 x 2, with the line point's y, 10 x 2. The text above the dimension
  // line adds nothing to the extents.
  EXPECT_EQ(box.maxPoint(), AcGePoint3d(20, 20, 0));
}

// --- records ---

TEST(ChainDimensionFiling, ItemSequenceAndCountBeyondTheRecord) {
  auto dim = chain({A, B, C});
  std::vector<T> want = {T::kUInt16, T::kUInt32};
  // Four points for a chain of three: the line point is filed next to the vertices but is not an
  // entry of its own in the sequence's shape. The number of decimals has no item here.
  repeat(want, {T::kPoint3d}, 4);
  want.insert(want.end(), {T::kDouble, T::kHardPointerId, T::kHardPointerId});
  EXPECT_EQ(recordItems(*dim), want);

  RecordingDwgFiler f;
  startRecord<AcdbPxaDim>(f, 401);
  // The count promises far more points than the single one that follows. The read has to end in an
  // error and not in a chain padded out to that count.
  f.writeUInt32(0x7FFFFFF0);
  f.writePoint3d(A);
  Acad::ErrorStatus es;
  readRecord<AcdbPxaDim>(f, es);
  EXPECT_NE(es, Acad::eOk);
}

// Copies, undo and clones keep the decimals; a drawing file does not carry them.
TEST(ChainDimensionFiling, DecimalsSurviveCopiesButNotTheDrawingFile) {
  Drawing drawing;
  auto dim = chain({A, B});
  dim->setUnit(4);
  std::unique_ptr<AcdbPxaDim> copy(AcdbPxaDim::cast(dim->clone()));
  ASSERT_TRUE(copy);
  // Four decimals on the copy show that clone carries the setting, although the plain record has
  // no item for it.
  EXPECT_EQ(dimensions(Exploded(*copy))[0]->dimensionText(), L"10.0000");
  for (AcDb::FilerType type : {AcDb::kUndoFiler, AcDb::kFileFiler}) {
    // The filer's type decides whether the decimals are written. Through kUndoFiler they come back
    // as 4, through kFileFiler the new object keeps its own 2, giving "10.00".
    RecordingDwgFiler written(nullptr, type);
    dim->dwgOutFields(&written);
    Acad::ErrorStatus es;
    auto back = readRecord<AcdbPxaDim>(written, es);
    ASSERT_EQ(es, Acad::eOk);
    EXPECT_EQ(dimensions(Exploded(*back))[0]->dimensionText(),
              type == AcDb::kUndoFiler ? L"10.0000" : L"10.00");
  }
}

TEST(ChainDimensionListing, ClassNameLine) {
  Drawing drawing;
  auto dim = chain({A, B});
  // There is no newline at the end of the expected text: the listing stops right after the class
  // name.
  const std::wstring line = L"\n             类名:  AcdbPxaDim";
  expectListingEndsWith(*dim, line);
}

}  // namespace
