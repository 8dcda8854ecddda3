// What the flow commands remember while the module is loaded.
#pragma once

#include "pipeline/module_state.h"

namespace pipeline {

// The own sewage flow of combined-sewer or sewage wells.
struct OwnFluxInput {
  int mode = 1;           // 0 a typed flow, 1 by population, 2 by land use
  double density = 1000;  // persons per hectare
  double quota = 120;     // litres per person and day
  int areaMode = 2;       // 0 typed, 1 selected polylines, 2 traced
  double lastArea = 0;    // m2
  double lastFlow = 0;    // L/s
};

// The line flow of supply segments.
struct LineFluxInput {
  int mode = 1;             // 0 a typed flow, 1 by length, 2 by area
  double perLength = 0.01;  // L/(s.m)
  double perArea = 2.0;     // L/(s.ha)
  int areaMode = 2;
  double lastArea = 0;
  double lastFlow = 0;
};

struct FlowsMemory {
  OwnFluxInput drain, sewage;
  LineFluxInput supply;
  int rainAreaMode = 2;
};

inline FlowsMemory& flowsMemory() { return remembered<FlowsMemory>(); }

}  // namespace pipeline
