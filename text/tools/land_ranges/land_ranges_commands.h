// The handler of the land-range records; its name and flags stand in text/commands.cpp.
#pragma once

namespace text {

void ChkYDRegion();

}  // namespace text
