#include "host/db/filer/dxffiler.h"

#include "host/db/symboltable.h"

AcDbDxfFiler::~AcDbDxfFiler() = default;

bool AcDbDxfFiler::atSubclassData(const wchar_t* className) {
  resbuf rb{};
  if (readResBuf(&rb) != Acad::eOk) return false;
  bool match = rb.restype == AcDb::kDxfSubclass && acdbNamesEqual(rb.resval.rstring, className);
  if (acutResbufValueKind(rb.restype) == ResbufValueKind::String) delete[] rb.resval.rstring;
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

Acad::ErrorStatus AcDbDxfFiler::writeDouble(int code, double value, int precision) {
  resbuf rb = groupOf(code);
  rb.resval.rreal = value;
  return writeRealGroup(rb, precisionOf(precision));
}

Acad::ErrorStatus AcDbDxfFiler::writePoint2d(int code, const AcGePoint2d& p, int precision) {
  return writePoint3d(code, AcGePoint3d(p.x, p.y, 0), precision);
}

Acad::ErrorStatus AcDbDxfFiler::writePoint3d(int code, const AcGePoint3d& p, int precision) {
  resbuf rb = groupOf(code);
  rb.resval.rpoint[0] = p.x;
  rb.resval.rpoint[1] = p.y;
  rb.resval.rpoint[2] = p.z;
  return writeRealGroup(rb, precisionOf(precision));
}

Acad::ErrorStatus AcDbDxfFiler::writeVector3d(int code, const AcGeVector3d& v, int precision) {
  return writePoint3d(code, AcGePoint3d(v.x, v.y, v.z), precision);
}

Acad::ErrorStatus AcDbDxfFiler::writeObjectId(int code, AcDbObjectId id) {
  std::wstring handle = id.handle().text();
  return writeItem(code, handle.c_str());
}
