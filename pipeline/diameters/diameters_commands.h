// The segment diameter commands, one per pipe kind.
#pragma once

namespace pipeline {

void ChgDrainDia();
void ChgRainDia();
void ChgSewgDia();
void ChgSupwtDia();

}  // namespace pipeline
