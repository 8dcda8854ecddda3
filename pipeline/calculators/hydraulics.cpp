/*
 * Computes velocity and hydraulic gradient of circular pipes, in metres and cubic metres per
 * second. A full pipe uses the formula chosen by number, while a partly filled one is reduced to
 * its wetted section and uses Manning. The gradient is the loss per metre of length.
 */
#include "pipeline/calculators/hydraulics.h"

#include <algorithm>
#include <cmath>

namespace pipeline {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kViscosity = 0.000001;  // kinematic, m2/s

// Section and hydraulic radius of a circle of diameter D wetted over the central angle.
struct Wetted {
  double area = 0, radius = 0;
};
// At the full angle of 2 pi this gives the area pi D2 / 4 and the radius D / 4.
Wetted wettedSection(double diameter, double angle) {
  Wetted w;
  w.area = diameter * diameter * (angle - std::sin(angle)) / 8;
  if (angle != 0) w.radius = (1 - std::sin(angle) / angle) * diameter / 4;
  return w;
}

PipeFlow manningFlow(const Wetted& w, double flow, double n) {
  PipeFlow out;
  if (w.area != 0) out.velocity = flow / w.area;
  const double r23 = std::pow(w.radius, 2.0 / 3.0);
  if (r23 != 0) out.gradient = std::pow(n * out.velocity / r23, 2);
  return out;
}

double colebrookGradient(double k, double diameter, double velocity) {
  const double reynolds = velocity * diameter / kViscosity;
  if (reynolds <= 0) return 0;  // no flow: no finite friction factor, no loss
  // An explicit expression for the friction factor, so no iteration is needed; k must be in the
  // diameter's unit, metres.
  const double x = std::log10(4.462 / std::pow(reynolds, 0.875) + k / (3.7 * diameter));
  const double lambda = std::pow(1 / (-2 * x), 2);
  return lambda * velocity * velocity / (19.6133 * diameter);
}

}  // namespace

// Returns false for an unknown formula and leaves out untouched. The diameter must not be 0.
// Hazen-Williams with C = 100, 0.2 m and 0.031416 m3/s gives 1 m/s and a gradient of about 0.0088.
bool fullPipeFlow(int formula, double coefficient, double diameter, double flow, PipeFlow& out) {
  const double fullVelocity = 4 * flow / (kPi * diameter * diameter);
  switch (formula) {
    case kHazenWilliams:
      out.velocity = fullVelocity;
      out.gradient = 10.666 * std::pow(flow, 1.852) /
                     (std::pow(diameter, 4.87) * std::pow(coefficient, 1.852));
      return true;
    case kColebrook:
      out.velocity = fullVelocity;
      out.gradient = colebrookGradient(coefficient, diameter, fullVelocity);
      if (!std::isfinite(out.gradient)) out.gradient = 0;
      return true;
    case kManning:
      out = manningFlow(wettedSection(diameter, 2 * kPi), flow, coefficient);
      return true;
    default: return false;
  }
}

PipeFlow partlyFilledFlow(double diameter, double filling, double flow, double n) {
  const double y = std::clamp(filling, 0.0, 1.0);
  // Half filling gives asin(sqrt(0.5)) = pi / 4, hence an angle of pi, the half circle.
  const double angle = 4 * std::asin(std::sqrt(y));
  return manningFlow(wettedSection(diameter, angle), flow, n);
}

// Cuts towards zero instead of rounding: 1.2349 becomes 1.234.
double truncatedTo3(double value) { return std::trunc(value * 1000) / 1000; }

}  // namespace pipeline
