/*
 * Runs Lisp calls from the command line and checks what their nested host calls pass on as
 * arguments. The fixture registers probe() as a Lisp function; when called, it records the kind of
 * each argument and the entities behind it in two globals, which the test then compares with the
 * drawing. Calls that can't be evaluated must make the command line fail.
 */
#include "host/ed/lisp_host_calls.h"

#include <gtest/gtest.h>
#include <string>

#include "host/base/codepage.h"
#include "host/ed/cmdline.h"
#include "host/ed/entity_lists.h"
#include "host/ed/ssget.h"
#include "host/ed/tests/ssget_fixture.h"
#include "host/rx/lisp.h"
#include "host/rx/print.h"

namespace {

// What the probe function was given: the kinds of its arguments and what they named.
std::vector<AcDbObjectIdArray> gNamed;
// Runs parallel to gNamed: both get one entry per argument, even if it names nothing, so one index
// serves both.
std::vector<int> gKinds;

int probe() {
  gKinds.clear();
  gNamed.clear();
  for (const resbuf* rb = acedGetArgs(); rb; rb = rb->rbnext) {
    gKinds.push_back(rb->restype);
    AcDbObjectIdArray ids;
    AcDbObjectId id;
    if (rb->restype == RTENAME && acdbGetObjectId(id, rb->resval.rlname) == Acad::eOk)
      ids.append(id);
    if (rb->restype == RTPICKS) {
      Adesk::Int32 n = 0;
      acedSSLength(rb->resval.rlname, &n);
      // Expands the set into object ids while the call is still running, so the test can compare
      // members after it has returned.
      for (Adesk::Int32 i = 0; i < n; ++i) {
        ads_name member;
        acedSSName(rb->resval.rlname, i, member);
        acdbGetObjectId(id, member);
        ids.append(id);
      }
    }
    gNamed.push_back(ids);
  }
  return acedRetNil() == RTNORM ? RSRSLT : RSERR;
}

class HostLispCalls : public SelectionDrawing {
 protected:
  void SetUp() override {
    SelectionDrawing::SetUp();
    // acedDefun, acedRegFunc and acedUndef must be given the same code, which ties the Lisp name
    // to probe().
    ASSERT_EQ(acedDefun(L"probe", 41), RTNORM);
    ASSERT_EQ(acedRegFunc(&probe, 41), RTNORM);
  }
  void TearDown() override {
    acedUndef(L"probe", 41);
    SelectionDrawing::TearDown();
  }
};

TEST_F(HostLispCalls, ArgumentsNameEntitiesAndSetsOfTheDrawing) {
  AcDbObjectId a = addSegment(0, 0, 1, 0);
  AcDbObjectId b = addSegment(0, 1, 1, 1);
  std::wstring handle = b.handle().text();
  CapturedOutput out;
  // With a drawn before b, (entnext) gives a, the nested entnext gives b, and both (entlast) and
  // (ssget "L") give b.
  ASSERT_TRUE(pxaRunCommandLine(L"(probe (entlast) (entnext) (entnext (entnext)) (handent \"" +
                                handle + L"\") (ssget \"X\") (ssget \"L\") (handent \"FFFF\"))"))
      << wideToUtf8(out.text());
  ASSERT_EQ(gKinds.size(), 7u);
  EXPECT_EQ(gKinds[0], RTENAME);
  EXPECT_EQ(gNamed[0][0], b);
  EXPECT_EQ(gNamed[1][0], a);
  EXPECT_EQ(gNamed[2][0], b);
  EXPECT_EQ(gNamed[3][0], b);
  EXPECT_EQ(gKinds[4], RTPICKS);
  EXPECT_EQ(gNamed[4].length(), 2);
  EXPECT_EQ(gNamed[5].length(), 1);
  EXPECT_EQ(gNamed[5][0], b);
  EXPECT_EQ(gKinds[6], RTNIL);  // no such handle
}

TEST_F(HostLispCalls, OtherFunctionsInsideACallAreRefused) {
  CapturedOutput out;
  EXPECT_FALSE(pxaRunCommandLine(L"(probe (car '(1 2)))"));
  EXPECT_NE(out.text().find(L"no function definition: CAR"), std::wstring::npos)
      << wideToUtf8(out.text());
  EXPECT_FALSE(pxaRunCommandLine(L"(probe (ssget \"W\"))"));
}

}  // namespace
