// The grid over extents finds exactly the later boxes that are not disjoint, as a walk over all
// pairs does.
#include "rgix/parcels/checks/extents_index.h"

#include <gtest/gtest.h>
#include <random>

namespace {

using rgix::Box2d;

TEST(ExtentsIndex, FindsWhatAWalkOverAllPairsFinds) {
  std::mt19937 random(7);
  std::uniform_real_distribution<double> at(0, 1000), size(0, 60);
  std::vector<std::optional<Box2d>> boxes;
  for (int i = 0; i < 400; ++i) {
    if (i % 50 == 3) {
      boxes.push_back(std::nullopt);  // a parcel without outline
      continue;
    }
    const double x = at(random), y = at(random);
    boxes.push_back(Box2d{x, y, x + size(random), y + size(random)});
  }
  boxes.push_back(Box2d{-500, -500, 5000, 5000});  // over everything
  boxes.push_back(Box2d{1000, 1000, 1000, 1000});  // a point touching the corner of nothing
  boxes.push_back(Box2d{boxes[0]->maxX, boxes[0]->minY, boxes[0]->maxX + 5, boxes[0]->maxY});
  const rgix::ExtentsIndex index(boxes);
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    std::vector<std::size_t> expected;
    for (std::size_t j = i + 1; boxes[i] && j < boxes.size(); ++j)
      if (boxes[j] && !rgix::disjoint(*boxes[i], *boxes[j])) expected.push_back(j);
    ASSERT_EQ(index.laterNeighbours(i), expected) << i;
  }
}

}  // namespace
