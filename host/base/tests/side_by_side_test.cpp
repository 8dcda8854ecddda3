/*
 * Checks that pxaRunSideBySide runs its second callable on the calling thread and its first on
 * another, and that it returns or throws only once both have run.
 */
#include "host/base/side_by_side.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <thread>

namespace {

TEST(SideBySide, BothRunTheFirstOnAnotherThread) {
  std::thread::id first, second;
  pxaRunSideBySide([&] { first = std::this_thread::get_id(); },
                   [&] { second = std::this_thread::get_id(); });
  EXPECT_EQ(second, std::this_thread::get_id());
  // A default id belongs to no thread, so this shows that the first callable ran at all.
  EXPECT_NE(first, std::thread::id());
  EXPECT_NE(first, second);
}

// An exception of either side reaches the caller only after both have ended.
TEST(SideBySide, AnExceptionComesBackAfterBothEnded) {
  // When both throw, the first callable's exception is the one that arrives, whichever of them
  // threw earlier.
  struct Case {
    const char* name;
    bool firstThrows, secondThrows;
    const char* message;
  } cases[] = {
      {"first", true, false, "first"},
      {"second", false, true, "second"},
      {"both: the first's", true, true, "first"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each flag is set before its throw, so it tells that this side ran even when the other one
    // failed.
    bool firstEnded = false, secondEnded = false;
    try {
      pxaRunSideBySide(
          [&] {
            firstEnded = true;
            if (c.firstThrows) throw std::runtime_error("first");
          },
          [&] {
            secondEnded = true;
            if (c.secondThrows) throw std::runtime_error("second");
          });
      ADD_FAILURE() << "nothing thrown";
    } catch (const std::runtime_error& error) { EXPECT_STREQ(error.what(), c.message); }
    EXPECT_TRUE(firstEnded);
    EXPECT_TRUE(secondEnded);
  }
}

}  // namespace
