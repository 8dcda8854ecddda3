// The records of the layer, linetype, text style, application, view, UCS, viewport and
// dimension style tables, and those tables.
#pragma once

#include <string>
#include <vector>

#include "host/db/adesk.h"
#include "host/db/dbdefs.h"
#include "host/db/dimvars.h"
#include "host/db/symboltable.h"
#include "host/ge/point2d.h"
#include "host/ge/point3d.h"
#include "host/ge/vector2d.h"
#include "host/ge/vector3d.h"
#include "host/gi/color.h"

// A layer's own properties. Colour overrides for single viewports are not among the fields, so
// filing a layer does not carry them; they go with the viewport that holds them. The simple
// accessors pass through readField and writeField, and the setters return the status of the write.
class AcDbLayerTableRecord : public AcDbSymbolTableRecord {
 public:
  PXA_RX_DECLARE_MEMBERS(AcDbLayerTableRecord);
  AcDbLayerTableRecord();

  AcCmColor color() const { return readField(color_); }
  Acad::ErrorStatus setColor(const AcCmColor& color) { return writeField(color_, color); }
  // The layer's colour in one viewport only, kept by the viewport (opened for write here).
  Acad::ErrorStatus setColor(const AcCmColor& color, AcDbObjectId viewportId);
  // The layer's colour in the viewport: its override there, else its own colour.
  AcCmColor color(AcDbObjectId viewportId, bool& isOverride) const;
  // Null until a linetype is set or the layer is added to its table, which then supplies the
  // continuous one.
  AcDbObjectId linetypeObjectId() const { return readField(linetype_); }
  Acad::ErrorStatus setLinetypeObjectId(AcDbObjectId id) { return writeField(linetype_, id); }
  // The second argument given to readField repeats the field's starting value, here and in the
  // other records below that pass one; change the two together.
  AcDb::LineWeight lineWeight() const { return readField(lineWeight_, AcDb::kLnWtByLwDefault); }
  Acad::ErrorStatus setLineWeight(AcDb::LineWeight weight) {
    return writeField(lineWeight_, weight);
  }
  // Off, frozen, locked, plottable and hidden are independent: setting one leaves the others as
  // they are.
  bool isOff() const { return readField(off_); }
  Acad::ErrorStatus setIsOff(bool off) { return writeField(off_, off); }
  bool isFrozen() const { return readField(frozen_); }
  Acad::ErrorStatus setIsFrozen(bool frozen) { return writeField(frozen_, frozen); }
  bool isLocked() const { return readField(locked_); }
  Acad::ErrorStatus setIsLocked(bool locked) { return writeField(locked_, locked); }
  bool isPlottable() const { return readField(plottable_); }
  Acad::ErrorStatus setIsPlottable(bool plottable) { return writeField(plottable_, plottable); }
  bool isHidden() const { return readField(hidden_); }
  Acad::ErrorStatus setIsHidden(bool hidden) { return writeField(hidden_, hidden); }
  std::wstring plotStyleName() const { return readField(plotStyle_); }
  // Null is taken as an empty name, since a std::wstring must not be made from a null pointer. The
  // other string setters in these records do the same.
  Acad::ErrorStatus setPlotStyleName(const wchar_t* name) {
    return writeField(plotStyle_, std::wstring(name ? name : L""));
  }
  std::wstring description() const { return readField(description_); }
  Acad::ErrorStatus setDescription(const wchar_t* text) {
    return writeField(description_, std::wstring(text ? text : L""));
  }

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 private:
  // Given its starting colour by the constructor, not by an initialiser here.
  AcCmColor color_;
  // Held as a plain id but filed as a hard pointer, so the layer's linetype is a reference the
  // drawing must keep.
  AcDbObjectId linetype_;
  AcDb::LineWeight lineWeight_ = AcDb::kLnWtByLwDefault;
  // A new layer is visible, thawed, unlocked and plottable.
  bool off_ = false, frozen_ = false, locked_ = false, plottable_ = true, hidden_ = false;
  std::wstring plotStyle_, description_;
};

