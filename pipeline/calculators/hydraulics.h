// The hydraulic formulas of the two calculators: a full circular pipe by Hazen-Williams,
// Colebrook or Manning, and a partly filled one by Manning. Diameters in metres, flows in m3/s.
#pragma once

namespace pipeline {

enum PipeFormula : int { kHazenWilliams = 0, kColebrook = 1, kManning = 2 };

struct PipeFlow {
  double velocity = 0;  // m/s
  double gradient = 0;  // head loss per metre of pipe
};

// The full pipe by the formula with its coefficient (C, k as typed, or n); false for an index
// outside 0 to 2. A flow of 0 gives velocity and gradient 0 by every formula.
bool fullPipeFlow(int formula, double coefficient, double diameter, double flow, PipeFlow& out);

// The pipe filled to the degree h/D (taken within 0 to 1) carrying the flow, by Manning's n; a
// section or radius of 0 gives 0.
PipeFlow partlyFilledFlow(double diameter, double filling, double flow, double n);

// Toward zero to three decimals.
double truncatedTo3(double value);

}  // namespace pipeline
