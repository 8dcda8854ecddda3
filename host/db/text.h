// AcDbText: single-line text: position, alignment, height, width factor, oblique, mirroring.
#pragma once

#include <string>

#include "host/base/cstring.h"
#include "host/db/entity.h"

class AcGiTextStyle;

class AcDbText : public AcDbEntity {
 public:
  PXA_RX_DECLARE_MEMBERS(AcDbText);
  AcDbText() = default;
  AcDbText(const AcGePoint3d& position, const wchar_t* text,
           AcDbObjectId style = AcDbObjectId::kNull, double height = 0, double rotation = 0);

  AcGePoint3d position() const { return readField(position_); }
  Acad::ErrorStatus setPosition(const AcGePoint3d& p) { return writeField(position_, p); }
  // The point the text is aligned on for every alignment but left-baseline.
  AcGePoint3d alignmentPoint() const { return readField(alignment_); }
  Acad::ErrorStatus setAlignmentPoint(const AcGePoint3d& p) { return writeField(alignment_, p); }
  bool isDefaultAlignment() const;
  double height() const { return readField(height_); }
  Acad::ErrorStatus setHeight(double h);
  double rotation() const { return readField(rotation_); }
  Acad::ErrorStatus setRotation(double angle) { return writeField(rotation_, angle); }
  double widthFactor() const { return readField(widthFactor_, 1.0); }
  Acad::ErrorStatus setWidthFactor(double factor);
  double oblique() const { return readField(oblique_); }
  Acad::ErrorStatus setOblique(double angle) { return writeField(oblique_, angle); }
  // A new copy (free it with delete[]).
  wchar_t* textString() const;
  // The same copy as a value that frees itself: the form to take unless a caller hands the raw
  // copy on.
  CString textStringCopy() const;
  const wchar_t* textStringConst() const;
  Acad::ErrorStatus setTextString(const wchar_t* text);
  AcDbObjectId textStyle() const { return readField(style_); }
  Acad::ErrorStatus setTextStyle(AcDbObjectId style) { return writeField(style_, style); }
  AcDb::TextHorzMode horizontalMode() const {
    return static_cast<AcDb::TextHorzMode>(readField<std::uint8_t>(horizontal_, AcDb::kTextLeft));
  }
  Acad::ErrorStatus setHorizontalMode(AcDb::TextHorzMode mode) {
    return writeField(horizontal_, mode);
  }
  AcDb::TextVertMode verticalMode() const {
    return static_cast<AcDb::TextVertMode>(readField<std::uint8_t>(vertical_, AcDb::kTextBase));
  }
  Acad::ErrorStatus setVerticalMode(AcDb::TextVertMode mode) { return writeField(vertical_, mode); }
  bool isMirroredInX() const { return readField(mirrorX_); }
  Acad::ErrorStatus mirrorInX(bool on) { return writeField(mirrorX_, on); }
  bool isMirroredInY() const { return readField(mirrorY_); }
  Acad::ErrorStatus mirrorInY(bool on) { return writeField(mirrorY_, on); }
  double thickness() const { return readField(storedThickness()); }
  Acad::ErrorStatus setThickness(double t) { return writeThickness(t); }
  AcGeVector3d normal() const { return readField(storedNormal(), AcGeVector3d(0, 0, 1)); }
  Acad::ErrorStatus setNormal(const AcGeVector3d& n) { return writeNormal(n.normal()); }

  // Whether the text's style draws it with a shape font present (it opens the style).
  bool drawsWithShapeFont() const;
  // The extents when the style draws with no shape font, which read nothing but the text's own
  // fields: for measuring many texts at once once their styles are known.
  AcDbExtents extentsWithoutShapeFont() const;

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 protected:
  void subList() const override;
  // The first AcDbText part of the DXF groups, which attributes write too, and the reading of
  // one of its groups: false for a group that is none of them.
  void dxfOutTextGroups(AcDbDxfFiler* filer) const;
  bool dxfInTextGroup(AcDbDxfFiler* filer, const resbuf& group, Acad::ErrorStatus& es);
  // A text that names no style, or one the drawing lacks, is in Standard.
  void dxfInDefaultStyle(AcDbDxfFiler* filer);
  // The string drawn and measured (attribute definitions show their tag).
  virtual const std::wstring& shownString() const { return text_; }
  bool subWorldDraw(AcGiWorldDraw* mode) override;
  // Measured in the style's shape fonts when they are present, else estimated from the characters
  // (wide ones a full height, others 0.6 of it); the display measures text with its fonts.
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray& osnapModes,
                                     AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices,
                                        const AcGeVector3d& offset) override;
  Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode mode, std::intptr_t gsSelectionMark,
                                      const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                      const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                      AcDbIntArray& geomIds) const override;

 private:
  // How the text stands: the start of its baseline, the direction along it, the height, width
  // factor and width. Aligned and fitted texts reach from their position to their alignment
  // point, Align scaling the height with the width, Fit widening the characters alone.
  struct Placement {
    AcGePoint3d origin;
    AcGeVector3d along;
    double height, widthFactor, width;
  };
  // `style` is the text's, found once here: true when it draws with a shape font.
  Placement placement(AcGiTextStyle& style, bool& shapeFont) const;
  // The same in a style found already.
  Placement placementIn(AcGiTextStyle& style, bool shapeFont) const;
  AcDbExtents extentsIn(AcGiTextStyle& style, bool shapeFont) const;
  // The width drawn at that height and width factor, in the fonts the display draws with.
  double measuredWidth(AcGiTextStyle& style, bool shapeFont, double height,
                       double widthFactor) const;
  // The text's style with its height, width, obliquing and mirroring; false unless the style has
  // a shape font present.
  bool shapeFontStyle(AcGiTextStyle& style) const;

  // The small fields first: they fill the entity's last bytes.
  std::uint8_t horizontal_ = AcDb::kTextLeft;  // an AcDb::TextHorzMode
  std::uint8_t vertical_ = AcDb::kTextBase;    // an AcDb::TextVertMode
  bool mirrorX_ = false, mirrorY_ = false;
  AcGePoint3d position_, alignment_;
  double height_ = 0, rotation_ = 0, widthFactor_ = 1.0, oblique_ = 0;
  std::wstring text_;
  AcDbShortId style_;
};
