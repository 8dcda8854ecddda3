// The plan-sheet block's drawing: model space through the block transform, clipped to the model
// window, without hidden objects and layers, coloured layers in their colour, then the filled
// place outline; the frame alone while dragging, when the content is off, and for proxies.
#include <algorithm>
#include <memory>
#include <vector>

#include "host/db/blocktable.h"
#include "host/db/extents.h"
#include "host/db/hatch.h"
#include "host/db/opened.h"
#include "host/db/per_layer.h"
#include "host/gi/capture.h"
#include "host/gi/clipboundary.h"
#include "host/gi/draw.h"
#include "host/gi/geometry.h"
#include "host/gi/traits.h"
#include "plandb/entities/sheet_block/pxa_vport.h"
#include "plandb/entities/sheet_block/pxa_vport_content.h"
#include "plandb/helpers/working_database.h"

namespace {

// Plan-sheet blocks drawing at the moment: one met inside another's content (through a block
// reference in model space that holds it) draws its frame only, or model space would draw
// itself without end.
int gDrawingDepth = 0;

class DrawingScope {
 public:
  DrawingScope() { ++gDrawingDepth; }
  ~DrawingScope() { --gDrawingDepth; }
  DrawingScope(const DrawingScope&) = delete;
  DrawingScope& operator=(const DrawingScope&) = delete;
};

// Draws an entity that is no database's through its own world or viewport drawing.
void drawOwn(AcDbEntity* entity, AcGiCommonDraw* draw, int world) {
  if (world)
    entity->worldDraw(static_cast<AcGiWorldDraw*>(draw));
  else
    entity->viewportDraw(static_cast<AcGiViewportDraw*>(draw));
}

// A copy of the entity that no database owns.
std::unique_ptr<AcDbEntity> cloneOf(const AcDbEntity* entity) {
  return std::unique_ptr<AcDbEntity>(static_cast<AcDbEntity*>(entity->clone()));
}

// The box of model space that the clip can show: the model window itself for a block that is
// not turned, else the box of the clip's corners taken back into the model. Blocks of one window
// give one box.
AcDbExtents modelWindow(const AcdbPxaVport& vport) {
  AcDbExtents window;
  if (vport.rotation() == 0 && vport.normal() == AcGeVector3d::kZAxis) {
    AcGePoint3d lower, upper;
    vport.minPt(lower);
    vport.maxPt(upper);
    window.addPoint({lower.x, lower.y, 0});
    window.addPoint({upper.x, upper.y, 0});
    return window;
  }
  AcGePoint3d lower, upper;
  vport.M_GetMaxPoint(lower, upper);
  const AcGeMatrix3d toModel = vport.blockTransform().inverse();
  for (const AcGePoint3d& corner :
       {lower, upper, AcGePoint3d(lower.x, upper.y, 0), AcGePoint3d(upper.x, lower.y, 0)})
    window.addPoint(AcGePoint3d(corner).transformBy(toModel));
  return window;
}

// How a block shows the entities of one layer.
struct LayerLook {
  bool hidden = false;
  bool coloured = false;
  unsigned short color = 0;
};

// Model space's entities that the block shows, in draw order, each with the selection marker
// 1000 + its index; those wholly outside the window are passed over without being opened.
void drawModel(const AcdbPxaVport& vport, pxavport::ModelContent& content,
               const AcDbExtents& window, AcGiCommonDraw* draw, int world) {
  const std::vector<bool>& reaching = content.reaching(window.minPoint(), window.maxPoint());
  AcGiSubEntityTraits& traits = draw->subEntityTraits();
  const AcGiObjectId blockLayer = traits.layerId();
  PxaPerLayer<LayerLook> looks;
  const auto lookOf = [&](AcDbObjectId layer) {
    LayerLook look;
    look.hidden = vport.M_IsHideLayId(layer) != 0;
    look.coloured = vport.M_IsColorLayerId(layer, look.color) != 0;
    return look;
  };
  for (int i = 0; i < static_cast<int>(content.entries().size()); ++i) {
    if (!reaching[i]) continue;
    const pxavport::ModelContent::Entry* entry = &content.entries()[i];
    if (vport.M_IsHideObjId(entry->id)) continue;
    if (!entry->readable) entry = &content.read(i);
    if (!entry->readable || entry->sheetBlock) continue;
    const LayerLook& look = looks.of(entry->layer, lookOf);
    if (look.hidden) continue;
    if (look.coloured) {
      const unsigned short color = look.color;
      // The same copy serves every block that draws the entity in this colour.
      AcDbEntity* copy = content.colouredCopy(i, color);
      if (!copy) continue;
      traits.setSelectionMarker(1000 + i);
      const AcCmEntityColor before = traits.trueColor();
      traits.setColor(color);
      drawOwn(copy, draw, world);
      traits.setTrueColor(before);
      continue;
    }
    Opened<AcDbEntity> entity(entry->id, AcDb::kForRead);
    if (!entity) continue;
    traits.setSelectionMarker(1000 + i);
    // Model space shows as through a viewport: entities on layer 0 keep it, not the block's.
    traits.setLayer(AcGiObjectId());
    draw->rawGeometry()->draw(entity.get());
    traits.setLayer(blockLayer);
  }
}

// What the block shows of model space, to find blocks that show it alike.
pxavport::ModelContent::Shown shownOf(const AcdbPxaVport& vport, const AcDbExtents& window) {
  pxavport::ModelContent::Shown shown;
  shown.window = {window.minPoint().x, window.minPoint().y, window.maxPoint().x,
                  window.maxPoint().y};
  AcDbObjectIdArray ids;
  vport.hideObjIds(ids);
  shown.hiddenObjects.assign(ids.begin(), ids.end());
  vport.hideLayIds(ids);
  shown.layers.assign(ids.begin(), ids.end());
  vport.layShowType(shown.layShowType);
  AcArray<int> colours;
  vport.layerColors(ids, colours);
  shown.colourLayers.assign(ids.begin(), ids.end());
  shown.colours.assign(colours.begin(), colours.end());
  return shown;
}

}  // namespace

