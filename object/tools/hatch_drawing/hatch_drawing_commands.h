// The handlers of the land-use drawing tools; their names and flags stand in object/commands.cpp.
#pragma once

namespace object {

void mtsld();
void lkpln();
void hgrass();
void resetlaycr();

}  // namespace object
