// UCS: World and New turned about Z, as the system variables and acedTrans see them.
#include <cmath>
#include <gtest/gtest.h>

#include "host/ed/sysvars.h"
#include "host/ed/tests/run_command.h"
#include "host/ed/tests/ssget_fixture.h"
#include "host/ed/trans.h"

namespace {

class Ucs : public SelectionDrawing {
 protected:
  static AcGeVector3d vector(const wchar_t* name) {
    resbuf rb{};
    EXPECT_EQ(acedGetVar(name, &rb), RTNORM);
    return {rb.resval.rpoint[0], rb.resval.rpoint[1], rb.resval.rpoint[2]};
  }
  static void expectAxes(double degrees, const std::string& where) {
    const double a = degrees * M_PI / 180;
    EXPECT_TRUE(vector(L"UCSXDIR").isEqualTo(AcGeVector3d(std::cos(a), std::sin(a), 0)))
        << where;
    EXPECT_TRUE(vector(L"UCSYDIR").isEqualTo(AcGeVector3d(-std::sin(a), std::cos(a), 0)))
        << where;
    EXPECT_TRUE(vector(L"UCSORG").isZeroLength()) << where;
  }
};

TEST_F(Ucs, NewTurnsAboutZFromTheCurrentSystemAndWorldGoesBack) {
  pxaResetSysVars();
  struct Case {
    std::initializer_list<std::wstring> answers;
    double degrees;  // the turn from the world after the answers
  } cases[] = {
      {{L"new", L"z", L"45"}, 45},
      {{L"N", L"Z", L"180"}, 225},  // turned further from where it stood
      {{L"world"}, 0},
      {{L"N", L"Z", L""}, 90},      // the default angle
      {{L""}, 0},                   // World is the default option
      {{L"new", L"z", L"-30"}, -30},
  };
  for (const Case& c : cases) {
    runWithAnswers(L"UCS", c.answers);
    expectAxes(c.degrees, "after " + std::to_string(c.degrees));
  }
}

TEST_F(Ucs, PointsTypedAfterwardsAreTakenInTheTurnedSystem) {
  pxaResetSysVars();
  runWithAnswers(L"UCS", {L"N", L"Z", L"90"});
  const ads_point p = {1, 0, 0};
  ads_point r = {0, 0, 0};
  resbuf ucs{}, world{};
  ucs.restype = world.restype = RTSHORT;
  ucs.resval.rint = 1;
  world.resval.rint = 0;
  ASSERT_EQ(acedTrans(p, &ucs, &world, 0, r), RTNORM);
  EXPECT_NEAR(r[0], 0, 1e-9);
  EXPECT_NEAR(r[1], 1, 1e-9);
  runWithAnswers(L"UCS", {L"W"});
}

}  // namespace
