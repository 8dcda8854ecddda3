// Inside the capturing contexts: the state they share and the primitives they record.
#pragma once

#include <vector>

#include "host/gi/capture.h"
#include "host/gi/clipboundary.h"
#include "host/gi/image.h"
#include "host/gi/polyline.h"
#include "host/gi/shelldata.h"
#include "host/gi/textstyle.h"

struct AcGiShapeText;

namespace acgi_capture {

// The traits object handed to drawables: it keeps the traits in force.
class Traits : public AcGiDrawableTraits {
 public:
  AcGiCapturedTraits current;

  void setColor(std::uint16_t colorIndex) override {
    current.color.setColorIndex(static_cast<std::int16_t>(colorIndex));
  }
  void setTrueColor(const AcCmEntityColor& color) override { current.color = color; }
  void setLayer(AcGiObjectId layerId) override { current.layerId = layerId; }
  void setLineType(AcGiObjectId linetypeId) override { current.linetypeId = linetypeId; }
  void setLineTypeScale(double scale) override { current.linetypeScale = scale; }
  void setLineWeight(AcGiLineWeight lineWeight) override { current.lineWeight = lineWeight; }
  void setFillType(AcGiFillType fillType) override { current.fillType = fillType; }
  void setSelectionMarker(std::intptr_t marker) override { current.marker = marker; }
  void setMaterial(AcGiObjectId materialId) override { current.materialId = materialId; }
  void setMapper(const AcGiMapper* mapper) override {
    if (mapper)
      current.mapper = std::make_shared<const AcGiMapper>(*mapper);
    else
      current.mapper.reset();
  }
  void setThickness(double thickness) override { current.thickness = thickness; }
  void setSectionable(bool sectionable) override { current.sectionable = sectionable; }

  std::uint16_t color() const override {
    return static_cast<std::uint16_t>(current.color.colorIndex());
  }
  AcCmEntityColor trueColor() const override { return current.color; }
  AcGiObjectId layerId() const override { return current.layerId; }
  AcGiObjectId lineTypeId() const override { return current.linetypeId; }
  double lineTypeScale() const override { return current.linetypeScale; }
  AcGiLineWeight lineWeight() const override { return current.lineWeight; }
  AcGiFillType fillType() const override { return current.fillType; }
  AcGiObjectId materialId() const override { return current.materialId; }
  const AcGiMapper* mapper() const override { return current.mapper.get(); }
  double thickness() const override { return current.thickness; }
  bool sectionable() const override { return current.sectionable; }
};

}  // namespace acgi_capture

class AcGiCapture::Core {
 public:
  Core(AcGiDisplayList& list, AcGiRegenType regenType);
  virtual ~Core() = default;

  AcGiDisplayList& list;
  AcGiRegenType regenType;
  AcDbDatabase* database = nullptr;
  bool dragging = false;
  std::function<bool()> abortCheck;
  double deviation = 0;
  std::uint32_t isolines = 4;
  AcGeVector3d viewDirection = AcGeVector3d::kZAxis;
  double pixelSize = 0;
  bool windowed = false;  // the output shows only the window
  AcGePoint2d windowLo, windowHi;
  bool plotting = false;
  bool postScript = false;
  std::function<bool(AcGiObjectId, AcCmEntityColor&)> layerColor;
  std::function<void(AcGiDrawable*, bool)> nesting;
  std::function<bool(const std::vector<AcGiDrawable*>&)> highlightTest;
  AcGiCapture::InstancePicture instancePicture;
  bool sharing = false;
  bool recordingShared = false;        // the list is content recorded to be drawn as instances
  std::vector<AcGiDrawable*> holders;  // the drawables drawing, outermost first
  int highlighting = 0;                // how many of them are highlighted
  mutable acgi_capture::Traits traits;
  // The traits in force as they are recorded: "by layer" replaced where a layer colour is set.
  AcGiCapturedTraits recorded() const;
  // Model to output, innermost last; the first is the view's (identity in plan).
  std::vector<AcGeMatrix3d> transforms{AcGeMatrix3d()};
  AcGeMatrix3d viewToWorld;  // undoes the first
  bool projecting = false;
  std::vector<int> clipStack;

  AcGiWorldDraw* world = nullptr;  // the facades, set by AcGiCapture
  AcGiViewportDraw* viewport = nullptr;

  bool aborted() const { return abortCheck && abortCheck(); }
  double deviationFor() const;
  void drawTopLevel(AcGiDrawable* drawable);
  void drawTopLevelAsDot(AcGiDrawable* drawable, const AcGePoint3d& lo, const AcGePoint3d& hi);
  // Draws the drawable as a holder of what it draws: highlighted as the test says.
  void drawHeld(AcGiDrawable* drawable);

