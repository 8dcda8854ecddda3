// The listings (LIST) of points, solids, faces, meshes, regions, hatches and images: their
// geometry after the standard entity lines.
#include <cmath>

#include "host/db/face.h"
#include "host/db/hatch.h"
#include "host/db/listing.h"
#include "host/db/opened.h"
#include "host/db/point.h"
#include "host/db/polyfacemesh.h"
#include "host/db/rasterimage.h"
#include "host/db/region.h"
#include "host/db/solid.h"
#include "host/rx/print.h"

namespace {

const wchar_t* yesNo(bool on) { return on ? L"Yes" : L"No"; }

}  // namespace

void AcDbPoint::subList() const {
  AcDbEntity::subList();
  acdbListPoint(L"at point", position_);
  acdbListThicknessAndNormal(thickness_, normal_);
}

void AcDbSolid::subList() const {
  static const wchar_t* const kLabels[] = {L"Point 1,", L"Point 2,", L"Point 3,", L"Point 4,"};
  AcDbEntity::subList();
  // The bound of 4 must match both the label table and the corner array. Corners are listed in
  // stored order, with equal ones repeated.
  for (int i = 0; i < 4; ++i) acdbListPoint(kLabels[i], corners_[i]);
  acdbListThicknessAndNormal(thickness_, normal_);
}

void AcDbFace::subList() const {
  static const wchar_t* const kLabels[] = {L"first point,", L"second point,", L"third point,",
                                           L"fourth point,"};
  AcDbEntity::subList();
  for (int i = 0; i < 4; ++i) {
    acdbListPoint(kLabels[i], corners_[i]);
    // Bit i of the mask hides the edge numbered i + 1. A mask of 5, binary 101, therefore reports
    // edges 1 and 3, each right after the corner of the same number.
    if (invisible_ & (1 << i)) acutPrintf(L"\n%20ls %d", L"invisible edge", i + 1);
  }
}

void AcDbPolyFaceMesh::subList() const {
  AcDbEntity::subList();
  // Collected once and used for both the count and the rows, so the two agree. Faces get a count
  // only, with no row for each.
  const std::vector<AcDbPolyFaceMeshVertex*> vertices = meshVertices();
  acdbListInt(L"Vertices:", static_cast<int>(vertices.size()));
  acdbListInt(L"Faces:", static_cast<int>(faceRecords().size()));
  for (const AcDbPolyFaceMeshVertex* v : vertices) acdbListPoint(L"VERTEX at point", v->position_);
}

void AcDbRegion::subList() const {
  AcDbEntity::subList();
  // Area, perimeter and box are asked for separately, so a failure of one leaves out its own rows
  // and the others still print.
  double area = 0, perimeter = 0;
  if (getArea(area) == Acad::eOk) acdbListReal(L"Area:", area);
  if (getPerimeter(perimeter) == Acad::eOk) acdbListReal(L"Perimeter:", perimeter);
  AcDbExtents box;
  if (subGetGeomExtents(box) == Acad::eOk) {
    acdbListPoint(L"Bounding Box: Lower", box.minPoint());
    acdbListPoint(L"Upper", box.maxPoint());
  }
  // The normal is asked for only when the region has a body to take it from.
  if (!isNull()) acdbListVector(L"Normal:", normal());
}

void AcDbHatch::subList() const {
  static const wchar_t* const kPatternTypes[] = {L"User-defined", L"Predefined", L"Custom"};
  static const wchar_t* const kStyles[] = {L"Normal", L"Outer", L"Ignore"};
  AcDbEntity::subList();
  // A gradient and a pattern are described by different rows: the gradient has a name and an
  // angle, the pattern also a type and, unless solid, its spacing or scale.
  if (isGradient()) {
    acdbListText(L"Gradient name:", gradientName());
    acdbListAngle(L"Gradient angle:", gradientAngle());
  } else {
    acdbListText(L"Pattern name:", patternName());
    // The type serves as an index into the table above, so the names must stay in the order of the
    // enumeration; a value outside it prints "?".
    acdbListText(L"Pattern type:", acdbListNameAt(kPatternTypes, patternType()));
    // A solid fill has no lines, so angle, spacing and scale would mean nothing for it.
    if (!isSolidFill()) {
      acdbListAngle(L"Pattern angle:", patternAngle());
      // User-defined patterns are given by the distance between lines and an optional crossing
      // set; predefined and custom ones carry their own line definitions and are only scaled.
      if (patternType() == kUserDefined) {
        acdbListReal(L"Pattern spacing:", patternSpace());
        acdbListText(L"Double:", yesNo(patternDouble()));
      } else {
        acdbListReal(L"Pattern scale:", patternScale());
      }
    }
  }
  acdbListText(L"Hatch style:", acdbListNameAt(kStyles, hatchStyle()));
  acdbListText(L"Associative:", yesNo(associative()));
  acdbListInt(L"Number of loops:", numLoops());
  double area = 0;
  if (getArea(area) == Acad::eOk) acdbListReal(L"Area:", area);
  if (elevation() != 0) acdbListReal(L"Elevation:", elevation());
  // As for the ellipse, 0 suppresses the thickness row and only a tilted normal prints.
  acdbListThicknessAndNormal(0, normal());
}

void AcDbRasterImage::subList() const {
  AcDbEntity::subList();
  // The file name belongs to the separate definition object, which must be opened for reading. If
  // that fails, just this row is missing and the listing goes on.
  Opened<AcDbRasterImageDef> definition(definition_, AcDb::kForRead);
  if (definition) acdbListText(L"Image file:", definition->sourceFileName());
  acdbListPoint(L"at point,", origin_);
  const AcGeVector2d pixels = imageSize(true);
  // The size in pixels is held as doubles; %.0f prints it without decimals, as in "640 x 480
  // pixels".
  acutPrintf(L"\n%20ls %.0f x %.0f pixels", L"Size:", pixels.x, pixels.y);
  // The vectors u_ and v_ span the sides of the image, so their lengths are its width and height
  // in drawing units.
  acdbListReal(L"Width:", u_.length());
  acdbListReal(L"Height:", v_.length());
  // The rotation is the direction of u_ in the XY plane. It isn't shifted to a positive angle as
  // in AcDbLine, so a u_ pointing along -y prints -90.
  acdbListAngle(L"Rotation:", std::atan2(u_.y, u_.x));
  acdbListText(L"Clipped:", yesNo(isClipped()));
  acdbListInt(L"Brightness:", brightness_);
  acdbListInt(L"Contrast:", contrast_);
  acdbListInt(L"Fade:", fade_);
}