bool AcdbPxaVport::subWorldDraw(AcGiWorldDraw* mode) {
  assertReadEnabled();
  if (mode->regenAbort()) return true;
  switch (mode->regenType()) {
    case kAcGiStandardDisplay:
    case kAcGiForExplode:
    case kAcGiSaveWorldDrawForProxy: M_DrawPxaEnt(mode, 1); return true;
    case kAcGiHideOrShadeCommand:
    case kAcGiShadedDisplay: return false;  // drawn per viewport
    default: return true;
  }
}

void AcdbPxaVport::subViewportDraw(AcGiViewportDraw* mode) {
  assertReadEnabled();
  M_DrawPxaEnt(mode, 0);
}

void AcdbPxaVport::saveAs(AcGiWorldDraw* mode, AcDb::SaveType st) {
  if (!mode) return;
  if (st == AcDb::kR13Save) mode->subEntityTraits().setFillType(kAcGiFillNever);
  if (st == AcDb::kR14Save) mode->subEntityTraits().setFillType(kAcGiFillAlways);
  M_DrawBoundary(mode, 1, 1);
}

void AcdbPxaVport::M_DrawPxaEnt(AcGiCommonDraw* draw, int world) const {
  if (!draw) return;
  if (draw->isDragging() || m_viewflg == 0 || gDrawingDepth > 0) {
    M_DrawBoundary(draw, 1, world);
    return;
  }
  const DrawingScope scope;
  AcGiGeometry& geometry = *draw->rawGeometry();
  const AcGeMatrix3d xform = blockTransform();
  geometry.pushModelTransform(xform);
  // The window's corners as the sheet shows them; the block's content is mapped into that
  // space by the block transform.
  AcGePoint3d lower, upper;
  M_GetMaxPoint(lower, upper);
  AcGiClipBoundary clip;
  clip.points = {{lower.x, lower.y}, {upper.x, upper.y}};
  clip.toClipSpace = xform;
  clip.drawBoundary = m_showBoundary != 0;
  const bool clipped = geometry.pushClipBoundary(&clip);
  M_DrawEnt(draw, world);
  M_DrawPlace(draw, world);
  if (clipped) geometry.popClipBoundary();
  geometry.popModelTransform();
  if (m_showLine != 0) M_DrawBoundary(draw, 0, world);
}

void AcdbPxaVport::M_DrawEnt(AcGiCommonDraw* draw, int world) const {
  AcDbDatabase* db = plandb::workingDatabase();
  const std::shared_ptr<pxavport::ModelContent> content = pxavport::ModelContent::of(db);
  if (!content || content->entries().empty()) return;
  const AcDbExtents window = modelWindow(*this);
  // Blocks that show model space alike draw one recording of it, each under its own transform
  // and clip; where the host shares nothing, each draws it in place.
  std::shared_ptr<const AcGiDisplayList>& recording = content->recording(shownOf(*this, window));
  if (recording && acgiDrawInstance(draw, recording)) return;
  if (auto recorded = acgiRecordShared(
          draw, [&](AcGiCommonDraw* inner) { drawModel(*this, *content, window, inner, world); })) {
    recording = std::move(recorded);
    if (acgiDrawInstance(draw, recording)) return;
  }
  drawModel(*this, *content, window, draw, world);
}

void AcdbPxaVport::M_DrawPlace(AcGiCommonDraw* draw, int world) const {
  if (m_showPlace == 0 || m_borderPts.length() < 3) return;
  AcDbHatch place;
  place.setDatabaseDefaults();
  place.setPattern(AcDbHatch::kPreDefined, L"SOLID");
  AcGeDoubleArray bulges;
  bulges.setLogicalLength(m_borderPts.length());
  bulges.setAll(0.0);
  place.appendLoop(AcDbHatch::kExternal, m_borderPts, bulges);
  place.setColorIndex(m_placeColor);
  draw->subEntityTraits().setSelectionMarker(4);
  draw->subEntityTraits().setColor(m_placeColor);
  drawOwn(&place, draw, world);
}

void AcdbPxaVport::M_DrawBoundary(AcGiCommonDraw* draw, int transform, int world) const {
  Opened<AcDbBlockTableRecord> block(blockTableRecord(), AcDb::kForRead);
  if (!block) return;
  const AcGeMatrix3d xform = blockTransform();
  for (AcDbObjectId id : block->entityIds()) {
    Opened<AcDbEntity> entity(id, AcDb::kForRead);
    if (!entity) continue;
    std::unique_ptr<AcDbEntity> copy = cloneOf(entity.get());
    if (!copy) continue;
    if (transform) copy->transformBy(xform);
    drawOwn(copy.get(), draw, world);
  }
}
