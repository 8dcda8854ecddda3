// The earthwork cell: the square-grid figures, its corners and elevations, its annotation, grips,
// transform, listing, and a change of an elevation on a cell open for read.
#include <algorithm>

#include "host/db/circularcurve.h"
#include "host/db/extents.h"
#include "host/db/text.h"
#include "host/db/undo_history.h"
#include "plandb/entities/landscape/earthwork_figures.h"
#include "plandb/entities/landscape/tests/terrain/terrain_fixture.h"
#include "plandb/helpers/working_database.h"

namespace {

using namespace terrain_test;
using EarthworkCell = TerrainTest;

// The five figures are fill volume, cut volume, area neither filled nor cut, fill area and cut
// area. A part's volume is its area times the mean difference over its points: in the first case
// 100 x (1 + 2 + 3 + 2) / 4 = 200. In the second each half has area 200 and differences of size 0,
// 1, 1, 0, so 200 x 0.5 = 100.
TEST(EarthworkFigures, SquareGridMethod) {
  struct Case {
    const char* what;
    std::vector<AcGePoint3d> corners;
    std::vector<double> figures;
  };
  // In the third case the zero corner both starts and ends the one part, so it counts twice: 100 x
  // 6 / 5 = 120, not the 150 of a mean over four corners. With every corner at zero no part has
  // the three points it needs, and the whole 100 becomes the third figure.
  const Case cases[] = {
      {"all fill, no zero point",
       {{0, 0, 1}, {10, 0, 2}, {10, 10, 3}, {0, 10, 2}},
       {200, 0, 0, 100, 0}},
      {"crossed once: a part each side",
       {{0, 0, -1}, {20, 0, -1}, {20, 20, 1}, {0, 20, 1}},
       {100, 100, 0, 200, 200}},
      {"a zero corner bounds its part at both ends",
       {{0, 0, 0}, {10, 0, 2}, {10, 10, 2}, {0, 10, 2}},
       {120, 0, 0, 100, 0}},
      {"all zero: every part has two points",
       {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}},
       {0, 0, 100, 0, 0}},
      {"cut only", {{0, 0, -2}, {10, 0, -2}, {10, 10, -2}, {0, 10, -2}}, {0, 200, 0, 0, 100}},
      {"a zero corner between fill and cut",
       {{0, 0, 0}, {10, 0, 3}, {10, 10, 0}, {0, 10, -3}},
       {50, 50, 0, 50, 50}},
  };
  for (const Case& c : cases) {
    AcGePoint3dArray corners;
    for (const AcGePoint3d& p : c.corners) corners.append(p);
    std::vector<double> f(5, 0);
    plandb::earthwork::cellFigures(corners, f.data());
    for (int k = 0; k < 5; ++k) EXPECT_NEAR(f[k], c.figures[k], 1e-9) << c.what << " " << k;
  }
}

// A part whose differences sum to exactly 0 counts as fill, with volume 0.
TEST(EarthworkFigures, APartSummingToZeroIsFill) {
  std::vector<double> f(5, 0);
  // The triangle's area of 50 lands in the fill area, the fourth figure. f is not cleared before
  // the second call, so the unchanged array shows that addPart keeps what earlier parts added.
  plandb::earthwork::addPart(points3d({{0, 0, 0}, {10, 0, 0}, {0, 10, 0}}), f.data());
  EXPECT_EQ(f, (std::vector<double>{0, 0, 0, 50, 0}));
  plandb::earthwork::addPart(points3d({{0, 0, 0}, {10, 0, 0}}),
                             f.data());  // two points add nothing
  EXPECT_EQ(f, (std::vector<double>{0, 0, 0, 50, 0}));
}

