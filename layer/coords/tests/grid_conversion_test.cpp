// Grid conversions at survey coordinates: there and back, the chain of modes, and cszbcvt's
// prompts and printout.
#include "layer/coords/grid_conversion.h"

#include <gtest/gtest.h>

#include "host/ed/input.h"
#include "host/rx/print.h"
#include "layer/tests/support/command_runs.h"
#include "layer/coords/coords_commands.h"

namespace {

// Three decimals, as many as cszbcvt prints, so the printed point can be compared with the typed
// text.
const AcGePoint2d kLocal(41234.567, 52345.678);

TEST(GridConversion, ModesThereAndBackReturnWithinAMillimetre) {
  struct Case {
    int there, back;
    AcGePoint2d start;
  };
  const AcGePoint2d zone3 = layer::convertGridPoint(1, kLocal);
  const AcGePoint2d zone15 = layer::convertGridPoint(0, kLocal);
  // Modes 4 and 5 start from points already converted into a zone, because they subtract that
  // zone's prefix from x before transforming.
  const Case cases[] = {{0, 3, kLocal}, {1, 2, kLocal}, {4, 5, zone15}, {5, 4, zone3}};
  for (const Case& c : cases) {
    const AcGePoint2d back =
        layer::convertGridPoint(c.back, layer::convertGridPoint(c.there, c.start));
    EXPECT_NEAR(back.x, c.start.x, 0.001) << c.there << "," << c.back;
    EXPECT_NEAR(back.y, c.start.y, 0.001) << c.there << "," << c.back;
  }
  EXPECT_GT(zone15.x, 7000000);  // the zone prefixes
  EXPECT_GT(zone3.x, 38000000);
}

TEST(GridConversion, ModeOneIsModeZeroThenModeFour) {
  const AcGePoint2d direct = layer::convertGridPoint(1, kLocal);
  const AcGePoint2d chained = layer::convertGridPoint(4, layer::convertGridPoint(0, kLocal));
  // The tolerance can be far tighter than for a round trip: both ways apply kT1 and then kT2, and
  // differ only in the rounding from 7000000 being added and taken off.
  EXPECT_NEAR(direct.x, chained.x, 1e-6);
  EXPECT_NEAR(direct.y, chained.y, 1e-6);
}

std::wstring run(std::initializer_list<std::wstring> answers) {
  return layer_test::runCommand(&layer::CszbcvtCmd, answers);
}

TEST(Cszbcvt, PrintsThePointAsEnteredAndTheResult) {
  // The empty answer takes the prompt's default, mode 0, so the expected result is computed with
  // that mode.
  const std::wstring text = run({L"", L"41234.567,52345.678"});
  const AcGePoint2d to = layer::convertGridPoint(0, kLocal);
  wchar_t expected[200];
  std::swprintf(expected, 200,
                L"\n澄州独立坐标(41234.567,52345.678) ->\n北京1.5度带坐标(%.3f,%.3f)", to.x, to.y);
  EXPECT_NE(text.find(expected), std::wstring::npos);
  EXPECT_NE(text.find(L"<0>:"), std::wstring::npos);
  // Mode 5 is missing from the prompt's choices but must still be accepted when typed.
  EXPECT_NE(run({L"5", L"38500000,3100000"})
                .find(L"\n北京三度带坐标(38500000.000,3100000.000) ->\n北京1.5度带坐标("),
            std::wstring::npos);
  EXPECT_NE(run({L"6"}).find(L"\n无效选择!"), std::wstring::npos);
  // A negative mode must end the command before it asks for a point; mode 6 is the first one past
  // the table.
  EXPECT_EQ(run({L"-1"}).find(L"输入坐标值"), std::wstring::npos);
}

}  // namespace
