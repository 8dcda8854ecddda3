// HATCH: fills the closed objects selected (or the areas about picked points) with a pattern,
// solidly, or with user-defined lines.
#include <cmath>
#include <cwctype>
#include <string>

#include "host/commands/drawing/cmd_hatch_direct.h"
#include "host/commands/drawing/cmd_hatch_trace.h"
#include "host/commands/drawing/drawing_commands.h"
#include "host/db/blocktable.h"
#include "host/db/hatch.h"
#include "host/db/hatch_patterns.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/db/region.h"
#include "host/ed/cmdline.h"
#include "host/ed/cmdutil.h"
#include "host/ed/prompts.h"
#include "host/ed/ssprompt.h"
#include "host/rx/print.h"

namespace {

// The last answers, offered as defaults the next time.
struct HatchDefaults {
  std::wstring pattern = L"NET";
  double scale = 1, angle = 0, spacing = 1;
  bool doubled = false;
};

HatchDefaults& defaults() {
  static HatchDefaults d;
  return d;
}

std::wstring upper(std::wstring s) {
  for (wchar_t& c : s) c = static_cast<wchar_t>(std::towupper(c));
  return s;
}

// Lists the pattern file's patterns, several names to a line.
void listPatterns() {
  std::vector<std::wstring> names = acdbHatchPatternNames();
  if (names.empty())
    return (void)acutPrintf(L"\nNo pattern file acad.pat was found on the support path.");
  std::wstring line;
  for (const std::wstring& name : names) {
    if (line.size() + name.size() > 70) acutPrintf(L"\n%ls", line.c_str()), line.clear();
    line += name + L"  ";
  }
  acutPrintf(L"\n%ls", line.c_str());
}

// Asks the pattern; false on cancel and for an unknown name, which ends the command (a script's
// next lines are not taken as pattern names).
bool askPattern(AcDbHatch* hatch) {
  HatchDefaults& d = defaults();
  for (;;) {
    wchar_t answer[256] = L"";
    const std::wstring prompt =
        L"\nEnter a pattern name or [?/Solid/User defined] <" + d.pattern + L">: ";
    const int rc = acedGetString(0, prompt.c_str(), answer);
    if (rc != RTNORM) return false;
    std::wstring name = upper(answer);
    if (name.empty()) name = d.pattern;
    if (name == L"S") name = L"SOLID";
    if (name == L"?") {
      listPatterns();
      continue;
    }
    if (name == L"U" || name == L"_USER") {
      d.pattern = L"_USER";
      return hatch->setPattern(AcDbHatch::kUserDefined, L"_USER") == Acad::eOk;
    }
    if (hatch->setPattern(AcDbHatch::kPreDefined, name.c_str()) == Acad::eOk) {
      d.pattern = name;
      return true;
    }
    if (acdbHatchPatternNames().empty())
      acutPrintf(
          L"\nUnknown pattern name %ls: no pattern file acad.pat was found on the support path.",
          name.c_str());
    else
      acutPrintf(L"\nUnknown pattern name %ls.", name.c_str());
    pxaFailCommand();
    return false;
  }
}

// Scale and angle of a predefined pattern, or angle, spacing and doubling of user lines.
bool askPatternProperties(AcDbHatch* hatch) {
  HatchDefaults& d = defaults();
  if (hatch->isSolidFill()) return true;
  const bool user = hatch->patternType() == AcDbHatch::kUserDefined;
  wchar_t prompt[128];
  ads_real value = 0;
  if (!user) {
    std::swprintf(prompt, 128, L"\nSpecify a scale for the pattern <%.4f>: ", d.scale);
    acedInitGet(RSG_NOZERO | RSG_NONEG, nullptr);
    int rc = acedGetReal(prompt, &value);
    if (rc == RTNORM)
      d.scale = value;
    else if (rc != RTNONE)
      return false;
  }
  std::swprintf(prompt, 128,
                user ? L"\nSpecify angle for crosshatch lines <%g>: "
                     : L"\nSpecify an angle for the pattern <%g>: ",
                d.angle * 180 / M_PI);
  int rc = acedGetAngle(nullptr, prompt, &value);
  if (rc == RTNORM)
    d.angle = value;
  else if (rc != RTNONE)
    return false;
  if (user) {
    std::swprintf(prompt, 128, L"\nSpecify spacing between the lines <%.4f>: ", d.spacing);
    acedInitGet(RSG_NOZERO | RSG_NONEG, nullptr);
    rc = acedGetDist(nullptr, prompt, &value);
    if (rc == RTNORM)
      d.spacing = value;
    else if (rc != RTNONE)
      return false;
    wchar_t answer[16] = L"";
    acedInitGet(0, L"Yes No");
    rc = acedGetKword(
        d.doubled ? L"\nDouble hatch area? [Yes/No] <Y>: " : L"\nDouble hatch area? [Yes/No] <N>: ",
        answer);
    if (rc == RTNORM)
      d.doubled = std::towupper(answer[0]) == L'Y';
    else if (rc != RTNONE)
      return false;
    hatch->setPatternSpace(d.spacing);
    hatch->setPatternDouble(d.doubled);
  } else {
    hatch->setPatternScale(d.scale);
  }
  hatch->setPatternAngle(d.angle);
  return true;
}

// Loops of the selected objects: closed curves (kept as associated boundary objects) and the
// loops of regions. The number of loops appended.
int appendSelectedLoops(AcDbHatch* hatch, const AcDbObjectIdArray& ids) {
  int appended = 0;
  for (const AcDbObjectId& id : ids) {
    {
      Opened<AcDbRegion> region(id, AcDb::kForRead);
      if (region) {
        for (const RegionFace& face : region->geometry().faces()) {
          BoundaryLoops loops{face.outer, face.holes};
          pxaAppendTracedLoops(hatch, loops);
          appended += 1 + static_cast<int>(face.holes.size());
        }
        continue;
      }
    }
    AcDbObjectIdArray one;
    one.append(id);
    if (hatch->appendLoop(AcDbHatch::kExternal, one) == Acad::eOk) ++appended;
  }
  return appended;
}

// What the object prompt gave: boundary objects, and the areas traced about internal points.
struct HatchBoundaries {
  AcDbObjectIdArray objects;
  std::vector<AcGePoint2d> seeds;
  std::vector<BoundaryLoops> areas;
  bool pointsGiven = false;
};

// The object prompt. A point that picks no object is an internal point: the area around it is
// traced with its islands. RTNORM, or RTCAN on Escape.
int askBoundaries(HatchBoundaries& found) {
  acutPrintf(L"\nSelect objects to define hatch boundary or <direct hatch>,");
  PxaSelectPrompts prompts;
  PxaSpaceTracer tracer;
  prompts.emptyPick = [&found, &tracer](double x, double y) {
    found.pointsGiven = true;
    BoundaryLoops area;
    if (!tracer.trace(AcGePoint3d(x, y, 0), true, area)) {
      acutPrintf(L"\nValid hatch boundary not found.");
      return false;
    }
    found.seeds.emplace_back(x, y);
    found.areas.push_back(std::move(area));
    return true;
  };
  std::vector<PxaSelectedEntity> entities;
  if (pxaAskSelection(prompts, nullptr, entities) == RTCAN) return RTCAN;
  for (const PxaSelectedEntity& e : entities) found.objects.append(e.id);
  return RTNORM;
}

int appendBoundaries(AcDbHatch* hatch, const HatchBoundaries& found) {
  int appended = appendSelectedLoops(hatch, found.objects);
  for (const BoundaryLoops& area : found.areas) {
    pxaAppendTracedLoops(hatch, area);
    appended += 1 + static_cast<int>(area.islands.size());
  }
  for (const AcGePoint2d& seed : found.seeds) hatch->appendSeedPoint(seed);
  return appended;
}

// The drawn boundaries as loops in the plane of the first point.
int appendDrawnLoops(AcDbHatch* hatch, const DirectHatchBoundaries& drawn) {
  if (drawn.loops.empty()) return 0;
  hatch->setElevation(drawn.loops.front().front().z);
  for (const std::vector<AcGePoint3d>& points : drawn.loops) {
    AcGePoint2dArray vertices;
    for (const AcGePoint3d& p : points) vertices.append(AcGePoint2d(p.x, p.y));
    hatch->appendLoop(AcDbHatch::kExternal, vertices, AcGeDoubleArray());
  }
  return static_cast<int>(drawn.loops.size());
}

void appendRetainedBoundaries(const DirectHatchBoundaries& drawn) {
  if (!drawn.retain) return;
  for (const std::vector<AcGePoint3d>& points : drawn.loops) {
    auto* pline = new AcDbPolyline;
    for (const AcGePoint3d& p : points)
      pline->addVertexAt(pline->numVerts(), AcGePoint2d(p.x, p.y));
    pline->setElevation(points.front().z);
    pline->setClosed(true);
    pxaAppendToCurrentSpace(pline);
  }
}

}  // namespace

namespace hostcmd {

void hatchCommand() {
  auto* hatch = new AcDbHatch;
  std::unique_ptr<AcDbHatch> owned(hatch);
  if (!askPattern(hatch) || !askPatternProperties(hatch)) return;
  HatchBoundaries found;
  if (askBoundaries(found) != RTNORM) return;
  DirectHatchBoundaries drawn;
  const bool direct = found.objects.isEmpty() && !found.pointsGiven;
  if (direct && pxaAskDirectHatch(drawn) != RTNORM) return;
  if (appendBoundaries(hatch, found) + appendDrawnLoops(hatch, drawn) == 0) {
    if (!found.pointsGiven) acutPrintf(L"\nValid hatch boundary not found.");
    return;
  }
  hatch->setAssociative(!direct);
  if (hatch->evaluateHatch() == Acad::eHatchTooDense) {
    acutPrintf(L"\nHatch spacing too dense, or dash size too small for object.");
    return;
  }
  appendRetainedBoundaries(drawn);
  pxaAppendToCurrentSpace(owned.release());
}

}  // namespace hostcmd