// A zero point only where the sign changes strictly (here on both sides of a two-point ring); a
// zero corner next to either sign adds none.
TEST(EarthworkFigures, ZeroPointsOnlyOnStrictChanges) {
  struct Case {
    double a, b;
    int points;
  };
  // Two points form a ring of two edges, so a strict sign change is met once each way: 2 corners
  // and 2 zero points make 4.
  const Case cases[] = {{1, -1, 4}, {0, 2, 2}, {0, -2, 2}, {2, 3, 2}, {-1, 3, 4}};
  for (const Case& c : cases) {
    const AcGePoint3dArray q =
        plandb::earthwork::withZeroPoints(points3d({{0, 0, c.a}, {4, 0, c.b}}));
    EXPECT_EQ(q.length(), c.points) << c.a << " " << c.b;
  }
  // The height falls from 1 to -3 over a length of 4, so it reaches zero at 4 x 1 / (1 + 3) = 1;
  // the point is inserted right after the corner it follows.
  const AcGePoint3dArray q = plandb::earthwork::withZeroPoints(points3d({{0, 0, 1}, {4, 0, -3}}));
  EXPECT_EQ(q[1], AcGePoint3d(1, 0, 0));
}

TEST_F(EarthworkCell, FewerThanThreeCornersGiveZerosAndRefuseAnOutline) {
  AcdbPxaTF cell;
  EXPECT_EQ(figuresOf(cell), std::vector<double>(5, 0));
  EXPECT_EQ(cell.setPline(points2d({{0, 0}, {1, 1}})), Acad::eInvalidInput);
  unsigned long n = 9;
  cell.GetNumPts(n);
  EXPECT_EQ(n, 0u);
}

TEST_F(EarthworkCell, SetPlineResetsTheCellAndPlacesAnchorsByTheOldHeight) {
  AcdbPxaTF cell;
  // Values unlike the reset ones, so each reset is visible. The order inside setPline matters:
  // anchors are offset by the old height of 3 before the height returns to 1.8, so the first
  // anchor's x is 0 + 3. The label goes to the centre of the corners, ((0 + 6 + 0) / 3, (0 + 0 +
  // 9) / 3) = (2, 3).
  cell.setHgt(3);
  cell.setNumber(7), cell.setNumflg(0), cell.setBgflg(0);
  ASSERT_EQ(cell.setPline(points2d({{0, 0}, {6, 0}, {0, 9}})), Acad::eOk);
  unsigned short number = 0;
  double hgt = 0;
  int numflg = 0, bgflg = 0;
  AcGePoint3d label;
  cell.number(number), cell.hgt(hgt), cell.numflg(numflg), cell.bgflg(bgflg), cell.pt1(label);
  EXPECT_EQ(number, 256);
  EXPECT_EQ(hgt, 1.8);
  EXPECT_EQ(numflg, 1);
  EXPECT_EQ(bgflg, 1);
  EXPECT_EQ(label, AcGePoint3d(2, 3, 0));
  AcGePoint3dArray grips;
  AcDbIntArray modes, ids;
  cell.getGripPoints(grips, modes, ids);
  ASSERT_EQ(grips.length(), 7);
  EXPECT_EQ(grips[4], AcGePoint3d(3, 0, 0));  // the first anchor, 3 right of its corner
  EXPECT_EQ(grips[6], AcGePoint3d(3, 9, 0));
}

TEST_F(EarthworkCell, ElevationsByCornerAndOutsideTheCorners) {
  auto cell = squareCell(10, {0, 0, 0, 0});
  // x is a corner's first elevation and y its second. SetPtAt's last argument picks which one to
  // replace, 0 or 1: corner 1 goes from (6, 3) to (60, 3) and corner 2 from (7, 2) to (7, 20).
  AcGePoint2dArray heights = points2d({{5, 4}, {6, 3}, {7, 2}, {8, 1}, {99, 99}});
  EXPECT_EQ(cell->setHeight(heights), Acad::eOk);  // the fifth entry changes nothing
  EXPECT_EQ(cell->SetPtAt(1, 60, 0), Acad::eOk);
  EXPECT_EQ(cell->SetPtAt(2, 20, 1), Acad::eOk);
  struct Case {
    int corner;
    double first, second;
  };
  for (const Case& c : {Case{0, 5, 4}, Case{1, 60, 3}, Case{2, 7, 20}, Case{3, 8, 1}}) {
    AcGePoint2d at;
    double first = 0, second = 0;
    ASSERT_EQ(cell->GetPtAt(c.corner, at, first, second), Acad::eOk);
    EXPECT_EQ(first, c.first) << c.corner;
    EXPECT_EQ(second, c.second) << c.corner;
  }
  AcGePoint2d at;
  double first = 0, second = 0;
  for (int outside : {-1, 4}) {
    EXPECT_EQ(cell->GetPtAt(outside, at, first, second), Acad::eInvalidInput);
    EXPECT_EQ(cell->SetPtAt(outside, 1, 0), Acad::eInvalidInput);
  }
}

