/*
 * Brings one opened entity down to z 0 by trying a fixed chain of kinds until one matches. Each
 * link casts the entity, and on a match runs a small change for that kind; a match ends the chain,
 * even if a setter inside it had no effect. Kinds that hold points or a centre have the z of each
 * taken away, while those with a single height get elevation 0. Splines and 3D polylines need a
 * loop over their points and have functions of their own. An entity that matches no link is left
 * untouched.
 */
#include "layer/tools/flatten.h"

#include <memory>

#include "host/db/circularcurve.h"
#include "host/db/dimension.h"
#include "host/db/ellipse.h"
#include "host/db/hatch.h"
#include "host/db/line.h"
#include "host/db/mtext.h"
#include "host/db/objectiterator.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/db/polyline2d.h"
#include "host/db/polyline3d.h"
#include "host/db/spline.h"
#include "host/db/text.h"

namespace layer {
namespace {

// Takes its point by value, so the caller's point keeps its height and the result has to be set
// back into the entity.
AcGePoint3d onGround(AcGePoint3d p) {
  p.z = 0;
  return p;
}

// True means that the entity is of this kind, not that the change succeeded. The || chain in
// FlattenEntity relies on it to stop at the first match.
template <class Entity>
bool flattenWith(AcDbEntity* entity, void (*change)(Entity*)) {
  Entity* typed = Entity::cast(entity);
  if (typed) change(typed);
  return typed != nullptr;
}

// Control points and fit points are kept separately, so both sets are moved; a count of 0 skips
// its loop. A point that cannot be read stays where it is.
void flattenSpline(AcDbSpline* spline) {
  AcGePoint3d p;
  for (int i = 0; i < spline->numControlPoints(); ++i)
    if (spline->getControlPointAt(i, p) == Acad::eOk) spline->setControlPointAt(i, onGround(p));
  for (int i = 0; i < spline->numFitPoints(); ++i)
    if (spline->getFitPointAt(i, p) == Acad::eOk) spline->setFitPointAt(i, onGround(p));
}

void flatten3dPolyline(AcDb3dPolyline* polyline) {
  // The caller owns the iterator, hence the unique_ptr.
  std::unique_ptr<AcDbObjectIterator> vertices(polyline->vertexIterator());
  for (; !vertices->done(); vertices->step()) {
    AcDb3dPolylineVertex* vertex = nullptr;
    // The vertices are objects of their own and have to be opened one by one for writing; one that
    // will not open is skipped.
    if (polyline->openVertex(vertex, vertices->objectId(), AcDb::kForWrite) != Acad::eOk) continue;
    // Takes over the opened vertex so that it is closed at the end of each round.
    Opened<AcDb3dPolylineVertex> open(vertex);
    vertex->setPosition(onGround(vertex->position()));
  }
}

}  // namespace

// The first kind that matches applies, in this order.
void FlattenEntity(AcDbEntity* entity) {
  flattenWith<AcDbLine>(entity,
                        [](AcDbLine* l) {
                          // Each end loses its own height: (0,0,5) to (1,1,7) becomes (0,0,0) to
                          // (1,1,0). A line standing upright, such as (2,3,0) to (2,3,9), shrinks
                          // to a single point.
                          l->setStartPoint(onGround(l->startPoint()));
                          l->setEndPoint(onGround(l->endPoint()));
                          l->setNormal(AcGeVector3d::kZAxis);
                        }) ||
      flattenWith<AcDbArc>(entity,
                           [](AcDbArc* a) {
                             // Radius and angles are not touched, so a tilted arc is turned flat
                             // and not projected into part of an ellipse.
                             a->setCenter(onGround(a->center()));
                             a->setNormal(AcGeVector3d::kZAxis);
                           }) ||
      flattenWith<AcDbText>(entity,
                            [](AcDbText* t) {
                              t->setPosition(onGround(t->position()));
                              t->setNormal(AcGeVector3d::kZAxis);
                            }) ||
      flattenWith<AcDbMText>(entity,
                             [](AcDbMText* t) {
                               t->setLocation(onGround(t->location()));
                               t->setNormal(AcGeVector3d::kZAxis);
                             }) ||
      flattenWith<AcDbHatch>(entity,
                             [](AcDbHatch* h) {
                               // A hatch has one height for its whole boundary, so no points need
                               // to be visited.
                               h->setElevation(0);
                               h->setNormal(AcGeVector3d::kZAxis);
                             }) ||
      flattenWith<AcDbDimension>(entity,
                                 [](AcDbDimension* d) {
                                   d->setElevation(0);
                                   d->setNormal(AcGeVector3d::kZAxis);
                                 }) ||
      flattenWith<AcDbCircle>(entity,
                              [](AcDbCircle* c) {
                                // As with the arc, the radius stays: a tilted circle at (1,1,9)
                                // with radius 2 becomes a level one at (1,1,0), still with radius
                                // 2.
                                c->setCenter(onGround(c->center()));
                                c->setNormal(AcGeVector3d::kZAxis);
                              }) ||
      flattenWith<AcDbPolyline>(entity,
                                [](AcDbPolyline* p) {
                                  // The height is a single value beside the 2D vertices, so this
                                  // call lowers them together.
                                  p->setElevation(0);
                                  p->setNormal(AcGeVector3d::kZAxis);
                                }) ||
      flattenWith<AcDb2dPolyline>(entity,
                                  [](AcDb2dPolyline* p) {
                                    p->setElevation(0);
                                    p->setNormal(AcGeVector3d::kZAxis);
                                  }) ||
      flattenWith<AcDbEllipse>(entity,
                               [](AcDbEllipse* e) { e->setCenter(onGround(e->center())); }) ||
      flattenWith<AcDbSpline>(entity, &flattenSpline) ||
      flattenWith<AcDb3dPolyline>(entity, &flatten3dPolyline);
}

}  // namespace layer
