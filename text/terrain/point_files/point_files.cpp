/*
 * Carries points between a point file and the drawing. Reading makes one terrain point per parsed
 * point, and writing formats the whole list before the file is touched. Both hand back a result
 * the commands use to decide on their success message.
 */
#include "text/terrain/point_files/point_files.h"

#include "plandb/helpers/failures.h"
#include "text/common/text_files.h"
#include "text/terrain/common/elevation_point.h"
#include "text/terrain/common/lsd_csv.h"

namespace text {

int readLsdFile(const CString& path) {
  const LsdPlacement placement = lsdPlacement();
  AcGePoint3dArray points;
  if (!ReadLsdCsvTold(path, points)) return 0;
  for (const AcGePoint3d& point : points) makeLsdPoint(placement, point);
  return points.length();
}

bool writeLsdFile(const CString& path, const AcGePoint3dArray& points) {
  CString why;
  if (writeTextLines(path, formatLsdLines(points), why)) return true;
  M_ReportFailure(L"", M_FileReason(path, why));
  return false;
}

}  // namespace text
