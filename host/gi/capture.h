// Capturing drawing contexts: drawables draw into them and every primitive lands in a display list.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "host/ge/point2d.h"
#include "host/gi/displaylist.h"
#include "host/gi/draw.h"

class AcDbDatabase;

// World and viewport drawing contexts that record into a display list, as the host draws a view.
class AcGiCapture {
 public:
  explicit AcGiCapture(AcGiDisplayList& list, AcGiRegenType regenType = kAcGiStandardDisplay);
  ~AcGiCapture();
  AcGiCapture(const AcGiCapture&) = delete;
  AcGiCapture& operator=(const AcGiCapture&) = delete;

  // Draws a drawable as the host does: its attributes, its world drawing and, when that answers
  // false, its viewport drawing. Traits start afresh for each drawable.
  void draw(AcGiDrawable* drawable);

  // Draws a drawable too small to show (under a pixel) as the line across its box from corner
  // to corner (model coordinates), in the traits it sets on itself, without drawing it: pictures
  // paint such a line as a dot of that size.
  void drawAsDot(AcGiDrawable* drawable, const AcGePoint3d& lo, const AcGePoint3d& hi);

  // Draws what a drawable saves as its proxy graphics: its attributes, then what `save` draws
  // through the world draw (an entity's saveAs).
  void drawSaved(AcGiDrawable* drawable, const std::function<void(AcGiWorldDraw*)>& save);

  AcGiWorldDraw& worldDraw();
  AcGiViewportDraw& viewportDraw();

  void setRegenType(AcGiRegenType regenType);
  void setDatabase(AcDbDatabase* database);
  void setDragging(bool dragging);
  void setAbortCheck(std::function<bool()> check);  // regenAbort asks it
  void setDeviation(double deviation);              // drawing units; 0 lets callers choose
  void setNumberOfIsolines(std::uint32_t isolines);
  void setViewDirection(const AcGeVector3d& direction);
  // Records every primitive through the view: the list then holds display coordinates (x right,
  // y up, z toward the viewer) and curves with a thickness draw their extrusion too.
  void setViewTransform(const AcGeMatrix3d& worldToView);
  void setPixelSize(double drawingUnitsPerPixel);
  // The window (world x and y) the output shows: drawables may leave out what lies outside it.
  void setVisibleWindow(const AcGePoint2d& lo, const AcGePoint2d& hi);
  // Lets drawables record content once and draw it as instances (the list then holds instance
  // primitives; acgiExpanded shows them in place). Off: everything is recorded in place.
  void setSharing(bool sharing);
  // Shared content drawn where a pixel of the output spans pixelSize of the content's units: the
  // function gives a picture of it (corners in content coordinates) to draw in its place, or
  // null to draw it as an instance. Null function: content is always drawn as instances.
  using InstancePicture = std::function<const AcGiImagePrimitive*(
      const std::shared_ptr<const AcGiDisplayList>& content, double pixelSize)>;
  void setInstancePicture(InstancePicture picture);
  void setPlotGeneration(bool plotting);
  void setPostScriptOut(bool postScript);
  // Colours that replace "by layer" for some layers (a viewport's own layer colours); the
  // function answers true with the colour for such a layer. Null: the layers' own colours.
  void setLayerColorOverride(std::function<bool(AcGiObjectId, AcCmEntityColor&)> override);
  // Told each drawable that another draws inside it, before (entering true) and after its
  // drawing: what the list gained in between is that drawable's.
  void setNestingObserver(std::function<void(AcGiDrawable*, bool entering)> observer);
  // Asked as each drawable starts to draw, with the drawables it is drawn inside (outermost
  // first, itself last): true records all it draws as highlighted. Null: nothing is.
  void setHighlightTest(std::function<bool(const std::vector<AcGiDrawable*>& holders)> test);

  class Core;

 private:
  std::unique_ptr<Core> core_;
};

// Content drawn many times is recorded once and drawn as instances. acgiRecordShared records
// what body draws, in model coordinates from the traits in force and with the pixel those
// coordinates have there; null when the drawing shares no content (then draw in place). acgiDrawInstance draws such content under the model transform
// and clip in force; false when it was recorded for other settings than these.
// The size of a pixel in the model coordinates a drawable draws in, when the drawing is captured
// for pixels (a picture or the screen); 0 otherwise: then every detail is wanted.
double acgiModelPixelSize(AcGiCommonDraw* draw);

// The box (x and y) in the model coordinates a drawable draws in around what the output shows of
// them; false when everything may show (no window is set, or the model is tilted out of the
// view's plane).
bool acgiVisibleModelBox(AcGiCommonDraw* draw, AcGePoint2d& lo, AcGePoint2d& hi);

// Tells a capturing context that about `count` primitives follow, so that its list makes room
// for them at once; other contexts ignore it.
void acgiExpectPrimitives(AcGiCommonDraw* draw, std::size_t count);

// Draws the source's segments, each an open polyline of its two points, as one run kept by the
// source where the capture records shared content (which is drawn as instances and expanded
// before use); false elsewhere: then draw them one by one.
bool acgiDrawSegments(AcGiCommonDraw* draw, const std::shared_ptr<const AcGiSegmentSource>& source);

std::shared_ptr<const AcGiDisplayList> acgiRecordShared(
    AcGiCommonDraw* draw, const std::function<void(AcGiCommonDraw*)>& body);
bool acgiDrawInstance(AcGiCommonDraw* draw, const std::shared_ptr<const AcGiDisplayList>& content);
