/*
 * Keeps the point loop's state between prompts: the start of the next piece, the rubber-band base
 * and a pending arc point. Before the first point, keywords go to the caller. Afterwards a keyword
 * asks for the arc's second point, and the next point completes the piece.
 */
#include "text/landscape/common/piece_prompts.h"

#include <cwctype>

#include "host/ed/prompts.h"

namespace text {
namespace {

constexpr int kMostQuestions = 100000;

AcGePoint2d planOf(const ads_point p) { return {p[0], p[1]}; }

void copyPoint(const ads_point from, ads_point to) {
  for (int i = 0; i < 3; ++i) to[i] = from[i];
}

}  // namespace

void runPiecePrompts(const PiecePrompts& prompts,
                     const std::function<KeywordOutcome(wchar_t)>& onKeyword,
                     const std::function<void(const PickedPiece&)>& onPiece) {
  bool started = false;
  bool arcMode = false;
  ads_point last = {0, 0, 0};   // the last point: the start of the next piece
  ads_point base = {0, 0, 0};   // where the next prompt rubber-bands from
  ads_point second = {0, 0, 0};
  for (int asked = 0; asked < kMostQuestions; ++asked) {
    ads_point p;
    // Set again before each prompt, because the host's keyword list holds for one input call only.
    acedInitGet(0, started ? L"A a" : prompts.firstKeywords);
    const int rc = acedGetPoint(started ? base : nullptr, started ? prompts.later : prompts.first, p);
    if (rc == RTKWORD) {
      wchar_t keyword[32] = {};
      acedGetInput(keyword);
      const wchar_t letter = static_cast<wchar_t>(std::towupper(keyword[0]));
      if (!started) {
        if (onKeyword(letter) == KeywordOutcome::kEnd) return;
        continue;
      }
      // Measured from last, not base: when A is given twice, base is already the earlier arc
      // point, which this one replaces.
      if (acedGetPoint(last, prompts.arcPoint, second) != RTNORM) return;
      arcMode = true;
      copyPoint(second, base);
      continue;
    }
    if (rc != RTNORM) return;
    if (started) {
      // second may be left over from an earlier arc, so it has meaning only when arc is true.
      PickedPiece piece{planOf(last), planOf(p), arcMode, planOf(second)};
      onPiece(piece);
    }
    started = true;
    // Each A serves one piece; the next is straight again.
    arcMode = false;
    copyPoint(p, last);
    copyPoint(p, base);
  }
}

}  // namespace text
