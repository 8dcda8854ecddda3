// Finished road plans for the tests of the road tools: roads made by setwid (straight, bent or
// with two carriageways) on the built-in turning radii, and what the tools leave behind.
#pragma once

#include <cwchar>
#include <string>
#include <vector>

#include "host/db/polyline.h"
#include "object/road/junctions/tests/junction_fixture.h"
#include "plandb/entities/drafting/coordinate_marker.h"

namespace toolstest {

using namespace junctiontest;

// A coordinate mark as the tests compare it: its marked point and its text point.
struct Mark {
  AcGePoint3d at, text;
};

class RoadTools : public Junctions {
 protected:
  using Junctions::run;
  // Runs a command on answers made up by the test; the command line's output.
  std::wstring run(void (*command)(), const std::vector<std::wstring>& answers) {
    CapturedOutput out;
    ScriptedAnswers queue({});
    for (const std::wstring& answer : answers)
      static_cast<QueueInput*>(pxaCurrentInput())->push(answer);
    command();
    EXPECT_EQ(queue.remaining(), 0u) << wideToUtf8(out.text());
    return out.text();
  }
  // A road of one carriageway through the points (red-line width lanes + 2 walk).
  void roadThrough(const std::vector<AcGePoint2d>& points, int walk = 5, int lanes = 14) {
    nextRoad();
    const std::wstring w = std::to_wstring(walk), l = std::to_wstring(lanes);
    const std::wstring set183 = L"set 183 " + w, set186 = L"set 186 " + w, set179 = L"set 179 " + l;
    setwid({L"page 0", L"set 160 0", set183.c_str(), set179.c_str(), set186.c_str(), L"set 175 0",
            L"click ok"},
           {handleOf(polylineOn(L"0", points)), L""});
    actions = {};
  }
  // A road of two carriageways along the segment: green belts, sidewalks, carriageways and the
  // central divider as given (by default RD-PRM 1;3.0+5.0+7.5+2.0+7.5+5.0+3.0, red-line width 40).
  void dividedRoad(const AcGePoint3d& from, const AcGePoint3d& to, double divider = 2,
                   double green = 3, double walk = 5, double lanes = 7.5) {
    nextRoad();
    const AcDbObjectId line = addLine(L"0", from, to);
    auto set = [](int id, double v) {
      std::wstring text = L"set " + std::to_wstring(id) + L" ";
      wchar_t number[32];
      std::swprintf(number, 32, L"%g", v);
      return text + number;
    };
    const std::wstring s[] = {set(167, green), set(168, walk), set(188, lanes), set(196, divider),
                              set(192, lanes), set(177, walk), set(185, green)};
    setwid({L"page 1", s[0].c_str(), s[1].c_str(), s[2].c_str(), s[3].c_str(), s[4].c_str(),
            s[5].c_str(), s[6].c_str(), L"click ok"},
           {handleOf(line), L""});
    actions = {};
  }
  // A polyline through the points on the layer, with the bulges given (0 for the rest).
  static AcDbObjectId polylineOn(const CString& layer, const std::vector<AcGePoint2d>& points,
                                 const std::vector<double>& bulges = {}, Xdata xdata = {}) {
    auto* line = new AcDbPolyline();
    for (size_t i = 0; i < points.size(); ++i)
      line->addVertexAt(line->numVerts(), points[i], i < bulges.size() ? bulges[i] : 0, 0, 0);
    return append(line, layer, xdata);
  }
  // The coordinate marks of the mark layer, in drawing order.
  static std::vector<Mark> marks() {
    std::vector<Mark> found;
    for (AcDbObjectId id : onLayer(M_GetLayerText(L"DM-ZB", 0))) {
      Opened<AcdbPxaZb> mark(id, AcDb::kForRead);
      if (!mark) continue;
      Mark m;
      mark->pt1(m.at);
      mark->pt2(m.text);
      found.push_back(m);
    }
    return found;
  }
  // The polyline's length; -1 when it does not open.
  static double lengthOf(AcDbObjectId id) {
    Opened<AcDbCurve> curve(id, AcDb::kForRead);
    double end = 0, length = -1;
    if (curve && curve->getEndParam(end) == Acad::eOk) curve->getDistAtParam(end, length);
    return length;
  }

 private:
  void nextRoad() {
    PxaLocalTime moment = kMoment;  // each road a road id text of its own
    moment.second += roads_++;
    clock.set(moment);
  }
};

}  // namespace toolstest
