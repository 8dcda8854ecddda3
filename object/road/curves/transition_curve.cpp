// The curve elements, the layout of a transition curve and its clothoid points.
#include "object/road/curves/transition_curve.h"

#include <cmath>
#include <memory>
#include <numbers>

#include "host/db/polyline.h"
#include "host/ge/pi.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/points.h"

namespace object {
namespace {

// Drops the height, so that layoutCurve measures lengths, angles and the intersection in plan.
AcGePoint3d flat(const AcGePoint3d& p) { return AcGePoint3d(p.x, p.y, 0); }

AcGePoint3d along(const AcGePoint3d& from, const AcGePoint3d& to, double d) {
  AcGePoint3d p;
  M_Polar(from, M_Angle(from, to), d, p);
  return p;
}

}  // namespace

// Needs R other than 0 and alpha below pi: R is a divisor, and T and E grow without bound as
// cos(alpha / 2) nears 0.
CurveElements curveElements(double R, double Ls, double alpha, int g) {
  CurveElements e;
  e.R = R;
  e.Ls = Ls;
  e.A2 = R * Ls;
  // p and q are series in Ls and R that T and E build on: p is how far the arc shifts inward to
  // make room for the clothoids, q the extra tangent length.
  e.p = Ls * Ls / (24 * R) - std::pow(Ls, 4) / (2688 * std::pow(R, 3)) +
        std::pow(Ls, 6) / (506880 * std::pow(R, 5));
  e.q = Ls / 2 - std::pow(Ls, 3) / (240 * R * R) + std::pow(Ls, 5) / (34560 * std::pow(R, 4)) -
        std::pow(Ls, 7) / (8386560 * std::pow(R, 6));
  e.alpha = alpha;
  e.g = g;
  e.T = (R + e.p) * std::sin(alpha / 2) / std::cos(alpha / 2) + e.q;
  // Two clothoids of length Ls plus an arc of alpha * R - Ls, since the clothoids together take up
  // Ls / R of the turn.
  e.L = alpha * R + Ls;
  e.E = (R + e.p) / std::cos(alpha / 2) - R;
  return e;
}

std::vector<AcGePoint3d> clothoidPoints(double Ls, double A2, int s, const AcGePoint3d& at,
                                        double angle) {
  std::vector<AcGePoint3d> points;
  // A2 is a divisor in both series; layoutCurve takes the empty result as a failure.
  if (A2 == 0) return points;
  const double A4 = A2 * A2, A6 = A4 * A2, A8 = A4 * A4, A10 = A8 * A2;
  const double c = std::cos(angle), sn = std::sin(angle);
  points.reserve(1001);
  points.emplace_back(at.x, at.y, 0);
  double l = 0;
  for (int i = 0; i < 1000; ++i) {
    l += Ls / 1000;
    // Local coordinates at distance l, with the start tangent along +x; s only mirrors y. For Ls =
    // 70 and A2 = 35000 the last point is about (69.966, 1.633) when s is 1.
    const double x = l - std::pow(l, 5) / (40 * A4) + std::pow(l, 9) / (3456 * A8);
    const double y = s * (std::pow(l, 3) / (6 * A2) - std::pow(l, 7) / (336 * A6) +
                          std::pow(l, 11) / (42240 * A10));
    points.emplace_back(at.x + x * c - y * sn, at.y + x * sn + y * c, 0);
  }
  return points;
}

bool layoutCurve(const AcGePoint3d& a1, const AcGePoint3d& a2, const AcGePoint3d& b1,
                 const AcGePoint3d& b2, double R, double Ls, CurveLayout& layout) {
  // Directions are taken from the midpoints, so it does not matter which end of a line was drawn
  // first.
  const AcGePoint3d m1 = along(flat(a1), flat(a2), flat(a1).distanceTo(flat(a2)) / 2);
  const AcGePoint3d m2 = along(flat(b1), flat(b2), flat(b1).distanceTo(flat(b2)) / 2);
  AcGePoint3d ip;
  if (!M_Inters(flat(a1), flat(a2), flat(b1), flat(b2), 0, ip)) return false;
  ip.z = 0;
  const double b1a = M_Angle(m1, ip), b2a = M_Angle(m2, ip), c = M_Angle(ip, m2);
  // Heading out along the second line less heading in along the first. The branches fold it into a
  // turn of at most pi and a side: 270° becomes 90° to the right, -270° becomes 90° to the left.
  const double w = c - b1a;
  double alpha = w;
  int g = 1;
  if (w > kPi) {
    alpha = 2 * kPi - w;
    g = -1;
  } else if (w < 0 && w > -kPi) {
    alpha = -w;
    g = -1;
  } else if (w <= -kPi) {
    alpha = w + 2 * kPi;
  }
  layout.e = curveElements(R, Ls, alpha, g);
  layout.ip = ip;
  // The negative distance steps back from the intersection against the heading, onto the picked
  // line's side.
  M_Polar(ip, b1a, -layout.e.T, layout.ts);
  M_Polar(ip, b2a, -layout.e.T, layout.st);
  layout.spiral1 = clothoidPoints(Ls, layout.e.A2, g, layout.ts, b1a);
  // This clothoid runs from ST back towards the intersection, against the direction of travel, so
  // its side is the opposite one.
  layout.spiral2 = clothoidPoints(Ls, layout.e.A2, -g, layout.st, b2a);
  if (layout.spiral1.empty() || layout.spiral2.empty()) return false;
  layout.sc = layout.spiral1.back();
  layout.cs = layout.spiral2.back();
  return true;
}

double transitionLength(double R, double V) {
  // R must not be 0; askTransitionLength turns such a radius away before calling.
  const double a = std::max(0.85 * V, 0.0357 * V * V * V / R);
  const double b = std::max(R / 9, a);
  // Below 10 this gives 0, which MakeHHCurve refuses as a length.
  const double f = 10 * std::trunc(b / 10);
  return f > R ? R : f;
}

std::vector<CString> curveLabels(const CurveElements& e) {
  const double degrees = e.alpha * 180 / kPi;
  const int d = static_cast<int>(degrees);
  // The casts cut off the fraction, which carries into the next unit: 45.5125 gives 45°, then
  // 30.75 minutes, then 45 seconds.
  const int m = static_cast<int>((degrees - d) * 60);
  const int s = static_cast<int>(((degrees - d) * 60 - m) * 60 + 0.5);
  // The order matters: MakeHHCurve uses the index as the row number below the picked point.
  std::vector<CString> labels(6);
  labels[0].Format(L"I=%d°%d'%d\"", d, m, s);
  labels[1].Format(L"R=%.3f", e.R);
  labels[2].Format(L"T=%.3f", e.T);
  labels[3].Format(L"L=%.3f", e.L);
  labels[4].Format(L"E=%.3f", e.E);
  labels[5].Format(L"Ls=%.3f", e.Ls);
  return labels;
}

int M_MakePlineByPoints(const CString& layer, const std::vector<AcGePoint3d>& points) {
  auto line = std::make_unique<AcDbPolyline>();
  for (const AcGePoint3d& p : points)
    line->addVertexAt(line->numVerts(), AcGePoint2d(p.x, p.y), 0, 0, 0);
  line->setDatabaseDefaults();
  line->setElevation(0);
  line->setConstantWidth(0);
  // Runs the linetype pattern on across vertices; restarted at each of 1,001 close points, dashes
  // would not show.
  line->setPlinegen(true);
  line->setLayer(layer.GetString());
  AcDbObjectId id;
  if (!M_Append(line.get(), id)) return 0;
  line.release()->close();
  return 1;
}

}  // namespace object
