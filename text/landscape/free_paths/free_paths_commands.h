// The handlers of the free-path and water-edge commands; their names stand in text/commands.cpp.
#pragma once

namespace text {

void FreeRoad();
void DrawWEdge();

}  // namespace text
