/*
 * Runs DRAWORDER with queued answers on four segments and compares the draw order that results,
 * spelled as letters, with the expected one. The fixture turns a segment's letter into its handle
 * for the answers, and the ids of model space back into letters for the result. The tests go
 * through the ordering options, check that a pick at a crossing follows the draw order, and check
 * that the command fails and changes nothing while model space is open elsewhere.
 */
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "host/db/sortentstable.h"
#include "host/ed/cmdline.h"
#include "host/ed/command.h"
#include "host/ed/input.h"
#include "host/ed/ssgeometry.h"
#include "host/ed/tests/ssget_fixture.h"
#include "host/rx/print.h"

namespace {

// Segments a and b crossing at 5,5, then c and d apart, drawn in that order.
class DrawOrderCommand : public SelectionDrawing {
 protected:
  void SetUp() override {
    SelectionDrawing::SetUp();
    segments = {addSegment(0, 0, 10, 10), addSegment(0, 10, 10, 0), addSegment(20, 0, 30, 0),
                addSegment(20, 5, 30, 5)};
  }
  std::wstring handle(char letter) { return segments[letter - 'a'].handle().text(); }
  // The draw order of model space as letters ("bcda").
  std::string order() {
    // An id that is not one of the four segments would show up as "e", the letter after the last
    // index.
    AcDbObjectIdArray ids;
    Opened<AcDbBlockTableRecord> space(db->modelSpaceId(), AcDb::kForRead);
    pxaDrawOrderOf(space.get(), ids);
    std::string letters;
    for (AcDbObjectId id : ids)
      letters += static_cast<char>(
          'a' + (std::find(segments.begin(), segments.end(), id) - segments.begin()));
    return letters;
  }

  std::vector<AcDbObjectId> segments;
};

TEST_F(DrawOrderCommand, FrontBackAboveAndUnderReorderTheSelectedObjects) {
  struct Case {
    std::vector<std::wstring> answers;  // #a stands for segment a's handle
    std::string order;
  };
  // The objects moved keep their order among themselves, not the order picked: b then a above c
  // and d gives "cdab". With U, d goes below b, the lower of the references b and c: "adbc".
  const Case cases[] = {
      {{L"#a", L"", L"front"}, "bcda"},
      {{L"#d", L"", L"b"}, "dabc"},
      {{L"#d", L"", L""}, "dabc"},  // Enter: Back
      {{L"#a", L"", L"A", L"#c", L""}, "bcad"},
      {{L"#b", L"#a", L"", L"A", L"#c", L"#d", L""}, "cdab"},  // above the topmost reference
      {{L"#d", L"", L"U", L"#c", L"#b", L""}, "adbc"},         // under the lowest reference
      {{L"#a", L"", L"A", L"#a", L""}, "abcd"},                // no reference beside the objects
  };
  for (const Case& c : cases) {
    // The fixture is set up once per test, so each case builds a new drawing to start from "abcd"
    // again.
    TearDown();
    SetUp();
    auto queue = std::make_unique<QueueInput>(std::initializer_list<std::wstring>{});
    // The queue is moved into the input stack, so this plain pointer is used to fill it and must
    // not be used after pxaPopInput.
    QueueInput* answers = queue.get();
    for (const std::wstring& a : c.answers)
      answers->push(a.size() == 2 && a[0] == L'#' ? handle(static_cast<char>(a[1])) : a);
    CapturedOutput out;
    pxaPushInput(std::move(queue));
    EXPECT_TRUE(pxaRunCommandLine(L"DRAWORDER"));
    EXPECT_EQ(answers->remaining(), 0u) << c.order;
    pxaPopInput();
    EXPECT_EQ(order(), c.order);
    EXPECT_NE(
        out.text().find(
            L"\nEnter object ordering option [Above objects/Under objects/Front/Back] <Back>: "),
        std::wstring::npos)
        << out.text();
  }
}

TEST_F(DrawOrderCommand, APickOfOverlappingObjectsTakesTheOneOnTop) {
  // b was drawn after a, so it lies on top where they cross; once b is sent to the back, the same
  // pick takes a.
  EXPECT_EQ(pxaPickEntity(db.get(), {5, 5}, nullptr), segments[1]);
  // As the system runs it: a set, Enter to end the selection, then the option.
  SelectionSetGuard ss;
  ads_name name;
  ASSERT_EQ(acdbGetAdsName(name, segments[1]), Acad::eOk);
  ASSERT_EQ(acedSSAdd(name, nullptr, ss.name()), RTNORM);
  CapturedOutput out;
  ASSERT_EQ(
      acedCommand(RTSTR, L"_.draworder", RTPICKS, ss.name(), RTSTR, L"", RTSTR, L"back", RTNONE),
      RTNORM);
  EXPECT_EQ(order(), "bacd");
  EXPECT_EQ(pxaPickEntity(db.get(), {5, 5}, nullptr), segments[0]);
}

TEST_F(DrawOrderCommand, AnOrderThatCannotBeChangedFailsTheCommand) {
  CapturedOutput out;
  {
    // Held open for reading while the command runs, which keeps it from opening model space for
    // write.
    Opened<AcDbBlockTableRecord> busy(db->modelSpaceId(), AcDb::kForRead);
    ScriptedAnswers answers{handle('c'), L"", L"F"};
    EXPECT_FALSE(pxaRunCommandLine(L"DRAWORDER"));
  }
  EXPECT_NE(
      out.text().find(L"Cannot change the draw order: the object is open for reading elsewhere."),
      std::wstring::npos)
      << out.text();
  EXPECT_EQ(order(), "abcd");
}

}  // namespace
