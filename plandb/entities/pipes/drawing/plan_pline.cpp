/*
 * Builds a new polyline entity, owned by the caller, from the gathered vertices.
 */
#include "plandb/entities/pipes/drawing/plan_pline.h"

#include "host/db/polyline.h"

namespace plandb::pipes {

std::unique_ptr<AcDbPolyline> PlanPline::entity() const {
  auto pline = std::make_unique<AcDbPolyline>();
  unsigned index = 0;
  for (const AcGiPolylineData::Vertex& v : data_.vertices)
    pline->addVertexAt(index++, AcGePoint2d(v.x, v.y), v.bulge, v.startWidth, v.endWidth);
  // The initial -1 skips this, so each vertex keeps its own widths; 0 is applied.
  if (constantWidth_ >= 0) pline->setConstantWidth(constantWidth_);
  pline->setClosed(data_.closed);
  pline->setThickness(0);
  return pline;
}

}  // namespace plandb::pipes
