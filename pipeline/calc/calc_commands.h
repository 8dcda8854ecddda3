// The first calculations and the result tables of the four pipe kinds.
#pragma once

#include "pipeline/selection/pipe_selection.h"

namespace pipeline {

void FirstDrainCal();
void FirstSewgCal();
void FirstRainCal();
void FirstSupwtCal();

// The result table of one picked pipe in the result window.
void GetDrainCal();
void GetSewgCal();
void GetRainCal();
void GetSupwtCal();

}  // namespace pipeline
