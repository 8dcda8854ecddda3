/*
 * Packs typed values into result buffers and passes them to the virtual writes, so that a derived
 * filer deals in groups only. Strings and integers go to writeResBuf, reals to writeRealGroup and
 * points to writePointGroup, with a negative precision first replaced by the filer's own. The
 * buffers only borrow their strings for the length of the call.
 */
#include "host/db/filer/dxffiler.h"

#include "host/db/symboltable.h"

AcDbDxfFiler::~AcDbDxfFiler() = default;

// The name is compared before releaseValue frees it, and only for a subclass group, since other
// groups may hold no string. A failed read, the end of the object included, answers false with
// nothing pushed back.
bool AcDbDxfFiler::atSubclassData(const wchar_t* className) {
  resbuf rb{};
  if (readResBuf(&rb) != Acad::eOk) return false;
  bool match = rb.restype == AcDb::kDxfSubclass && acdbNamesEqual(rb.resval.rstring, className);
  releaseValue(rb);
  if (!match) pushBackItem();
  return match;
}

namespace {
resbuf groupOf(int code) {
  resbuf rb{};
  rb.restype = static_cast<short>(code);
  return rb;
}
}  // namespace

Acad::ErrorStatus AcDbDxfFiler::writeItem(int code, const wchar_t* text) {
  resbuf rb = groupOf(code);
  rb.resval.rstring = const_cast<wchar_t*>(text ? text : L"");
  return writeResBuf(rb);
}

Acad::ErrorStatus AcDbDxfFiler::writeInt8(int code, Adesk::Int8 value) {
  resbuf rb = groupOf(code);
  rb.resval.rint = value;
  return writeResBuf(rb);
}

Acad::ErrorStatus AcDbDxfFiler::writeInt16(int code, Adesk::Int16 value) {
  resbuf rb = groupOf(code);
  rb.resval.rint = value;
  return writeResBuf(rb);
}

Acad::ErrorStatus AcDbDxfFiler::writeInt32(int code, Adesk::Int32 value) {
  resbuf rb = groupOf(code);
  rb.resval.rlong = value;
  return writeResBuf(rb);
}

// Must not be reached from a writeRealGroup that itself sends points to writePointGroup, or the
// two would call each other without end; DxfWriterFiler does send them there and so overrides
// both.
Acad::ErrorStatus AcDbDxfFiler::writePointGroup(int code, const double* coordinates, int dimension,
                                                int precision) {
  resbuf rb = groupOf(code);
  for (int axis = 0; axis < dimension && axis < 3; ++axis)
    rb.resval.rpoint[axis] = coordinates[axis];
  return writeRealGroup(rb, precision);
}

// A single coordinate of a point code goes out alone.
Acad::ErrorStatus AcDbDxfFiler::writeDouble(int code, double value, int precision) {
  if (acutResbufValueKind(code) == ResbufValueKind::Point)
    return writePointGroup(code, &value, 1, precisionOf(precision));
  resbuf rb = groupOf(code);
  rb.resval.rreal = value;
  return writeRealGroup(rb, precisionOf(precision));
}

// A 2D point has no z group.
Acad::ErrorStatus AcDbDxfFiler::writePoint2d(int code, const AcGePoint2d& p, int precision) {
  const double coordinates[2] = {p.x, p.y};
  return writePointGroup(code, coordinates, 2, precisionOf(precision));
}

Acad::ErrorStatus AcDbDxfFiler::writePoint3d(int code, const AcGePoint3d& p, int precision) {
  const double coordinates[3] = {p.x, p.y, p.z};
  return writePointGroup(code, coordinates, 3, precisionOf(precision));
}

Acad::ErrorStatus AcDbDxfFiler::writeVector3d(int code, const AcGeVector3d& v, int precision) {
  const double coordinates[3] = {v.x, v.y, v.z};
  return writePointGroup(code, coordinates, 3, precisionOf(precision));
}

Acad::ErrorStatus AcDbDxfFiler::writeObjectId(int code, AcDbObjectId id) {
  std::wstring handle = id.handle().text();
  return writeItem(code, handle.c_str());
}
