// AcDbDimension and its kinds: rotated, aligned, radial, diametric, two-line and three-point
// angular, ordinate. A dimension measures its definition points and draws, from the measurement
// and its style with its own overrides, the lines, arrowheads and text that its anonymous
// block (*D) also holds for other programs.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/db/dimvars.h"
#include "host/db/entity.h"
#include "host/ge/point3d.h"

class AcDbDimensionGraphics;

// Where a dimension's definition point stands in its kind: its slot, DXF group and listing label.
struct AcDbDimPointField {
  int slot;
  int dxfCode;
  const wchar_t* label;
};

class AcDbDimension : public AcDbEntity {
 public:
  PXA_RX_DECLARE_MEMBERS(AcDbDimension);
  AcDbDimension() = default;

  // The anonymous block of the dimension's graphics, and where it is inserted.
  AcDbObjectId dimBlockId() const { return readField(block_); }
  Acad::ErrorStatus setDimBlockId(const AcDbObjectId& block);
  AcGePoint3d dimBlockPosition() const { return readField(blockPosition_); }
  Acad::ErrorStatus setDimBlockPosition(const AcGePoint3d& p) {
    return writeField(blockPosition_, p);
  }
  // Makes or refreshes the dimension's own block (null or anonymous) from its graphics; a named
  // block that was set stays as it is. eNotInDatabase for a dimension in no database.
  Acad::ErrorStatus recomputeDimBlock(bool forceUpdate = true);

  // The text: its middle point, the text that replaces the measurement ("" for the
  // measurement, "<>" inside it stands for the measurement), rotation and the horizontal.
  AcGePoint3d textPosition() const;
  Acad::ErrorStatus setTextPosition(const AcGePoint3d& p);
  bool isUsingDefaultTextPosition() const { return readField(defaultTextPosition_, true); }
  Acad::ErrorStatus useDefaultTextPosition();
  Acad::ErrorStatus useSetTextPosition();
  std::wstring dimensionText() const { return readField(text_); }
  Acad::ErrorStatus setDimensionText(const wchar_t* text);
  double textRotation() const { return readField(textRotation_); }
  Acad::ErrorStatus setTextRotation(double angle);
  double horizontalRotation() const { return readField(horizontalRotation_); }
  Acad::ErrorStatus setHorizontalRotation(double angle);
  AcGeVector3d normal() const { return readField(normal_, AcGeVector3d(0, 0, 1)); }
  Acad::ErrorStatus setNormal(const AcGeVector3d& n);
  double elevation() const { return readField(elevation_); }
  Acad::ErrorStatus setElevation(double elevation);

  // The style (null: the database's current style) and the measurement, in drawing units for
  // lengths and radians for angles.
  AcDbObjectId dimensionStyle() const { return readField(style_); }
  Acad::ErrorStatus setDimensionStyle(AcDbObjectId style);
  Acad::ErrorStatus measurement(double& value) const;
  // The text the dimension shows for a measurement: formatted by the dimension's variables,
  // with the dimension text (or `dimensionText` when given) around it.
  Acad::ErrorStatus formatMeasurement(std::wstring& text, double measurement,
                                      const wchar_t* dimensionText = nullptr) const;

  // Dimension variables: the style's value unless the dimension overrides it.
  AcDbDimValue dimValue(AcDbDimVar var) const;
  Acad::ErrorStatus setDimValue(AcDbDimVar var, const AcDbDimValue& value);
  bool hasOverride(AcDbDimVar var) const;
  Acad::ErrorStatus removeOverride(AcDbDimVar var);
  // The style's values with the dimension's overrides.
  AcDbDimValues effectiveValues() const;
  // The style whose values the dimension starts from (its own, else its database's current one).
  AcDbObjectId effectiveStyleId() const;
  PXA_DIMVAR_ACCESSORS
  // Arrowheads by name ("_DOTSMALL" or a block of the drawing); eKeyNotFound for another name.
  Acad::ErrorStatus setDimblk(const wchar_t* name);
  Acad::ErrorStatus setDimblk1(const wchar_t* name);
  Acad::ErrorStatus setDimblk2(const wchar_t* name);
  Acad::ErrorStatus setDimldrblk(const wchar_t* name);

  // The kind's code in DXF group 70 (0 rotated ... 6 ordinate).
  virtual int dxfKind() const = 0;

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

