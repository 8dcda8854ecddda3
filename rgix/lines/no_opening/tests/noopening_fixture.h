// An installation with a data folder, a scripted dialog runner and ExitLine.dat bytes.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "host/base/file.h"
#include "host/base/paths.h"
#include "host/win/tests/runner_fixture.h"
#include "plandb/helpers/tests/test_dist.h"
#include "rgix/lines/no_opening/exit_line_file.h"

namespace noopeningtest {

// ExitLine.dat as the system writes it: 16 doubles and the int32 arc mode, little-endian.
inline std::vector<std::uint8_t> exitLineBytes(const std::vector<double>& values, int arcMode) {
  std::vector<std::uint8_t> bytes;
  for (double v : values) {
    std::uint64_t bits;
    std::memcpy(&bits, &v, 8);
    for (int i = 0; i < 8; ++i) bytes.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
  }
  for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(arcMode >> (8 * i)));
  return bytes;
}

inline const std::vector<double> kDefaults = {160, 135, 100, 100, 135, 135, 100, 70,
                                              70,  70,  70,  70,  70,  70,  70,  70};

class ExitLineTest : public RunnerTest {
 protected:
  TestDist dist;
  CString file = joinPath(dist.path(), L"data/Code2011/ExitLine.dat");
  bool folderMade = makeFolders(folderOf(file));

  void install(const std::vector<std::uint8_t>& bytes) const {
    dist.write(L"data/Code2011/ExitLine.dat", bytes);
  }
  // The file's bytes; empty when there is none.
  std::vector<std::uint8_t> filed() const {
    std::string bytes;
    if (!readWholeFile(file.GetString(), bytes)) return {};
    return {bytes.begin(), bytes.end()};
  }
};

}  // namespace noopeningtest

#include <algorithm>
#include <array>
#include <cmath>

#include "host/db/circularcurve.h"
#include "host/db/dimension.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/ed/ssget.h"
#include "host/rx/resbuf.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/tests/test_drawing.h"
#include "plandb/helpers/xdata.h"

namespace noopeningtest {

// The bulge of a quarter circle, counter-clockwise.
inline const double kQuarter = std::tan(M_PI / 8);

inline AcDbObjectId append(AcDbEntity* entity, const wchar_t* layer,
                           std::initializer_list<std::pair<const wchar_t*, const wchar_t*>> xdata) {
  entity->setDatabaseDefaults();
  entity->setLayer(M_GetLayerText(layer, 1).GetString());
  for (const auto& [application, value] : xdata) M_AddXdata(entity, application, value);
  AcDbObjectId id;
  M_Append(entity, id);
  entity->close();
  return id;
}

// A polyline through (x, y, bulge) vertices.
inline AcDbPolyline* polyline(std::initializer_list<std::array<double, 3>> vertices) {
  auto* line = new AcDbPolyline;
  unsigned i = 0;
  for (const auto& v : vertices) line->addVertexAt(i++, AcGePoint2d(v[0], v[1]), v[2]);
  return line;
}

// A road centre line on "DL-ZX" with its code and type.
inline void addCentreLine(const wchar_t* code, const wchar_t* type) {
  append(new AcDbLine(AcGePoint3d(0, -50, 0), AcGePoint3d(10, -50, 0)), L"DL-ZX",
         {{L"RD-COD", code}, {L"RD-TYP", type}});
}

// A curb piece on "DL-BX" of the road id1 (a code and two characters); a junction arc also
// names the crossing road in id2.
inline AcDbObjectId addCurb(AcDbEntity* piece, const wchar_t* id1, const wchar_t* id2 = nullptr) {
  if (id2) return append(piece, L"DL-BX", {{L"RD-ID1", id1}, {L"RD-ID2", id2}});
  return append(piece, L"DL-BX", {{L"RD-ID1", id1}});
}

// Road A01 (主干道) along y = 0 from x = 0 to `length`, met at both ends by road B01 (次干道)
// through junction arcs of radius 10 (an arc entity on the left, a polyline arc on the right);
// B01's curbs run 300 up from the arcs.
struct Junctions {
  AcDbObjectId leftB, leftArc, a, rightArc, rightB;
};
inline Junctions addTwoJunctions(double length) {
  addCentreLine(L"A01", L"1");
  addCentreLine(L"B01", L"2");
  Junctions j;
  j.leftB = addCurb(polyline({{-10, 310, 0}, {-10, 10, 0}}), L"B01L1");
  j.leftArc = addCurb(new AcDbArc(AcGePoint3d(0, 10, 0), 10, M_PI, 1.5 * M_PI), L"B01L1", L"A01S1");
  j.a = addCurb(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(length, 0, 0)), L"A01S1");
  j.rightArc = addCurb(polyline({{length, 0, kQuarter}, {length + 10, 10, 0}}), L"A01S1", L"B01R1");
  j.rightB = addCurb(polyline({{length + 10, 10, 0}, {length + 10, 310, 0}}), L"B01R1");
  return j;
}

inline CString point(double x, double y) {
  CString text;
  text.Format(L"%g,%g", std::round(x * 1000) / 1000 + 0.0, std::round(y * 1000) / 1000 + 0.0);
  return text;
}

// What lies on the layer: "line x,y x,y ..." (with " arc" after the first point for a bulge),
// and "dim x,y > x,y text", sorted.
inline std::vector<CString> drawnOn(const wchar_t* layer) {
  ResbufChain filter(acutBuildList(8, layer, 0));
  SelectionSetGuard selection;
  std::vector<CString> drawn;
  if (acedSSGet(L"X", nullptr, nullptr, filter.get(), selection.name()) != RTNORM) return drawn;
  for (AcDbObjectId id : pxaSelectionSetIds(selection.name())) {
    if (Opened<AcDbPolyline> line(id, AcDb::kForRead); line) {
      CString text = L"line";
      for (unsigned i = 0; i < line->numVerts(); ++i) {
        AcGePoint2d p;
        double bulge = 0;
        line->getPointAt(i, p);
        line->getBulgeAt(i, bulge);
        text += L" " + point(p.x, p.y) + (bulge != 0 ? L" arc" : L"");
      }
      drawn.push_back(text);
    } else if (Opened<AcDbRotatedDimension> dim(id, AcDb::kForRead); dim) {
      const AcGePoint3d a = dim->xLine1Point(), b = dim->xLine2Point();
      drawn.push_back(L"dim " + point(a.x, a.y) + L" > " + point(b.x, b.y) + L" " +
                      CString(dim->dimensionText().c_str()));
    }
  }
  std::sort(drawn.begin(), drawn.end(),
            [](const CString& x, const CString& y) { return x.str() < y.str(); });
  return drawn;
}

}  // namespace noopeningtest
