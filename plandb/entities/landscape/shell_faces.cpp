/*
 * Filters a face list in one pass, copying whole entries and stopping at the first empty or
 * cut-off one.
 */
#include "plandb/entities/landscape/shell_faces.h"

#include <cstdlib>

namespace plandb::landscape {

AcGeIntArray facesWithinVertices(const AcGeIntArray& faces, int vertexCount) {
  AcGeIntArray out;
  bool outerKept = false;
  for (int at = 0; at < faces.length();) {
    const int count = std::abs(faces[at]);
    if (count == 0 || at + count >= faces.length()) break;
    bool inside = true;
    for (int k = 1; k <= count; ++k)
      if (faces[at + k] < 0 || faces[at + k] >= vertexCount) inside = false;
    const bool hole = faces[at] < 0;
    // A negative count marks a hole of the last positive entry, so an outer face's verdict is
    // remembered until the next outer face replaces it.
    if (!hole) outerKept = inside;
    if (inside && (!hole || outerKept))
      for (int k = 0; k <= count; ++k) out.append(faces[at + k]);
    at += count + 1;
  }
  return out;
}

}  // namespace plandb::landscape
