/*
 * Asks for hatch boundaries drawn point by point and collects them as lists of points, adding
 * nothing to the drawing itself. The retain question comes first; then askBoundary runs once per
 * boundary until it returns no points, which means Enter at a start prompt. Escape at any of the
 * prompts gives RTCAN, even with loops already collected, so the caller should use the result only
 * after RTNORM.
 */
#include "host/commands/drawing/cmd_hatch_direct.h"

#include <cwctype>

#include "host/ed/cmdutil.h"
#include "host/ed/prompts.h"

namespace {

// A boundary needs this many points to enclose an area.
constexpr size_t kLeastPoints = 3;

int askRetain(bool& retain) {
  wchar_t answer[16] = L"";
  acedInitGet(0, L"Yes No");
  const int rc = acedGetKword(L"\nRetain polyline boundary? [Yes/No] <N>: ", answer);
  if (rc == RTNONE)
    retain = false;
  else if (rc == RTNORM)
    retain = std::towupper(answer[0]) == L'Y';
  else
    return RTCAN;
  return RTNORM;
}

// The count limit matches the one that decides the keywords in askBoundary, so Close is shown just
// when it is accepted.
const wchar_t* nextPointPrompt(size_t count) {
  return count >= kLeastPoints ? L"\nSpecify next point or [Close/Undo]: "
                               : L"\nSpecify next point or [Undo]: ";
}

// One boundary: points until Close or Enter, which close it. RTNORM with the points (none when
// Enter came at the start point), RTCAN on Escape.
int askBoundary(const wchar_t* startPrompt, std::vector<AcGePoint3d>& points) {
  points.clear();
  for (;;) {
    ads_point picked, last;
    int rc;
    if (points.empty()) {
      rc = acedGetPoint(nullptr, startPrompt, picked);
    } else {
      last[0] = points.back().x;
      last[1] = points.back().y;
      last[2] = points.back().z;
      acedInitGet(0, points.size() >= kLeastPoints ? L"Close Undo" : L"Undo");
      rc = acedGetPoint(last, nextPointPrompt(points.size()), picked);
    }
    if (rc == RTNORM) {
      points.push_back(pxaToPoint(picked));
      continue;
    }
    if (rc == RTKWORD) {
      wchar_t keyword[16] = L"";
      acedGetInput(keyword);
      if (std::towupper(keyword[0]) == L'U') {
        // The start prompt sets no keywords, so Undo comes only when there is a point to remove.
        // Removing the last one leads back to the start prompt.
        points.pop_back();
        continue;
      }
      return RTNORM;  // Close
    }
    return rc == RTNONE ? RTNORM : RTCAN;
  }
}

}  // namespace

int pxaAskDirectHatch(DirectHatchBoundaries& drawn) {
  if (askRetain(drawn.retain) != RTNORM) return RTCAN;
  const wchar_t* prompt = L"\nSpecify start point: ";
  for (;;) {
    std::vector<AcGePoint3d> points;
    if (askBoundary(prompt, points) != RTNORM) return RTCAN;
    if (points.empty()) return RTNORM;
    // One or two points ended by Enter are dropped, and the next boundary is asked for.
    if (points.size() >= kLeastPoints) drawn.loops.push_back(std::move(points));
    prompt = L"\nSpecify start point for new boundary or <apply hatch>: ";
  }
}
