/*
 * Records what drawables draw into a display list. The geometry, context and draw classes are thin
 * facades that pass calls on to one shared core, which holds the settings, the current traits and
 * the stacks of transforms, clip regions and holders. A capture is set up through its setters and
 * then draws top-level drawables, which may draw others through the same core. The free functions
 * find the core behind a drawing context and do nothing useful for contexts of another kind.
 * Content can also be recorded once in model coordinates and placed again while the settings
 * match.
 */
#include "host/gi/capture.h"

#include <algorithm>
#include <bit>
#include <limits>

#include "host/gi/capture_core.h"

namespace {

// The primitives of one kind of geometry, all recorded by the shared core.
template <class GeometryBase>
class CaptureGeometry : public GeometryBase {
 public:
  // Keeps a reference only, so the core must outlive the geometry.
  explicit CaptureGeometry(AcGiCapture::Core& core) : core_(core) {}

  bool circle(const AcGePoint3d& center, double radius, const AcGeVector3d& normal) const override {
    return core_.circle(center, radius, normal);
  }
  bool circle(const AcGePoint3d& first, const AcGePoint3d& second,
              const AcGePoint3d& third) const override {
    return core_.circle(first, second, third);
  }
  bool circularArc(const AcGePoint3d& center, double radius, const AcGeVector3d& normal,
                   const AcGeVector3d& startVector, double sweepAngle,
                   AcGiArcType arcType) const override {
    return core_.circularArc(center, radius, normal, startVector, sweepAngle, arcType);
  }
  bool circularArc(const AcGePoint3d& start, const AcGePoint3d& point, const AcGePoint3d& end,
                   AcGiArcType arcType) const override {
    return core_.circularArc(start, point, end, arcType);
  }
  // The core takes the marker before the normal, so the last two arguments change places.
  bool polyline(std::uint32_t nbPoints, const AcGePoint3d* vertexList, const AcGeVector3d* normal,
                std::intptr_t baseMarker) const override {
    return core_.polyline(nbPoints, vertexList, baseMarker, normal);
  }
  bool polygon(std::uint32_t nbPoints, const AcGePoint3d* vertexList) const override {
    return core_.polygon(nbPoints, vertexList);
  }
  bool pline(const AcGiPolyline& polyline, std::uint32_t fromIndex,
             std::uint32_t numSegs) const override {
    return core_.pline(polyline, fromIndex, numSegs);
  }
  bool shell(std::uint32_t nbVertex, const AcGePoint3d* vertexList, std::uint32_t faceListSize,
             const std::int32_t* faceList, const AcGiEdgeData* edgeData,
             const AcGiFaceData* faceData, const AcGiVertexData* vertexData, bool) const override {
    return core_.shell(nbVertex, vertexList, faceListSize, faceList, edgeData, faceData,
                       vertexData);
  }
  bool mesh(std::uint32_t rows, std::uint32_t columns, const AcGePoint3d* vertexList,
            const AcGiEdgeData* edgeData, const AcGiFaceData* faceData, const AcGiVertexData*,
            bool) const override {
    return core_.mesh(rows, columns, vertexList, edgeData, faceData);
  }
  bool text(const AcGePoint3d& position, const AcGeVector3d& normal, const AcGeVector3d& direction,
            double height, double width, double oblique, const wchar_t* message) const override {
    return core_.text(position, normal, direction, height, width, oblique, message);
  }
  bool text(const AcGePoint3d& position, const AcGeVector3d& normal, const AcGeVector3d& direction,
            const wchar_t* message, int length, bool raw,
            const AcGiTextStyle& textStyle) const override {
    return core_.text(position, normal, direction, message, length, raw, textStyle);
  }
  bool image(const AcGiImageBGRA32& image, const AcGePoint3d& position, const AcGeVector3d& u,
             const AcGeVector3d& v) const override {
    return core_.image(image, position, u, v);
  }
  // A construction line and a ray share one core call; the flag tells whether the line runs on in
  // both directions.
  bool xline(const AcGePoint3d& first, const AcGePoint3d& second) const override {
    return core_.infiniteLine(first, second, true);
  }
  bool ray(const AcGePoint3d& start, const AcGePoint3d& through) const override {
    return core_.infiniteLine(start, through, false);
  }
  bool draw(AcGiDrawable* drawable) const override { return core_.draw(drawable); }

