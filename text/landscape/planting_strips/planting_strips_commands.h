// The handlers of the hedge and gravel-path commands; their names stand in text/commands.cpp.
#pragma once

namespace text {

void mkLvLi();
void StoneRoad();

}  // namespace text