// What a cell draws: corner texts, volumes, number and circle, zero-line segments, outline.
TEST_F(EarthworkCell, DrawsByItsFlags) {
  struct Case {
    const char* what;
    int bgflg, numflg;
    bool constructed;
    std::size_t texts, circles, zeroSegments, outlines;
  };
  // With earthwork shown, a corner has three texts (two elevations and their difference), and the
  // extra 3 are fill, cut and number. Clearing bgflg drops the differences, the zero line and also
  // the number, even with numflg set. A constructed cell has no corners, so just the extra three
  // texts and the circle remain.
  const Case cases[] = {
      {"everything", 1, 1, false, 4 * 3 + 3, 1, 2, 1},
      {"no number", 1, 0, false, 4 * 3 + 2, 0, 2, 1},
      {"no earthwork", 0, 1, false, 4 * 2, 0, 0, 1},
      {"just constructed", 1, 1, true, 3, 1, 0, 0},
  };
  for (const Case& c : cases) {
    auto cell = c.constructed ? std::make_unique<AcdbPxaTF>() : squareCell(20, {-1, -1, 1, 1});
    cell->setBgflg(c.bgflg), cell->setNumflg(c.numflg);
    const AcGiDisplayList list = drawn(*cell);
    EXPECT_EQ(textsOf(list).size(), c.texts) << c.what;
    EXPECT_EQ(shapes<AcGiCirclePrimitive>(list).size(), c.circles) << c.what;
    EXPECT_EQ(shapes<AcGiPolylinePrimitive>(list).size(), c.zeroSegments) << c.what;
    EXPECT_EQ(shapes<AcGiPlinePrimitive>(list).size(), c.outlines) << c.what;
  }
  AcdbPxaTF constructed;
  const AcGiDisplayList list = drawn(constructed);
  std::vector<std::wstring> texts;
  for (const auto& [text, marker] : textsOf(list)) texts.push_back(text->text);
  EXPECT_EQ(texts, (std::vector<std::wstring>{L"+0.00", L"-0.00", L"0"}));
}

TEST_F(EarthworkCell, ZeroLineRunsThereAndBack) {
  auto cell = squareCell(20, {-1, -1, 1, 1});
  const AcGiDisplayList list = drawn(*cell);
  const auto lines = shapes<AcGiPolylinePrimitive>(list);
  // The fill part and the cut part meet along the same line, and each walks it in its own
  // direction, which gives two opposite segments.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].first->points, (std::vector<AcGePoint3d>{{20, 10, 0}, {0, 10, 0}}));
  EXPECT_EQ(lines[1].first->points, (std::vector<AcGePoint3d>{{0, 10, 0}, {20, 10, 0}}));
  EXPECT_EQ(lines[0].second, 2);
  const auto outline = shapes<AcGiPlinePrimitive>(list);
  EXPECT_TRUE(outline[0].first->startWidths.empty());  // the elevations do not show as widths
  EXPECT_EQ(outline[0].second, 3);
}