// One dash of a linetype: its length (negative for a gap) and an optional text or shape.
struct AcDbLinetypeDash {
  // Zero draws a dot. Lengths of 0.5, -0.25, 0 and -0.25 give a dash, a gap, a dot and a gap.
  double length = 0;
  AcDbObjectId shapeStyle;  // text style of the text or shape file
  Adesk::Int16 shapeNumber = 0;
  AcGeVector2d shapeOffset;
  // Scale, offset and rotation apply to the text or shape, not to the dash's length.
  double shapeScale = 1.0;
  double shapeRotation = 0;
  bool shapeIsUcsOriented = false;
  std::wstring text;
};

// A linetype as a description and a list of dashes. To define one, set the number of dashes first,
// then fill each by index, and set the pattern length as well, since nothing here works it out
// from the dashes.
class AcDbLinetypeTableRecord : public AcDbSymbolTableRecord {
 public:
  PXA_RX_DECLARE_MEMBERS(AcDbLinetypeTableRecord);

  std::wstring comments() const { return readField(comments_); }
  Acad::ErrorStatus setComments(const wchar_t* text) {
    return writeField(comments_, std::wstring(text ? text : L""));
  }
  // Another name for comments(): both pairs of accessors share one string, so setting either
  // changes what both return.
  std::wstring asciiDescription() const { return comments(); }
  Acad::ErrorStatus setAsciiDescription(const wchar_t* text) { return setComments(text); }
  // Stored as given. It is the length of one repeat with gaps counted as positive: dashes of 0.5
  // and -0.25 make 0.75. Changing a dash does not update it.
  double patternLength() const { return readField(patternLength_); }
  Acad::ErrorStatus setPatternLength(double length) { return writeField(patternLength_, length); }
  bool isScaledToFit() const { return readField(scaledToFit_); }
  Acad::ErrorStatus setIsScaledToFit(bool fit) { return writeField(scaledToFit_, fit); }
  int numDashes() const { return static_cast<int>(readField(dashes_).size()); }
  // Refuses a negative count with eInvalidInput; 0 empties the pattern.
  Acad::ErrorStatus setNumDashes(int count);
  double dashLengthAt(int index) const;
  // Changes only the length; the dash's text or shape stays.
  Acad::ErrorStatus setDashLengthAt(int index, double length);
  // The dash with its text or shape; eInvalidIndex outside 0..numDashes()-1.
  Acad::ErrorStatus dashAt(int index, AcDbLinetypeDash& dash) const;
  // Takes the same index range as dashAt() and needs the record open for write.
  Acad::ErrorStatus setDashAt(int index, const AcDbLinetypeDash& dash);

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 private:
  std::wstring comments_;
  double patternLength_ = 0;
  bool scaledToFit_ = false;
  // In drawing order. The order is kept by filing, and the index used by the accessors is the
  // position in this list.
  std::vector<AcDbLinetypeDash> dashes_;
};

// A text style names its font in two ways: by file, with fileName and bigFontFileName, or by
// TrueType face, with setFont. The two are stored apart, and setting one does not clear the other.
class AcDbTextStyleTableRecord : public AcDbSymbolTableRecord {
 public:
  PXA_RX_DECLARE_MEMBERS(AcDbTextStyleTableRecord);