  bool pushModelTransform(const AcGeMatrix3d& modelToParent) override {
    return core_.pushModelTransform(modelToParent);
  }
  // A bare normal stands for the transform from the plane with that normal, so it lands on the
  // same stack and needs the same pop.
  bool pushModelTransform(const AcGeVector3d& normal) override {
    return core_.pushModelTransform(AcGeMatrix3d::planeToWorld(normal));
  }
  bool popModelTransform() override { return core_.popModelTransform(); }
  AcGeMatrix3d getModelToWorldTransform() const override { return core_.modelToWorld(); }
  // Inverts the top transform on each call, so keep the result rather than ask in a loop.
  AcGeMatrix3d getWorldToModelTransform() const override { return core_.modelToWorld().inverse(); }
  bool pushClipBoundary(AcGiClipBoundary* boundary) override {
    return core_.pushClipBoundary(boundary);
  }
  void popClipBoundary() override { core_.popClipBoundary(); }
  AcGiCapture::Core& core() const { return core_; }

 protected:
  AcGiCapture::Core& core_;
};

class WorldGeometry : public CaptureGeometry<AcGiWorldGeometry> {
 public:
  using CaptureGeometry::CaptureGeometry;
  void setExtents(AcGePoint3d*) const override {}
};

using ViewportGeometry = CaptureGeometry<AcGiViewportGeometry>;

// Reads the core at each call, so settings changed after construction show up at once.
class Context : public AcGiContext {
 public:
  explicit Context(AcGiCapture::Core& core) : core_(core) {}
  AcDbDatabase* database() const override { return core_.database; }
  bool isPsOut() const override { return core_.postScript; }
  bool isPlotGeneration() const override { return core_.plotting; }
  bool isBoundaryClipping() const override { return !core_.clipStack.empty(); }

 private:
  AcGiCapture::Core& core_;
};

class Viewport : public AcGiViewport {
 public:
  explicit Viewport(AcGiCapture::Core& core) : core_(core) {}
  void getViewDirection(AcGeVector3d& direction) const override { direction = core_.viewDirection; }
  double pixelSize() const override { return core_.pixelSize; }

 private:
  AcGiCapture::Core& core_;
};

// What world and viewport drawing share, over the core.
template <class DrawBase>
class CommonDraw : public DrawBase {
 public:
  explicit CommonDraw(AcGiCapture::Core& core) : core_(core), context_(core) {}
  AcGiRegenType regenType() const override { return core_.regenType; }
  bool regenAbort() const override { return core_.aborted(); }
  AcGiSubEntityTraits& subEntityTraits() const override { return core_.traits; }
  bool isDragging() const override { return core_.dragging; }
  AcGiContext* context() override { return &context_; }
  // Ignores the kind of deviation and the point: one value serves the whole capture.
  double deviation(AcGiDeviationType, const AcGePoint3d&) const override {
    return core_.deviationFor();
  }
  std::uint32_t numberOfIsolines() const override { return core_.isolines; }

 protected:
  AcGiCapture::Core& core_;
  Context context_;
};

class WorldDraw : public CommonDraw<AcGiWorldDraw> {
 public:
  explicit WorldDraw(AcGiCapture::Core& core) : CommonDraw(core), geometry_(core) {}
  AcGiGeometry* rawGeometry() const override { return &geometry_; }
  AcGiWorldGeometry& geometry() const override { return geometry_; }

 private:
  // Mutable because the const geometry() has to hand out a reference that can push transforms and
  // clips.
  mutable WorldGeometry geometry_;
};

class ViewportDraw : public CommonDraw<AcGiViewportDraw> {
 public:
  explicit ViewportDraw(AcGiCapture::Core& core)
      : CommonDraw(core), geometry_(core), viewport_(core) {}
  AcGiGeometry* rawGeometry() const override { return &geometry_; }
  AcGiViewportGeometry& geometry() const override { return geometry_; }
  const AcGiViewport& viewport() const override { return viewport_; }
  std::uint32_t sequenceNumber() const override { return 1; }