  // The block name a DXF record gave (group 2) until the reader has looked it up.
  const std::wstring& dxfBlockName() const { return dxfBlockName_; }
  void forgetDxfBlockName() { dxfBlockName_.clear(); }
  // Takes a block read with the dimension as its own, as the file drew it.
  Acad::ErrorStatus adoptDimBlock(AcDbObjectId block);
  // Takes the overrides of the ACAD xdata ("DSTYLE", then between 1002 braces pairs of a 1070
  // variable code and its value) into the dimension and removes them from its xdata; `idOf`
  // gives the object of a 1005 handle.
  Acad::ErrorStatus takeXDataOverrides(AcDbObjectId (*idOf)(const wchar_t* handle, void* context),
                                       void* context);

 protected:
  static constexpr int kMaxPoints = 5;
  // The definition points of the kind, filed, transformed and gripped by the base.
  virtual std::vector<AcDbDimPointField> pointFields() const = 0;
  // The kind's measurement from its points (radians for angles); false when the points measure
  // nothing.
  virtual bool measure(double& value) const = 0;
  // Draws the kind's lines, arrowheads and text into the graphics.
  virtual void build(AcDbDimensionGraphics& graphics) const = 0;
  // The text of a measurement before the dimension text is put around it (no prefix).
  virtual std::wstring formatValue(const AcDbDimValues& values, double measurement) const;
  // The kind's own fields besides its points.
  virtual void dwgOutKind(AcDbDwgFiler*) const {}
  virtual void dwgInKind(AcDbDwgFiler*) {}
  virtual const wchar_t* dxfKindMarker() const = 0;
  virtual void dxfOutKind(AcDbDxfFiler*) const {}
  virtual bool dxfInKind(const resbuf&) { return false; }
  virtual void listKind() const {}
  virtual void transformKind(const AcGeMatrix3d&) {}
  // Bits of DXF group 70 beyond the kind (64 for an ordinate along X).
  virtual int dxfFlagBits() const { return 0; }
  virtual void takeDxfFlagBits(int) {}

  AcGePoint3d point(int slot) const { return readField(points_[slot]); }
  Acad::ErrorStatus setPoint(int slot, const AcGePoint3d& p) {
    return writeDimField(points_[slot], p);
  }
  // A field written behind assertWriteEnabled that makes the block stale.
  template <class T, class V>
  Acad::ErrorStatus writeDimField(T& field, const V& value) {
    Acad::ErrorStatus es = writeField(field, value);
    if (es == Acad::eOk) blockStale_ = true;
    return es;
  }
  const AcGePoint3d& pointRef(int slot) const { return points_[slot]; }

  void subList() const override;
  bool subWorldDraw(AcGiWorldDraw* mode) override;
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entities) const override;
  Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray& osnapModes,
                                     AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices,
                                        const AcGeVector3d& offset) override;
  Acad::ErrorStatus subGetStretchPoints(AcGePoint3dArray& points) const override;
  Acad::ErrorStatus subMoveStretchPointsAt(const AcDbIntArray& indices,
                                           const AcGeVector3d& offset) override;
  void subClose() override;
  Acad::ErrorStatus subErase(bool erasing) override;

 private:
  friend class AcDbDimensionGraphics;
  // The graphics of the dimension as new entities (not in a database).
  void graphics(std::vector<std::unique_ptr<AcDbEntity>>& out) const;
  Acad::ErrorStatus setArrowhead(AcDbDimVar var, const wchar_t* name);
  // True when the block is the dimension's own anonymous one (or none).
  bool ownsBlock() const;

  AcGePoint3d points_[kMaxPoints];
  AcGePoint3d textPosition_, blockPosition_;
  AcGeVector3d normal_{0, 0, 1};
  AcDbObjectId block_, style_;
  std::wstring text_;
  std::wstring dxfBlockName_;  // not filed
  std::vector<std::pair<AcDbDimVar, AcDbDimValue>> overrides_;
  double textRotation_ = 0, horizontalRotation_ = 0, elevation_ = 0;
  bool defaultTextPosition_ = true;
  bool blockStale_ = true;  // the block no longer shows the dimension; not filed
};

// A linear dimension along a rotation: the distance of the two extension-line points measured
// along the direction of the dimension line.
class AcDbRotatedDimension : public AcDbDimension {
 public:
  PXA_RX_DECLARE_MEMBERS(AcDbRotatedDimension);
  AcDbRotatedDimension() = default;
  AcDbRotatedDimension(double rotation, const AcGePoint3d& xLine1Point,
                       const AcGePoint3d& xLine2Point, const AcGePoint3d& dimLinePoint,
                       const wchar_t* dimText = nullptr,
                       AcDbObjectId dimStyle = AcDbObjectId::kNull);

