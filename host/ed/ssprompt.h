// The "Select objects:" prompt: picks, handles, windows, polygons, fences and set options.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "host/ed/ssgeometry.h"
#include "host/ed/ssget.h"

struct PxaSelectPrompts {
  std::wstring select = L"\nSelect objects: ";
  std::wstring remove = L"\nRemove objects: ";
  bool single = false;      // one selection, then done
  bool duplicates = false;  // a pick of a member adds it again
  bool nested = false;      // a pick selects the innermost entity drawn under it
  // What a point that picks nothing is, when set: true when it was taken (HATCH's internal
  // points); unset, it is the first corner of an implied window.
  std::function<bool(double x, double y)> emptyPick;
  // Told the outline of each crossing window or crossing polygon used (STRETCH moves what lies
  // inside the last one).
  std::function<void(const std::vector<PxaPoint2>& outline)> crossingOutline;
};

// Asks until Enter (or after one selection when single). Answers: a point (a pick, or the first
// corner of an implied window), an entity handle, the options Window, Last, Crossing, ALL, Fence,
// WPolygon, CPolygon, Previous, Add, Remove, Undo (in full or by their capitals: W, L, C, ...),
// and "w x1,y1 x2,y2" / "c x1,y1 x2,y2" on one line. RTNORM with a non-empty selection, RTERROR
// when nothing was selected, RTCAN for Escape. A single selection also ends after a pick that
// found nothing (the implied window included). ERRNO is 0 then, 52 when the user ended with
// Enter before selecting anything.
int pxaAskSelection(const PxaSelectPrompts& prompts, const resbuf* filter,
                    std::vector<PxaSelectedEntity>& found);
