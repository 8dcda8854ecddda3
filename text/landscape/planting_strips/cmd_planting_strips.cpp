// mkLvLi and StoneRoad: hedges (wavy boundaries with the hedge pattern) and gravel paths (exact
// outlines with a paving pattern) along picked points or chosen curves.
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/layers.h"
#include "text/landscape/common/piece_prompts.h"
#include "text/landscape/planting_strips/hatched_pieces.h"
#include "text/landscape/planting_strips/planting_strips_commands.h"
#include "text/landscape/planting_strips/planting_strips_memory.h"

namespace text {
namespace {

// The values one strip command draws with.
struct StripStyle {
  CString layer;
  CString pattern;
  double width;
  // The final scale handed to the hatch, with the width already multiplied in.
  double hatchScale;
  bool wavy;
  // The vertex spacing of a quarter of the width: 0.5 for a width of 2. It shapes strips and wavy
  // boundaries; a straight-sided piece keeps its four corners whatever the step.
  double step() const { return width * 0.25; }
};

// The second point matters only for an arc. The result is dropped, so a piece that gets no hatch
// does not stop the prompting.
void drawPiece(const StripStyle& style, const PickedPiece& piece) {
  const PieceOutline outline = piece.arc ? arcPiece(piece.start, piece.second, piece.end, style.width)
                                         : straightPiece(piece.start, piece.end, style.width);
  MakeHatchedQuad(style.layer, style.pattern, outline, style.step(), style.hatchScale, style.wavy);
}

void drawStrips(const StripStyle& style) {
  MakeHatchedStrips(style.layer, style.pattern, style.width, style.step(), style.hatchScale,
                    style.wavy);
}

// Reads the remembered width at each call, so a width typed at W holds for the pieces that follow.
// The scale is eight steps, twice the width: 4 for a width of 2.
StripStyle hedgeStyle(const CString& layer) {
  const double width = plantingStripsMemory().hedgeWidth;
  return {layer, L"PXA_PAT158", width, width * 0.25 * 8, true};
}

// The row is looked up without a range check, so the remembered number must stay within 0 to 4;
// StoneRoad keeps it there through gravelPatternNumber. Row 3 at width 2 gives a scale of 2 · 3 =
// 6.
StripStyle gravelStyle(const CString& layer) {
  const PlantingStripsMemory& memory = plantingStripsMemory();
  const GravelPattern& row = kGravelPatterns[memory.gravelPattern];
  return {layer, row.pattern, memory.gravelWidth, memory.gravelWidth * row.factor, false};
}

}  // namespace

// The two callbacks share only the layer and the remembered width; the style is built anew for
// every piece instead of once at the start.
void mkLvLi() {
  const CString layer = M_GetLayerText(L"GN-FEC", 1);
  const PiecePrompts prompts{kHedgeStart, L"W w O o", kHedgeNextPoint, kHedgeArcPoint};
  runPiecePrompts(
      prompts,
      [&](wchar_t keyword) {
        PlantingStripsMemory& memory = plantingStripsMemory();
        // The typed width goes straight into the memory. A refused or cancelled entry ends the
        // command, while an accepted one brings the first prompt back.
        if (keyword == L'W')
          return M_GetDist(kHedgeWidth, memory.hedgeWidth, memory.hedgeWidth, 0)
                     ? KeywordOutcome::kAskAgain
                     : KeywordOutcome::kEnd;
        // O draws along the chosen curves and then ends the command, with no return to picking
        // points.
        if (keyword == L'O') drawStrips(hedgeStyle(layer));
        return KeywordOutcome::kEnd;
      },
      [&](const PickedPiece& piece) { drawPiece(hedgeStyle(layer), piece); });
}

// Runs like the hedge command, with the pattern number as a second remembered value and exact
// outlines instead of wavy ones.
void StoneRoad() {
  const CString layer = M_GetLayerText(L"GN-STN", 1);
  const PiecePrompts prompts{kGravelStart, L"W w H h O o", kNextPointOrArc, kSecondPoint};
  runPiecePrompts(
      prompts,
      [&](wchar_t keyword) {
        PlantingStripsMemory& memory = plantingStripsMemory();
        if (keyword == L'W')
          return M_GetDist(kGravelWidth, memory.gravelWidth, memory.gravelWidth, 0)
                     ? KeywordOutcome::kAskAgain
                     : KeywordOutcome::kEnd;
        if (keyword == L'H') {
          // The number is typed into a local, so a value such as 7 does not reach the memory, and
          // with it the table lookup, before it is folded to 2.
          int typed = memory.gravelPattern;
          if (!M_GetInt(kGravelPattern, memory.gravelPattern, typed, 0))
            return KeywordOutcome::kEnd;
          memory.gravelPattern = gravelPatternNumber(typed);
          return KeywordOutcome::kAskAgain;
        }
        if (keyword == L'O') drawStrips(gravelStyle(layer));
        return KeywordOutcome::kEnd;
      },
      [&](const PickedPiece& piece) { drawPiece(gravelStyle(layer), piece); });
}

}  // namespace text
