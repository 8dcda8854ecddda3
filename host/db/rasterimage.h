// Raster images: AcDbRasterImageDef (a picture file, filed in the image dictionary), the reactor
// that links an image to its definition, and AcDbRasterImage (the picture placed by an origin and
// two edge vectors, clipped, with its display settings).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/db/adesk.h"
#include "host/db/entity.h"
#include "host/ge/gearrays.h"
#include "host/ge/vector2d.h"

class AcGiGeometry;

#define ACAD_IMAGE_DICTIONARY L"ACAD_IMAGE_DICT"

class AcDbRasterImageDef : public AcDbObject {
 public:
  PXA_RX_DECLARE_MEMBERS(AcDbRasterImageDef);
  static constexpr Adesk::UInt16 kVersion = 1;
  enum Units {
    kNone = 0,
    kMillimeter = 1,
    kCentimeter = 2,
    kMeter = 3,
    kKilometer = 4,
    kInch = 5,
    kFoot = 6,
    kYard = 7,
    kMile = 8,
    kMicroinches = 9,
    kMils = 10
  };

  AcDbRasterImageDef();
  ~AcDbRasterImageDef() override;

  // The picture file as given (backslashes allowed) and as opened here.
  Acad::ErrorStatus setSourceFileName(const wchar_t* path);
  const wchar_t* sourceFileName() const;  // valid while the definition is open
  std::wstring activeFileName() const;
  // Reads the picture: its size in pixels comes from the file. eFileNotFound when it is missing,
  // eInvalidInput when it is no picture this host reads (PNG).
  Acad::ErrorStatus load();
  Acad::ErrorStatus unload(bool modifyDatabase = true);
  bool isLoaded() const;
  // Size in pixels (as last read, or as filed).
  AcGeVector2d size() const { return readField(size_); }
  // Size of one pixel in the resolution units.
  AcGeVector2d resolutionMMPerPixel() const { return readField(resolution_); }
  Acad::ErrorStatus setResolutionMMPerPixel(const AcGeVector2d& size);
  Units resolutionUnits() const { return readField(units_, kNone); }
  Acad::ErrorStatus setResolutionUnits(Units units) { return writeField(units_, units); }
  // The pixels of the picture (0xAARRGGBB, rows from the top), read from the file on the first
  // call; null when the file cannot be read.
  const std::vector<std::uint32_t>* pixels() const;

  // The drawing's image dictionary; null when it has none.
  static AcDbObjectId imageDictionary(AcDbDatabase* db);
  // The image dictionary, made when missing.
  static Acad::ErrorStatus createImageDictionary(AcDbDatabase* db, AcDbObjectId& dictionaryId);

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 private:
  struct Picture;
  std::wstring source_;
  AcGeVector2d size_, resolution_;
  Units units_ = kNone;
  bool loaded_ = false;
  mutable std::unique_ptr<Picture> picture_;  // read on demand, never filed
};

// Links one image to its definition: owned by the image, among the definition's reactors.
class AcDbRasterImageDefReactor : public AcDbObject {
 public:
  PXA_RX_DECLARE_MEMBERS(AcDbRasterImageDefReactor);
  static constexpr Adesk::UInt16 kVersion = 1;

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
};

class AcDbRasterImage : public AcDbEntity {
 public:
  PXA_RX_DECLARE_MEMBERS(AcDbRasterImage);
  static constexpr Adesk::UInt16 kVersion = 1;
  enum ClipBoundaryType { kInvalid = 0, kRect = 1, kPoly = 2 };
  enum ImageDisplayOpt { kShow = 1, kShowUnAligned = 2, kClip = 4, kTransparent = 8 };

  AcDbRasterImage() = default;

  // The definition; a reference in a database gets its reactor when it is closed.
  AcDbObjectId imageDefId() const { return readField(definition_); }
  Acad::ErrorStatus setImageDefId(AcDbObjectId definition);
  AcDbObjectId reactorId() const { return readField(reactor_); }