// Corner texts stand round the anchor less `hgt`; volumes and number round the label point by
// the measured size of each text.
TEST_F(EarthworkCell, TextPlaces) {
  auto cell = squareCell(10, {0, 0, 0, 0});
  // Corner 0 gets first elevation 12.5 and second 10, so its third text is the difference, 2.50.
  // That text stands left of the corner by its four characters at 0.7 x 1.8 each: x = -5.04.
  cell->setHeight(points2d({{12.5, 10}, {0, 0}, {0, 0}, {0, 0}}));
  cell->setPt1(AcGePoint3d(50, 60, 0));
  const AcGiDisplayList list = drawn(*cell);
  const auto texts = textsOf(list);
  ASSERT_GE(texts.size(), 15u);
  const double h = 1.8;
  // Corner 0's anchor is (1.8, 0) less hgt: the corner itself.
  EXPECT_EQ(texts[0].first->text, L"12.50");
  EXPECT_TRUE(texts[0].first->position.isEqualTo({h, 0.5 * h, 0}));
  EXPECT_TRUE(texts[1].first->position.isEqualTo({h, -1.5 * h, 0}));
  EXPECT_EQ(texts[2].first->text, L"2.50");
  EXPECT_TRUE(texts[2].first->position.isEqualTo({-0.7 * h * 4, 0.5 * h, 0}));
  EXPECT_EQ(texts[0].first->widthFactor, 0.7);

  // Four corners with three texts each come first, so index 12 is the fill volume, followed by cut
  // and number. It is 2 high rather than h, and the measuring call has to use that height for the
  // centring to agree.
  const auto& fill = *texts[12].first;
  EXPECT_EQ(fill.text[0], L'+');
  double th = 0, tw = 0;
  ASSERT_EQ(cell->GetTextLen(fill.text.c_str(), 0.7, 2, th, tw), 1);
  ASSERT_GT(tw, 0);
  EXPECT_DOUBLE_EQ(fill.height, 2);
  EXPECT_NEAR(fill.position.x, 50 - tw / 2, 1e-9);
  EXPECT_NEAR(fill.position.y, 60 + 1.45 * th, 1e-9);
  EXPECT_EQ(texts[12].second, 1);
  const auto circles = shapes<AcGiCirclePrimitive>(list);
  cell->GetTextLen(L"256", 0.7, h, th, tw);
  EXPECT_NEAR(circles[0].first->center.y, 60 - 2.25 * th, 1e-9);
  EXPECT_NEAR(circles[0].first->radius, 1.444444 * h, 1e-12);
}

// Without a drawing to measure in, the texts are placed with the last size (0 before any).
TEST(EarthworkCellUnmeasured, TextsKeepTheLastSize) {
  drafting_test::registerDrafting();
  plandb::WorkingDatabase none(nullptr);
  auto cell = squareCell(10, {1, 1, 1, 1});
  cell->setPt1(AcGePoint3d(5, 5, 0));
  double th = 7, tw = 8;
  EXPECT_EQ(cell->GetTextLen(L"1", 0.7, 2, th, tw), 0);
  EXPECT_EQ(th, 7);
  EXPECT_EQ(tw, 8);
  // The 7 and 8 above are the test's own variables, left alone on failure. The cell's stored size
  // is still 0, so the offsets vanish and the texts and circle land on the label point itself.
  AcDbVoidPtrArray made;
  cell->M_DrawTFLText(points3d({{0, 0, 1}, {10, 0, 1}, {10, 10, 1}}), nullptr, made);
  const auto owned = plandb::ownedEntities(made);
  ASSERT_EQ(owned.size(), 4u);
  EXPECT_EQ(AcDbText::cast(owned[0].get())->position(), AcGePoint3d(5, 5, 0));
  EXPECT_EQ(AcDbCircle::cast(owned[3].get())->center(), AcGePoint3d(5, 5, 0));
}

// Label point first, then the corners, then the anchors; a corner moves alone.
TEST_F(EarthworkCell, GripsSpreadOverLabelCornersAndAnchors) {
  auto cell = squareCell(10, {1, 1, 1, 1});
  const AcGeVector3d by(1, 2, 0);
  AcDbIntArray indices;
  // Grips of a four-corner cell: 0 is the label, 1 to 4 the corners, 5 to 8 the anchors. Corner 1
  // goes from (10, 0) to (11, 2) while its anchor stays at (11.8, 0).
  indices.append(2);  // corner 1
  cell->moveGripPointsAt(indices, by);
  AcGePoint3dArray grips;
  AcDbIntArray modes, ids;
  cell->getGripPoints(grips, modes, ids);
  ASSERT_EQ(grips.length(), 9);
  EXPECT_EQ(grips[0], AcGePoint3d(5, 5, 0));
  EXPECT_EQ(grips[2], AcGePoint3d(11, 2, 0));
  EXPECT_EQ(grips[6], AcGePoint3d(11.8, 0, 0));
  indices[0] = 0;
  indices.append(6);  // anchor 1
  cell->moveGripPointsAt(indices, by);
  grips.setLogicalLength(0);
  cell->getGripPoints(grips, modes, ids);
  EXPECT_EQ(grips[0], AcGePoint3d(6, 7, 0));
  EXPECT_EQ(grips[6], AcGePoint3d(12.8, 2, 0));
  EXPECT_EQ(grips[2], AcGePoint3d(11, 2, 0));
}

