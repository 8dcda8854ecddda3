// What the triangulated terrain remembers while the module is loaded.
#pragma once

namespace text {

struct TinMemory {
  int mode = 1;  // Delaunay: 0 inside a boundary, 1 all points, 2 a point file
};

}  // namespace text