 private:
  mutable ViewportGeometry geometry_;
  Viewport viewport_;
};

// The core with its two facades.
struct Facades {
  explicit Facades(AcGiCapture::Core& core) : world(core), viewport(core) {}
  WorldDraw world;
  ViewportDraw viewport;
};

}  // namespace

// The core owns the facades through this holder so that they live exactly as long.
struct CoreWithFacades : AcGiCapture::Core {
  // Core is the base and so exists before the facades that refer to it, and goes after them. Both
  // directions are raw references or pointers into this object, so a copy would still point at the
  // original.
  CoreWithFacades(AcGiDisplayList& list, AcGiRegenType regenType)
      : Core(list, regenType), facades(*this) {
    world = &facades.world;
    viewport = &facades.viewport;
  }
  Facades facades;
};

AcGiCapture::Core::Core(AcGiDisplayList& list, AcGiRegenType regenType)
    : list(list), regenType(regenType) {}

// A set deviation wins, then half a pixel, then a fixed fallback. With no deviation and a pixel
// size of 0.5, curves may stray by 0.25.
double AcGiCapture::Core::deviationFor() const {
  if (deviation > 0) return deviation;
  if (pixelSize > 0) return pixelSize / 2;
  return 0.01;
}

// Starts from default traits, so nothing carries over from the drawable before. There is no outer
// drawable here, so values left to the block stay as they are, and the nesting observer is not
// told.
void AcGiCapture::Core::drawTopLevel(AcGiDrawable* drawable) {
  if (!drawable) return;
  traits.current = AcGiCapturedTraits{};
  drawable->setAttributes(&traits);
  drawHeld(drawable);
}

// Stands in for the drawable's own drawing, which is never called: just its attributes and one
// line from lo to hi. Holder and highlight are handled as in drawHeld(), and the two should stay
// in step.
void AcGiCapture::Core::drawTopLevelAsDot(AcGiDrawable* drawable, const AcGePoint3d& lo,
                                          const AcGePoint3d& hi) {
  if (!drawable) return;
  traits.current = AcGiCapturedTraits{};
  drawable->setAttributes(&traits);
  holders.push_back(drawable);
  const bool lit = highlightTest && highlighting == 0 && highlightTest(holders);
  if (lit) ++highlighting;
  add(AcGiPolylinePrimitive{{toWorld(lo), toWorld(hi)}});
  if (lit) --highlighting;
  holders.pop_back();
}

void AcGiCapture::Core::drawHeld(AcGiDrawable* drawable) {
  // The holders are the path from the top-level drawable down to this one. The push must come
  // first, as the highlight test judges the whole path.
  holders.push_back(drawable);
  // Once a holder is lit, all it draws is lit too, so the test is not asked again further down.
  // Only the level that raised the count lowers it.
  const bool lit = highlightTest && highlighting == 0 && highlightTest(holders);
  if (lit) ++highlighting;
  // The viewport pass runs only when worldDraw() returns false, the sign that the drawable needs
  // the view.
  if (!drawable->worldDraw(world)) drawable->viewportDraw(viewport);
  if (lit) --highlighting;
  holders.pop_back();
}

// The result says whether drawing should stop, not whether something was drawn; a null drawable
// reports just that.
bool AcGiCapture::Core::draw(AcGiDrawable* drawable) {
  if (!drawable) return aborted();
  // Copied whole and put back at the end, so a nested drawable cannot change the traits of what
  // its parent draws next.
  const AcGiCapturedTraits outer = traits.current;
  // Runs on top of the parent's traits, so whatever the drawable does not set is inherited.
  drawable->setAttributes(&traits);
  // What a nested drawable leaves to its block takes the traits of the one that draws it.
  if (traits.current.color.isByBlock()) traits.current.color = outer.color;
  if (traits.current.lineWeight == kLnWtByBlock) traits.current.lineWeight = outer.lineWeight;
  // The observer hears of the drawable before and after its content, which brackets deeper levels
  // properly.
  if (nesting) nesting(drawable, true);
  drawHeld(drawable);
  if (nesting) nesting(drawable, false);
  traits.current = outer;
  return aborted();
}

