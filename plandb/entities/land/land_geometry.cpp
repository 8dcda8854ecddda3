#include <memory>

#include "host/db/symboltable.h"
#include "host/ge/matrix3d.h"
#include "host/gi/draw.h"
#include "host/gi/geometry.h"
#include "host/gi/traits.h"
#include "plandb/entities/drafting/drafting_entity.h"
#include "plandb/entities/land/land.h"
#include "plandb/entities/land/outline.h"
#include "plandb/helpers/drawn_extents.h"
#include "plandb/helpers/filing/list_texts.h"
#include "plandb/helpers/polygon_tests.h"

int AcdbPxaLand::M_IsInOutPline(const AcGePoint3d& point) const {
  assertReadEnabled();
  return plandb::land::isInOutline(m_outpts, m_outbulges, point);
}

int AcdbPxaLand::M_IsInOutPline(AcGePoint2dArray points) const {
  assertReadEnabled();
  return plandb::land::allInOutline(m_outpts, m_outbulges, points);
}

CString AcdbPxaLand::M_GetStyleName(AcDbObjectId id) const {
  return plandb::filing::quotedRecordName(id);
}

Acad::ErrorStatus AcdbPxaLand::subGetGeomExtents(AcDbExtents& extents) const {
  assertReadEnabled();
  extents = AcDbExtents();
  plandb::land::addExtents(m_outpts, m_outbulges, extents);
  if (extents.isEmpty()) return Acad::eOk;
  // Index blocks, labels and symbols may stand beyond the outline; ZOOM Extents shows them too.
  // A fill and a hatch within the outline's box add nothing and are not drawn for it.
  const bool areas = !areasWithin(M_GetCurLayout(), extents);
  plandb::addDrawnExtents(database(), extents, [this, areas](AcGiWorldDraw* draw) {
    AcDbVoidPtrArray none;
    drawLayers(draw, none, areas);
  });
  return Acad::eOk;
}

// Moves every point; a mirror also turns the bulges, so that arcs keep bulging outwards.
Acad::ErrorStatus AcdbPxaLand::subTransformBy(const AcGeMatrix3d& xform) {
  assertWriteEnabled();
  plandb::land::transformOutline(m_zareapts, m_zareabulges, xform);
  plandb::land::transformOutline(m_outpts, m_outbulges, xform);
  plandb::land::transformOutline(m_inpts, m_inbulges, xform);
  for (AcGePoint3d* p : {&m_basept, &m_rgixpt, &m_waterpt, &m_powerpt, &m_telecpt, &m_gasfirept,
                         &m_namept, &m_sharept})
    p->transformBy(xform);
  return Acad::eOk;
}

void AcdbPxaLand::saveAs(AcGiWorldDraw* mode, AcDb::SaveType st) {
  plandb::saveAsProxy(*this, mode, st);
}
