// The first calculations of the four pipe kinds.
#pragma once

namespace pipeline {

void FirstDrainCal();
void FirstSewgCal();
void FirstRainCal();
void FirstSupwtCal();

}  // namespace pipeline
