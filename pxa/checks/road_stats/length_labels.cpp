// MulCurLen: a length measured three ways and placed as a label.
#include "pxa/checks/road_stats/length_labels.h"

#include <iterator>

#include "host/db/curve.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/db/text.h"
#include "host/ed/prompts.h"
#include "host/ed/ssget.h"
#include "host/rx/print.h"
#include "host/rx/resbuf.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/road_outlines.h"
#include "pxa/checks/road_stats/road_stats_commands.h"
#include "pxa/checks/road_stats/road_stats_memory.h"
#include "pxa/common/joined_chain.h"

namespace pxa {
namespace {

// Bounds one run of points, taken-back points included. When it is used up the run is measured as
// if Enter had been given.
constexpr int kMostPrompts = 10000;

// Measures in plan: z is dropped, unlike in runLength, so (0,0,5) to (30,40,0) gives 50. On false
// the length is left as it was.
bool twoPointLength(double& length) {
  ads_point start, end;
  if (acedGetPoint(nullptr, kChainStartPoint, start) != RTNORM ||
      acedGetPoint(start, kChainEndPoint, end) != RTNORM)
    return false;
  length = AcGePoint2d(start[0], start[1]).distanceTo(AcGePoint2d(end[0], end[1]));
  return true;
}

// The joined chain's length; the joined polyline is erased again.
bool chainLength(double& length) {
  AcDbObjectIdArray ids;
  ads_name joined;
  if (!M_GetMulCurParms(kCurvesToMeasure, L"", ids, joined)) return false;
  AcDbObjectId id;
  if (acdbGetObjectId(id, joined) != Acad::eOk) return false;
  // Opened for writing because the polyline is changed before measuring and erased afterwards.
  Opened<AcDbPolyline> line(id, AcDb::kForWrite);
  if (!line) return false;
  dropRepeatedLastVertex(*line.get());
  double endParam = 0;
  // The result is kept aside so that the joined polyline is erased even when measuring fails.
  const bool measured = line->getEndParam(endParam) == Acad::eOk &&
                        line->getDistAtParam(endParam, length) == Acad::eOk;
  line->erase();
  return measured;
}

// kCounted means the run was added to the total and another may follow; kStop ends the runs, and
// points entered in that run are not added.
enum class RunEnd { kCounted, kStop };

// One run of points: U takes the last back, C closes on the first, Enter ends; a run ended at its
// first prompt or by a cancel stops the runs.
RunEnd pointRun(double& total) {
  std::vector<AcGePoint3d> points;
  for (int prompt = 0; prompt < kMostPrompts; ++prompt) {
    ads_point p;
    int answer;
    if (prompt == 0) {
      answer = acedGetPoint(nullptr, kRunFirstPoint, p);
    } else {
      // The keywords hold for the next prompt alone, so they are set again on each turn. The 0
      // leaves Enter allowed, which ends the run.
      acedInitGet(0, L"U u C c");
      ads_point last = {0, 0, 0};
      // After U has taken back the last point left, there is no base point to draw from, but the
      // run goes on with the same prompt.
      if (!points.empty()) last[0] = points.back().x, last[1] = points.back().y, last[2] = points.back().z;
      answer = acedGetPoint(points.empty() ? nullptr : last, kRunNextPoint, p);
    }
    if (answer == RTNORM) {
      points.emplace_back(p[0], p[1], p[2]);
      continue;
    }
    // At the first prompt an Enter stops too, which is how the user leaves after the last run.
    if (prompt == 0 || answer == RTCAN || answer == RTERROR) return RunEnd::kStop;
    if (answer == RTKWORD) {
      wchar_t keyword[8] = {};
      acedGetInput(keyword, std::size(keyword));
      if (keyword[0] == L'U' || keyword[0] == L'u') {
        if (!points.empty()) points.pop_back();
        continue;
      }
      // Closing repeats the first point, so the closing side is measured as well: (0,0), (3,0),
      // (3,4) gives 3+4+5 = 12.
      if (!points.empty()) points.push_back(points.front());
    }
    break;  // C or Enter
  }
  const double length = runLength(points);
  acutPrintf(L"此小段长:%.4f", length);
  total += length;
  return RunEnd::kCounted;
}

}  // namespace

// Fewer than two points give 0, so an emptied run adds nothing.
double runLength(const std::vector<AcGePoint3d>& points) {
  double length = 0;
  for (size_t i = 1; i < points.size(); ++i) length += points[i - 1].distanceTo(points[i]);
  return length;
}

void PlaceLengthLabel(double length, double height) {
  CString text;
  text.Format(L"%.2f", length);
  // The text starts at the origin, the same point the drag is measured from, so it ends up at the
  // point picked.
  auto* label = new AcDbText(AcGePoint3d::kOrigin, text, AcDbObjectId::kNull, height);
  label->setDatabaseDefaults();
  label->setLayer(M_GetLayerText(L"TX-SHO", 1));
  label->setHeight(height);
  ads_name name;
  // Until it is appended the label belongs to this function, so a failure must delete it;
  // afterwards the drawing owns it and it is just closed.
  if (!M_Append(label, name)) {
    delete label;
    return;
  }
  label->close();
  SelectionSetGuard dragged;
  if (acedSSAdd(name, nullptr, dragged.name()) != RTNORM) return;
  const ads_point origin = {0, 0, 0};
  ads_point at;
  if (M_Drag(origin, dragged.name(), at, 1) != RTCAN) acutPrintf(L"\n长度为:%s", text);
}

void MulCurLen() {
  double height = 0;
  M_GetTextHgt(height);
  // A reference into the module's memory: the answer is stored there and offered as the default
  // next time.
  int& mode = roadStatsMemory().lengthMode;
  if (!M_GetInt(kLengthMode, mode, mode, 0)) return;
  double length = 0;
  if (mode == 0 && twoPointLength(length)) PlaceLengthLabel(length, height);
  if (mode == 1 && chainLength(length)) PlaceLengthLabel(length, height);
  if (mode == 2) {
    // The length serves as the running total, starting at 0; the run that stops ends the loop and
    // the sum of the counted runs is labelled.
    while (pointRun(length) == RunEnd::kCounted) {
    }
    PlaceLengthLabel(length, height);
  }
}

}  // namespace pxa
