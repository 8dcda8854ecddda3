/*
 * Puts a temporary polyline into the drawing, asks one question about it and erases it whatever
 * the answer.
 */
#include "rgix/common/confirm_boundary.h"

#include <memory>

#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/ed/prompts.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/entity_creation.h"

namespace rgix {

int ConfirmBoundary(const AcGePoint2dArray& points, const AcGeDoubleArray& bulges) {
  auto outline = std::make_unique<AcDbPolyline>();
  outline->setDatabaseDefaults();
  for (int i = 0; i < points.length(); ++i)
    outline->addVertexAt(unsigned(i), points[i], i < bulges.length() ? bulges[i] : 0.0);
  outline->setClosed(true);
  outline->setElevation(0);
  outline->setConstantWidth(0);
  AcDbObjectId id;
  if (!M_Append(outline.get(), id)) return 0;
  // Once appended, the polyline belongs to the database, so it is released and closed; after a
  // failed append the unique_ptr still deletes it.
  outline.release()->close();
  M_RefreshDisplay();
  {
    // The inner scope closes the entity before the prompt waits for the user.
    Opened<AcDbEntity> shown(id, AcDb::kForRead);
    if (shown) shown->highlight();
  }
  ads_point picked;
  const int answer = acedGetPoint(nullptr, L"\n按Esc取消/<回车确认>:", picked);
  Opened<AcDbEntity> shown(id, AcDb::kForWrite);
  if (shown) {
    shown->unhighlight();
    shown->erase();
  }
  return answer == RTNONE ? 1 : 0;
}

}  // namespace rgix
