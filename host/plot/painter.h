// Inside the pictures: paints display-list primitives on a canvas (a cairo context or a PDF
// page).
#pragma once

#include <memory>
#include <unordered_map>

#include <cairo.h>

#include "host/gi/dashes.h"
#include "host/plot/canvas.h"
#include "host/plot/dot_pixels.h"
#include "host/plot/picture.h"
#include "host/plot/shading.h"

// A cairo surface owned for a scope.
using AcPlSurface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// Paints primitives in device pixels; one painter serves one picture. Consecutive strokes of one
// colour and width go to the canvas as one path.
class AcPlPainter {
 public:
  AcPlPainter(cairo_t* cr, const AcPlPictureView& view, const AcPlPictureOptions& options);
  // Paints on a canvas that stays the caller's.
  AcPlPainter(AcPlCanvas& canvas, const AcPlPictureView& view, const AcPlPictureOptions& options);

  // Paints a list; lists painted one after another stack up in order. In the hidden and flat
  // modes the faces of shells and meshes wait for finish.
  void paint(const AcGiDisplayList& list);
  // Paints only these primitives of a list that holds no instances, in this order; before one
  // whose index is marked kNewStroke it strokes what waits, so that a band of a picture joins
  // strokes into paths as the whole picture does (overlapping strokes shade alike).
  static constexpr std::uint32_t kNewStroke = 0x80000000u;
  void paint(const AcGiDisplayList& list, const std::vector<std::uint32_t>& only);

  // A box in device pixels.
  struct DeviceBox {
    double left, top, right, bottom;
  };
  // Where a primitive of a list without instances lands: in a box of device pixels (with the
  // reach of its line), anywhere (no box is known: infinite lines, perspective, linetypes that
  // carry texts), or nowhere (hidden, or a text seen edge-on, which skipped() then counts).
  // Measured one after another in a list's order, the primitives that land somewhere are
  // numbered by the path that paint would stroke them in: one number, one path.
  enum class Landing { kInBox, kAnywhere, kNowhere };
  Landing landingOf(const AcGiDisplayList& list, const AcGiPrimitive& primitive, DeviceBox& box,
                    std::uint64_t& stroke);
  // Paints the faces that wait, far faces first.
  void finish();
  // Primitives that could not be drawn and were left out (a text seen edge-on).
  int skipped() const { return skipped_; }
  // Leaves out what lies wholly outside this rectangle of device pixels; the whole picture
  // unless set.
  void setDeviceWindow(double left, double top, double right, double bottom);

  // On raster surfaces a text of fewer pixels than this from baseline to cap is not drawn through
  // its font but as its box: its glyphs would only tint the pixels they cross.
  static constexpr double kGlyphTextPixels = 1;

  // How a primitive is drawn once its traits are resolved.
  struct Look {
    double red = 0, green = 0, blue = 0;
    double lineWidth = 1;                    // pixels
    const AcGiLinetype* linetype = nullptr;  // null: continuous
    double linetypeScale = 1;
    bool visible = true;
    // Highlighted: strokes dashed (in place of the linetype), fills and text half-tone.
    bool highlighted = false;
  };

  void operator()(const AcGiPolylinePrimitive& p);
  void operator()(const AcGiPolygonPrimitive& p);
  void operator()(const AcGiPlinePrimitive& p);
  void operator()(const AcGiCirclePrimitive& p);
  void operator()(const AcGiArcPrimitive& p);
  void operator()(const AcGiTextRef& p);
  void operator()(const AcGiShellPrimitive& p);
  void operator()(const AcGiMeshPrimitive& p);
  void operator()(const AcGiImagePrimitive& p);
  void operator()(const AcGiInfiniteLinePrimitive& p);
  void operator()(const AcGiInstancePrimitive& p);
  void operator()(const AcGiSegmentsPrimitive& p);

