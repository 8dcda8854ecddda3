// The cut and fill of the whole grid: differences at the nodes, then volumes, numbers and zero
// lines for every square inside the red line.
#pragma once

#include <functional>
#include <optional>

#include "host/base/cstring.h"
#include "host/ge/gearrays.h"
#include "vexo/checks/earthwork/elevations.h"
#include "vexo/checks/earthwork/square_formula.h"

namespace vexo {

// How one square is calculated: from its row, column, upper-left corner and corner differences.
using TfSquareCalculator = std::function<std::optional<TfSquareResult>(
    int row, int column, const AcGePoint2d& upperLeft, const TfCorners& corners)>;

// What one run works on.
struct TfRun {
  TfGridInfo grid;
  TfNodeArray nodes;
  AcGePoint2dArray redLine;
};

// The corner differences of square (column, row) from its four nodes after the difference pass.
TfCorners TfSquareDifferences(const TfRun& run, int column, int row);
// Whether the four nodes of square (column, row) are valid.
bool TfSquareIsValid(const TfRun& run, int column, int row);

// What came of the steps before the volume pass.
enum class TfPrepared { kReady, kEnded, kBroken };
// The red line and its test, the zoom, the erasing of earlier results, the elevations collected
// and the difference pass with its texts. kEnded when the run stops with a message; kBroken when
// the planner broke the difference pass (what was written stays, nothing more is).
TfPrepared TfPrepareRun(TfRun& run);
// The volume pass over the calculated squares (the outer ring of the grid never is): the zero
// lines, the volume texts with their areas, the number and its circle of every counted square.
// The squares of the site left out are told after it: those of the outer ring, and those whose
// corner nodes lack an elevation. True when any square was counted.
bool TfVolumePass(TfRun& run, const TfSquareCalculator& calculate);

// The regular and the fine run of tfcal; true when any square was counted.
bool TfCalcRegular();
bool TfCalcFine();

}  // namespace vexo
