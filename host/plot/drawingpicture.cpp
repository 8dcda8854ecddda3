#include "host/plot/drawingpicture.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <numbers>
#include <set>
#include <vector>

#include "host/db/background.h"
#include "host/db/blocktable.h"
#include "host/db/curve.h"
#include "host/db/database.h"
#include "host/db/hatch.h"
#include "host/db/highlight.h"
#include "host/db/opened.h"
#include "host/db/per_layer.h"
#include "host/db/sortentstable.h"
#include "host/db/sun.h"
#include "host/db/symbolrecords.h"
#include "host/db/text.h"
#include "host/db/viewport.h"
#include "host/db/visualstyle.h"
#include "host/ed/sysvars.h"
#include "host/ed/view.h"
#include "host/ge/trans.h"
#include "host/gi/capture.h"
#include "host/gi/clipboundary.h"
#include "host/plot/instance_pictures.h"
#include "host/plot/viewport_pictures.h"
#include "host/rx/nocase.h"

namespace {

// Entities captured into one list before it is painted and cleared.
constexpr std::size_t kEntitiesPerList = 4096;

// The widest lineweight (2.11 mm) reaches half its width past an entity's box.
double lineweightReach(const AcPlPictureView& view, const AcPlPictureOptions& options) {
  const double halfWidestPixels = 2.11 / 25.4 * options.dotsPerInch / 2;
  return (halfWidestPixels + 2) * view.pixelSize();
}

// A window that covers at least this share of a space's extents walks all of its entities: the
// few outside cost less to open and pass over than finding the many inside and ordering them.
constexpr double kWalkAllShare = 0.5;

// The ids of a space in draw order, keeping only those in the window when one is given (only
// what the spatial index finds there is ordered; a window that holds the whole space keeps all).
// A window that covers most of the space keeps all too, and sets passOverOutside: the caller
// passes over those outside it by their boxes (passedOver). Without a sort table the space's own
// order serves, erased ones left for the opening to skip.
Acad::ErrorStatus orderedEntities(const AcDbBlockTableRecord* space, const AcGePoint2d* lo,
                                  const AcGePoint2d* hi, std::vector<AcDbObjectId>& ids,
                                  bool& passOverOutside) {
  passOverOutside = false;
  const bool all = !lo || space->windowHoldsAll(*lo, *hi);
  if (all || space->windowShare(*lo, *hi) >= kWalkAllShare) {
    passOverOutside = !all;
    if (!pxaHasDrawOrderTable(space)) {
      ids = space->entityIds();
      return Acad::eOk;
    }
    AcDbObjectIdArray ordered;
    pxaDrawOrderOf(space, ordered);
    ids.assign(ordered.begin(), ordered.end());
    return Acad::eOk;
  }
  AcDbObjectIdArray inWindow;
  if (Acad::ErrorStatus es = space->entitiesInWindow(*lo, *hi, inWindow); es != Acad::eOk)
    return es;
  std::vector<std::pair<AcDbHandle, AcDbObjectId>> keyed;
  keyed.reserve(inWindow.length());
  {
    PxaDrawOrderKeys keys(space->objectId());
    for (AcDbObjectId id : inWindow) keyed.emplace_back(keys.of(id), id);
  }
  std::sort(keyed.begin(), keyed.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  ids.clear();
  ids.reserve(keyed.size());
  for (const auto& [key, id] : keyed) ids.push_back(id);
  return Acad::eOk;
}

// Whether the index's box of an entity of the space lies wholly outside the window (x and y),
// as the spatial index tells it; an entity without extents lies everywhere.
bool passedOver(const AcDbBlockTableRecord& space, const AcDbEntity* entity, const AcGePoint2d& lo,
                const AcGePoint2d& hi) {
  AcDbExtents box;
  if (!space.indexedExtents(entity, box)) return false;
  const AcGePoint3d min = box.minPoint(), max = box.maxPoint();
  return min.x > std::max(lo.x, hi.x) || max.x < std::min(lo.x, hi.x) ||
         min.y > std::max(lo.y, hi.y) || max.y < std::min(lo.y, hi.y);
}

// Whether an entity draws all it draws in its own traits, so that a dot of them stands for it
// (a block's content, a dimension or a custom entity may draw in other colours).
bool drawsInOwnTraits(const AcDbEntity* entity) {
  return AcDbCurve::cast(entity) || AcDbText::cast(entity) || AcDbHatch::cast(entity);
}

// Whether a box is smaller than a pixel both ways.
bool underPixel(const AcDbExtents& box, double pixelSize) {
  const AcGePoint3d lo = box.minPoint(), hi = box.maxPoint();
  return hi.x - lo.x < pixelSize && hi.y - lo.y < pixelSize;
}

// Draws an entity of the space, or a dot in its traits where its box is under a pixel (a pixel
// size of 0: never).
void drawOrDot(AcGiCapture& capture, const AcDbBlockTableRecord& space, AcDbEntity* entity,
               double pixelSize) {
  AcDbExtents box;
  if (pixelSize > 0 && space.indexedExtents(entity, box) && underPixel(box, pixelSize) &&
      drawsInOwnTraits(entity))
    capture.drawAsDot(entity, box.minPoint(), box.maxPoint());
  else
    capture.draw(entity);
}

// The model window a viewport shows: its paper box taken back to model coordinates.
void modelWindowOf(const AcDbViewport* viewport, AcGePoint2d& lo, AcGePoint2d& hi) {
  const AcGeMatrix3d toModel = viewport->modelToPaper().inverse();
  const AcGePoint3d centre = viewport->centerPoint();
  const double w = viewport->width() / 2, h = viewport->height() / 2;
  constexpr double kFar = std::numeric_limits<double>::max();
  lo.set(kFar, kFar);
  hi.set(-kFar, -kFar);
  for (const AcGeVector3d& corner : {AcGeVector3d(-w, -h, 0), AcGeVector3d(w, -h, 0),
                                     AcGeVector3d(w, h, 0), AcGeVector3d(-w, h, 0)}) {
    const AcGePoint3d p = (centre + corner).transformBy(toModel);
    lo.set(std::min(lo.x, p.x), std::min(lo.y, p.y));
    hi.set(std::max(hi.x, p.x), std::max(hi.y, p.y));
  }
}

// The layers a plot leaves out (not plottable); none for other pictures.
std::set<AcDbObjectId> unplottedLayers(AcDbDatabase* database, bool plotting) {
  std::set<AcDbObjectId> layers;
  if (!plotting) return layers;
  Opened<AcDbLayerTable> table(database->layerTableId(), AcDb::kForRead);
  if (!table) return layers;
  for (AcDbObjectId id : table->recordIds()) {
    Opened<AcDbLayerTableRecord> layer(id, AcDb::kForRead);
    if (layer && !layer->isPlottable()) layers.insert(id);
  }
  return layers;
}

// Whether viewports show their own layer colours (VPLAYEROVERRIDESMODE).
bool layerOverridesShown() {
  resbuf value{};
  return acedGetVar(L"VPLAYEROVERRIDESMODE", &value) != RTNORM || value.resval.rint != 0;
}

// Model space as the viewport shows it on the paper: cut to its outline, without the layers
// frozen in it. With a paper pixel size (0: none), entities under a pixel there are dots. Gives
// how many entities of model space it drew.
std::size_t drawThroughViewport(AcGiCapture& capture, AcDbDatabase* database,
                                const AcDbViewport* viewport,
                                const std::set<AcDbObjectId>& unplotted, double paperPixelSize) {
  if (!viewport->isOn() || viewport->number() == 1 || viewport->viewHeight() <= 0 ||
      viewport->height() <= 0)
    return 0;
  std::vector<AcDbObjectId> ids;
  // Open while the viewport draws: it gives the box of each entity, for dots.
  Opened<AcDbBlockTableRecord> model(database->modelSpaceId(), AcDb::kForRead);
  AcGePoint2d lo, hi;
  modelWindowOf(viewport, lo, hi);
  bool passOverOutside = false;
  if (!model || orderedEntities(model.get(), &lo, &hi, ids, passOverOutside) != Acad::eOk) return 0;
  const double pixelSize = paperPixelSize * viewport->viewHeight() / viewport->height();
  AcGiClipBoundary outline;
  outline.points = viewport->paperOutline();
  AcGiGeometry& geometry = capture.worldDraw().geometry();
  if (!geometry.pushClipBoundary(&outline)) return 0;
  geometry.pushModelTransform(viewport->modelToPaper());
  if (viewport->hasLayerColorOverrides() && layerOverridesShown()) {
    std::map<AcGiObjectId, Adesk::UInt32> colours;
    for (const auto& [layer, word] : viewport->layerColorOverrides()) colours[layer] = word;
    capture.setLayerColorOverride([colours](AcGiObjectId layer, AcCmEntityColor& color) {
      auto it = colours.find(layer);
      if (it == colours.end()) return false;
      color.setColor(it->second);
      return true;
    });
  }
  PxaPerLayer<bool> shown;
  const auto shownHere = [&](AcDbObjectId layer) {
    return !viewport->isLayerFrozenInViewport(layer) && !unplotted.contains(layer);
  };
  std::size_t drawn = 0;
  for (AcDbObjectId id : ids) {
    Opened<AcDbEntity> entity(id, AcDb::kForRead);
    if (!entity || !shown.of(entity->layerId(), shownHere)) continue;
    if (passOverOutside && passedOver(*model.get(), entity.get(), lo, hi)) continue;
    drawOrDot(capture, *model.get(), entity.get(), pixelSize);
    ++drawn;
  }
  capture.setLayerColorOverride(nullptr);
  geometry.popModelTransform();
  geometry.popClipBoundary();
  return drawn;
}

AcGiRegenType regenTypeOf(AcPlShadeMode shade) {
  switch (shade) {
    case AcPlShadeMode::kHidden: return kAcGiHideOrShadeCommand;
    case AcPlShadeMode::kFlat:
    case AcPlShadeMode::kConceptual: return kAcGiShadedDisplay;
    case AcPlShadeMode::kWireframe: break;
  }
  return kAcGiStandardDisplay;
}

// Whether the drawables drawing (outermost first) reach a highlighted path: the entities among
// them that have ids, as the path lists them. Temporary copies drawn by an entity have none.
bool onHighlightedPath(const std::vector<AcGiDrawable*>& holders,
                       const std::vector<AcDbFullSubentPath>& paths) {
  auto* drawn = dynamic_cast<AcDbEntity*>(holders.back());
  if (!drawn || drawn->objectId().isNull()) return false;
  AcDbObjectIdArray ids;
  for (AcGiDrawable* holder : holders)
    if (auto* entity = dynamic_cast<AcDbEntity*>(holder); entity && !entity->objectId().isNull())
      ids.append(entity->objectId());
  return std::any_of(paths.begin(), paths.end(),
                     [&](const AcDbFullSubentPath& path) { return path.objectIds() == ids; });
}

// What the drawing is drawn for, as the draw context tells it: the screen unless said.
struct Output {
  bool plotGeneration = false;
  bool postScript = false;
  bool sharing = false;             // content drawn many times is recorded once (for painting)
  bool dots = false;                // entities under a pixel are dots (for raster pictures)
  std::function<bool()> cancelled;  // asked before each entity: true stops the capture
  // Viewports that show the whole plan draw as images of their look, each painted once; null:
  // every viewport draws the plan.
  AcPlViewportPictures* viewportPictures = nullptr;
  // Shared content drawn denser than its pixels draws as an image; null: as instances.
  AcPlInstancePictures* instancePictures = nullptr;
  // False: a paper space's viewports draw their own look only, not model space through them.
  bool viewportContents = true;
  // Entities of the space drawn before the others, which keep their order.
  std::vector<AcDbObjectId> drawnFirst{};
  // Asked with the box the spatial index keeps of each entity that has one: true leaves the
  // entity undrawn.
  std::function<bool(const AcDbExtents&)> passOver{};
};

// Puts these ids before the others; each part keeps its order.
void putFirst(const std::vector<AcDbObjectId>& first, std::vector<AcDbObjectId>& ids) {
  const std::set<AcDbObjectId> front(first.begin(), first.end());
  std::stable_partition(ids.begin(), ids.end(),
                        [&front](AcDbObjectId id) { return front.contains(id); });
}

// Whether the viewport shows all of model space (a position view of a sheet).
bool showsWholeModel(AcDbDatabase* database, const AcDbViewport* viewport) {
  if (!viewport->isOn() || viewport->number() == 1 || viewport->viewHeight() <= 0 ||
      viewport->height() <= 0)
    return false;
  Opened<AcDbBlockTableRecord> model(database->modelSpaceId(), AcDb::kForRead);
  AcGePoint2d lo, hi;
  modelWindowOf(viewport, lo, hi);
  return model && model->windowHoldsAll(lo, hi);
}

// Model space through a viewport, as an image where the output keeps pictures of viewports
// (prepare sets up a capture as this one is). Gives how many entities of model space it drew.
std::size_t drawViewport(AcGiCapture& capture, const std::function<void(AcGiCapture&)>& prepare,
                         AcDbDatabase* database, const AcDbViewport* viewport,
                         const std::set<AcDbObjectId>& unplotted, double paperPixelSize,
                         AcPlViewportPictures* pictures) {
  if (!pictures || !(paperPixelSize > 0) || !showsWholeModel(database, viewport))
    return drawThroughViewport(capture, database, viewport, unplotted, paperPixelSize);
  std::size_t drawn = 1;
  const auto record = [&](AcGiDisplayList& list) {
    AcGiCapture alone(list);
    prepare(alone);
    drawn = drawThroughViewport(alone, database, viewport, unplotted, paperPixelSize);
  };
  if (pictures->draw(capture.worldDraw().geometry(), *viewport, record)) return drawn;
  return drawThroughViewport(capture, database, viewport, unplotted, paperPixelSize);
}

// Captures the space into list, handing it to take and clearing it every entitiesPerList
// entities of the space (0: never) and at the end. A paper space's viewports draw model space
// through them where they stand in its draw order. Model space is seen as modelView shows it
// (null: the plan view); a window then lies in display coordinates and is not looked up.
// eUserBreak, with nothing more handed on, once the output is cancelled.
Acad::ErrorStatus capture(AcDbDatabase* database, AcDbObjectId spaceId, const AcGePoint2d* lo,
                          const AcGePoint2d* hi, double pixelSize, AcGiDisplayList& list,
                          const AcPlListPaint& take, std::size_t entitiesPerList,
                          std::size_t* captured = nullptr, const AcPlModelView* modelView = nullptr,
                          const Output& output = {}) {
  if (!database) return Acad::eNullObjectPointer;
  const bool projected = modelView && !modelView->view.isPlan();
  if (projected) lo = hi = nullptr;
  std::vector<AcDbObjectId> ids;
  // Open while the space draws: it gives the box of each entity, for dots.
  Opened<AcDbBlockTableRecord> space(spaceId, AcDb::kForRead);
  if (!space) return space.status();
  bool passOverOutside = false;
  if (Acad::ErrorStatus es = orderedEntities(space.get(), lo, hi, ids, passOverOutside);
      es != Acad::eOk)
    return es;
  if (!output.drawnFirst.empty()) putFirst(output.drawnFirst, ids);
  // Boxes in the plan: a projected view has no window, and its entities no dots.
  const bool dots = output.dots && pixelSize > 0 && lo;
  const bool paper = spaceId != database->modelSpaceId();
  const auto prepare = [&](AcGiCapture& capture) {
    capture.setDatabase(database);
    capture.setPlotGeneration(output.plotGeneration);
    capture.setPostScriptOut(output.postScript);
    capture.setSharing(output.sharing);
    if (AcPlInstancePictures* pictures = output.instancePictures)
      capture.setInstancePicture([pictures](const auto& content, double contentPixelSize) {
        return pictures->pictureOf(content, contentPixelSize);
      });
    if (pixelSize > 0) capture.setPixelSize(pixelSize);
    if (lo && hi) capture.setVisibleWindow(*lo, *hi);
    if (modelView) {
      capture.setRegenType(regenTypeOf(modelView->shade));
      capture.setViewDirection(modelView->view.direction.normal());
    }
    if (projected)
      capture.setViewTransform(worldToDisplay(modelView->view.direction, modelView->view.target));
    // The screen and its pictures show highlights; a plot does not.
    if (!output.plotGeneration && !pxaHighlightedPaths().empty())
      capture.setHighlightTest([paths = pxaHighlightedPaths()](const auto& holders) {
        return onHighlightedPath(holders, paths);
      });
  };
  AcGiCapture capture(list);
  prepare(capture);
  const std::set<AcDbObjectId> unplotted = unplottedLayers(database, output.plotGeneration);
  // What a viewport draws counts towards the list, so that the lists of a layout of many
  // viewports stay as short as those of a space.
  std::size_t inList = 0;
  for (AcDbObjectId id : ids) {
    if (output.cancelled && output.cancelled()) return Acad::eUserBreak;
    Opened<AcDbEntity> entity(id, AcDb::kForRead);
    if (!entity) continue;
    if (passOverOutside && passedOver(*space.get(), entity.get(), *lo, *hi)) continue;
    if (AcDbExtents box;
        output.passOver && space->indexedExtents(entity.get(), box) && output.passOver(box))
      continue;
    // A viewport on a layer a plot leaves out still shows model space, without its border.
    if (auto* viewport = AcDbViewport::cast(entity.get());
        viewport && paper && output.viewportContents)
      inList += drawViewport(capture, prepare, database, viewport, unplotted, dots ? pixelSize : 0,
                             output.viewportPictures);
    if (!unplotted.contains(entity->layerId()))
      drawOrDot(capture, *space.get(), entity.get(), dots ? pixelSize : 0);
    if (captured) ++*captured;
    if (entitiesPerList == 0 || ++inList < entitiesPerList) continue;
    take(list);
    list.clear();
    inList = 0;
  }
  take(list);
  return Acad::eOk;
}

}  // namespace

AcDbObjectId acplLayoutSpaceId(const AcDbDatabase* database) {
  return !database              ? AcDbObjectId::kNull
         : database->tilemode() ? database->modelSpaceId()
                                : database->paperSpaceId();
}

AcPlPictureView acplViewPicture(const PxaView& view) {
  AcPlPictureView picture;
  picture.center.set(view.centreX(), view.centreY());
  picture.height = view.height();
  picture.widthPixels = view.pixelWidth();
  picture.heightPixels = view.pixelHeight();
  return picture;
}

AcPlPictureView acplCurrentViewPicture() { return acplViewPicture(pxaCurrentView()); }

Acad::ErrorStatus acplCaptureWindow(AcDbDatabase* database, const AcGePoint2d& lo,
                                    const AcGePoint2d& hi, double pixelSize,
                                    const AcPlListPaint& take, std::size_t entitiesPerList,
                                    std::size_t* captured) {
  AcGiDisplayList list;
  if (!database) return Acad::eNullObjectPointer;
  Output output;
  output.dots = true;
  return capture(database, acplLayoutSpaceId(database), &lo, &hi, pixelSize, list, take,
                 entitiesPerList, captured, nullptr, output);
}

Acad::ErrorStatus acplCaptureView(AcDbDatabase* database, const AcGePoint2d& lo,
                                  const AcGePoint2d& hi, double pixelSize, AcGiDisplayList& list) {
  list.clear();
  if (!database) return Acad::eNullObjectPointer;
  return capture(
      database, acplLayoutSpaceId(database), &lo, &hi, pixelSize, list,
      [](const AcGiDisplayList&) {}, 0);
}

AcPlShadeMode acplCurrentShadeMode() {
  resbuf value{};
  if (acedGetVar(L"SHADEMODE", &value) != RTNORM || value.restype != RTSTR) return {};
  const std::wstring mode = value.resval.rstring ? value.resval.rstring : L"";
  delete[] value.resval.rstring;
  if (rxEqualNoCase(mode, L"Hidden")) return AcPlShadeMode::kHidden;
  if (rxEqualNoCase(mode, L"Flat") || rxEqualNoCase(mode, L"Gouraud")) return AcPlShadeMode::kFlat;
  return AcPlShadeMode::kWireframe;
}

namespace {

AcPlShadeMode shadeOf(AcDbVisualStyle::Type type) {
  switch (type) {
    case AcDbVisualStyle::kHidden: return AcPlShadeMode::kHidden;
    case AcDbVisualStyle::kRealistic: return AcPlShadeMode::kFlat;
    case AcDbVisualStyle::kConceptual: return AcPlShadeMode::kConceptual;
    case AcDbVisualStyle::k2DWireframe:
    case AcDbVisualStyle::k3DWireframe: break;
  }
  return AcPlShadeMode::kWireframe;
}

double realVariable(const wchar_t* name) {
  resbuf value{};
  if (acedGetVar(name, &value) != RTNORM) return 0;
  return value.restype == RTSHORT ? value.resval.rint : value.resval.rreal;
}

AcDbGeoLocation drawingLocation() {
  return {realVariable(L"LATITUDE"), realVariable(L"LONGITUDE"),
          realVariable(L"TIMEZONE") / 1000.0};
}

// The direction toward the sun, or zero when it has none, is off or is below the horizon.
AcGeVector3d sunLight(AcDbObjectId sunId) {
  Opened<AcDbSun> sun(sunId, AcDb::kForRead);
  if (!sun || !sun->isOn()) return {};
  return acdbSunDirection(sun->julianDay(), sun->timeMs(), sun->isDayLightSavingsOn(),
                          drawingLocation());
}

std::uint32_t mix(std::uint32_t from, std::uint32_t to, double t) {
  std::uint32_t mixed = 0;
  for (int shift : {16, 8, 0}) {
    const double a = (from >> shift) & 0xFF, b = (to >> shift) & 0xFF;
    mixed |= static_cast<std::uint32_t>(std::lround(a + (b - a) * t)) << shift;
  }
  return mixed;
}

}  // namespace

AcPlSky acplSkyAt(double sunAltitude, std::uint32_t nightColor) {
  AcPlSky sky;
  sky.on = true;
  if (sunAltitude <= 0) {
    sky.zenith = mix(nightColor, 0, 0.5);
    sky.horizon = nightColor;
    return sky;
  }
  // Low suns pale the zenith and warm the horizon; from 30 degrees up the sky is the day's.
  const double low = 1 - std::min(sunAltitude, 30.0) / 30;
  sky.zenith = mix(0x3C78C8, 0x8CAAD2, low);
  sky.horizon = mix(0xDCE8F4, 0xF0C8A0, low);
  return sky;
}

AcPlModelView acplModelViewOf(AcDbDatabase* database) {
  AcPlModelView seen;
  seen.view = acdbActiveView(database);
  seen.shade = acplCurrentShadeMode();
  bool threeD = false;
  if (Opened<AcDbVisualStyle> style(seen.view.visualStyle, AcDb::kForRead); style) {
    seen.shade = shadeOf(style->type());
    seen.faceEdges = style->showsEdges();
    threeD = style->type() != AcDbVisualStyle::k2DWireframe;
  }
  const AcGeVector3d toSun = sunLight(seen.view.sun);
  const bool lit = seen.shade == AcPlShadeMode::kFlat || seen.shade == AcPlShadeMode::kConceptual;
  if (lit && toSun.z > 0) seen.light = toSun;
  Opened<AcDbSkyBackground> background(seen.view.background, AcDb::kForRead);
  if (background && threeD) {
    // A background whose sun did not come along takes the view's.
    AcDbObjectId skySunId = background->sunId();
    if (!Opened<AcDbSun>(skySunId, AcDb::kForRead)) skySunId = seen.view.sun;
    Opened<AcDbSun> sun(skySunId, AcDb::kForRead);
    const std::uint32_t night =
        sun ? sun->skyParameters().nightColor : AcGiSkyParameters{}.nightColor;
    const AcGeVector3d skySun = sunLight(skySunId);
    const double altitude =
        skySun.isZeroLength() ? -1
                              : std::asin(std::clamp(skySun.z, -1.0, 1.0)) * 180 / std::numbers::pi;
    seen.sky = acplSkyAt(altitude, night);
  }
  return seen;
}

AcPlDrawingPicture::AcPlDrawingPicture(AcDbDatabase* database)
    : AcPlDrawingPicture(database, acplLayoutSpaceId(database)) {
  if (database && database->tilemode()) setModelView(acplModelViewOf(database));
}

const AcPlModelView* AcPlDrawingPicture::modelViewOfSpace() const {
  if (!database_) return nullptr;
  return space_ == database_->modelSpaceId() || seesBlockFromView_ ? &modelView_ : nullptr;
}

void AcPlDrawingPicture::setModelView(const AcPlModelView& view) {
  modelView_ = view;
  extentsKnown_ = 0;
  Opened<AcDbBlockTableRecord> space(space_, AcDb::kForRead);
  seesBlockFromView_ = space && !space->isLayout();
}

AcPlDrawingPicture::AcPlDrawingPicture(AcDbDatabase* database, AcDbObjectId spaceId)
    : database_(database), space_(spaceId), resolver_(database) {}

Acad::ErrorStatus AcPlDrawingPicture::capture(const AcGePoint2d& lo, const AcGePoint2d& hi,
                                              AcGiDisplayList& list) const {
  list.clear();
  return ::capture(
      database_, space_, &lo, &hi, 0, list, [](const AcGiDisplayList&) {}, 0, nullptr,
      modelViewOfSpace());
}

bool AcPlDrawingPicture::extents(AcGePoint2d& lo, AcGePoint2d& hi) const {
  if (extentsKnown_ == 0) {
    constexpr double kFar = std::numeric_limits<double>::max();
    AcGePoint3d min(kFar, kFar, kFar), max(-kFar, -kFar, -kFar);
    bool found = false;
    AcGiDisplayList scratch;
    // A layout's extents are those of its own objects, its viewports as their frames: what they
    // show of model space lies within them.
    Output measuring;
    measuring.viewportContents = false;
    // In the plan, what an entity draws lies within the box the spatial index keeps of it: the
    // entities on the outermost boxes are drawn first, and one whose box lies within what they
    // reach adds nothing. Out of the plan the boxes tell nothing of what the view sees.
    const AcPlModelView* seen = modelViewOfSpace();
    const bool plan = !seen || seen->view.isPlan();
    if (plan) {
      if (Opened<AcDbBlockTableRecord> space(space_, AcDb::kForRead); space)
        space->outermostEntities(measuring.drawnFirst);
      measuring.passOver = [&](const AcDbExtents& box) {
        const AcGePoint3d boxMin = box.minPoint(), boxMax = box.maxPoint();
        return found && boxMin.x >= min.x && boxMin.y >= min.y && boxMax.x <= max.x &&
               boxMax.y <= max.y;
      };
    }
    ::capture(
        database_, space_, nullptr, nullptr, 0, scratch,
        [&](const AcGiDisplayList& list) {
          AcGePoint3d listMin, listMax;
          if (!acgiDisplayListExtents(list, listMin, listMax)) return;
          found = true;
          min.set(std::min(min.x, listMin.x), std::min(min.y, listMin.y),
                  std::min(min.z, listMin.z));
          max.set(std::max(max.x, listMax.x), std::max(max.y, listMax.y),
                  std::max(max.z, listMax.z));
        },
        // Passing over needs what is found so far: each entity's list is measured as it comes.
        plan ? 1 : kEntitiesPerList, nullptr, seen, measuring);
    extentsKnown_ = found ? 1 : -1;
    lo_.set(min.x, min.y);
    hi_.set(max.x, max.y);
    // Used out of the plan only, where every entity is measured.
    front_ = found ? max.z : 0;
    diagonal_ = found ? (max - min).length() : 0;
  }
  lo = lo_;
  hi = hi_;
  return extentsKnown_ > 0;
}

AcPlListSource AcPlDrawingPicture::source(const AcPlPictureView& view,
                                          const AcPlPictureOptions& options) const {
  const double halfHeight = view.height / 2,
               halfWidth = halfHeight * view.widthPixels / view.heightPixels;
  const double reach = lineweightReach(view, options);
  const AcGePoint2d lo(view.center.x - halfWidth - reach, view.center.y - halfHeight - reach);
  const AcGePoint2d hi(view.center.x + halfWidth + reach, view.center.y + halfHeight + reach);
  // Pixels need no detail under a pixel; pages that are zoomed later keep it all.
  const bool raster = options.format == AcPlPictureFormat::kPng && !options.fullDetail;
  const Output plain{options.plotGeneration, options.postScript, true, raster, options.cancelled};
  const double pixelSize = raster ? view.pixelSize() : 0;
  const AcGePoint2d origin(view.center.x - halfWidth, view.center.y - halfHeight);
  return [this, lo, hi, plain, pixelSize, origin, options](const AcPlListPaint& paint) {
    AcPlViewportPictures viewports(acplClearRender(options), origin, pixelSize);
    AcPlInstancePictures instances(acplClearRender(options));
    Output output = plain;
    if (output.dots) {
      output.viewportPictures = &viewports;
      output.instancePictures = &instances;
    }
    AcGiDisplayList list;
    return !database_ ||
           ::capture(database_, space_, &lo, &hi, pixelSize, list, paint, kEntitiesPerList, nullptr,
                     modelViewOfSpace(), output) == Acad::eOk;
  };
}

AcPlPictureOptions AcPlDrawingPicture::seenOptions(AcPlPictureOptions options) const {
  options.resolver = &resolver_;
  if (const AcPlModelView* seen = modelViewOfSpace()) {
    options.shadeMode = seen->shade;
    options.faceEdges = seen->faceEdges;
    options.sky = seen->sky;
    const AcGeMatrix3d toDisplay = worldToDisplay(seen->view.direction, seen->view.target);
    options.light = AcGeVector3d(seen->light).transformBy(toDisplay);
    AcGePoint2d lo, hi;
    if (seen->view.perspective && !seen->view.isPlan() && extents(lo, hi)) {
      // A 35 mm frame's half diagonal is 21.6 mm: the lens sets how far back the eye stands.
      options.perspectiveEye = diagonal_ * seen->view.lensLength / 21.6 / 2;
      options.perspectiveFront = front_;
    }
  }
  return options;
}

Acad::ErrorStatus AcPlDrawingPicture::write(const AcPlPictureView& view, const std::string& path,
                                            AcPlPictureOptions options,
                                            AcPlPictureReport* report) const {
  options.format = acplPictureFormatOf(path, options.format);
  options = seenOptions(options);
  return acplWritePicture(source(view, options), view, path, options, report);
}

Acad::ErrorStatus AcPlDrawingPicture::render(const AcPlPictureView& view,
                                             std::vector<std::uint32_t>& pixels,
                                             AcPlPictureOptions options) const {
  options.format = AcPlPictureFormat::kPng;
  options = seenOptions(options);
  return acplRenderPixels(source(view, options), view, pixels, options);
}
