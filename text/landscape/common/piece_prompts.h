// The prompt loop of the commands that draw along picked points (hedges, gravel paths,
// pergolas): a start point or the command's keywords, then point after point, each pair a
// straight piece and, after the keyword A, each three points an arc piece.
#pragma once

#include <functional>

#include "host/ge/point2d.h"

namespace text {

inline constexpr const wchar_t* kNextPointOrArc = L"\n指定下一点或[圆弧(A)]:";

struct PiecePrompts {
  const wchar_t* first;          // the start point or the command's keywords
  const wchar_t* firstKeywords;  // for acedInitGet, as "W w O o"
  const wchar_t* later;          // the next point or A
  const wchar_t* arcPoint;       // the arc's second point
};

// A piece: from start to end, through `second` when it is an arc.
struct PickedPiece {
  AcGePoint2d start;
  AcGePoint2d end;
  bool arc = false;
  AcGePoint2d second;
};

// What a keyword of the first prompt did.
enum class KeywordOutcome { kAskAgain, kEnd };

// Asks at most 100000 times. A keyword of the first prompt goes to onKeyword with its first
// letter in upper case; each piece to onPiece. Cancel, an empty answer or anything but a point
// where one is asked ends the loop.
void runPiecePrompts(const PiecePrompts& prompts,
                     const std::function<KeywordOutcome(wchar_t)>& onKeyword,
                     const std::function<void(const PickedPiece&)>& onPiece);

}  // namespace text
