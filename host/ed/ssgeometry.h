// Where selections look: the entities of the current space inside, across or along shapes.
#pragma once

#include <cstdint>
#include <vector>

#include "host/db/objectid.h"
#include "host/ed/ssget.h"

class AcDbDatabase;
class AcDbEntity;
class AcGeMatrix3d;

struct PxaPoint2 {
  double x, y;
};

// Entities of the current space, from the spatial index. Window: extents wholly inside;
// crossing: those too, and those whose drawn shape meets the window; polygons likewise; fence:
// drawn shapes the fence line meets. An entity that draws nothing counts by its extents.
void pxaSelectWindow(AcDbDatabase* db, PxaPoint2 a, PxaPoint2 b, bool crossing,
                     const resbuf* filter, std::vector<PxaSelectedEntity>& out);
void pxaSelectPolygon(AcDbDatabase* db, const std::vector<PxaPoint2>& polygon, bool crossing,
                      const resbuf* filter, std::vector<PxaSelectedEntity>& out);
void pxaSelectFence(AcDbDatabase* db, const std::vector<PxaPoint2>& fence, const resbuf* filter,
                    std::vector<PxaSelectedEntity>& out);
// Every entity of model space and of every paper layout that passes the filter ("X").
void pxaSelectAll(AcDbDatabase* db, const resbuf* filter, std::vector<PxaSelectedEntity>& out);
// Every entity of the current space that passes the filter, but those on frozen layers ("ALL" at
// "Select objects:").
void pxaSelectAllInCurrentSpace(AcDbDatabase* db, const resbuf* filter,
                                std::vector<PxaSelectedEntity>& out);
// The live entities of the list that pass the filter.
std::vector<PxaSelectedEntity> pxaKeepPassing(const std::vector<PxaSelectedEntity>& entities,
                                              const resbuf* filter);
// The last live entity of the current space (null when none).
AcDbObjectId pxaLastEntity(AcDbDatabase* db);
// The pick aperture around a point: PICKBOX pixels of the current view, read once for a pick.
struct PxaPickBox {
  PxaPoint2 at;
  double half;       // half its side, in drawing units
  double deviation;  // how far drawn curves may stray from their chords when tested
};
PxaPickBox pxaPickBoxAt(PxaPoint2 p);
// The entity at a point within the pick aperture: among those whose drawn shape comes that near,
// the one drawn on top; null when none. *marker gets the selection marker of the primitive
// picked.
AcDbObjectId pxaPickEntity(AcDbDatabase* db, PxaPoint2 p, const resbuf* filter,
                           std::intptr_t* marker = nullptr);
// Whether what the entity draws, placed by toWorld, comes within the pick box (an entity that
// draws nothing: its extents); *marker gets the selection marker hit.
bool pxaPickHits(AcDbDatabase* db, AcDbEntity* entity, const AcGeMatrix3d& toWorld,
                 const PxaPickBox& pick, std::intptr_t* marker = nullptr);
