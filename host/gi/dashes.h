// Cutting a path into the dashes, dots, texts and shapes of a linetype.
#pragma once

#include <vector>

#include "host/ge/point3d.h"
#include "host/gi/linetype.h"

// What a linetype makes of a path: runs of dashes (each a chain of points), dots, and the texts
// and shapes of the pattern with the point and direction of the path where they stand.
struct AcGiDashes {
  struct Mark {
    AcGePoint3d at;
    AcGeVector3d direction;  // unit, along the path
    const AcGiLinetypeElement* element = nullptr;
  };
  std::vector<std::vector<AcGePoint3d>> runs;
  std::vector<AcGePoint3d> dots;
  std::vector<Mark> marks;
};

// Cuts the path (a chain of points) by the linetype's pattern times scale, starting the pattern
// afresh at the path's start. A continuous linetype, or a pattern shorter than minimumPattern or
// one that would repeat more than maxRepeats times, gives the whole path as one run.
void acgiApplyLinetype(const std::vector<AcGePoint3d>& path, const AcGiLinetype& linetype,
                       double scale, double minimumPattern, AcGiDashes& dashes,
                       std::size_t maxRepeats = 20000);