 private:
  // Paints on the canvas given, else on its own one over a cairo context.
  AcPlPainter(std::unique_ptr<AcPlCairoCanvas> own, AcPlCanvas* canvas, const AcPlPictureView& view,
              const AcPlPictureOptions& options);
  // The primitive's box in device pixels, with the reach of its line, under the look in force;
  // false when it has none that is known.
  bool deviceBox(const AcGiPrimitive& primitive, DeviceBox& box) const;
  void paintPrimitive(const AcGiPrimitive& primitive, int& clip);
  // What painting the primitive leaves waiting to be joined by the next one of its pen: a stroke,
  // a dot or the box of a small text; nothing after fills, glyphs and linetypes with dots or texts.
  enum class Waiting { kNothing, kStroke, kDot, kTextBox };
  Waiting waitingAfter(const AcGiPrimitive& primitive, const DeviceBox* box) const;
  void countStroke(const AcGiPrimitive& primitive, const DeviceBox* box);
  bool inWindow(const DeviceBox& box) const;
  // On raster surfaces a shape under a pixel draws as a dot of its colour.
  bool drawnAsDot(const AcGiPrimitive& primitive, const DeviceBox& box) const;
  void paintDot(const DeviceBox& box);
  // Dots and the boxes of small texts of one colour and ink wait to be filled together.
  void beginSoftFill(double alpha);
  void flushSoftFill();
  // The lone dot that waits goes into cairo's path, when another shape joins it or it cannot
  // go straight to the pixels.
  void traceLoneDot();
  // Tells cairo of pixels written past it, before it draws again.
  void markDotsWritten();
  // The font matrix of a text in device pixels; false for a text seen edge-on.
  bool textMatrix(const AcGiTextPrimitive& text, cairo_matrix_t& matrix) const;
  // A text under a pixel high, on a raster surface: its box, lightly filled.
  void paintTextBox(const AcGiTextPrimitive& text);
  Look lookOf(const AcGiCapturedTraits& traits) const;
  // Looks are kept for the traits of one set at a time: that of the list.
  void lookUpTraitsOf(const AcGiDisplayList& list);
  const Look& cachedLookOf(const AcGiCapturedTraits* traits);
  void beginStroke();  // joins the pending stroke when colour and width agree
  void beginFill(const AcCmEntityColor* faceColor = nullptr);
  void flush();  // strokes what is pending
  void setHighlightDashes(bool on);
  void setSource(const AcCmEntityColor* faceColor);
  void strokeSegments(const AcGiPlinePrimitive& p);
  std::uint32_t rgbOf(const AcCmEntityColor& color) const;
  void applyClip(const AcGiDisplayList& list, int clip);
  void devicePoint(const AcGePoint3d& point, double& x, double& y) const;
  void tracePath(const std::vector<AcGePoint3d>& points, bool closed);
  void strokeLines(const std::vector<AcGePoint3d>& path, bool closed);  // with the linetype
  void fillOutline(const std::vector<AcGePoint3d>& outline);
  void paintFaces(const std::vector<AcGePoint3d>& vertices,
                  const std::vector<std::int32_t>& faceList,
                  const std::vector<std::uint8_t>& edgeVisibility,
                  const std::vector<AcCmEntityColor>& faceColors);
  void paintMarks(const std::vector<AcGiDashes::Mark>& marks);
  void paintText(const AcGiTextPrimitive& text);
  void paintShadedFace(const AcPlShadedFace& face);
  bool shaded() const { return options_.shadeMode != AcPlShadeMode::kWireframe; }
  double deviation() const { return view_.pixelSize() / 4; }

  std::unique_ptr<AcPlCairoCanvas> ownCanvas_;  // when painting on a cairo context
  AcPlCanvas& canvas_;
  cairo_t* cr_;  // the canvas's cairo context, if it has one
  bool raster_;  // pixels: detail under a pixel may be left out
  DeviceBox window_;
  AcPlPictureView view_;
  AcPlPictureOptions options_;
  double scale_;  // pixels per drawing unit
  bool darkBackground_;
  Look look_;
  bool filled_ = false;
  const AcGiDisplayList* list_ = nullptr;
  // Looks of the traits of the list's set, while that set is the one painted.
  std::unordered_map<const AcGiCapturedTraits*, Look> looks_;
  std::shared_ptr<const AcGiTraitsSet> looksOf_;
  bool pending_ = false;       // a path waits to be stroked
  std::uint64_t strokes_ = 0;  // paths counted by landingOf, and the last one's pen and clip
  Waiting strokeWaiting_ = Waiting::kNothing;
  Look strokePen_;
  int strokeClip_ = -1;
  bool softPending_ = false;  // dots and small texts wait to be filled, in softColor_
  std::size_t pendingSoft_ = 0;
  double softColor_[4] = {0, 0, 0, 0};  // red, green, blue, alpha
  // A dot alone in its colour waits here, not in cairo's path: filled alone, it goes straight
  // to the pixels when they take it (dotPixels_, found at each paint; no clip region in force).
  bool loneDot_ = false;
  DeviceBox loneDotBox_{};
  bool straightDots_ = false;
  bool dotsWritten_ = false;  // pixels written since the surface was last marked dirty
  bool clipped_ = false;      // a clip region of the list is in force
  AcPlDotPixels dotPixels_;
  std::size_t pendingPoints_ = 0;
  bool penSet_ = false;  // cairo's source and width are pen_'s
  Look pen_;
  int skipped_ = 0;
  std::vector<AcPlShadedFace> faces_;  // waiting for finish, with their looks by order
  std::vector<Look> faceLooks_;
};
