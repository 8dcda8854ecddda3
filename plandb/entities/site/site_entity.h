// What the terrain, landscape and site entities share: drawing by regeneration type (the plan
// for display, explode and proxies; the 3D view in the viewport draw), the block-view switch,
// shells drawn with a material or, without a context, handed to the mesh builder with the
// explode target, and the material names of their listings. The areas that show a picture take
// the same body over the host's raster image.
#pragma once

#include <cstdint>

#include "host/base/cstring.h"
#include "host/db/objectid.h"
#include "host/ge/gearrays.h"
#include "plandb/entities/drafting/drafting_entity.h"
#include "plandb/helpers/export.h"

class AcGePoint3d;
class AcGiEdgeData;
class AcGiFaceData;
class AcGiVertexData;
class AcGiViewportDraw;

namespace plandb {

template <class Base>
class PLANDB_API SiteOn : public DraftingOn<Base> {
 public:
  // The 3D view without a context, each shell going to the mesh builder with the target, which
  // the entity keeps (it is never filed).
  void M_Explode(void* target);

  // The shell through the viewport draw with the material and marker, normals generated; without
  // a draw, the shell to the mesh builder on the entity's layer with the kept explode target.
  void M_Shell(AcGiViewportDraw* draw, int nbVertex, const AcGePoint3d* vertices, int faceListSize,
               const int* faceList, const AcGiEdgeData* edges, const AcGiFaceData* faceData,
               const AcGiVertexData* vertexData, AcDbObjectId material, std::intptr_t marker) const;

  // The shell of the lists with every edge invisible, through M_Shell; nothing for fewer than 3
  // vertices, 4 face-list entries or 3 edges.
  void drawHiddenEdgeShell(AcGiViewportDraw* draw, const AcGePoint3dArray& vertices,
                           const AcGeIntArray& faces, AcDbObjectId material,
                           std::intptr_t marker) const;

  // The name of a material in double quotes; two double quotes when it cannot be read.
  CString M_GetMatName(AcDbObjectId id) const;

 protected:
  // Copies keep the other's explode target.
  void takeExplodeTarget(const SiteOn& other) { m_explodeTarget = other.m_explodeTarget; }
  // The plan for display, explode and proxies; false for hide, shade and render (after the
  // render mapper), so that the viewport draw gives the 3D view.
  bool subWorldDraw(AcGiWorldDraw* mode) override;
  // The 3D view, or the plan outlines while the block-view switch is on.
  void subViewportDraw(AcGiViewportDraw* mode) override;

  // The entity's 3D view; without a draw its shells go to the mesh builder.
  virtual void M_ViewportDraw(AcGiViewportDraw* draw) const = 0;
  // What the viewport draw shows while the block-view switch is on; nothing by default.
  virtual void M_ViewPlanOutlines(AcGiViewportDraw* draw) const;
  // The material mapper the render display sets: a box tiled 4 in both directions by default.
  virtual void setRenderMapper(AcGiWorldDraw* mode) const;

 private:
  const void* m_explodeTarget = nullptr;
};

extern template class PLANDB_API SiteOn<AcDbEntity>;
extern template class PLANDB_API SiteOn<AcDbRasterImage>;
using SiteEntity = SiteOn<AcDbEntity>;
using SiteImageEntity = SiteOn<AcDbRasterImage>;

}  // namespace plandb