  // Zero, the starting value, leaves the height to each text; any other value fixes it for the
  // style.
  double textSize() const { return readField(textSize_); }
  // Refuses a negative size with eInvalidInput and leaves the stored size unchanged.
  Acad::ErrorStatus setTextSize(double size);
  // A height separate from textSize and not changed by setTextSize(); it starts at 2.5, while
  // textSize starts at 0.
  double priorSize() const { return readField(priorSize_, 2.5); }
  Acad::ErrorStatus setPriorSize(double size) { return writeField(priorSize_, size); }
  double xScale() const { return readField(xScale_, 1.0); }
  // The width factor: 1.0 is the font's own width and 0.8 draws narrower. It must be above zero.
  Acad::ErrorStatus setXScale(double scale);
  double obliquingAngle() const { return readField(oblique_); }
  Acad::ErrorStatus setObliquingAngle(double angle) { return writeField(oblique_, angle); }
  // Text generation: 2 backwards, 4 upside down.
  Adesk::UInt8 flagBits() const { return readField(flagBits_); }
  // The bits combine, so text both backwards and upside down is 2 + 4 = 6. The byte is stored
  // whole, without masking out other bits.
  Acad::ErrorStatus setFlagBits(Adesk::UInt8 bits) { return writeField(flagBits_, bits); }
  // Kept as a switch of its own and not as one of flagBits(), although DWG files both as bits, in
  // two separate bytes.
  bool isVertical() const { return readField(vertical_); }
  Acad::ErrorStatus setIsVertical(bool vertical) { return writeField(vertical_, vertical); }
  // Marks a style that stands for a file of shapes, not a font for text; a dash with a shape
  // refers to such a style.
  bool isShapeFile() const { return readField(shapeFile_); }
  Acad::ErrorStatus setIsShapeFile(bool shape) { return writeField(shapeFile_, shape); }
  // Font file (SHX or TrueType file name) and big font file.
  std::wstring fileName() const { return readField(fileName_); }
  Acad::ErrorStatus setFileName(const wchar_t* name) {
    return writeField(fileName_, std::wstring(name ? name : L""));
  }
  std::wstring bigFontFileName() const { return readField(bigFont_); }
  Acad::ErrorStatus setBigFontFileName(const wchar_t* name) {
    return writeField(bigFont_, std::wstring(name ? name : L""));
  }
  // A TrueType face by name, with its style, character set and pitch and family.
  Acad::ErrorStatus setFont(const wchar_t* typeface, bool bold, bool italic, int charset,
                            int pitchAndFamily);
  Acad::ErrorStatus font(std::wstring& typeface, bool& bold, bool& italic, int& charset,
                         int& pitchAndFamily) const;
  // DXF carries the TrueType face as the ACAD application's xdata: its name (1000) and a 1071 of
  // its pitch and family, character set (second byte), italic (0x01000000) and bold
  // (0x02000000). Takes the face from the xdata read, and drops that xdata.
  Acad::ErrorStatus takeXDataFont();

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 private:
  // An oblique angle of 0 is upright text. The sizes, scale and angle are filed in DWG in the
  // order they are declared here.
  double textSize_ = 0, priorSize_ = 2.5, xScale_ = 1.0, oblique_ = 0;
  Adesk::UInt8 flagBits_ = 0;
  bool vertical_ = false, shapeFile_ = false, bold_ = false, italic_ = false;
  // 32 bits wide to match the readInt32 and writeInt32 calls that file them.
  Adesk::Int32 charset_ = 0, pitchAndFamily_ = 0;
  std::wstring fileName_, bigFont_, typeface_;
};

// An application name and nothing more: the record has no fields of its own, so DWG filing is left
// to the base class and only DXF output is overridden.
class AcDbRegAppTableRecord : public AcDbSymbolTableRecord {
 public:
  PXA_RX_DECLARE_MEMBERS(AcDbRegAppTableRecord);
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
};

// What views and viewports share: the view's centre, size and direction.
class AcDbAbstractViewTableRecord : public AcDbSymbolTableRecord {
 public:
  PXA_RX_DECLARE_MEMBERS(AcDbAbstractViewTableRecord);

  AcGePoint2d centerPoint() const { return readField(center_); }
  Acad::ErrorStatus setCenterPoint(const AcGePoint2d& p) { return writeField(center_, p); }
  // Height and width are the size of the area seen, in the view's own coordinates around
  // centerPoint(). They are stored separately, so setting one does not keep the proportions.
  double height() const { return readField(height_); }
  Acad::ErrorStatus setHeight(double h) { return writeField(height_, h); }
  double width() const { return readField(width_); }
  Acad::ErrorStatus setWidth(double w) { return writeField(width_, w); }
  AcGePoint3d target() const { return readField(target_); }
  Acad::ErrorStatus setTarget(const AcGePoint3d& p) { return writeField(target_, p); }
  // Points from the target toward the viewer, so the default (0, 0, 1) looks straight down on the
  // XY plane. The setter stores the vector as given, without scaling it to unit length.
  AcGeVector3d viewDirection() const { return readField(direction_, AcGeVector3d(0, 0, 1)); }
  Acad::ErrorStatus setViewDirection(const AcGeVector3d& v) { return writeField(direction_, v); }
  double viewTwist() const { return readField(twist_); }
  Acad::ErrorStatus setViewTwist(double angle) { return writeField(twist_, angle); }
  // In millimetres, as for a camera; it matters to perspective views.
  double lensLength() const { return readField(lens_, 50.0); }
  Acad::ErrorStatus setLensLength(double length) { return writeField(lens_, length); }