  bool circle(const AcGePoint3d& center, double radius, const AcGeVector3d& normal);
  bool circle(const AcGePoint3d& first, const AcGePoint3d& second, const AcGePoint3d& third);
  bool circularArc(const AcGePoint3d& center, double radius, const AcGeVector3d& normal,
                   const AcGeVector3d& startVector, double sweepAngle, AcGiArcType arcType);
  bool circularArc(const AcGePoint3d& start, const AcGePoint3d& point, const AcGePoint3d& end,
                   AcGiArcType arcType);
  bool polyline(std::uint32_t nbPoints, const AcGePoint3d* vertexList, std::intptr_t baseMarker,
                const AcGeVector3d* normal = nullptr);
  bool polygon(std::uint32_t nbPoints, const AcGePoint3d* vertexList);
  bool pline(const AcGiPolyline& polyline, std::uint32_t fromIndex, std::uint32_t numSegs);
  bool shell(std::uint32_t nbVertex, const AcGePoint3d* vertexList, std::uint32_t faceListSize,
             const std::int32_t* faceList, const AcGiEdgeData* edgeData,
             const AcGiFaceData* faceData, const AcGiVertexData* vertexData = nullptr);
  bool mesh(std::uint32_t rows, std::uint32_t columns, const AcGePoint3d* vertexList,
            const AcGiEdgeData* edgeData, const AcGiFaceData* faceData);
  bool text(const AcGePoint3d& position, const AcGeVector3d& normal, const AcGeVector3d& direction,
            double height, double width, double oblique, const wchar_t* message);
  bool text(const AcGePoint3d& position, const AcGeVector3d& normal, const AcGeVector3d& direction,
            const wchar_t* message, int length, bool raw, const AcGiTextStyle& textStyle);
  bool image(const AcGiImageBGRA32& image, const AcGePoint3d& position, const AcGeVector3d& u,
             const AcGeVector3d& v);
  bool infiniteLine(const AcGePoint3d& first, const AcGePoint3d& second, bool bothWays);
  bool draw(AcGiDrawable* drawable);

  AcGeMatrix3d modelToWorld() const { return viewToWorld * transforms.back(); }
  bool pushModelTransform(const AcGeMatrix3d& modelToParent);
  bool popModelTransform();
  // Shared content: recorded from the traits in force with these settings, drawn as instances.
  bool sharesContent() const;
  std::uint64_t settingsStamp() const;
  std::shared_ptr<const AcGiDisplayList> recordShared(
      const std::function<void(AcGiCommonDraw*)>& draw, bool worldDrawing);
  bool drawInstance(const std::shared_ptr<const AcGiDisplayList>& content);
  // Keeps the source's segments as one run where shared content is recorded; false elsewhere.
  bool segments(const std::shared_ptr<const AcGiSegmentSource>& source);
  // The size of an output pixel in the model coordinates drawn in; 0 when not drawn for pixels.
  double modelPixelSize() const;
  bool pushClipBoundary(const AcGiClipBoundary* boundary);
  void popClipBoundary();

 private:
  bool add(AcGiShape shape);
  // The side that a thickness raises from a path of model points along lift (nothing in plan or
  // without thickness); corners[i] shows the edge up from point i, as does the outline of the
  // side as the view sees it.
  bool addExtrusion(const std::vector<AcGePoint3d>& path, bool closed, const AcGeVector3d& lift,
                    const std::vector<bool>& corners);
  bool extrudes(double thickness) const { return projecting && thickness != 0; }
  bool add(AcGiTextPrimitive text);
  // A polyline's plane and what takes it to world coordinates, worked out once for the polylines
  // that follow in the same plane under the same transform (as most do): one for those drawn
  // straight into world coordinates, one for those under a model transform (a block's).
  struct PlineFrame {
    AcGeVector3d normal;            // as the polyline gives it
    AcGeMatrix3d transform;         // transforms.back() it was worked out under
    bool inWorld = false;           // and inWorld() then
    AcGeMatrix3d planeToWorld;      // of the normal (the z axis for none)
    AcGeMatrix3d toWorldFromPlane;  // transform * planeToWorld
    double widthScale = 0;
    AcGeVector3d worldNormal;
    bool known = false;
  };
  const PlineFrame& plineFrameOf(const AcGeVector3d& normal);
  PlineFrame plineFrames_[2];  // by inWorld()
  AcGiPolylineData plineData_;  // the vertices of the polyline drawn, kept for the next one
  // Drawn straight into world coordinates: no model transform and no view.
  bool inWorld() const { return transforms.size() == 1 && !projecting; }
  AcGePoint3d toWorld(const AcGePoint3d& point) const;
  AcGeVector3d toWorld(const AcGeVector3d& vector) const;
  AcGeVector3d normalToWorld(const AcGeVector3d& normal) const;
  std::vector<AcGePoint3d> toWorld(std::uint32_t count, const AcGePoint3d* points) const;
  bool addText(AcGiTextPrimitive text, const AcGePoint3d& position, const AcGeVector3d& normal,
               const AcGeVector3d& direction);
  bool addShapeText(const AcGiTextPrimitive& text, const AcGiShapeText& shapes,
                    const AcGePoint3d& position, const AcGeVector3d& normal,
                    const AcGeVector3d& direction);
};
