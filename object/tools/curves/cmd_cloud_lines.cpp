// mkcloud and mkZYL: cloud lines of arcs and spiked lines through picked points, on the layer of
// key "GN-FEC".
#include <cmath>
#include <cwctype>
#include <functional>
#include <memory>
#include <vector>

#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/ed/prompts.h"
#include "object/tools/curves/curves_commands.h"
#include "object/tools/curves/curves_memory.h"
#include "object/tools/curves/spikes.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/outlines.h"

namespace object {
namespace {

constexpr int kMostInputs = 9999;
constexpr int kSpikeParts = 64;

// What a kind of line does at each answer; the loop of asking is the same for both.
struct LineKind {
  const wchar_t* firstPrompt;
  const wchar_t* firstKeywords;
  // A keyword at the first point: true to start over, false to end the command.
  std::function<bool(const wchar_t*)> option;
  // The vertices (point, bulge) of the first segment.
  std::function<std::vector<std::pair<AcGePoint2d, double>>(const AcGePoint2d&, const AcGePoint2d&)>
      firstSegment;
  // mode 0 a point added, 1 closed, 2 the last segment taken back.
  std::function<void(const ads_name, const AcGePoint2d&, int)> edit;
};

// A new polyline of the vertices on the layer, appended: false when it could not be.
bool makePolyline(const std::vector<std::pair<AcGePoint2d, double>>& vertices, ads_name made) {
  auto line = std::make_unique<AcDbPolyline>();
  for (const auto& [point, bulge] : vertices) line->addVertexAt(line->numVerts(), point, bulge);
  line->setDatabaseDefaults();
  line->setElevation(0);
  line->setConstantWidth(0);
  line->setLayer(M_GetLayerText(L"GN-FEC", 1).GetString());
  if (!M_Append(line.get(), made)) return false;
  line.release()->close();
  return true;
}

// Asks point after point and builds the line as the kind says.
void drawPointLine(const LineKind& kind) {
  ads_name line = {0, 0};
  bool haveLine = false, haveFirst = false;
  int inputs = 0;
  AcGePoint2d last;
  for (int asked = 0; asked < kMostInputs; ++asked) {
    ads_point at;
    ads_point from = {last.x, last.y, 0};
    acedInitGet(0, haveFirst ? L"U u C c" : kind.firstKeywords);
    const int rc = acedGetPoint(haveFirst ? from : nullptr,
                                haveFirst ? kNextPointOrUndo : kind.firstPrompt, at);
    if (rc == RTKWORD) {
      wchar_t keyword[32] = {};
      acedGetInput(keyword);
      const wchar_t k = static_cast<wchar_t>(std::towupper(keyword[0]));
      if (!haveFirst) {
        if (!kind.option(keyword)) return;
        haveLine = haveFirst = false;  // start over; a line drawn stays as it is
        inputs = 0;
        continue;
      }
      ++inputs;
      if (k == L'C') {
        if (haveLine) kind.edit(line, last, 1);
        return;
      }
      if (k == L'U' && haveLine) kind.edit(line, last, 2);
      continue;
    }
    if (rc == RTNONE) {
      if (haveLine && inputs >= 2) kind.edit(line, last, 1);
      return;
    }
    if (rc != RTNORM) return;
    const AcGePoint2d point(at[0], at[1]);
    ++inputs;
    if (!haveFirst) {
      haveFirst = true;
    } else if (!haveLine) {
      if (!makePolyline(kind.firstSegment(last, point), line)) return;
      haveLine = true;
    } else {
      kind.edit(line, point, 0);
    }
    last = point;
  }
}

// Asks an angle in degrees, default the kept one, and keeps it in radians: false on cancel.
bool askAngle(const wchar_t* question, double& kept) {
  double degrees = 0;
  if (!M_GetReal(question, kept * 180 / M_PI, degrees, 0)) return false;
  kept = degrees * M_PI / 180;
  return true;
}

// The spiked line's last segment added, closed or taken back.
void M_SpikeVertex(const ads_name name, const AcGePoint2d& point, double angle, int n, double ratio,
                   int mode) {
  AcDbObjectId id;
  if (acdbGetObjectId(id, name) != Acad::eOk) return;
  Opened<AcDbPolyline> line(id, AcDb::kForWrite);
  if (!line) return;
  const unsigned count = line->numVerts();
  if (mode == 1) {
    line->setClosed(true);
  } else if (mode == 2) {
    if (count > 3)
      for (int i = 0; i < 4; ++i) line->removeVertexAt(line->numVerts() - 1);
  } else if (count > 0) {
    AcGePoint2d from, s1, tip, s2;
    line->getPointAt(count - 1, from);
    if (!M_SpikePoints(from, point, angle, n, ratio, s1, tip, s2)) return;
    const double t = M_SpikeBulge(angle, n);
    line->addVertexAt(count, s1, 0);
    line->addVertexAt(count + 1, tip, 0);
    line->addVertexAt(count + 2, s2, t);
    line->addVertexAt(count + 3, point, t);
  }
}

}  // namespace

void mkcloud() {
  CurvesMemory& kept = curvesMemory();
  LineKind cloud{kCloudFirstPoint, L"D d",
                 [&](const wchar_t*) { return askAngle(kCloudAngle, kept.cloudAngle); },
                 [&](const AcGePoint2d& a, const AcGePoint2d& b) {
                   const double bulge = std::tan(kept.cloudAngle / 4);
                   return std::vector<std::pair<AcGePoint2d, double>>{{a, bulge}, {b, bulge}};
                 },
                 [&](const ads_name line, const AcGePoint2d& point, int mode) {
                   M_SetVetx(line, point, kept.cloudAngle, mode);
                 }};
  drawPointLine(cloud);
}

void mkZYL() {
  CurvesMemory& kept = curvesMemory();
  LineKind spiked{kSpikeFirstPoint, L"D d L l",
                  [&](const wchar_t* keyword) {
                    if (std::towupper(keyword[0]) == L'D')
                      return askAngle(kSpikeAngle, kept.spikeAngle);
                    double ratio = 0;
                    if (!M_GetReal(kSpikeRatio, kept.spikeRatio, ratio, 0) || ratio <= 0)
                      return false;
                    kept.spikeRatio = ratio;
                    return true;
                  },
                  [&](const AcGePoint2d& a, const AcGePoint2d& b) {
                    AcGePoint2d s1, tip, s2;
                    M_SpikePoints(a, b, kept.spikeAngle, kSpikeParts, kept.spikeRatio, s1, tip, s2);
                    const double t = M_SpikeBulge(kept.spikeAngle, kSpikeParts);
                    return std::vector<std::pair<AcGePoint2d, double>>{
                        {a, t}, {s1, 0}, {tip, 0}, {s2, t}, {b, t}};
                  },
                  [&](const ads_name line, const AcGePoint2d& point, int mode) {
                    M_SpikeVertex(line, point, kept.spikeAngle, kSpikeParts, kept.spikeRatio, mode);
                  }};
  drawPointLine(spiked);
}

}  // namespace object
