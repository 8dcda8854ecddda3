// DxSect: the path (two points or a curve) and the step, the exaggeration and the insertion point
// asked, the ground heights found, then the section drawn.
#include "host/db/curve.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/ed/entsel.h"
#include "host/ed/prompts.h"
#include "host/rx/print.h"
#include "host/rx/resbuf.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/terrain.h"
#include "text/terrain/sections/sections.h"
#include "text/terrain/sections/sections_commands.h"

namespace text {
namespace {

constexpr double kDefaultStep = 10;

// The step; false on cancel, on a negative answer and on 0 (told).
bool askStep(double& step) {
  // Set before the question so that the caller holds a usable step whatever the prompt does with
  // its default.
  step = kDefaultStep;
  if (!M_GetDist(kSectionStep, kDefaultStep, step, 0)) return false;
  if (step > 0) return true;
  acutPrintf(L"\n数值须大于零!");
  return false;
}

// The curve is picked before the step is asked. An entity that is no curve leaves the opened
// pointer empty and ends the command without a message.
bool samplePickedCurve(double& step, double& length, AcGePoint3dArray& samples) {
  ads_name picked;
  ads_point at;
  if (acedEntSel(kPickSectionCurve, picked, at) != RTNORM) return false;
  if (!askStep(step)) return false;
  AcDbObjectId id;
  if (acdbGetObjectId(id, picked) != Acad::eOk) return false;
  Opened<AcDbCurve> curve(id, AcDb::kForRead);
  return curve && SampleCurve(curve.get(), step, length, samples);
}

// Both ends are put at z 0, so the length and the stations are plan distances whatever elevations
// were picked. The line is a local object that only serves the sampling and is not added to the
// drawing.
bool sampleLine(const ads_point start, double& step, double& length, AcGePoint3dArray& samples) {
  ads_point end;
  if (acedGetPoint(start, kEndPoint, end) != RTNORM) return false;
  if (!askStep(step)) return false;
  AcDbLine line(AcGePoint3d(start[0], start[1], 0), AcGePoint3d(end[0], end[1], 0));
  line.setDatabaseDefaults();
  return SampleCurve(&line, step, length, samples) != 0;
}

}  // namespace

void DxSect() {
  const CString layer = M_GetLayerText(L"DX-PMT", 1);
  double step = kDefaultStep, length = 0;
  AcGePoint3dArray samples;
  // The keyword applies to the next input call only, so this must stand directly before the start
  // point is asked.
  acedInitGet(0, L"O o");
  ads_point start;
  const int rc = acedGetPoint(nullptr, kSectionStart, start);
  if (rc == RTKWORD) {
    if (!samplePickedCurve(step, length, samples)) return;
  } else if (rc == RTNORM) {
    if (!sampleLine(start, step, length, samples)) return;
  } else {
    return;
  }
  double e = 5;
  // A factor of 0 must not get through: the height ticks divide by it.
  if (!M_GetReal(kSectionZFactor, 5, e, 0) || e <= 0) return;
  ads_point insertion;
  if (acedGetPoint(nullptr, kSectionInsertion, insertion) != RTNORM) return;
  AcGePoint3dArray points;
  if (!M_GetLsdData(points, 1)) return;
  AcGePoint3dArray grounds;
  // The z of a sample is its station, not a height, so the positions are copied with z 0 for the
  // ground heights to be filled in. The order is kept, because DrawSection pairs samples and
  // grounds by index.
  for (const AcGePoint3d& sample : samples) grounds.append(AcGePoint3d(sample.x, sample.y, 0));
  if (!M_CalHgtByPt(points, grounds)) return;
  DrawSection(layer, samples, grounds, length, step, e, AcGePoint3d(insertion[0], insertion[1], 0));
}

}  // namespace text
