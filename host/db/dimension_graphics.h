// What the kinds of dimension draw with: lines, arcs, arrowheads and the text, made as new
// entities with the dimension's properties and the colours and lineweights of its variables.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/db/dimvars.h"
#include "host/db/entity.h"

class AcDbDimension;

class AcDbDimensionGraphics {
 public:
  AcDbDimensionGraphics(const AcDbDimension& dimension,
                        std::vector<std::unique_ptr<AcDbEntity>>& out);

  const AcDbDimValues& values() const { return values_; }
  // A size variable times DIMSCALE.
  double size(AcDbDimVar var) const { return values_.scaled(var); }
  const AcGeVector3d& normal() const { return normal_; }
  // The text the dimension shows for its measurement ("" when it shows none).
  const std::wstring& text() const { return text_; }
  // The set text position, or `otherwise` while the dimension uses its default one.
  AcGePoint3d textPositionOr(const AcGePoint3d& otherwise) const;
  bool textPositionSet() const;
  double textHeight() const { return size(AcDbDimVar::dimtxt); }
  double textWidth() const;

  void dimensionLine(const AcGePoint3d& from, const AcGePoint3d& to);
  void extensionLine(const AcGePoint3d& from, const AcGePoint3d& to);
  void dimensionArc(const AcGePoint3d& center, double radius, double startAngle, double endAngle);
  // An arrowhead (or a tick when DIMTSZ is set) with its tip at `tip`, pointing along `direction`;
  // `which` (1 or 2) picks DIMBLK1 or DIMBLK2 when DIMSAH is on.
  void arrowhead(const AcGePoint3d& tip, const AcGeVector3d& direction, int which);
  // The text with its middle at `position`, running along `direction` (turned to read from the
  // left or from below).
  void textAt(const AcGePoint3d& position, const AcGeVector3d& direction);
  // A centre mark of DIMCEN at a circle's centre (lines through it too when DIMCEN is negative).
  void centerMark(const AcGePoint3d& center, double radius);

  // The direction turned so that a text along it reads from the left or from below.
  AcGeVector3d readable(const AcGeVector3d& direction) const;
  // The unit vector a quarter turn to the left of `direction` in the dimension's plane.
  AcGeVector3d leftOf(const AcGeVector3d& direction) const;

 private:
  void add(std::unique_ptr<AcDbEntity> entity, AcDbDimVar colorVar, AcDbDimVar weightVar);

  const AcDbDimension& dimension_;
  std::vector<std::unique_ptr<AcDbEntity>>& out_;
  AcDbDimValues values_;
  AcGeVector3d normal_;
  std::wstring text_;
};

// A number with the decimals, zero suppression (DIMZIN), rounding and separator given.
std::wstring acdbFormatDimNumber(double value, int decimals, int zeroSuppression, double round,
                                 wchar_t separator);
