// The handlers of the block member commands; their names stand in layer/commands.cpp.
#pragma once

namespace layer {

void BlkAddEntCmd();
void BlkDelEntCmd();
void BlkMovEntCmd();
void BlkOutEntCmd();
void ListBlkCmd();

}  // namespace layer
