// The tree label's leader: from the tree to the nearer end of the underline, then the other end.
#include <gtest/gtest.h>

#include "pxa/checks/drafting/drafting_jigs.h"

namespace {

TEST(TreeLeader, RunsToTheNearerEndOfTheUnderlineFirst) {
  const double w = 10, h = 2;
  const AcGePoint3d q(100, 50, 0);  // the text's position
  const AcGePoint2d left(99.5, 49), right(110.5, 49);
  struct Case {
    AcGePoint2d tree;
    AcGePoint2d second, third;
  };
  const Case cases[] = {
      {{120, 40}, right, left},  // the tree right of the label
      {{80, 40}, left, right},   // left of it
      {{105, 49}, left, right},  // as near to both: the left end first
  };
  for (const Case& c : cases) {
    const pxa::TreeLeader leader = pxa::treeLeader(c.tree, q, w, h);
    EXPECT_EQ(leader.points[0], c.tree);
    EXPECT_TRUE(leader.points[1].isEqualTo(c.second)) << c.tree.x;
    EXPECT_TRUE(leader.points[2].isEqualTo(c.third)) << c.tree.x;
  }
}

}  // namespace
