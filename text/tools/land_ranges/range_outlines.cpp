/*
 * Turns a polyline into a list of plane points and packs such lists into the bytes of
 * checkregion.dat. Sampling walks the segments in order: a line adds its end, an arc adds points
 * measured along its length. The caller collects one list per polyline, then passes them all to
 * the packing step and writes the result to the path given here.
 */
#include "text/tools/land_ranges/range_outlines.h"

#include <algorithm>

#include "host/base/archive.h"
#include "plandb/helpers/registry_folders.h"

namespace text {
namespace {

constexpr double kSmallestStep = 0.2;
constexpr int kMostArcPoints = 50;

AcGePoint2d pointAtDistance(const AcDbPolyline* polyline, double distance) {
  double param = 0;
  AcGePoint3d point;
  polyline->getParamAtDist(distance, param);
  polyline->getPointAtParam(param, point);
  return AcGePoint2d(point.x, point.y);
}

void addArcPoints(const AcDbPolyline* polyline, unsigned int segment, double arcStep,
                  AcGePoint2dArray& points) {
  double from = 0, to = 0;
  polyline->getDistAtParam(segment, from);
  polyline->getDistAtParam(segment + 1, to);
  const double length = to - from;
  const double step = std::max(arcStep, kSmallestStep);
  // An arc of 10 at step 3 gives 3 points, at 10/3, 20/3 and 10, the last being the arc's end. An
  // arc of 200 would give 66 and is held to 50; an arc of 2 gives none.
  const int count = std::min(static_cast<int>(length / step), kMostArcPoints);
  for (int i = 1; i <= count; ++i) points.append(pointAtDistance(polyline, from + length * i / count));
}

}  // namespace

int SampleRangeOutline(const AcDbPolyline* polyline, double arcStep, AcGePoint2dArray& points) {
  const unsigned int vertices = polyline->numVerts();
  // Must come before the subtraction below, since an unsigned 0 - 1 would wrap to a huge segment
  // count.
  if (vertices == 0) return 0;
  const unsigned int segments = vertices - 1 + (polyline->isClosed() ? 1 : 0);
  // Points gather here first, so that the caller's list stays untouched when 0 is returned.
  AcGePoint2dArray sampled;
  AcGePoint2d first;
  polyline->getPointAt(0, first);
  sampled.append(first);
  bool gave = false;
  for (unsigned int i = 0; i < segments; ++i) {
    const int before = sampled.length();
    switch (polyline->segType(i)) {
      case AcDbPolyline::kLine: {
        AcGePoint2d end;
        // The remainder leads the closing segment back to vertex 0: with 4 vertices, segment 3
        // ends at (3 + 1) % 4 = 0.
        polyline->getPointAt((i + 1) % vertices, end);
        sampled.append(end);
        break;
      }
      case AcDbPolyline::kArc: addArcPoints(polyline, i, arcStep, sampled); break;
      default: break;
    }
    gave = gave || sampled.length() > before;
  }
  if (!gave) return 0;
  for (const AcGePoint2d& point : sampled) points.append(point);
  return 1;
}

std::vector<BYTE> rangeFileBytes(const std::vector<AcGePoint2dArray>& outlines) {
  CMemFile memory;
  {
    CArchive ar(&memory, CArchive::store);
    ar << int(outlines.size());
    for (const AcGePoint2dArray& outline : outlines) {
      ar << int(outline.length());
      for (const AcGePoint2d& point : outline) ar << point.x << point.y;
    }
    // Closing flushes the archive's buffer into the memory file before its bytes are read.
    ar.Close();
  }
  return memory.bytes();
}

CString rangeFilePath() {
  CString folder;
  if (!M_GetPxaDataDir(folder)) return CString();
  return folder + L"checkregion.dat";
}

}  // namespace text
