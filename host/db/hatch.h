// AcDbHatch: an area filled with a pattern, solidly or with a gradient, bounded by loops of
// polyline vertices with bulges or of edges (lines, circular and elliptical arcs, splines) in the
// hatch's own plane (normal and elevation).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/db/curve_outline.h"
#include "host/db/entity.h"
#include "host/db/objectid.h"
#include "host/ge/curve2d.h"
#include "host/ge/hatch_evaluate.h"
#include "host/ge/hatch_gradient.h"
#include "host/ge/region.h"

typedef AcArray<void*> AcGeVoidPointerArray;

class AcDbHatch : public AcDbEntity {
 public:
  PXA_RX_DECLARE_MEMBERS(AcDbHatch);

  // Loop type flags.
  enum HatchLoopType {
    kDefault = 0,
    kExternal = 1,
    kPolyline = 2,
    kDerived = 4,
    kTextbox = 8,
    kOutermost = 0x10,
    kNotClosed = 0x20,
    kSelfIntersecting = 0x40,
    kTextIsland = 0x80,
    kDuplicate = 0x100
  };
  enum HatchEdgeType { kLine = 1, kCirArc = 2, kEllArc = 3, kSpline = 4 };
  enum HatchPatternType { kUserDefined = 0, kPreDefined = 1, kCustomDefined = 2 };
  // Which loops fill: every other one inward, the outer band only, or only the outermost loops.
  enum HatchStyle { kNormal = 0, kOuter = 1, kIgnore = 2 };
  enum HatchObjectType { kHatchObject = 0, kGradientObject = 1 };
  enum GradientPatternType { kPreDefinedGradient = 0, kUserDefinedGradient = 1 };

  AcDbHatch();
  ~AcDbHatch() override;

  // Plane.
  double elevation() const;
  Acad::ErrorStatus setElevation(double elevation);
  AcGeVector3d normal() const;
  Acad::ErrorStatus setNormal(const AcGeVector3d& normal);

  // Loops. A loop of vertices gets the polyline flag; bulges may be empty (all straight) or one
  // per vertex. Edge pointers are AcGeLineSeg2d, AcGeCircArc2d, AcGeEllipArc2d or AcGeNurbCurve2d
  // as their types say; the hatch copies them. A loop of object ids takes the geometry of the
  // curves (one closed curve or a closed chain) and keeps the ids.
  int numLoops() const;
  Adesk::Int32 loopTypeAt(int loopIndex) const;
  Acad::ErrorStatus appendLoop(Adesk::Int32 loopType, const AcGePoint2dArray& vertices,
                               const AcGeDoubleArray& bulges);
  Acad::ErrorStatus appendLoop(Adesk::Int32 loopType, const AcGeVoidPointerArray& edgePtrs,
                               const AcGeIntArray& edgeTypes);
  Acad::ErrorStatus appendLoop(Adesk::Int32 loopType, const AcDbObjectIdArray& dbObjIds);
  Acad::ErrorStatus insertLoopAt(int loopIndex, Adesk::Int32 loopType,
                                 const AcGePoint2dArray& vertices, const AcGeDoubleArray& bulges);
  // The vertices of a polyline loop; eInvalidInput for an edge loop.
  Acad::ErrorStatus getLoopAt(int loopIndex, Adesk::Int32& loopType, AcGePoint2dArray& vertices,
                              AcGeDoubleArray& bulges) const;
  // The edges of an edge loop (the pointers stay the hatch's own, valid until it changes);
  // eInvalidInput for a polyline loop.
  Acad::ErrorStatus getLoopAt(int loopIndex, Adesk::Int32& loopType, AcGeVoidPointerArray& edgePtrs,
                              AcGeIntArray& edgeTypes) const;
  Acad::ErrorStatus removeLoopAt(int loopIndex);
  Acad::ErrorStatus getAssocObjIdsAt(int loopIndex, AcDbObjectIdArray& dbObjIds) const;
  Acad::ErrorStatus getAssocObjIds(AcDbObjectIdArray& dbObjIds) const;
  Acad::ErrorStatus removeAssocObjIds();
  bool associative() const;
  Acad::ErrorStatus setAssociative(bool isAssociative);