bool AcGiCapture::Core::pushModelTransform(const AcGeMatrix3d& modelToParent) {
  // The new transform goes on the right, so a point passes through the innermost transform first
  // and the base last.
  transforms.push_back(transforms.back() * modelToParent);
  return true;
}

bool AcGiCapture::Core::popModelTransform() {
  // The base entry is never popped, since other methods read transforms.back() without a check.
  if (transforms.size() <= 1) return false;
  transforms.pop_back();
  return true;
}

// On false nothing was pushed, so the caller must not pop, or it would remove an enclosing region.
bool AcGiCapture::Core::pushClipBoundary(const AcGiClipBoundary* boundary) {
  if (!boundary || !acgiIsValidClipBoundary(boundary->points)) return false;
  std::vector<AcGePoint2d> corners(boundary->points.begin(), boundary->points.end());
  // Two points are opposite corners of a rectangle: (0, 0) and (4, 3) become (0, 0), (4, 0), (4,
  // 3), (0, 3).
  if (corners.size() == 2) {
    const AcGePoint2d a = corners[0], b = corners[1];
    corners = {a, {b.x, a.y}, b, {a.x, b.y}};
  }
  // Leads from clip space back to the model and from there through the current transform.
  const AcGeMatrix3d clipToWorld = transforms.back() * boundary->toClipSpace.inverse();
  AcGiClipRegion region;
  // Regions are linked by index, with -1 for none, so a nested region also stays within its
  // enclosing ones.
  region.parent = clipStack.empty() ? -1 : clipStack.back();
  for (const AcGePoint2d& corner : corners) {
    AcGePoint3d point(corner.x, corner.y, 0);
    region.polygon.push_back(point.transformBy(clipToWorld));
  }
  // The outline is closed by repeating its first point and is clipped by the parent, not by the
  // region it draws. It must be made before the region is moved into the list.
  if (boundary->drawBoundary) {
    AcGiPolylinePrimitive outline{region.polygon};
    outline.points.push_back(region.polygon.front());
    AcGiCapturedTraits drawn = traits.current;
    drawn.highlighted = highlighting > 0;
    list.add(std::move(outline), drawn, region.parent);
  }
  list.clips.push_back(std::move(region));
  // The stack holds indices into the list's regions. Popping drops the index alone; the region
  // stays, because recorded primitives refer to it.
  clipStack.push_back(static_cast<int>(list.clips.size()) - 1);
  return true;
}

void AcGiCapture::Core::popClipBoundary() {
  if (!clipStack.empty()) clipStack.pop_back();
}

// Condenses the settings and current traits into one number that tells whether recorded content
// still fits. A setting that changes what is drawn must be mixed in here and copied in
// recordShared(). Pointers enter by address, so the stamp means nothing outside this process.
std::uint64_t AcGiCapture::Core::settingsStamp() const {
  std::uint64_t h = 0xCBF29CE484222325ull;
  // Each step depends on the ones before, so the order of the calls matters. The unsigned
  // arithmetic wraps by definition.
  const auto mix = [&h](std::uint64_t v) { h = (h ^ v) * 0x100000001B3ull + (h >> 29); };
  // Takes the exact bits, without tolerance: 0.0 and -0.0 give different stamps.
  const auto real = [](double d) { return std::bit_cast<std::uint64_t>(d); };
  mix(reinterpret_cast<std::uintptr_t>(database));
  // The factor 8 leaves the low three bits for the flags: a regen type of value 2 with only
  // plotting set gives 18.
  mix(static_cast<std::uint64_t>(regenType) * 8 + dragging * 4 + plotting * 2 + postScript);
  mix(real(deviation));
  mix(isolines);
  mix(real(pixelSize));
  for (double d : {viewDirection.x, viewDirection.y, viewDirection.z}) mix(real(d));
  const AcGiCapturedTraits& t = traits.current;
  mix(t.color.color());
  mix(t.layerId.value());
  mix(t.linetypeId.value());
  mix(real(t.linetypeScale));
  mix(static_cast<std::uint64_t>(t.lineWeight) * 4 + static_cast<std::uint64_t>(t.fillType));
  mix(static_cast<std::uint64_t>(t.marker));
  mix(t.materialId.value());
  mix(reinterpret_cast<std::uintptr_t>(t.mapper.get()));
  mix(real(t.thickness) + t.sectionable);
  return h;
}

