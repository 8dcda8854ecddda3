// The handler of the triangulated terrain; its name and flags stand in text/commands.cpp.
#pragma once

namespace text {

void Delaunay();

}  // namespace text
