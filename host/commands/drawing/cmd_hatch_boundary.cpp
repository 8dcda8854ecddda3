// BOUNDARY: a polyline or a region around the smallest closed area about each picked point.
#include <cwchar>
#include <cwctype>

#include "host/commands/drawing/cmd_hatch_trace.h"
#include "host/commands/drawing/drawing_commands.h"
#include "host/db/curve_outline.h"
#include "host/db/hatch.h"
#include "host/db/polyline.h"
#include "host/db/region.h"
#include "host/ed/cmdutil.h"
#include "host/ed/prompts.h"
#include "host/ed/sysvars.h"
#include "host/rx/print.h"

namespace {

struct BoundaryOptions {
  bool islands = true;
  int objectType = 1;  // HPBOUND: 0 region, 1 polyline
};

// What a keyword answer begins with, in upper case.
wchar_t firstLetter(const wchar_t* answer) {
  return static_cast<wchar_t>(std::towupper(answer[0]));
}

// Enter turns detection on, a keyword sets it by its first letter, and a cancelled prompt leaves
// the option as it was.
void askIslandDetection(BoundaryOptions& options) {
  wchar_t answer[32] = L"";
  acedInitGet(0, L"Yes No");
  const int rc = acedGetKword(L"\nDo you want island detection? [Yes/No] <Y>: ", answer);
  if (rc == RTNONE) options.islands = true;
  if (rc != RTNORM) return;
  options.islands = firstLetter(answer) == L'Y';
  if (options.islands) return;
  acedInitGet(0, L"Nearest +X -X +Y -Y Angle");
  acedGetKword(L"\nEnter type of ray casting [Nearest/+X/-X/+Y/-Y/Angle] <Nearest>: ", answer);
}

// The current type is offered as the default, so Enter changes nothing and leaves HPBOUND
// unwritten. A keyword answer is stored both in the options, for the points still to come in this
// command, and in HPBOUND, where boundaryCommand reads its starting type.
void askObjectType(BoundaryOptions& options) {
  wchar_t answer[32] = L"";
  acedInitGet(0, L"Region Polyline");
  const wchar_t* prompt = options.objectType == 0
                              ? L"\nEnter type of boundary object [Region/Polyline] <Region>: "
                              : L"\nEnter type of boundary object [Region/Polyline] <Polyline>: ";
  if (acedGetKword(prompt, answer) != RTNORM) return;
  options.objectType = firstLetter(answer) == L'R' ? 0 : 1;
  resbuf rb{};
  rb.restype = RTSHORT;
  rb.resval.rint = static_cast<short>(options.objectType);
  acedSetVar(L"HPBOUND", &rb);
}

// The advanced options until Enter; false when cancelled.
bool askAdvancedOptions(BoundaryOptions& options) {
  for (;;) {
    wchar_t answer[32] = L"";
    acedInitGet(0, L"Boundary Island Object");
    const int rc =
        acedGetKword(L"\nEnter an option [Boundary set/Island detection/Object type]: ", answer);
    if (rc == RTNONE) return true;
    if (rc != RTNORM) return false;
    // The three keywords differ in their first letter, so that letter alone selects the option.
    switch (firstLetter(answer)) {
      case L'I': askIslandDetection(options); break;
      case L'O': askObjectType(options); break;
      default: break;  // the boundary set is always the whole current space
    }
  }
}

void appendPolyline(const Outline& loop) {
  pxaAppendToCurrentSpace(polylineFromOutline(loop, CurvePlane{}));
}

// Returns the number of objects added to the drawing. The outer loop and each island are handled
// alike and separately: an area with two islands gives three polylines. As regions, the islands
// likewise become objects of their own and are not subtracted from the outer one.
int makeBoundary(const BoundaryLoops& found, const BoundaryOptions& options) {
  std::vector<Outline> loops{found.outer};
  loops.insert(loops.end(), found.islands.begin(), found.islands.end());
  int made = 0;
  for (const Outline& loop : loops) {
    if (options.objectType == 1) {
      appendPolyline(loop);
      ++made;
      continue;
    }
    // Here the polyline is only the input for the region and is never added to the drawing. It
    // stays owned by this function, so it is deleted below whether or not a region came of it.
    AcDbPolyline* pline = polylineFromOutline(loop, CurvePlane{});
    AcDbVoidPtrArray curves, regions;
    curves.append(pline);
    // The new regions have no owner until they are appended, so each one returned must be passed
    // on. The count rises per region, and a loop that yields none adds nothing without stopping
    // the others.
    if (AcDbRegion::createFromCurves(curves, regions) == Acad::eOk)
      for (int i = 0; i < regions.length(); ++i, ++made)
        pxaAppendToCurrentSpace(static_cast<AcDbEntity*>(regions[i]));
    delete pline;
  }
  return made;
}

}  // namespace

namespace hostcmd {

void boundaryCommand() {
  BoundaryOptions options;
  options.objectType = pxaShortVar(L"HPBOUND", 1);
  int made = 0;
  PxaSpaceTracer tracer;  // the curves as they were when the command began
  for (;;) {
    ads_point picked;
    acedInitGet(0, L"Advanced");
    const int rc =
        acedGetPoint(nullptr, L"\nSpecify internal point or [Advanced options]: ", picked);
    if (rc == RTKWORD) {
      if (!askAdvancedOptions(options)) return;
      continue;
    }
    // Enter and Escape both end the picking. Boundaries are added as each point is given, so those
    // already made stay and are counted in the closing message.
    if (rc != RTNORM) break;
    BoundaryLoops found;
    if (!tracer.trace(pxaToPoint(picked), options.islands, found)) {
      acutPrintf(L"\nValid hatch boundary not found.");
      continue;
    }
    made += makeBoundary(found, options);
  }
  if (made > 0)
    acutPrintf(L"\nBOUNDARY created %d %ls", made,
               options.objectType == 0 ? (made == 1 ? L"region" : L"regions")
                                       : (made == 1 ? L"polyline" : L"polylines"));
}

}  // namespace hostcmd