  AcGePoint3d xLine1Point() const { return point(0); }
  Acad::ErrorStatus setXLine1Point(const AcGePoint3d& p) { return setPoint(0, p); }
  AcGePoint3d xLine2Point() const { return point(1); }
  Acad::ErrorStatus setXLine2Point(const AcGePoint3d& p) { return setPoint(1, p); }
  AcGePoint3d dimLinePoint() const { return point(2); }
  Acad::ErrorStatus setDimLinePoint(const AcGePoint3d& p) { return setPoint(2, p); }
  double rotation() const { return readField(rotation_); }
  Acad::ErrorStatus setRotation(double angle) { return writeDimField(rotation_, angle); }
  double oblique() const { return readField(oblique_); }
  Acad::ErrorStatus setOblique(double angle) { return writeDimField(oblique_, angle); }
  int dxfKind() const override { return 0; }

 protected:
  std::vector<AcDbDimPointField> pointFields() const override;
  bool measure(double& value) const override;
  void build(AcDbDimensionGraphics& graphics) const override;
  void dwgOutKind(AcDbDwgFiler* filer) const override;
  void dwgInKind(AcDbDwgFiler* filer) override;
  const wchar_t* dxfKindMarker() const override { return L"AcDbAlignedDimension"; }
  void dxfOutKind(AcDbDxfFiler* filer) const override;
  bool dxfInKind(const resbuf& group) override;
  void listKind() const override;
  void transformKind(const AcGeMatrix3d& xform) override;

 private:
  double rotation_ = 0, oblique_ = 0;
};

// A linear dimension parallel to the line through its two extension-line points.
class AcDbAlignedDimension : public AcDbDimension {
 public:
  PXA_RX_DECLARE_MEMBERS(AcDbAlignedDimension);
  AcDbAlignedDimension() = default;
  AcDbAlignedDimension(const AcGePoint3d& xLine1Point, const AcGePoint3d& xLine2Point,
                       const AcGePoint3d& dimLinePoint, const wchar_t* dimText = nullptr,
                       AcDbObjectId dimStyle = AcDbObjectId::kNull);

  AcGePoint3d xLine1Point() const { return point(0); }
  Acad::ErrorStatus setXLine1Point(const AcGePoint3d& p) { return setPoint(0, p); }
  AcGePoint3d xLine2Point() const { return point(1); }
  Acad::ErrorStatus setXLine2Point(const AcGePoint3d& p) { return setPoint(1, p); }
  AcGePoint3d dimLinePoint() const { return point(2); }
  Acad::ErrorStatus setDimLinePoint(const AcGePoint3d& p) { return setPoint(2, p); }
  double oblique() const { return readField(oblique_); }
  Acad::ErrorStatus setOblique(double angle) { return writeDimField(oblique_, angle); }
  int dxfKind() const override { return 1; }

 protected:
  std::vector<AcDbDimPointField> pointFields() const override;
  bool measure(double& value) const override;
  void build(AcDbDimensionGraphics& graphics) const override;
  void dwgOutKind(AcDbDwgFiler* filer) const override;
  void dwgInKind(AcDbDwgFiler* filer) override;
  const wchar_t* dxfKindMarker() const override { return L"AcDbAlignedDimension"; }
  void dxfOutKind(AcDbDxfFiler* filer) const override;
  bool dxfInKind(const resbuf& group) override;

 private:
  double oblique_ = 0;
};

// The radius of a circle or arc: from its centre to a point on it.
class AcDbRadialDimension : public AcDbDimension {
 public:
  PXA_RX_DECLARE_MEMBERS(AcDbRadialDimension);
  AcDbRadialDimension() = default;
  AcDbRadialDimension(const AcGePoint3d& center, const AcGePoint3d& chordPoint, double leaderLength,
                      const wchar_t* dimText = nullptr,
                      AcDbObjectId dimStyle = AcDbObjectId::kNull);

  AcGePoint3d center() const { return point(0); }
  Acad::ErrorStatus setCenter(const AcGePoint3d& p) { return setPoint(0, p); }
  AcGePoint3d chordPoint() const { return point(1); }
  Acad::ErrorStatus setChordPoint(const AcGePoint3d& p) { return setPoint(1, p); }
  double leaderLength() const { return readField(leaderLength_); }
  Acad::ErrorStatus setLeaderLength(double length) { return writeDimField(leaderLength_, length); }
  int dxfKind() const override { return 4; }

