/*
 * Computes cut and fill square by square over the earthwork grid and draws the figures. Both
 * commands load the grid and nodes into a run, have it prepared with red line, elevations and
 * differences, and then hand a calculator to the shared volume pass. The regular calculator works
 * from the four corner differences, the fine one from sampled terrain and design points. The order
 * is fixed: the difference pass replaces the current elevations with differences in place, and the
 * volume pass reads them there.
 */
#include "vexo/checks/earthwork/calculation.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "host/ed/statusbar.h"
#include "host/ed/usrbrk.h"
#include "host/rx/print.h"
#include "plandb/helpers/border_checks.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/points.h"
#include "plandb/helpers/terrain.h"
#include "vexo/checks/earthwork/earthwork_entities.h"
#include "vexo/checks/earthwork/earthwork_layers.h"
#include "vexo/checks/earthwork/earthwork_memory.h"
#include "vexo/checks/earthwork/earthwork_view.h"
#include "vexo/checks/earthwork/fine_square.h"
#include "vexo/checks/earthwork/progress_meter.h"
#include "vexo/checks/earthwork/red_line.h"
#include "vexo/checks/earthwork/zero_lines.h"
#include "vexo/common/module_resources.h"

namespace vexo {
namespace {

// A difference text: its format, the slot it shows and its offset from the node in spacings.
struct DifferenceText {
  const wchar_t* format;
  TfSlot slot;
  double dx, dy;
};
// Offsets and text heights scale with the grid: at a spacing of 20 this text starts 4.2 left of
// the node and 1 above it.
constexpr DifferenceText kNodeText = {L"%.2f", kAboveRight, -0.21, 0.05};
constexpr DifferenceText kCornerTexts[] = {
    {L"%.2fL", kAboveLeft, -0.21, 0.2},
    {L"%.2fD", kBelowLeft, -0.21, -0.15},
    {L"%.2fB", kBelowRight, -0.21, 0.2},
};

// Limits how many squares the message names; beyond that 等 is added, and the full count is still
// given.
constexpr std::size_t kNamedSquares = 10;

// Nodes are stored row by row: with 5 columns, column 2 of row 3 is at index 17. Nothing is
// checked here, so callers must stay inside the grid.
const TfNode& nodeAt(const TfRun& run, int column, int row) {
  return run.nodes[std::size_t(row) * run.grid.columns + column];
}

void writeDifference(const DifferenceText& text, const TfNode& node, double x, double y,
                     double s) {
  CString string;
  string.Format(text.format, node.value[0][text.slot]);
  TfMakeText(TfLayer(EarthworkLayer::kDifference), kStandardStyle, string, CString(),
             x + text.dx * s, y + text.dy * s, 0.09 * s, 0);
}

// Design minus current at every slot of a node that has both plain elevations, with its texts;
// any other node becomes invalid. False when the planner broke the pass.
bool differencePass(TfRun& run) {
  const TfGridInfo& g = run.grid;
  TfMeter meter(L"计算高差", g.rows);
  for (int r = 0; r < g.rows; ++r) {
    if (acedUsrBrk()) return false;
    acedSetStatusBarProgressMeterPos(r);
    // Column 0 is left out. The volume pass starts at column 1 as well, so it does not read the
    // elevations that remain there.
    for (int c = 1; c < g.columns; ++c) {
      TfNode& node = run.nodes[std::size_t(r) * g.columns + c];
      if (!node.isSet[0][kAboveRight] || !node.isSet[1][kAboveRight]) {
        // This flag doubles as the node's validity, which TfSquareIsValid tests at all four
        // corners of a square.
        node.isSet[0][kAboveRight] = 0;
        continue;
      }
      // Slot by slot the difference overwrites the current elevation: design 12.50 over current
      // 10.20 leaves 2.30, positive where ground must be filled. Running the pass twice on the
      // same values would subtract differences from design heights.
      for (int slot = 0; slot < kSlotCount; ++slot)
        node.value[0][slot] = node.value[1][slot] - node.value[0][slot];
      const double x = g.origin.x + c * g.spacing, y = g.origin.y - r * g.spacing;
      writeDifference(kNodeText, node, x, y, g.spacing);
      // A corner text appears where either surface has an elevation of its own for that side of
      // the node.
      for (const DifferenceText& text : kCornerTexts)
        if (node.isSet[0][text.slot] || node.isSet[1][text.slot])
          writeDifference(text, node, x, y, g.spacing);
    }
  }
  return true;
}

void writeSquare(const TfSquareResult& result, const AcGePoint2d& upperLeft, double s,
                 int number) {
  const double x = upperLeft.x + 0.5 * s, y = upperLeft.y;
  CString text, area;
  // The sign is written as part of the format and the volume made absolute, so the output does not
  // depend on the sign the calculator uses for cut or fill.
  text.Format(L"+%.2f", std::abs(result.fillVolume));
  area.Format(L"%.3f", result.fillArea);
  TfMakeText(TfLayer(EarthworkLayer::kVolume), kStandardStyle, text, area, x, y - 0.35 * s,
             0.1 * s, 1);
  text.Format(L"-%.2f", std::abs(result.cutVolume));
  area.Format(L"%.3f", result.cutArea);
  TfMakeText(TfLayer(EarthworkLayer::kVolume), kStandardStyle, text, area, x, y - 0.52 * s,
             0.1 * s, 1);
  text.Format(L"%d", number);
  TfMakeText(TfLayer(EarthworkLayer::kNumber), kStandardStyle, text, CString(), x, y - 0.75 * s,
             0.09 * s, 0);
  ads_point centre;
  // The centre lies 0.05 spacings above the number's position, which puts the text near the middle
  // of the circle.
  M_pt_ads(AcGePoint3d(x, y - 0.7 * s, 0), centre);
  TfMakeCircle(TfLayer(EarthworkLayer::kNumber), centre, 0.13 * s);
}

// Must stay the exact complement of the loops in TfVolumePass: with 6 rows, rows 0 and 5 are the
// ring and 1 to 4 are calculated. Otherwise squares would be both counted and reported, or
// neither.
bool onOuterRing(const TfGridInfo& g, int column, int row) {
  return row == 0 || column == 0 || row == g.rows - 1 || column == g.columns - 1;
}

// Whether some of the square lies inside the red line: whether the square would be counted.
bool holdsSite(const TfRun& run, int column, int row) {
  const double s = run.grid.spacing;
  const AcGePoint2d upperLeft(run.grid.origin.x + column * s, run.grid.origin.y - row * s);
  // The corner differences are irrelevant here, since the result is used just to see whether there
  // is one.
  return TfCalcSquareInRedLine(upperLeft, s, TfCorners{}, run.redLine).has_value();
}

// The squares of the site that the volume pass leaves out, told after it: those of the outer
// ring, and those with a corner node lacking an elevation, by row and column from 1.
void tellLeftOut(const TfRun& run, const std::vector<std::pair<int, int>>& unset) {
  const TfGridInfo& g = run.grid;
  int ring = 0;
  for (int r = 0; r < g.rows; ++r)
    for (int c = 0; c < g.columns; ++c)
      if (onOuterRing(g, c, r) && holdsSite(run, c, r)) ++ring;
  if (ring > 0)
    acutPrintf(L"\n网格外圈有%d个方格在用地范围内，未计算：只计算外圈以内的方格，"
               L"外圈是tfgrid在用地红线外留出的一圈。",
               ring);
  if (unset.empty()) return;
  CString names;
  for (std::size_t i = 0; i < unset.size() && i < kNamedSquares; ++i) {
    CString name;
    // Stored indexes start at 0, so the pair (2, 3) is shown as row 3, column 4. Every name but
    // the first brings its own separator.
    name.Format(L"%s第%d行第%d列", i ? L"、" : L"", unset[i].first + 1, unset[i].second + 1);
    names += name;
  }
  if (unset.size() > kNamedSquares) names += L"等";
  acutPrintf(L"\n有%d个方格在用地范围内，但角点缺少现状或设计标高，未计算：%s。",
             int(unset.size()), names.GetString());
}

}  // namespace

// Needs a node to the right and one below, so column and row must stay below the last ones. It is
// meaningful after the difference pass, which clears the flag of nodes lacking an elevation.
bool TfSquareIsValid(const TfRun& run, int column, int row) {
  for (int dc = 0; dc < 2; ++dc)
    for (int dr = 0; dr < 2; ++dr)
      if (!nodeAt(run, column + dc, row + dr).isSet[0][kAboveRight]) return false;
  return true;
}

// A node can hold a different value for each square around it, so each corner is read from the
// slot that faces this square: the upper-left node gives its below-right slot. The corners are
// returned clockwise from the upper left.
TfCorners TfSquareDifferences(const TfRun& run, int column, int row) {
  return {nodeAt(run, column, row).value[0][kBelowRight],
          nodeAt(run, column + 1, row).value[0][kBelowLeft],
          nodeAt(run, column + 1, row + 1).value[0][kAboveLeft],
          nodeAt(run, column, row + 1).value[0][kAboveRight]};
}

TfPrepared TfPrepareRun(TfRun& run) {
  const TfGridInfo& g = run.grid;
  run.redLine = TfGetRedLine(g);
  // Checked before anything is erased, so a bad red line ends the run with the earlier results
  // still in the drawing.
  if (!M_CheckBorder(run.redLine)) {
    acutPrintf(L"\n用地红线不符合要求，可能存在自交或共线!\n");
    return TfPrepared::kEnded;
  }
  TfZoomGrid(g.origin, AcGePoint3d(g.origin.x + g.columns * g.spacing,
                                   g.origin.y - g.rows * g.spacing, 0));
  // The earlier results must go before the difference pass, which already writes new texts to one
  // of these layers.
  for (EarthworkLayer layer :
       {EarthworkLayer::kDifference, EarthworkLayer::kVolume, EarthworkLayer::kNumber})
    TfEraseLayer(TfLayer(layer));
  // The last argument selects the surface, 0 for current and 1 for design. A failure prints a hint
  // and the run goes on; nodes without both elevations become invalid later. The nodes must be
  // loaded and not empty, since the address of the first is taken.
  if (!TfCollectElevations(TfLayer(EarthworkLayer::kCurrent), g, &run.nodes[0], 0))
    acutPrintf(L"\n请用\"采集现高\"命令，生成现状标高!");
  if (!TfCollectElevations(TfLayer(EarthworkLayer::kDesign), g, &run.nodes[0], 1))
    acutPrintf(L"\n请用\"采集设高\"命令，生成设计标高!");
  return differencePass(run) ? TfPrepared::kReady : TfPrepared::kBroken;
}

// Calls the calculator for each valid square inside the outer ring and draws those that give a
// result. Returns true when at least one square was drawn.
bool TfVolumePass(TfRun& run, const TfSquareCalculator& calculate) {
  const TfGridInfo& g = run.grid;
  const double s = g.spacing;
  // The product is formed in 64 bits and capped at the largest int, so a huge grid cannot overflow
  // the meter's range.
  TfMeter meter(L"计算土方量", int(std::min<long long>(1LL * g.columns * g.rows, 0x7fffffff)));
  // Holds the next number to assign, which is why a value above 1 means that a square was written.
  int number = 1;
  std::vector<std::pair<int, int>> unset;  // (row, column)
  for (int r = 1; r + 1 < g.rows; ++r)
    for (int c = 1; c + 1 < g.columns; ++c) {
      // On a break the squares drawn so far stay and count as success, but the report of squares
      // left out is skipped.
      if (acedUsrBrk()) return number > 1;
      acedSetStatusBarProgressMeterPos(int(std::min<long long>(1LL * r * g.columns + c, 0x7fffffff)));
      M_RefreshDisplay();
      if (!TfSquareIsValid(run, c, r)) {
        // An invalid square is reported just when part of it lies in the site; elsewhere missing
        // elevations do not matter.
        if (holdsSite(run, c, r)) unset.emplace_back(r, c);
        continue;
      }
      const AcGePoint2d upperLeft(g.origin.x + c * s, g.origin.y - r * s);
      const TfCorners corners = TfSquareDifferences(run, c, r);
      const std::optional<TfSquareResult> result = calculate(r, c, upperLeft, corners);
      // A square without a result uses up no number, so the numbers in the drawing have no gaps.
      if (!result) continue;
      TfDrawZeroLines(TfLayer(EarthworkLayer::kNumber), corners, upperLeft, s);
      writeSquare(*result, upperLeft, s, number++);
    }
  tellLeftOut(run, unset);
  return number > 1;
}

bool TfCalcRegular() {
  TfRun run;
  if (!TfLoadGridAndNodes(run.grid, run.nodes)) return false;
  // A break during the differences ends the command just like a bad red line, since the later
  // nodes would still hold plain elevations.
  if (TfPrepareRun(run) != TfPrepared::kReady) return false;
  const double s = run.grid.spacing;
  return TfVolumePass(run, [&](int, int, const AcGePoint2d& upperLeft, const TfCorners& corners) {
    return TfCalcSquareInRedLine(upperLeft, s, corners, run.redLine);
  });
}

bool TfCalcFine() {
  TfRun run;
  if (!TfLoadGridAndNodes(run.grid, run.nodes)) return false;
  EarthworkMemory& memory = earthworkMemory();
  double sampleSpacing = memory.sampleSpacing;
  if (!M_GetReal(L"输入采样点的间距", memory.sampleSpacing, sampleSpacing, 0)) return false;
  const double s = run.grid.spacing;
  // Fits a whole number of samples into a square: spacing 20 with an answer of 3 gives 6 divisions
  // and a step of 3.33. The floor of 0.02 prevents a division by zero, and the clamp keeps between
  // 2 and 100 divisions per side.
  const int divisions = std::clamp(static_cast<int>(s / std::max(sampleSpacing, 0.02)), 2, 100);
  sampleSpacing = s / divisions;
  // The adjusted step is remembered, not the typed one, and becomes the next default even if a
  // later stage fails.
  memory.sampleSpacing = sampleSpacing;
  AcGePoint3dArray current, design;
  // Both point sets are gathered before the run is prepared, so a failure here leaves the earlier
  // results in the drawing. The design points are not asked for when the terrain fails.
  if (!M_GetLsdData(current, 1) || !M_GetDimHgtPtData(design)) return false;
  if (TfPrepareRun(run) != TfPrepared::kReady) return false;
  const AcGePoint2d origin(run.grid.origin.x, run.grid.origin.y);
  // The corner differences are ignored, as heights come from the point sets. The volume pass still
  // skips squares with an invalid corner, so the grid needs its elevations in this mode too.
  return TfVolumePass(run, [&](int row, int column, const AcGePoint2d&, const TfCorners&) {
    return TfCalcSquareFineInRedLine(current, design, row, column, s, sampleSpacing, origin,
                                     run.redLine);
  });
}

}  // namespace vexo
