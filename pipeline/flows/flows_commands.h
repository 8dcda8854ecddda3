// The flow and catchment inputs at wells and supply segments.
#pragma once

namespace pipeline {

void ChgDrainOwnFlux();
void ChgSewgOwnFlux();
void ChgRainArea();
void SupwtLineFlux();
void ChgDrainUpFlux();
void ChgRainUpFlux();
void ChgSewgUpFlux();
void ChgSupwtUpFlux();
void SupwtFixFlux();
void ChgDrainWellParm();
void ChgRainWellParm();
void ChgSewgWellParm();
void ChgSupwtWellParm();

}  // namespace pipeline