 protected:
  std::vector<AcDbDimPointField> pointFields() const override;
  bool measure(double& value) const override;
  void build(AcDbDimensionGraphics& graphics) const override;
  std::wstring formatValue(const AcDbDimValues& values, double measurement) const override;
  void dwgOutKind(AcDbDwgFiler* filer) const override;
  void dwgInKind(AcDbDwgFiler* filer) override;
  const wchar_t* dxfKindMarker() const override { return L"AcDbRadialDimension"; }
  void dxfOutKind(AcDbDxfFiler* filer) const override;
  bool dxfInKind(const resbuf& group) override;
  void transformKind(const AcGeMatrix3d& xform) override;

 private:
  double leaderLength_ = 0;
};

// The diameter of a circle: between two opposite points on it.
class AcDbDiametricDimension : public AcDbDimension {
 public:
  PXA_RX_DECLARE_MEMBERS(AcDbDiametricDimension);
  AcDbDiametricDimension() = default;
  AcDbDiametricDimension(const AcGePoint3d& chordPoint, const AcGePoint3d& farChordPoint,
                         double leaderLength, const wchar_t* dimText = nullptr,
                         AcDbObjectId dimStyle = AcDbObjectId::kNull);

  AcGePoint3d chordPoint() const { return point(0); }
  Acad::ErrorStatus setChordPoint(const AcGePoint3d& p) { return setPoint(0, p); }
  AcGePoint3d farChordPoint() const { return point(1); }
  Acad::ErrorStatus setFarChordPoint(const AcGePoint3d& p) { return setPoint(1, p); }
  double leaderLength() const { return readField(leaderLength_); }
  Acad::ErrorStatus setLeaderLength(double length) { return writeDimField(leaderLength_, length); }
  int dxfKind() const override { return 3; }

 protected:
  std::vector<AcDbDimPointField> pointFields() const override;
  bool measure(double& value) const override;
  void build(AcDbDimensionGraphics& graphics) const override;
  std::wstring formatValue(const AcDbDimValues& values, double measurement) const override;
  void dwgOutKind(AcDbDwgFiler* filer) const override;
  void dwgInKind(AcDbDwgFiler* filer) override;
  const wchar_t* dxfKindMarker() const override { return L"AcDbDiametricDimension"; }
  void dxfOutKind(AcDbDxfFiler* filer) const override;
  bool dxfInKind(const resbuf& group) override;
  void transformKind(const AcGeMatrix3d& xform) override;

 private:
  double leaderLength_ = 0;
};

// What the two angular kinds share: the angle between two arms, shown on an arc through a point.
class AcDbAngularDimensionBase : public AcDbDimension {
 public:
  PXA_RX_DECLARE_MEMBERS(AcDbAngularDimensionBase);

 protected:
  // The vertex and the two arm points of the angle, the arm points being where the extension
  // lines start; false when the arms do not meet.
  virtual bool arms(AcGePoint3d& center, AcGePoint3d& first, AcGePoint3d& second) const = 0;
  virtual AcGePoint3d arcPointOf() const = 0;
  bool measure(double& value) const override;
  void build(AcDbDimensionGraphics& graphics) const override;
  std::wstring formatValue(const AcDbDimValues& values, double measurement) const override;
  // The arc's start and end angles (counter-clockwise) about the centre.
  bool sweep(AcGePoint3d& center, double& start, double& end) const;
};

// The angle between two lines, each given by two points.
class AcDb2LineAngularDimension : public AcDbAngularDimensionBase {
 public:
  PXA_RX_DECLARE_MEMBERS(AcDb2LineAngularDimension);
  AcDb2LineAngularDimension() = default;
  AcDb2LineAngularDimension(const AcGePoint3d& xLine1Start, const AcGePoint3d& xLine1End,
                            const AcGePoint3d& xLine2Start, const AcGePoint3d& xLine2End,
                            const AcGePoint3d& arcPoint, const wchar_t* dimText = nullptr,
                            AcDbObjectId dimStyle = AcDbObjectId::kNull);

  AcGePoint3d xLine1Start() const { return point(0); }
  Acad::ErrorStatus setXLine1Start(const AcGePoint3d& p) { return setPoint(0, p); }
  AcGePoint3d xLine1End() const { return point(1); }
  Acad::ErrorStatus setXLine1End(const AcGePoint3d& p) { return setPoint(1, p); }
  AcGePoint3d xLine2Start() const { return point(2); }
  Acad::ErrorStatus setXLine2Start(const AcGePoint3d& p) { return setPoint(2, p); }
  AcGePoint3d xLine2End() const { return point(3); }
  Acad::ErrorStatus setXLine2End(const AcGePoint3d& p) { return setPoint(3, p); }
  AcGePoint3d arcPoint() const { return point(4); }
  Acad::ErrorStatus setArcPoint(const AcGePoint3d& p) { return setPoint(4, p); }
  int dxfKind() const override { return 2; }