  // Viewport records call these first and then file their corners, so the shared fields lead in
  // the data.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

 private:
  AcGePoint2d center_;
  // A new view is one unit high and wide, untwisted, and centred on the origin.
  double height_ = 1, width_ = 1, twist_ = 0, lens_ = 50.0;
  AcGePoint3d target_;
  AcGeVector3d direction_{0, 0, 1};
};

// A named view adds no fields to the shared ones, so it inherits their DWG filing and overrides
// only DXF.
class AcDbViewTableRecord : public AcDbAbstractViewTableRecord {
 public:
  PXA_RX_DECLARE_MEMBERS(AcDbViewTableRecord);
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
};

// One tile of the model space screen: the shared view plus the rectangle it fills. Tiles side by
// side would use (0, 0) to (0.5, 1) and (0.5, 0) to (1, 1).
class AcDbViewportTableRecord : public AcDbAbstractViewTableRecord {
 public:
  PXA_RX_DECLARE_MEMBERS(AcDbViewportTableRecord);

  // The viewport's place on the screen, 0..1 in both directions.
  AcGePoint2d lowerLeftCorner() const { return readField(lowerLeft_); }
  // Each corner is stored alone, with no check against the other or against the 0..1 range, so a
  // caller moving a tile sets both.
  Acad::ErrorStatus setLowerLeftCorner(const AcGePoint2d& p) { return writeField(lowerLeft_, p); }
  AcGePoint2d upperRightCorner() const { return readField(upperRight_, AcGePoint2d(1, 1)); }
  Acad::ErrorStatus setUpperRightCorner(const AcGePoint2d& p) { return writeField(upperRight_, p); }

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 private:
  // The starting corners cover the whole screen.
  AcGePoint2d lowerLeft_, upperRight_{1, 1};
};

// A named coordinate system as an origin and two axes. There is no Z axis to set: it follows as X
// cross Y, so swapping the two axes turns Z round.
class AcDbUCSTableRecord : public AcDbSymbolTableRecord {
 public:
  PXA_RX_DECLARE_MEMBERS(AcDbUCSTableRecord);

  AcGePoint3d origin() const { return readField(origin_); }
  Acad::ErrorStatus setOrigin(const AcGePoint3d& p) { return writeField(origin_, p); }
  AcGeVector3d xAxis() const { return readField(xAxis_, AcGeVector3d(1, 0, 0)); }
  // Changes this axis only; the Y axis is not turned to stay perpendicular, so a caller rotating
  // the system sets both.
  Acad::ErrorStatus setXAxis(const AcGeVector3d& v) { return writeField(xAxis_, v); }
  AcGeVector3d yAxis() const { return readField(yAxis_, AcGeVector3d(0, 1, 0)); }
  Acad::ErrorStatus setYAxis(const AcGeVector3d& v) { return writeField(yAxis_, v); }

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 private:
  AcGePoint3d origin_;
  // With the origin at zero, these axes make a new record equal to the world coordinate system.
  AcGeVector3d xAxis_{1, 0, 0}, yAxis_{0, 1, 0};
};

// A dimension style: a whole set of dimension variables (dimvars.h), each with its accessors
// (dimtxt(), setDimtxt(2.5), ...).
class AcDbDimStyleTableRecord : public AcDbSymbolTableRecord {
 public:
  PXA_RX_DECLARE_MEMBERS(AcDbDimStyleTableRecord);

