// Junctions for the tests: roads made by setwid with the built-in turning radii installed, and
// the polylines the junction commands leave.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "host/ed/input.h"
#include "host/rx/print.h"
#include "object/road/cross_sections/tests/cross_sections_fixture.h"
#include "object/road/junctions/junctions_commands.h"
#include "object/road/parameters/road_parm.h"

namespace junctiontest {

using namespace roadtest;

class Junctions : public sectiontest::CrossSections {
 protected:
  // The built-in table with the junction kind and angle influence.
  void installRadii(int kind, int angleInfluence = 1) const {
    object::RoadParmFile file;
    file.junctionKind = kind;
    file.angleInfluence = angleInfluence;
    file.cells = object::defaultRoadTable();
    const std::vector<BYTE> bytes = object::roadParmBytes(file);
    dist.write(L"data/Code2011/RoadParm.dat", {bytes.begin(), bytes.end()});
  }
  // A road of one carriageway along the segment: sidewalks of `walk`, the carriageway `lanes`
  // (red-line width lanes + 2 walk).
  void road(const AcGePoint3d& from, const AcGePoint3d& to, int walk = 5, int lanes = 14) {
    // Each road a second later, so that each gets a road id text of its own.
    PxaLocalTime moment = kMoment;
    moment.second += roads_++;
    clock.set(moment);
    const AcDbObjectId line = addLine(L"0", from, to);
    const std::wstring w = std::to_wstring(walk), l = std::to_wstring(lanes);
    const std::wstring set183 = L"set 183 " + w, set186 = L"set 186 " + w, set179 = L"set 179 " + l;
    setwid({L"page 0", L"set 160 0", set183.c_str(), set179.c_str(), set186.c_str(), L"set 175 0",
            L"click ok"},
           {handleOf(line), L""});
    actions = {};
  }
  // Runs a command on the answers; the command line's output.
  std::wstring run(void (*command)(), std::initializer_list<std::wstring> answers) {
    CapturedOutput out;
    ScriptedAnswers queue(answers);
    command();
    EXPECT_EQ(queue.remaining(), 0u);
    return out.text();
  }
  // The polylines of a layer that carry RD-ID2 (corners and cut lines).
  std::vector<AcDbObjectId> corners(const wchar_t* key) const {
    std::vector<AcDbObjectId> found;
    for (AcDbObjectId id : onLayer(M_GetLayerText(key, 0)))
      if (xdataOf(id, L"RD-ID2") != L"(none)") found.push_back(id);
    return found;
  }
  // The polyline of the layer that has a vertex at the point; null when none.
  AcDbObjectId withVertexAt(const wchar_t* key, const AcGePoint2d& p, bool corner) const {
    for (AcDbObjectId id : onLayer(M_GetLayerText(key, 0))) {
      if ((xdataOf(id, L"RD-ID2") != L"(none)") != corner) continue;
      Opened<AcDbPolyline> line(id, AcDb::kForRead);
      for (unsigned i = 0; line && i < line->numVerts(); ++i) {
        AcGePoint2d v;
        line->getPointAt(i, v);
        if (v.distanceTo(p) < 1e-6) return id;
      }
    }
    return AcDbObjectId::kNull;
  }
  int roads_ = 0;  // made so far
  struct Vertex {
    AcGePoint2d point;
    double bulge;
  };
  static std::vector<Vertex> vertices(AcDbObjectId id) {
    std::vector<Vertex> all;
    Opened<AcDbPolyline> line(id, AcDb::kForRead);
    for (unsigned i = 0; line && i < line->numVerts(); ++i) {
      Vertex v;
      line->getPointAt(i, v.point);
      line->getBulgeAt(i, v.bulge);
      all.push_back(v);
    }
    return all;
  }
};

}  // namespace junctiontest
