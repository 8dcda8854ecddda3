// The point transformation with the current UCS and view.
#include "host/ed/trans.h"

#include <gtest/gtest.h>

#include "host/ed/sysvars.h"

namespace {

// Wraps a coordinate system code in the RTSHORT form acedTrans asks for.
resbuf code(short c) {
  resbuf rb{};
  rb.restype = RTSHORT;
  rb.resval.rint = c;
  return rb;
}

// ASSERT_EQ leaves just this helper when it fails, so the calling test runs on with the failure
// recorded.
void setPoint(const wchar_t* name, double x, double y, double z) {
  resbuf rb{};
  rb.restype = RT3DPOINT;
  rb.resval.rpoint[0] = x;
  rb.resval.rpoint[1] = y;
  rb.resval.rpoint[2] = z;
  ASSERT_EQ(pxaSetSysVarInternal(name, &rb), RTNORM) << name;
}

// The UCS here has its X axis along world Y and its Y axis along world -X. The point (1, 2, 3)
// becomes (100 - 2, 200 + 1, 3) = (98, 201, 3). As a displacement it is turned but not moved by
// the origin, which gives (-2, 1, 3).
TEST(AcedTrans, UsesTheCurrentUcsForPointsAndDisplacements) {
  pxaResetSysVars();
  setPoint(L"UCSORG", 100, 200, 0);
  setPoint(L"UCSXDIR", 0, 1, 0);
  setPoint(L"UCSYDIR", -1, 0, 0);
  const resbuf ucs = code(1), world = code(0);
  struct Case {
    int disp;
    double x, y, z;
  };
  for (const Case& c : std::initializer_list<Case>{{0, 98, 201, 3}, {1, -2, 1, 3}}) {
    const ads_point p = {1, 2, 3};
    ads_point r = {0, 0, 0};
    ASSERT_EQ(acedTrans(p, &ucs, &world, c.disp, r), RTNORM);
    EXPECT_NEAR(r[0], c.x, 1e-9) << c.disp;
    EXPECT_NEAR(r[1], c.y, 1e-9) << c.disp;
    EXPECT_NEAR(r[2], c.z, 1e-9) << c.disp;
  }
  // The variables outlive the test, so they go back to their defaults for the next one.
  pxaResetSysVars();
}

TEST(AcedTrans, RefusesWhatIsNoSystemCode) {
  resbuf text{};
  text.restype = RTSTR;
  const resbuf world = code(0), unknown = code(8);
  const ads_point p = {1, 2, 3};
  // The sevens would show a refused call that still wrote to the result.
  ads_point r = {7, 7, 7};
  EXPECT_EQ(acedTrans(p, &text, &world, 0, r), RTERROR);
  EXPECT_EQ(acedTrans(p, &world, nullptr, 0, r), RTERROR);
  EXPECT_EQ(acedTrans(p, &world, &unknown, 0, r), RTERROR);
  EXPECT_EQ(r[0], 7);
}

}  // namespace