  // Pattern. A predefined or custom name is looked up in the host's pattern file ("SOLID" is
  // the solid fill); eInvalidInput for a name it does not hold.
  HatchPatternType patternType() const;
  const wchar_t* patternName() const;
  Acad::ErrorStatus setPattern(HatchPatternType patType, const wchar_t* patName);
  double patternAngle() const;
  Acad::ErrorStatus setPatternAngle(double angle);
  double patternSpace() const;  // line spacing of a user-defined pattern
  Acad::ErrorStatus setPatternSpace(double space);
  double patternScale() const;
  Acad::ErrorStatus setPatternScale(double scale);
  bool patternDouble() const;  // crossed lines of a user-defined pattern
  Acad::ErrorStatus setPatternDouble(bool isDouble);
  HatchStyle hatchStyle() const;
  Acad::ErrorStatus setHatchStyle(HatchStyle style);
  bool isSolidFill() const;
  // The line families as drawn: scaled and turned by the pattern's scale and angle.
  int numPatternDefinitions() const;
  Acad::ErrorStatus getPatternDefinitionAt(int index, double& angle, double& baseX, double& baseY,
                                           double& offsetX, double& offsetY,
                                           AcGeDoubleArray& dashes) const;
  AcGePoint2d originPoint() const;
  Acad::ErrorStatus setOriginPoint(const AcGePoint2d& origin);

  // Gradient.
  HatchObjectType hatchObjectType() const;
  Acad::ErrorStatus setHatchObjectType(HatchObjectType type);
  bool isGradient() const { return hatchObjectType() == kGradientObject; }
  GradientPatternType gradientType() const;
  const wchar_t* gradientName() const;
  // eInvalidInput for a name that is none of the predefined gradients.
  Acad::ErrorStatus setGradient(GradientPatternType gradType, const wchar_t* gradName);
  double gradientAngle() const;
  Acad::ErrorStatus setGradientAngle(double angle);
  // Two colours at the values 0 and 1 (one colour in one-colour mode); the caller frees the
  // arrays with delete[].
  Acad::ErrorStatus getGradientColors(unsigned int& count, AcCmColor*& colors,
                                      float*& values) const;
  // eInvalidInput unless two colours (values in 0..1) are given.
  Acad::ErrorStatus setGradientColors(unsigned int count, const AcCmColor* colors,
                                      const float* values);
  bool getGradientOneColorMode() const;
  Acad::ErrorStatus setGradientOneColorMode(bool oneColorMode);
  float gradientShift() const;
  Acad::ErrorStatus setGradientShift(float shiftValue);
  float getShadeTintValue() const;
  Acad::ErrorStatus setShadeTintValue(float value);

  // How many times hatches evaluated their fill or pattern for drawing (what a display costs).
  static std::uint64_t drawEvaluations();

  // Evaluation: the pattern's line segments clipped to the loops. eHatchTooDense (and no lines)
  // when the pattern would make too many; the hatch then draws nothing of its pattern.
  Acad::ErrorStatus evaluateHatch(bool underEstimateNumLines = false);
  int numHatchLines() const;
  Acad::ErrorStatus getHatchLineDataAt(int lineIndex, AcGePoint2d& startPoint,
                                       AcGePoint2d& endPoint) const;
  Acad::ErrorStatus getHatchLinesData(AcGePoint2dArray& startPoints,
                                      AcGePoint2dArray& endPoints) const;
  // The filled area by the hatch style.
  Acad::ErrorStatus getArea(double& area) const;

  // Seed points (in the hatch's plane) the boundary was traced from.
  int numSeedPoints() const;
  Acad::ErrorStatus getSeedPointAt(int index, AcGePoint2d& point) const;
  Acad::ErrorStatus appendSeedPoint(const AcGePoint2d& point);
  Acad::ErrorStatus removeSeedPointAt(int index);

  // The loops as outlines in the hatch's plane, ellipses and splines sampled; the faces that fill.
  std::vector<Outline> loopOutlines() const;
  std::vector<RegionFace> filledFaces() const;
  CurvePlane plane() const { return readField(plane_); }

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