 protected:
  std::vector<AcDbDimPointField> pointFields() const override;
  bool arms(AcGePoint3d& center, AcGePoint3d& first, AcGePoint3d& second) const override;
  AcGePoint3d arcPointOf() const override { return pointRef(4); }
  const wchar_t* dxfKindMarker() const override { return L"AcDb2LineAngularDimension"; }
};

// The angle at a vertex between two points.
class AcDb3PointAngularDimension : public AcDbAngularDimensionBase {
 public:
  PXA_RX_DECLARE_MEMBERS(AcDb3PointAngularDimension);
  AcDb3PointAngularDimension() = default;
  AcDb3PointAngularDimension(const AcGePoint3d& centerPoint, const AcGePoint3d& xLine1Point,
                             const AcGePoint3d& xLine2Point, const AcGePoint3d& arcPoint,
                             const wchar_t* dimText = nullptr,
                             AcDbObjectId dimStyle = AcDbObjectId::kNull);

  AcGePoint3d centerPoint() const { return point(0); }
  Acad::ErrorStatus setCenterPoint(const AcGePoint3d& p) { return setPoint(0, p); }
  AcGePoint3d xLine1Point() const { return point(1); }
  Acad::ErrorStatus setXLine1Point(const AcGePoint3d& p) { return setPoint(1, p); }
  AcGePoint3d xLine2Point() const { return point(2); }
  Acad::ErrorStatus setXLine2Point(const AcGePoint3d& p) { return setPoint(2, p); }
  AcGePoint3d arcPoint() const { return point(3); }
  Acad::ErrorStatus setArcPoint(const AcGePoint3d& p) { return setPoint(3, p); }
  int dxfKind() const override { return 5; }

 protected:
  std::vector<AcDbDimPointField> pointFields() const override;
  bool arms(AcGePoint3d& center, AcGePoint3d& first, AcGePoint3d& second) const override;
  AcGePoint3d arcPointOf() const override { return pointRef(3); }
  const wchar_t* dxfKindMarker() const override { return L"AcDb3PointAngularDimension"; }
};

// The X or Y distance of a feature from an origin, shown at the end of a leader.
class AcDbOrdinateDimension : public AcDbDimension {
 public:
  PXA_RX_DECLARE_MEMBERS(AcDbOrdinateDimension);
  AcDbOrdinateDimension() = default;
  AcDbOrdinateDimension(bool useXAxis, const AcGePoint3d& definingPoint,
                        const AcGePoint3d& leaderEndPoint, const wchar_t* dimText = nullptr,
                        AcDbObjectId dimStyle = AcDbObjectId::kNull);

  AcGePoint3d origin() const { return point(0); }
  Acad::ErrorStatus setOrigin(const AcGePoint3d& p) { return setPoint(0, p); }
  AcGePoint3d definingPoint() const { return point(1); }
  Acad::ErrorStatus setDefiningPoint(const AcGePoint3d& p) { return setPoint(1, p); }
  AcGePoint3d leaderEndPoint() const { return point(2); }
  Acad::ErrorStatus setLeaderEndPoint(const AcGePoint3d& p) { return setPoint(2, p); }
  bool isUsingXAxis() const { return readField(xAxis_); }
  bool isUsingYAxis() const { return !isUsingXAxis(); }
  Acad::ErrorStatus useXAxis() { return writeDimField(xAxis_, true); }
  Acad::ErrorStatus useYAxis() { return writeDimField(xAxis_, false); }
  int dxfKind() const override { return 6; }

 protected:
  std::vector<AcDbDimPointField> pointFields() const override;
  bool measure(double& value) const override;
  void build(AcDbDimensionGraphics& graphics) const override;
  void dwgOutKind(AcDbDwgFiler* filer) const override;
  void dwgInKind(AcDbDwgFiler* filer) override;
  const wchar_t* dxfKindMarker() const override { return L"AcDbOrdinateDimension"; }
  void listKind() const override;
  int dxfFlagBits() const override { return xAxis_ ? 64 : 0; }
  void takeDxfFlagBits(int flags) override { xAxis_ = (flags & 64) != 0; }

 private:
  bool xAxis_ = false;
};

// The class of a DXF DIMENSION record's kind (group 70, low three bits); null for another value.
AcRxClass* acdbDimensionClassOfDxfFlags(int flags);
