// Drawing commands run by name: LINE, CIRCLE, RECTANG.
#include <algorithm>
#include <cmath>
#include <cwchar>
#include <string>
#include <vector>

#include "host/commands/drawing/drawing_commands.h"
#include "host/db/line.h"
#include "host/db/polyline.h"
#include "host/ed/cmdutil.h"
#include "host/ed/prompts.h"
#include "host/rx/print.h"

namespace {

// Points after the first until Enter: "Close" (from the third point) and "Undo" as keywords.
// Returns true when the figure was closed.
bool askFigure(std::vector<AcGePoint3d>& points, const wchar_t* prompt,
               const wchar_t* closePrompt) {
  for (;;) {
    bool canClose = points.size() >= 3;
    acedInitGet(0, canClose ? L"Close Undo" : L"Undo");
    ads_point last{points.back().x, points.back().y, points.back().z}, next;
    int rc = acedGetPoint(last, canClose ? closePrompt : prompt, next);
    if (rc == RTNORM) {
      points.push_back(pxaToPoint(next));
      continue;
    }
    if (rc != RTKWORD) return false;
    wchar_t kw[16];
    acedGetInput(kw);
    if (kw[0] == L'C') return true;
    if (points.size() > 1) points.pop_back();
  }
}

// RECTANG's remembered settings: the corners' fillet radius or chamfer distances (setting one
// clears the other) and the line width.
struct RectangleSettings {
  double fillet = 0, chamfer[2] = {0, 0}, width = 0;
};
RectangleSettings gRectangle;

// How far each corner is cut back along the X and the Y side, and the bulge of the cut.
struct CornerCut {
  double alongX = 0, alongY = 0, bulge = 0;
  bool none() const { return alongX <= 0 || alongY <= 0; }
};

// The cut of the settings; none when it does not fit the rectangle.
CornerCut cornerCut(const RectangleSettings& settings, double sizeX, double sizeY) {
  CornerCut cut = settings.fillet > 0
                      ? CornerCut{settings.fillet, settings.fillet, std::tan(M_PI / 8)}
                      : CornerCut{settings.chamfer[0], settings.chamfer[1], 0};
  return 2 * cut.alongX > sizeX || 2 * cut.alongY > sizeY ? CornerCut{} : cut;
}

// The closed rectangle between two corners, counter-clockwise from the lower left, with its
// corners rounded or chamfered when the cut fits. A cut that takes a whole side leaves no
// point twice.
AcDbPolyline* rectangle(const AcGePoint2d& a, const AcGePoint2d& b,
                        const RectangleSettings& settings) {
  double x0 = std::min(a.x, b.x), x1 = std::max(a.x, b.x), y0 = std::min(a.y, b.y),
         y1 = std::max(a.y, b.y);
  const CornerCut cut = cornerCut(settings, x1 - x0, y1 - y0);
  const AcGePoint2d corners[] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
  const AcGeVector2d inward[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
  std::vector<AcDbPolyline::Vertex> vertices;
  auto add = [&](const AcGePoint2d& p, double bulge) {
    if (!vertices.empty() && vertices.back().point.isEqualTo(p)) vertices.pop_back();
    vertices.push_back({p, bulge, 0, 0});
  };
  for (int i = 0; i < 4; ++i) {
    if (cut.none()) {
      add(corners[i], 0);
      continue;
    }
    // The corner's cut: from the side before it to the side after it.
    bool alongX = i % 2 == 1;  // the side before the corner runs along X
    AcGeVector2d in(inward[i].x * cut.alongX, inward[i].y * cut.alongY);
    add(corners[i] + (alongX ? AcGeVector2d(in.x, 0) : AcGeVector2d(0, in.y)), cut.bulge);
    add(corners[i] + (alongX ? AcGeVector2d(0, in.y) : AcGeVector2d(in.x, 0)), 0);
  }
  if (vertices.back().point.isEqualTo(vertices.front().point)) vertices.pop_back();
  auto* pline = new AcDbPolyline(static_cast<unsigned>(vertices.size()));
  for (unsigned i = 0; i < vertices.size(); ++i)
    pline->addVertexAt(i, vertices[i].point, vertices[i].bulge);
  pline->setClosed(true);
  pline->setConstantWidth(settings.width);
  return pline;
}

bool askSetting(const wchar_t* label, double& value) {
  wchar_t prompt[96];
  std::swprintf(prompt, 96, L"\nSpecify %ls for rectangles <%.4f>: ", label, value);
  acedInitGet(RSG_NONEG, nullptr);
  int rc = acedGetDist(nullptr, prompt, &value);
  return rc == RTNORM || rc == RTNONE;
}

// The Chamfer, Fillet or Width option at the first corner; false when cancelled.
bool askRectangleOption(const std::wstring& option) {
  if (option == L"Width") return askSetting(L"line width", gRectangle.width);
  if (option == L"Fillet") {
    gRectangle.chamfer[0] = gRectangle.chamfer[1] = 0;
    return askSetting(L"fillet radius", gRectangle.fillet);
  }
  gRectangle.fillet = 0;
  if (!askSetting(L"first chamfer distance", gRectangle.chamfer[0])) return false;
  gRectangle.chamfer[1] = gRectangle.chamfer[0];
  return askSetting(L"second chamfer distance", gRectangle.chamfer[1]);
}

}  // namespace

namespace hostcmd {

void lineCommand() {
  ads_point first;
  if (acedGetPoint(nullptr, L"\nSpecify first point: ", first) != RTNORM) return;
  std::vector<AcGePoint3d> points{pxaToPoint(first)};
  bool closed = askFigure(points, L"\nSpecify next point or [Undo]: ",
                          L"\nSpecify next point or [Close/Undo]: ");
  if (closed) points.push_back(points.front());
  for (size_t i = 0; i + 1 < points.size(); ++i)
    pxaAppendToCurrentSpace(new AcDbLine(points[i], points[i + 1]));
}

void rectangCommand() {
  ads_point first, other;
  for (;;) {
    acedInitGet(0, L"Chamfer Fillet Width");
    int rc =
        acedGetPoint(nullptr, L"\nSpecify first corner point or [Chamfer/Fillet/Width]: ", first);
    if (rc == RTNORM) break;
    if (rc != RTKWORD) return;
    wchar_t kw[16];
    acedGetInput(kw);
    if (!askRectangleOption(kw)) return;
  }
  acedInitGet(0, L"Dimensions");
  int rc = acedGetCorner(first, L"\nSpecify other corner point or [Dimensions]: ", other);
  if (rc == RTKWORD) {
    double length = 10, width = 10;
    if (!askSetting(L"length", length) || !askSetting(L"width", width)) return;
    // The other corner chooses the quadrant.
    ads_point side;
    if (acedGetCorner(first, L"\nSpecify other corner point: ", side) != RTNORM) return;
    other[0] = first[0] + (side[0] < first[0] ? -length : length);
    other[1] = first[1] + (side[1] < first[1] ? -width : width);
  } else if (rc != RTNORM) {
    return;
  }
  if (first[0] == other[0] || first[1] == other[1]) {
    acutPrintf(L"\n*Invalid*");
    return;
  }
  pxaAppendToCurrentSpace(
      rectangle(AcGePoint2d(first[0], first[1]), AcGePoint2d(other[0], other[1]), gRectangle));
}

}  // namespace hostcmd