TEST_F(EarthworkCell, ScalingScalesTheTextHeightAndTheExtentsLeaveTextsOut) {
  auto cell = squareCell(10, {1, 1, 1, 1});
  ASSERT_EQ(cell->transformBy(AcGeMatrix3d::scaling(2, AcGePoint3d(0, 0, 0))), Acad::eOk);
  double hgt = 0;
  cell->hgt(hgt);
  EXPECT_EQ(hgt, 3.6);
  AcDbExtents box;
  cell->getGeomExtents(box);
  // Corner texts reach left of and below the outline, so a box starting at (0, 0) shows they were
  // not counted.
  EXPECT_EQ(box.minPoint(), AcGePoint3d(0, 0, 0));
  EXPECT_EQ(box.maxPoint(), AcGePoint3d(20, 20, 0));
}

TEST_F(EarthworkCell, ListsItsFiveRows) {
  auto cell = squareCell(20, {-1, -1, 1, 1});
  cell->setNumflg(0);
  // Right-aligns a label in 15 characters; it must not be longer, as the subtraction is unsigned.
  auto cell15 = [](const std::wstring& label) {
    return std::wstring(15 - label.size(), L' ') + label + L":  ";
  };
  auto row = [&](const wchar_t* l, const wchar_t* lv, const wchar_t* r, const wchar_t* rv) {
    std::wstring left = cell15(l) + lv;
    // Fills the left half to 30 characters: 类名 takes 18 with its colon and spaces and AcdbPxaTF 9,
    // so 3 spaces follow. A longer half gets none.
    left += std::wstring(std::clamp<int>(30 - static_cast<int>(left.size()), 0, 19), L' ');
    return L"\n" + left + L" " + cell15(r) + rv;
  };
  drafting_test::expectListingEndsWith(*cell,
                                       row(L"类名", L"AcdbPxaTF", L"字体高度", L"1.800") +
                                           row(L"是否显示编号", L"否", L"是否显示土方量", L"是") +
                                           row(L"方格编号", L"256", L"不填不挖面积", L"0.000") +
                                           row(L"填方面积", L"200.000", L"挖方面积", L"200.000") +
                                           row(L"填方量", L"100.000", L"挖方量", L"100.000"));
}

// The earthwork commands change an elevation on a cell they opened for read: undone with its
// command, and the drawing counts as changed.
TEST_F(EarthworkCell, AnElevationChangedUnderReadIsUndone) {
  const AcDbObjectId id = drawing.add(squareCell(10, {1, 1, 1, 1}).release());
  // Clears the changed mark after the cell is added, so the 1 expected below has to come from the
  // edit.
  acdbSetDbmod(&drawing.db, 0);
  AcDbUndoHistory* history = acdbUndoHistory(&drawing.db);
  history->beginStep(L"TFHEIGHT");
  {
    // The inner scope closes the cell before the step ends, and so before secondElevation reopens
    // it.
    Opened<AcdbPxaTF> cell(id, AcDb::kForRead);
    ASSERT_EQ(cell->SetPtAt(0, 42, 1), Acad::eOk);
  }
  history->endStep();
  EXPECT_EQ(acdbDbmod(&drawing.db), 1);
  auto secondElevation = [&] {
    Opened<AcdbPxaTF> cell(id, AcDb::kForRead);
    AcGePoint2d at;
    double first = 0, second = 0;
    cell->GetPtAt(0, at, first, second);
    return second;
  };
  EXPECT_EQ(secondElevation(), 42);
  EXPECT_EQ(history->undo(1), std::vector<std::wstring>{L"TFHEIGHT"});
  EXPECT_EQ(secondElevation(), 0);
}

}  // namespace