  // The lower-left corner and the vectors along the bottom (u) and the left side (v) of the
  // whole picture; false (and nothing changed) for null or parallel vectors.
  virtual Adesk::Boolean setOrientation(const AcGePoint3d& origin, const AcGeVector3d& u,
                                        const AcGeVector3d& v);
  void getOrientation(AcGePoint3d& origin, AcGeVector3d& u, AcGeVector3d& v) const;
  // Size in pixels: the definition's, else the size last known.
  AcGeVector2d imageSize(bool cachedValue = false) const;
  // Lengths of u and v.
  AcGeVector2d scale() const;
  // From pixel coordinates (origin at the picture's upper-left corner, y down) to the drawing.
  virtual Acad::ErrorStatus getPixelToModelTransform(AcGeMatrix3d& pixelToModel) const;

  // The clip boundary in pixel coordinates: a rectangle by two corners or a polygon (closed by
  // repeating its first point or not). Setting one switches clipping on.
  virtual Acad::ErrorStatus setClipBoundary(ClipBoundaryType type, const AcGePoint2dArray& points);
  // The rectangle of the whole picture; `size` gets the picture's size in pixels.
  virtual Acad::ErrorStatus setClipBoundaryToWholeImage(AcGeVector2d& size);
  Acad::ErrorStatus setClipBoundaryToWholeImage();
  const AcGePoint2dArray& clipBoundary() const { return clip_; }
  ClipBoundaryType clipBoundaryType() const { return readField(clipType_, kInvalid); }
  bool isClipped() const;
  // The corners of the clip boundary when clipped, else of the picture (lower-left, upper-left,
  // upper-right, lower-right), in the drawing, closed by the first again.
  Acad::ErrorStatus getVertices(AcGePoint3dArray& vertices) const;

  // 0 to 100; 50, 50 and 0 show the picture as it is.
  Adesk::Int8 brightness() const { return readField(brightness_, Adesk::Int8(50)); }
  Acad::ErrorStatus setBrightness(Adesk::Int8 value);
  Adesk::Int8 contrast() const { return readField(contrast_, Adesk::Int8(50)); }
  Acad::ErrorStatus setContrast(Adesk::Int8 value);
  Adesk::Int8 fade() const { return readField(fade_, Adesk::Int8(0)); }
  Acad::ErrorStatus setFade(Adesk::Int8 value);
  virtual void setDisplayOpt(ImageDisplayOpt option, Adesk::Boolean value);
  Adesk::Boolean isSetDisplayOpt(ImageDisplayOpt option) const;

  // numRows rows of the picture from firstRow (from the top), four bytes a pixel (blue, green,
  // red, alpha); null when the picture cannot be read or the rows are out of range. Free them
  // with freeScanLines.
  virtual Adesk::UInt8* getScanLines(int firstRow, int numRows) const;
  virtual void freeScanLines(Adesk::UInt8* lines) const;

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

 protected:
  void subList() const override;
  // drawImage through the world draw.
  bool subWorldDraw(AcGiWorldDraw* mode) override;
  // The frame (the clip boundary when clipped) unless the drawing's raster variables hide it,
  // and the picture, placed and clipped, when it is shown and readable. Derived classes call it
  // from their viewport draw.
  void drawImage(AcGiGeometry& geometry) const;
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray& osnapModes,
                                     AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subErase(bool erasing) override;  // with its reactor
  void subClose() override;

 private:
  // Moves the image's reactor to the current definition.
  void relinkReactor(AcDbObjectId oldDefinition);
  // The picture as drawn: brightness, contrast and fade applied.
  std::vector<std::uint32_t> shownPixels(const std::vector<std::uint32_t>& pixels) const;

  AcDbObjectId definition_, reactor_;
  AcGePoint3d origin_;
  AcGeVector3d u_{1, 0, 0}, v_{0, 1, 0};
  AcGeVector2d size_{1, 1};
  Adesk::UInt16 display_ = kShow | kShowUnAligned;
  Adesk::Int8 brightness_ = 50, contrast_ = 50, fade_ = 0;
  ClipBoundaryType clipType_ = kInvalid;
  AcGePoint2dArray clip_;
  bool relink_ = false;
  AcDbObjectId linkedDefinition_;  // the definition the reactor was made for
};