  struct Loop {
    Adesk::Int32 type = kDefault;
    Outline polyline;                                 // of a polyline loop
    std::vector<std::unique_ptr<AcGeCurve2d>> edges;  // of an edge loop
    std::vector<int> edgeTypes;
    AcDbObjectIdArray ids;
    Loop() = default;
    Loop(const Loop& other);
    Loop& operator=(const Loop& other);
    Loop(Loop&&) = default;
    Loop& operator=(Loop&&) = default;
    bool isPolyline() const { return (type & kPolyline) != 0; }
    Outline outline() const;  // closed; ellipses and splines sampled
  };

  // A boundary object of an associative hatch changed: its loop follows. Erased: the hatch
  // keeps its loops and is no longer associative.
  void modified(const AcDbObject* object) override;
  void erased(const AcDbObject* object, bool erasing = true) override;

 protected:
  void subList() const override;
  bool subWorldDraw(AcGiWorldDraw* mode) override;
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  // A copy stands on its own: it follows none of the original's boundary objects.
  Acad::ErrorStatus subGetTransformedCopy(const AcGeMatrix3d& xform,
                                          AcDbEntity*& copy) const override;
  // An associative hatch puts itself on the reactor lists of its boundary objects; drops what
  // drawing kept.
  void subClose() override;

 private:
  // What drawing evaluated (the filled faces, or the pattern's segments or its failure), kept
  // while the hatch is not open for write and dropped when it is closed after a change.
  struct DrawCache;
  const DrawCache& drawCache() const;
  // The segments a drawing of the pattern shows: the evaluated lines, or the cache's (null for
  // none).
  std::shared_ptr<const std::vector<HatchSegment>> drawnSegments(const DrawCache& kept) const;
  // The pattern's lines worked out from the hatch as it is (null for none).
  std::shared_ptr<const std::vector<HatchSegment>> evaluateLines(Acad::ErrorStatus& es) const;
  // Lines read with the hatch are worked out the first time they are asked for, from the state
  // they were read in; a change of what they come from works them out before it is made.
  void settleLines() const;
  const std::vector<HatchSegment>& evaluatedLines() const;
  Acad::ErrorStatus beginChange();
  template <class T, class V>
  Acad::ErrorStatus changeField(T& field, const V& value) {
    Acad::ErrorStatus es = beginChange();
    if (es == Acad::eOk) field = value;
    return es;
  }

  HatchPattern currentPattern() const;
  Acad::ErrorStatus lookUpPattern(HatchPatternType type, const std::wstring& name);
  std::vector<Outline> styledLoops() const;  // the loops the style lets fill
  // A loop made of boundary objects (one closed curve or a closed chain) seen in the plane.
  static Acad::ErrorStatus loopFromObjects(Adesk::Int32 loopType, const AcDbObjectIdArray& dbObjIds,
                                           const CurvePlane& plane, Loop& loop);
  // Moves the loops; loops that already followed their boundaries through the same move stay.
  void transformLoops(const AcGeMatrix2d& inPlane);
  // Ends the association: the loops stay as they are and name no boundary objects.
  void dropBoundaries();
  void attachToBoundaries() const;
  void detachFrom(AcDbObjectId boundary) const;

  CurvePlane plane_;
  std::vector<Loop> loops_;
  bool associative_ = false;
  HatchPatternType patternType_ = kPreDefined;
  std::wstring patternName_ = L"SOLID";
  // At scale 1 and angle 0, shared with the hatches that have the same (null: none).
  std::shared_ptr<const std::vector<HatchPatternLine>> patternLines_;
  const std::vector<HatchPatternLine>& patternLines() const;
  double patternAngle_ = 0, patternScale_ = 1, patternSpace_ = 1;
  bool patternDouble_ = false;
  HatchStyle style_ = kNormal;
  AcGePoint2d origin_;
  HatchObjectType objectType_ = kHatchObject;
  GradientPatternType gradientType_ = kPreDefinedGradient;
  HatchGradient gradient_;
  float gradientShift_ = 0, shadeTint_ = 0;
  std::vector<AcGePoint2d> seeds_;
  // Shared with the drawings that show them; null when there are none.
  mutable std::shared_ptr<const std::vector<HatchSegment>> lines_;
  mutable bool linesPending_ = false;  // read, not yet worked out
  // Not filed: the loops as they were before they last followed their boundaries, so that
  // moving the hatch after its boundaries (both in one move) does not move it twice.
  std::vector<Loop> unfollowed_;
  mutable std::shared_ptr<const DrawCache>
      drawCache_;  // shared: its type is complete only where drawn
};
