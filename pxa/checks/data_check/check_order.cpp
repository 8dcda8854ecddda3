// The checks of a run in their order: the common block, then those of the chosen category.
#include <iterator>

#include "pxa/checks/data_check/data_check.h"

namespace pxa {
namespace {

constexpr int kEvery = -1;

using RuleCheck = int (CAllDataChk::*)(CString&, unsigned&);

// A row runs a check with rules of its own, or else the presence check of its item.
struct CheckRow {
  int category;
  int item;
  RuleCheck rule;
};

// clang-format off
constexpr CheckRow kOrder[] = {
    {kEvery, 0, &CAllDataChk::checkLayerNames},
    {kEvery, 0, &CAllDataChk::checkLayerColours},
    {kEvery, 3, &CAllDataChk::checkRoadCentreLines},
    {kEvery, 4, nullptr},
    {kEvery, 15, nullptr},
    {kEvery, 56, nullptr},
    {kEvery, 18, nullptr},
    {kEvery, 16, nullptr},
    {kEvery, 60, nullptr},
    {kEvery, 61, nullptr},
    {kEvery, 12, nullptr},
    {kEvery, 62, &CAllDataChk::checkFrames},
    {kEvery, 14, nullptr},
    {0, 6, &CAllDataChk::checkCoordinateMarks},
    {0, 7, nullptr},
    {0, 10, &CAllDataChk::checkRoadSlopes},
    {0, 11, nullptr},
    {0, 8, nullptr},
    {0, 9, nullptr},
    {0, 57, nullptr},
    {0, 58, nullptr},
    {0, 59, nullptr},
    {0, 50, nullptr},
    {1, 13, &CAllDataChk::checkParcelHatches},
    {1, 48, &CAllDataChk::checkLandCodes},
    {1, 1, nullptr},
    {2, 17, &CAllDataChk::checkControlIndexes},
    {3, 20, nullptr},
    {3, 21, nullptr},
    {3, 22, nullptr},
    {3, 25, nullptr},
    {4, 23, nullptr},
    {4, 26, nullptr},
    {4, 27, nullptr},
    {4, 29, nullptr},
    {4, 30, nullptr},
    {4, 31, nullptr},
    {4, 33, nullptr},
    {4, 34, nullptr},
    {4, 35, nullptr},
};
// clang-format on

static_assert(std::size(kOrder) == 40);

}  // namespace

void CAllDataChk::runChecks(int category, CString& report, unsigned& line) {
  for (const CheckRow& row : kOrder) {
    if (row.category != kEvery && row.category != category) continue;
    if (row.rule)
      (this->*row.rule)(report, line);
    else
      checkPresence(row.item, report, line);
  }
}

}  // namespace pxa