// The nesting observer and highlight test are called as drawables draw. Placing a recording draws
// none of them, so these callbacks would be skipped.
bool AcGiCapture::Core::sharesContent() const {
  return sharing && !projecting && !nesting && !highlightTest && !layerColor;
}

// Runs draw on a capture of its own and returns the list, or null when sharing is off, draw is
// empty or the recording was aborted. Nothing is added to this core's list; drawInstance() does
// that.
std::shared_ptr<const AcGiDisplayList> AcGiCapture::Core::recordShared(
    const std::function<void(AcGiCommonDraw*)>& draw, bool worldDrawing) {
  if (!sharesContent() || !draw) return nullptr;
  auto content = std::make_shared<AcGiDisplayList>();
  AcGiCapture recording(*content, regenType);
  // The inner core starts with defaults, so each setting that affects the drawing has to be
  // carried over by hand.
  Core& inner = *recording.core_;
  inner.database = database;
  inner.dragging = dragging;
  inner.abortCheck = abortCheck;
  inner.deviation = deviation;
  inner.isolines = isolines;
  inner.viewDirection = viewDirection;
  // Recorded in model coordinates: a pixel there is the size the model transform gives it.
  inner.pixelSize = modelPixelSize();
  inner.plotting = plotting;
  inner.postScript = postScript;
  inner.traits.current = traits.current;
  // Lets segments() accept sources, which it refuses outside a shared recording.
  inner.recordingShared = true;
  // The body gets the same kind of context as the caller had.
  if (worldDrawing)
    draw(inner.world);
  else
    draw(inner.viewport);
  // An aborted recording may be incomplete and must not be kept for reuse.
  if (aborted()) return nullptr;
  // Stamped with this core's settings, not the inner ones: drawInstance() compares against the
  // core that places the content, and the inner pixel size can differ.
  content->recordedFor = settingsStamp();
  return content;
}

// A model drawn 4 times larger in x and 2 times in y, at a pixel size of 1, gets 1 / 4, fine
// enough for both. Returns 0 when no size is known.
double AcGiCapture::Core::modelPixelSize() const {
  // Written as a negation so that NaN is turned away as well.
  if (!(pixelSize > 0)) return 0;
  // The model's units as the output sees them, the more magnified way.
  const AcGeMatrix3d& toOutput = transforms.back();
  // The lengths of the model's X and Y axes in the output plane; depth is left out, as it does not
  // show there.
  const double grown = std::max(AcGeVector3d(toOutput(0, 0), toOutput(1, 0), 0).length(),
                                AcGeVector3d(toOutput(0, 1), toOutput(1, 1), 0).length());
  // Both axes can shrink to nothing in the plane, and then there is no size to give.
  return grown > 0 ? pixelSize / grown : 0;
}

// False means nothing was added and the caller has to draw the content itself, for instance
// because a setting has changed since the recording.
bool AcGiCapture::Core::drawInstance(const std::shared_ptr<const AcGiDisplayList>& content) {
  if (!content || !sharesContent() || content->recordedFor != settingsStamp()) return false;
  // A picture in place of the content is asked for only with a known pixel size. A null answer
  // falls through to the instance.
  const AcGiImagePrimitive* picture =
      instancePicture && pixelSize > 0 ? instancePicture(content, modelPixelSize()) : nullptr;
  if (picture) {
    image({picture->width, picture->height, picture->pixels.data()}, picture->position,
          picture->u, picture->v);
    return true;
  }
  // The transform is copied, as the stack entry is gone after the next pop.
  add(AcGiInstancePrimitive{content, std::make_shared<const AcGeMatrix3d>(transforms.back())});
  return true;
}

// Accepts a source only inside a shared recording. False leaves the caller to draw the segments
// another way.
bool AcGiCapture::Core::segments(const std::shared_ptr<const AcGiSegmentSource>& source) {
  if (!recordingShared || projecting || !source) return false;
  add(AcGiSegmentsPrimitive{
      source, inWorld() ? nullptr : std::make_shared<const AcGeMatrix3d>(transforms.back())});
  return true;
}