  AcDbDimValue dimValue(AcDbDimVar var) const;
  Acad::ErrorStatus setDimValue(AcDbDimVar var, const AcDbDimValue& value);
  // Returns the whole set by value, so changing the result does not change the style until it is
  // handed to setValues().
  AcDbDimValues values() const { return readField(values_); }
  // Replaces all the variables in one write; to change a few, start from values() so that the rest
  // are kept.
  Acad::ErrorStatus setValues(const AcDbDimValues& values) { return writeField(values_, values); }
  PXA_DIMVAR_ACCESSORS
  // Arrowheads by name ("_DOTSMALL" or a block of the drawing), as acdbArrowheadBlock finds them.
  Acad::ErrorStatus setDimblk(const wchar_t* name);
  Acad::ErrorStatus setDimblk1(const wchar_t* name);
  Acad::ErrorStatus setDimblk2(const wchar_t* name);
  Acad::ErrorStatus setDimldrblk(const wchar_t* name);

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 protected:
  int dxfHandleCode() const override { return 105; }  // dimension styles carry it in 105

 private:
  Acad::ErrorStatus setArrowhead(AcDbDimVar var, const wchar_t* name);
  // The variables are kept as one set and not as separate fields, which lets values() and
  // setValues() move them together.
  AcDbDimValues values_;
};

// The one table here that finishes a record as it is added; the tables below add only their record
// type and class registration to the shared template.
class AcDbLayerTable : public AcDbSymbolTableOf<AcDbLayerTableRecord> {
 public:
  PXA_RX_DECLARE_MEMBERS(AcDbLayerTable);

 protected:
  // A layer added without a linetype draws solid: it gets the database's "Continuous".
  void completeAddedRecord(AcDbSymbolTableRecord* record) override;
};
class AcDbLinetypeTable : public AcDbSymbolTableOf<AcDbLinetypeTableRecord> {
 public:
  PXA_RX_DECLARE_MEMBERS(AcDbLinetypeTable);
};
class AcDbTextStyleTable : public AcDbSymbolTableOf<AcDbTextStyleTableRecord> {
 public:
  PXA_RX_DECLARE_MEMBERS(AcDbTextStyleTable);
};
class AcDbRegAppTable : public AcDbSymbolTableOf<AcDbRegAppTableRecord> {
 public:
  PXA_RX_DECLARE_MEMBERS(AcDbRegAppTable);
};
class AcDbViewTable : public AcDbSymbolTableOf<AcDbViewTableRecord> {
 public:
  PXA_RX_DECLARE_MEMBERS(AcDbViewTable);
};
// Several records may have the same name, as the tiles of the current screen layout all do, so a
// lookup by name can match more than one.
class AcDbViewportTable : public AcDbSymbolTableOf<AcDbViewportTableRecord> {
 public:
  PXA_RX_DECLARE_MEMBERS(AcDbViewportTable);
};
class AcDbUCSTable : public AcDbSymbolTableOf<AcDbUCSTableRecord> {
 public:
  PXA_RX_DECLARE_MEMBERS(AcDbUCSTable);
};
class AcDbDimStyleTable : public AcDbSymbolTableOf<AcDbDimStyleTableRecord> {
 public:
  PXA_RX_DECLARE_MEMBERS(AcDbDimStyleTable);
};

// Each table's nested iterator under a name at global scope, as ObjectARX code spells it.
typedef AcDbLayerTable::Iterator AcDbLayerTableIterator;
typedef AcDbLinetypeTable::Iterator AcDbLinetypeTableIterator;
typedef AcDbTextStyleTable::Iterator AcDbTextStyleTableIterator;
typedef AcDbRegAppTable::Iterator AcDbRegAppTableIterator;
typedef AcDbViewTable::Iterator AcDbViewTableIterator;
typedef AcDbViewportTable::Iterator AcDbViewportTableIterator;
typedef AcDbUCSTable::Iterator AcDbUCSTableIterator;
typedef AcDbDimStyleTable::Iterator AcDbDimStyleTableIterator;
