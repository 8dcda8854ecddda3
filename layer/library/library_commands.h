// The handler of the drawing-file library command; its row stands in layer/commands.cpp.
#pragma once

namespace layer {

void FileDlgBarCmd();  // FileDlgBar

}  // namespace layer
