/*
 * Reads a coordinate file whole, has its bytes split into point lists, and draws one polyline for
 * each list. Parsing is finished before the first polyline is appended.
 */
#include "text/tools/drawing_aids/coordinate_file.h"

#include <fstream>
#include <iterator>
#include <memory>

#include "host/base/paths.h"
#include "host/db/polyline.h"
#include "host/rx/print.h"
#include "plandb/helpers/entity_creation.h"
#include "text/tools/drawing_aids/coordinate_fields.h"

namespace text {

void DrawPointList(const AcGePoint2dArray& points) {
  auto polyline = std::make_unique<AcDbPolyline>();
  polyline->setDatabaseDefaults();
  for (int i = 0; i < points.length(); ++i) {
    acutPrintf(L"\n%.3f,%.3f", points[i].x, points[i].y);
    polyline->addVertexAt(i, points[i]);
  }
  // After a successful append the drawing owns the polyline; otherwise the pointer deletes it.
  if (M_Append(polyline.get())) polyline.release()->close();
}

bool drawCoordinateFile(const CString& path) {
  // Binary mode hands the bytes over unchanged, leaving line ends to SplitFields.
  std::ifstream in(nativePath(path.GetString()), std::ios::binary);
  if (!in) return false;
  const std::string bytes((std::istreambuf_iterator<char>(in)), {});
  if (in.bad()) return false;
  std::vector<std::string> fields;
  SplitFields(bytes.data(), bytes.size(), ',', fields);
  for (const AcGePoint2dArray& points : pointListsOf(fields)) DrawPointList(points);
  return true;
}

}  // namespace text
