// AcDbMText: multiline text: contents with inline formatting codes, wrapped to a reference
// width and placed by an attachment point, measured and drawn with the style's real font.
#pragma once

#include <string>
#include <vector>

#include "host/base/cstring.h"
#include "host/db/entity.h"

class AcGiTextStyle;

class AcDbMText : public AcDbEntity {
 public:
  PXA_RX_DECLARE_MEMBERS(AcDbMText);
  static constexpr Adesk::UInt16 kVersion = 1;

  enum AttachmentPoint {
    kTopLeft = 1,
    kTopCenter,
    kTopRight,
    kMiddleLeft,
    kMiddleCenter,
    kMiddleRight,
    kBottomLeft,
    kBottomCenter,
    kBottomRight,
  };
  enum FlowDirection { kLtoR = 1, kRtoL = 2, kTtoB = 3, kBtoT = 4, kByStyle = 5 };
  enum LineSpacingStyle { kAtLeast = 1, kExactly = 2 };

  AcDbMText() = default;

  AcGePoint3d location() const { return readField(location_); }
  Acad::ErrorStatus setLocation(const AcGePoint3d& p) { return writeField(location_, p); }
  AcGeVector3d normal() const { return readField(normal_, AcGeVector3d(0, 0, 1)); }
  Acad::ErrorStatus setNormal(const AcGeVector3d& n);
  // The text's x axis (a unit vector in its plane).
  AcGeVector3d direction() const { return readField(direction_, AcGeVector3d(1, 0, 0)); }
  Acad::ErrorStatus setDirection(const AcGeVector3d& d);
  // The angle of the direction from the plane's x axis.
  double rotation() const;
  Acad::ErrorStatus setRotation(double angle);
  // The reference width lines wrap at; 0 wraps nothing.
  double width() const { return readField(width_); }
  Acad::ErrorStatus setWidth(double width);
  double textHeight() const { return readField(height_); }
  Acad::ErrorStatus setTextHeight(double height);
  AttachmentPoint attachment() const { return readField(attachment_, kTopLeft); }
  Acad::ErrorStatus setAttachment(AttachmentPoint point);
  FlowDirection flowDirection() const { return readField(flow_, kLtoR); }
  Acad::ErrorStatus setFlowDirection(FlowDirection direction) {
    return writeField(flow_, direction);
  }
  AcDbObjectId textStyle() const { return readField(style_); }
  Acad::ErrorStatus setTextStyle(AcDbObjectId style) { return writeField(style_, style); }
  // Between 0.25 and 4 times the standard spacing of 5/3 text heights.
  double lineSpacingFactor() const { return readField(spacingFactor_, 1.0); }
  Acad::ErrorStatus setLineSpacingFactor(double factor);
  LineSpacingStyle lineSpacingStyle() const { return readField(spacingStyle_, kAtLeast); }
  Acad::ErrorStatus setLineSpacingStyle(LineSpacingStyle style) {
    return writeField(spacingStyle_, style);
  }

  // The contents with their formatting codes; a new copy (free it with delete[]).
  wchar_t* contents() const;
  // The same copy as a value that frees itself.
  CString contentsCopy() const;
  const wchar_t* contentsConst() const;
  Acad::ErrorStatus setContents(const wchar_t* text);
  // The contents without formatting codes: \P and raw line feeds become "\n", stacks show as
  // "a/b", \U+XXXX as its character, %%c %%d %%p as the diameter, degree and plus-minus signs.
  // A new copy (free it with delete[]).
  wchar_t* text() const;
  // The same for any contents.
  static std::wstring plainText(const std::wstring& contents);

  // Size of the text as laid out: the widest line and the height of all lines.
  double actualWidth() const;
  double actualHeight() const;

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 protected:
  void subList() const override;
  bool subWorldDraw(AcGiWorldDraw* mode) override;
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  // One single-line text per line.
  Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entities) const override;
  Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray& osnapModes,
                                     AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices,
                                        const AcGeVector3d& offset) override;
  Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode mode, std::intptr_t gsSelectionMark,
                                      const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                      const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                      AcDbIntArray& geomIds) const override;

 private:
  // A line as laid out: its text and the start of its baseline.
  struct Line {
    std::wstring text;
    AcGePoint3d start;
    double width = 0;
  };
  struct Layout {
    std::vector<Line> lines;
    double width = 0, height = 0;
    AcGePoint3d corner;  // lower-left corner of the box
  };
  // The style the lines are measured and drawn with.
  AcGiTextStyle drawingStyle() const;
  Layout layout() const;
  AcGeVector3d upVector() const { return normal_.crossProduct(direction_).normal(); }

  AcGePoint3d location_;
  AcGeVector3d normal_{0, 0, 1};
  AcGeVector3d direction_{1, 0, 0};
  double width_ = 0, height_ = 0, spacingFactor_ = 1.0;
  AttachmentPoint attachment_ = kTopLeft;
  FlowDirection flow_ = kLtoR;
  LineSpacingStyle spacingStyle_ = kAtLeast;
  AcDbObjectId style_;
  std::wstring contents_;
};
