// MkHuaJia: pergolas along picked points (straight and arc pieces) or replacing chosen curves.
#include <optional>

#include "plandb/helpers/command_input.h"
#include "plandb/helpers/layers.h"
#include "text/landscape/common/path_pieces.h"
#include "text/landscape/common/piece_prompts.h"
#include "text/landscape/pergolas/pergola.h"
#include "text/landscape/pergolas/pergolas_commands.h"
#include "text/landscape/pergolas/pergolas_memory.h"

namespace text {

// Runs the prompts with two callbacks, one for keywords and one for each picked piece. Both use
// the area's memory by reference, so a width or line mode entered between two points applies to
// the pieces after it and is offered as the default next time.
void MkHuaJia() {
  PergolasMemory& memory = pergolasMemory();
  const CString layer = M_GetLayerText(L"GN-FLW", 1);
  const PergolaProportions proportions;
  const PiecePrompts prompts{kPergolaStart, L"O o W w S s", kNextPointOrArc, kSecondPoint};
  runPiecePrompts(
      prompts,
      [&](wchar_t keyword) {
        if (keyword == L'W')
          return M_GetDist(kPergolaWidth, memory.width, memory.width, 0) ? KeywordOutcome::kAskAgain
                                                                         : KeywordOutcome::kEnd;
        if (keyword == L'S')
          return M_GetInt(kPergolaLines, memory.lineMode, memory.lineMode, 0)
                     ? KeywordOutcome::kAskAgain
                     : KeywordOutcome::kEnd;
        // Any keyword other than W and S leads here: pergolas are made along picked curves, and
        // the command ends with them.
        MakePergolasOnCurves(layer, memory.width, memory.lineMode, proportions);
        return KeywordOutcome::kEnd;
      },
      [&](const PickedPiece& piece) {
        // Three points on one line make the straight piece from the first to the last.
        const std::optional<ThreePointArc> arc =
            piece.arc ? arcThroughThree(piece.start, piece.second, piece.end) : std::nullopt;
        // A bulge of 0 makes a straight piece, both for line pieces and for arcs that
        // arcThroughThree could not form.
        MakePergolaPiece(layer, piece.start, arc ? arc->bulge() : 0, piece.end, memory.width,
                         memory.lineMode, proportions);
      });
}

}  // namespace text
