/*
 * Checks the list of map extents that the back and forward steps walk through: how recording trims
 * it, where the steps stop and what an empty list does. Test extents are built from a number, so
 * comparing one tells which recording it came from. The tests watch the count and position as well
 * as the extent handed out.
 */
#include <gtest/gtest.h>

#include "mapdesk/map/extent_history.h"

namespace {

MapExtent extentNumber(int n) { return {double(n), 0, double(n) + 1, 1}; }

ExtentHistory historyOf(int count) {
  ExtentHistory history;
  for (int i = 0; i < count; ++i) history.record(extentNumber(i));
  return history;
}

}  // namespace

TEST(ExtentHistory, RecordingCutsPastAHundredToTheNewestFifty) {
  struct Case {
    int recorded;
    int count;
    int position;
    int firstKept;
  };
  // With 102 recorded, the first 101 are numbers 0 to 100. The newest fifty of those are 51 to
  // 100, and number 101 makes 51 entries.
  for (const Case& c : std::initializer_list<Case>{
           {1, 1, 0, 0},
           {100, 100, 99, 0},
           {101, 101, 100, 0},
           {102, 51, 50, 51},  // 101 held: the newest 50 stay, then the new one
           {103, 52, 51, 51},
       }) {
    ExtentHistory history = historyOf(c.recorded);
    EXPECT_EQ(history.count(), c.count) << c.recorded;
    EXPECT_EQ(history.position(), c.position) << c.recorded;
    MapExtent shown;
    while (history.position() > 0) history.stepBack(shown);
    // One more step at position 0 hands out the first extent again. Without it, shown would stay
    // unfilled when a single extent was recorded, as the loop then never runs.
    history.stepBack(shown);
    EXPECT_EQ(shown, extentNumber(c.firstKept)) << c.recorded;
  }
}

TEST(ExtentHistory, StepsStopAtTheEndsAndShowTheSameExtentAgain) {
  ExtentHistory history = historyOf(3);
  MapExtent shown;
  ASSERT_TRUE(history.stepForward(shown));
  EXPECT_EQ(history.position(), 2);
  EXPECT_EQ(shown, extentNumber(2));
  // The repeated 0 is the step that finds itself already at the start.
  for (int expected : {1, 0, 0}) {
    ASSERT_TRUE(history.stepBack(shown));
    EXPECT_EQ(history.position(), expected);
    EXPECT_EQ(shown, extentNumber(expected));
  }
}

TEST(ExtentHistory, RecordingAfterStepsBackDropsWhatCameAfter) {
  ExtentHistory history = historyOf(5);
  MapExtent shown;
  history.stepBack(shown);
  history.stepBack(shown);  // at 2
  // Numbers 3 and 4 are dropped, which leaves 0, 1, 2 and 9.
  history.record(extentNumber(9));
  EXPECT_EQ(history.count(), 4);
  EXPECT_EQ(history.position(), 3);
  ASSERT_TRUE(history.stepBack(shown));
  EXPECT_EQ(shown, extentNumber(2));
}

TEST(ExtentHistory, AnEmptyHistoryShowsNothing) {
  ExtentHistory history;
  // Values that no recording here uses, so any write to shown would be noticed.
  MapExtent shown{7, 7, 8, 8};
  EXPECT_FALSE(history.stepBack(shown));
  EXPECT_FALSE(history.stepForward(shown));
  EXPECT_EQ(shown, (MapExtent{7, 7, 8, 8}));
}