namespace {

// The core behind a drawing context of a capture, and whether it is the world one; null for
// other contexts.
AcGiCapture::Core* coreOf(AcGiCommonDraw* draw, bool& worldDrawing) {
  AcGiGeometry* geometry = draw ? draw->rawGeometry() : nullptr;
  if (auto* world = dynamic_cast<WorldGeometry*>(geometry)) {
    worldDrawing = true;
    return &world->core();
  }
  if (auto* viewport = dynamic_cast<ViewportGeometry*>(geometry)) {
    worldDrawing = false;
    return &viewport->core();
  }
  return nullptr;
}

}  // namespace

// 0 means the size is unknown: the context is no capture or has no pixel size set.
double acgiModelPixelSize(AcGiCommonDraw* draw) {
  bool worldDrawing = true;
  const AcGiCapture::Core* core = coreOf(draw, worldDrawing);
  return core ? core->modelPixelSize() : 0;
}

// The box in model coordinates that covers the visible window. On false, lo and hi are untouched
// and the caller should assume that anything may be visible.
bool acgiVisibleModelBox(AcGiCommonDraw* draw, AcGePoint2d& lo, AcGePoint2d& hi) {
  bool worldDrawing = true;
  const AcGiCapture::Core* core = coreOf(draw, worldDrawing);
  if (!core || !core->windowed || core->projecting) return false;
  // Only a model that stays in the plane (its z neither moves x and y nor comes from them)
  // sees a window of the plane as a box.
  const AcGeMatrix3d& toWorld = core->transforms.back();
  if (toWorld(0, 2) != 0 || toWorld(1, 2) != 0 || toWorld(2, 0) != 0 || toWorld(2, 1) != 0)
    return false;
  const AcGeMatrix3d toModel = toWorld.inverse();
  constexpr double kFar = std::numeric_limits<double>::max();
  // Starts inside out, so the first corner sets both ends.
  lo.set(kFar, kFar);
  hi.set(-kFar, -kFar);
  const AcGePoint2d& a = core->windowLo;
  const AcGePoint2d& b = core->windowHi;
  // All four corners are needed because a turned model turns the window. For a model turned by 45
  // degrees, the window (0, 0)-(2, 2) needs a box about 2.83 wide and high, larger than the window
  // itself.
  for (const AcGePoint2d& corner : {a, AcGePoint2d(b.x, a.y), b, AcGePoint2d(a.x, b.y)}) {
    const AcGePoint3d p = AcGePoint3d(corner.x, corner.y, 0).transformBy(toModel);
    lo.set(std::min(lo.x, p.x), std::min(lo.y, p.y));
    hi.set(std::max(hi.x, p.x), std::max(hi.y, p.y));
  }
  return true;
}

// A hint that only reserves room. With 90 primitives and a capacity of 100, announcing 20 more
// asks for 110 but reserves 150.
void acgiExpectPrimitives(AcGiCommonDraw* draw, std::size_t count) {
  bool worldDrawing = true;
  AcGiCapture::Core* core = coreOf(draw, worldDrawing);
  if (!core) return;
  std::vector<AcGiPrimitive>& primitives = core->list.primitives;
  // Growing by at least half keeps many announcements from copying the list each time.
  if (const std::size_t wanted = primitives.size() + count; wanted > primitives.capacity())
    primitives.reserve(std::max(wanted, primitives.capacity() + primitives.capacity() / 2));
}

bool acgiDrawSegments(AcGiCommonDraw* draw, const std::shared_ptr<const AcGiSegmentSource>& source) {
  bool worldDrawing = true;
  AcGiCapture::Core* core = coreOf(draw, worldDrawing);
  return core && core->segments(source);
}

// Passes on which kind of context called, so that the body records through the matching one. Null
// for a context that is no capture.
std::shared_ptr<const AcGiDisplayList> acgiRecordShared(
    AcGiCommonDraw* draw, const std::function<void(AcGiCommonDraw*)>& body) {
  bool worldDrawing = true;
  AcGiCapture::Core* core = coreOf(draw, worldDrawing);
  return core ? core->recordShared(body, worldDrawing) : nullptr;
}

bool acgiDrawInstance(AcGiCommonDraw* draw, const std::shared_ptr<const AcGiDisplayList>& content) {
  bool worldDrawing = true;
  AcGiCapture::Core* core = coreOf(draw, worldDrawing);
  return core && core->drawInstance(content);
}

