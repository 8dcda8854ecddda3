// Rain-water flow and pipe sizing: the storm intensity of the five formulas, the flow of a
// catchment, and the Manning hydraulics of a partly filled circular pipe.
#pragma once

#include <span>

#include "rgix/lines/rain/rain_table.h"

namespace rgix {

inline constexpr int kRainFormulas = plandb::rain::kStormFormulas;
// The standard pipe diameters in millimetres, in the order they are tried.
inline constexpr int kPipeDiameters[] = {200,  250,  300,  350,  400,  450,  500,  600,  700,
                                         800,  900,  1000, 1100, 1200, 1250, 1300, 1350, 1400,
                                         1500, 1600, 1640, 1800, 2000, 2100, 2200, 2300, 2400,
                                         2500, 2600, 2700, 2800, 2900, 3000};

// Storm intensity q (litres per second and hectare) of formula 0 to 4 for the concentration time
// t (minutes) and the return period P (years); false for another formula. A zero denominator or
// a value that is no number (a logarithm of P <= 0 or P - e <= 0, a negative base under a
// fractional power) gives 0.
bool M_StormIntensity(const StormParams& p, double t, double period, double& q);
// Flow Q (litres per second) of the catchment: q x F (m2) in hectares x the runoff coefficient.
double M_RainFlow(double q, double area, double runoff);

// What a pipe carries: the mean velocity v (m/s) and the hydraulic slope i.
struct PipeFlow {
  double velocity = 0;
  double slope = 0;
};

// The filling h/D must lie in (0, 1] and the roughness be above 0 for any pipe calculation.
bool M_PipeInputsValid(double filling, double roughness);
// The flow Q (litres per second) in a pipe of diameter D (metres) filled to h/D = filling, with
// Manning's roughness n.
PipeFlow M_PartFullPipe(double flow, double diameter, double filling, double roughness);
// The diameter of the list whose slope lies nearest above 0.001 among those with 0.0006 < i <=
// 0.006 and v >= 0.75 (the first of equal ones); -1 when none qualifies.
int M_ChoosePipe(double flow, double filling, double roughness, std::span<const int> diameters,
                 PipeFlow& chosen);

}  // namespace rgix
