/*
 * Decides, for each kind of regeneration, whether an entity shows its plan or its 3D view, and
 * sends the 3D view's shells either to the viewport or to the mesh builder. subWorldDraw answers
 * false to make the host go on to subViewportDraw, which calls the entity's own M_ViewportDraw.
 * M_Explode runs that same function with a null draw, so drawing and exploding share one
 * description of the body.
 */
#include "plandb/entities/site/site_entity.h"

#include "host/gi/draw.h"
#include "host/gi/geometry.h"
#include "host/gi/mapper.h"
#include "host/gi/shelldata.h"
#include "host/gi/traits.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/filing/list_texts.h"
#include "plandb/helpers/polygon_tests.h"
#include "plandb/helpers/shell_mesh.h"

namespace plandb {

namespace {

constexpr auto kRenderTiling = static_cast<AcGiMapper::Tiling>(4);

}  // namespace

template <class Base>
bool SiteOn<Base>::subWorldDraw(AcGiWorldDraw* mode) {
  this->assertReadEnabled();
  // True means finished: with no context or an aborted regeneration, no viewport draw is asked
  // for.
  if (!mode || mode->regenAbort()) return true;
  switch (mode->regenType()) {
    case kAcGiStandardDisplay:
    case kAcGiForExplode:
    case kAcGiSaveWorldDrawForProxy: return DraftingOn<Base>::subWorldDraw(mode);
    // Hiding needs the 3D view but no mapper; shaded display sets the mapper before it answers
    // false.
    case kAcGiHideOrShadeCommand: return false;
    case kAcGiShadedDisplay: setRenderMapper(mode); return false;
    default: return true;
  }
}

template <class Base>
void SiteOn<Base>::setRenderMapper(AcGiWorldDraw* mode) const {
  AcGiMapper mapper;
  mapper.setProjection(AcGiMapper::kBox);
  mapper.setUTiling(kRenderTiling);
  mapper.setVTiling(kRenderTiling);
  mode->subEntityTraits().setMapper(&mapper);
}

template <class Base>
void SiteOn<Base>::subViewportDraw(AcGiViewportDraw* mode) {
  this->assertReadEnabled();
  // The outlines replace the 3D view, they are not added to it.
  if (M_LoadOrSaveBlockView(0, 0)) {
    M_ViewPlanOutlines(mode);
    return;
  }
  M_ViewportDraw(mode);
}

template <class Base>
void SiteOn<Base>::M_ViewPlanOutlines(AcGiViewportDraw*) const {}

template <class Base>
void SiteOn<Base>::M_Explode(void* target) {
  this->assertReadEnabled();
  // Stored before the draw because M_Shell reads the target from the member. It stays set after
  // the call.
  m_explodeTarget = target;
  M_ViewportDraw(nullptr);
}

template <class Base>
void SiteOn<Base>::M_Shell(AcGiViewportDraw* draw, int nbVertex, const AcGePoint3d* vertices,
                           int faceListSize, const int* faceList, const AcGiEdgeData* edges,
                           const AcGiFaceData* faceData, const AcGiVertexData* vertexData,
                           AcDbObjectId material, std::intptr_t marker) const {
  drawOrMeshShell(draw, nbVertex, vertices, faceListSize, faceList, edges, faceData, vertexData,
                  material, marker, CString(this->layerName().c_str()), m_explodeTarget);
}

template <class Base>
void SiteOn<Base>::drawHiddenEdgeShell(AcGiViewportDraw* draw, const AcGePoint3dArray& vertices,
                                       const AcGeIntArray& faces, AcDbObjectId material,
                                       std::intptr_t marker) const {
  // The least that makes a face is one triangle: 3 vertices, 3 edges and 4 list entries, the
  // corner count followed by three indices.
  if (vertices.length() < 3 || faces.length() < 4 || M_GetEdgeCount(faces) < 3) return;
  // One byte per edge, 0 meaning invisible. AcGiEdgeData holds only the pointer, so the vector has
  // to live until M_Shell returns.
  std::vector<std::uint8_t> visibility(static_cast<std::size_t>(M_GetEdgeCount(faces)), 0);
  AcGiEdgeData edges;
  edges.setVisibility(visibility.data());
  M_Shell(draw, vertices.length(), vertices.asArrayPtr(), faces.length(), faces.asArrayPtr(),
          &edges, nullptr, nullptr, material, marker);
}

template <class Base>
CString SiteOn<Base>::M_GetMatName(AcDbObjectId id) const {
  return filing::quotedMaterialName(id);
}

// The members are defined in this source file and the header declares these instantiations extern,
// so a further base class needs a line in both places or its users will not link.
template class SiteOn<AcDbEntity>;
template class SiteOn<AcDbRasterImage>;

}  // namespace plandb