AcGiCapture::AcGiCapture(AcGiDisplayList& list, AcGiRegenType regenType)
    : core_(std::make_unique<CoreWithFacades>(list, regenType)) {}

// Defined here, where the core is a complete type, as unique_ptr needs that to destroy it.
AcGiCapture::~AcGiCapture() = default;

void AcGiCapture::draw(AcGiDrawable* drawable) { core_->drawTopLevel(drawable); }
// Sets up attributes and holder as for a top-level drawable, then lets save draw in its place. The
// highlight test is not asked and the viewport pass does not run. save must hold a function, as it
// is called unchecked.
void AcGiCapture::drawSaved(AcGiDrawable* drawable,
                            const std::function<void(AcGiWorldDraw*)>& save) {
  if (!drawable) return;
  core_->traits.current = AcGiCapturedTraits{};
  drawable->setAttributes(&core_->traits);
  core_->holders.push_back(drawable);
  save(core_->world);
  core_->holders.pop_back();
}
void AcGiCapture::drawAsDot(AcGiDrawable* drawable, const AcGePoint3d& lo, const AcGePoint3d& hi) {
  core_->drawTopLevelAsDot(drawable, lo, hi);
}
AcGiWorldDraw& AcGiCapture::worldDraw() { return *core_->world; }
AcGiViewportDraw& AcGiCapture::viewportDraw() { return *core_->viewport; }
void AcGiCapture::setRegenType(AcGiRegenType regenType) { core_->regenType = regenType; }
void AcGiCapture::setDatabase(AcDbDatabase* database) { core_->database = database; }
void AcGiCapture::setDragging(bool dragging) { core_->dragging = dragging; }
void AcGiCapture::setInstancePicture(InstancePicture picture) {
  core_->instancePicture = std::move(picture);
}
void AcGiCapture::setNestingObserver(std::function<void(AcGiDrawable*, bool)> observer) {
  core_->nesting = std::move(observer);
}
void AcGiCapture::setHighlightTest(std::function<bool(const std::vector<AcGiDrawable*>&)> test) {
  core_->highlightTest = std::move(test);
}
void AcGiCapture::setAbortCheck(std::function<bool()> check) {
  core_->abortCheck = std::move(check);
}
// With 0 or less the deviation follows the pixel size instead.
void AcGiCapture::setDeviation(double deviation) { core_->deviation = deviation; }
void AcGiCapture::setNumberOfIsolines(std::uint32_t isolines) { core_->isolines = isolines; }
void AcGiCapture::setViewDirection(const AcGeVector3d& direction) {
  core_->viewDirection = direction;
}
// Replaces the whole transform stack by this base, so it has to be called before drawing, not
// between a push and its pop. From then on sharing, segment sources and the visible model box are
// refused.
void AcGiCapture::setViewTransform(const AcGeMatrix3d& worldToView) {
  core_->transforms.assign(1, worldToView);
  core_->viewToWorld = worldToView.inverse();
  core_->projecting = true;
}
void AcGiCapture::setPixelSize(double drawingUnitsPerPixel) {
  core_->pixelSize = drawingUnitsPerPixel;
}
// The corners may come in any order; they are sorted here so that the rest can rely on lo and hi.
void AcGiCapture::setVisibleWindow(const AcGePoint2d& lo, const AcGePoint2d& hi) {
  core_->windowed = true;
  core_->windowLo.set(std::min(lo.x, hi.x), std::min(lo.y, hi.y));
  core_->windowHi.set(std::max(lo.x, hi.x), std::max(lo.y, hi.y));
}
void AcGiCapture::setSharing(bool sharing) { core_->sharing = sharing; }
void AcGiCapture::setPlotGeneration(bool plotting) { core_->plotting = plotting; }
void AcGiCapture::setPostScriptOut(bool postScript) { core_->postScript = postScript; }
// Setting an override also turns off sharing, as sharesContent() shows.
void AcGiCapture::setLayerColorOverride(
    std::function<bool(AcGiObjectId, AcCmEntityColor&)> override) {
  core_->layerColor = std::move(override);
}
