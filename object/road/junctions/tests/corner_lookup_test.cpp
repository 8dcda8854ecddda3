// The pairs of lines a corner pass tries and the fillets the red-line pass finds again: keyed
// look-ups that must give what walking every pair and every fillet gives.
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <vector>

#include "host/base/codepage.h"
#include "object/road/junctions/corner_list.h"
#include "object/road/junctions/meeting_boxes.h"

namespace {

constexpr double kSlack = 1e-6;

AcDbExtents box(double x0, double y0, double x1, double y1) {
  return AcDbExtents(AcGePoint3d(x0, y0, 0), AcGePoint3d(x1, y1, 0));
}

std::vector<std::vector<int>> everyPair(const std::vector<AcDbExtents>& boxes) {
  std::vector<std::vector<int>> later(boxes.size());
  for (size_t i = 0; i < boxes.size(); ++i)
    for (size_t j = i + 1; j < boxes.size(); ++j)
      if (!object::boxesApart(boxes[i], boxes[j], kSlack)) later[i].push_back(int(j));
  return later;
}

TEST(MeetingBoxes, TheCellsFindThePairsATestOfEveryPairFindsInItsOrder) {
  std::mt19937 random(133);
  std::uniform_real_distribution<double> at(0, 1000), size(0, 30);
  std::vector<AcDbExtents> boxes;
  for (int i = 0; i < 600; ++i) {
    const double x = at(random), y = at(random);
    boxes.push_back(box(x, y, x + size(random), y + size(random)));
  }
  // Boxes that touch within the slack and just beyond it, points, a line across the whole
  // area, an empty box (a point at the origin) and boxes whose coordinates are not numbers.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  for (const AcDbExtents& b :
       {box(100, 100, 200, 200), box(200 + 0.5e-6, 150, 300, 160), box(200 + 2e-6, 170, 300, 180),
        box(500, 500, 500, 500), box(500, 500, 500, 500), box(-10, 400, 1010, 400.5), AcDbExtents(),
        box(nan, 0, 10, 10), box(0, 0, inf, 10), box(3, 3, 4, 4)})
    boxes.push_back(b);
  EXPECT_EQ(object::laterMeetingBoxes(boxes, kSlack), everyPair(boxes));
}

TEST(MeetingBoxes, BoxesFarApartAndFewOrNoneAreHandled) {
  for (const std::vector<AcDbExtents>& boxes :
       {std::vector<AcDbExtents>{}, std::vector<AcDbExtents>{box(0, 0, 1, 1)},
        std::vector<AcDbExtents>{box(0, 0, 1, 1), box(1e300, 1e300, 1e300, 1e300),
                                 box(-1e300, 0, 1e300, 1)},
        std::vector<AcDbExtents>{box(0, 0, 0, 0), box(0, 0, 0, 0), box(0, 0, 0, 0)}})
    EXPECT_EQ(object::laterMeetingBoxes(boxes, kSlack), everyPair(boxes)) << boxes.size();
}

TEST(CornerList, AFilletIsFoundByItsTagsInEitherOrderWithoutCaseAndTheFirstMadeWins) {
  object::CornerList corners;
  corners.add({{1, 0, 0}, {0, 1, 0}, {1, 1, 0}, L"Ab-1", L"cd-2"});
  corners.add({{2, 0, 0}, {0, 2, 0}, {2, 2, 0}, L"cd-2", L"ab-1"});
  corners.add({{3, 0, 0}, {0, 3, 0}, {3, 3, 0}, L"ab-1", L"ef-1"});
  struct Case {
    const wchar_t *a, *b;
    double x;  // of the fillet's start; 0: none found
  };
  for (const Case& c :
       {Case{L"ab-1", L"CD-2", 1}, Case{L"cD-2", L"aB-1", 1}, Case{L"EF-1", L"ab-1", 3},
        Case{L"ab-1", L"ab-1", 0}, Case{L"ab-1cd-2", L"", 0}, Case{L"", L"", 0}}) {
    const object::CornerFillet* found = corners.between(c.a, c.b);
    EXPECT_EQ(found ? found->start.x : 0, c.x) << wideToUtf8(c.a) << " " << wideToUtf8(c.b);
  }
  corners.clear();
  EXPECT_TRUE(corners.empty());
  EXPECT_EQ(corners.between(L"ab-1", L"cd-2"), nullptr);
}

}  // namespace
