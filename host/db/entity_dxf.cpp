// Reading standard entities from DXF groups: the common groups of every entity and the
// geometry of lines, points, circles and arcs.
#include <cmath>
#include <cwchar>

#include "host/db/circularcurve.h"
#include "host/db/database.h"
#include "host/db/filer/dxffiler.h"
#include "host/db/line.h"
#include "host/db/point.h"
#include "host/db/symboltable.h"
#include "host/db/symbolrecords.h"

namespace {

// Reads the object's remaining groups, handing each to `take`; what the filer allocated for a
// group is released after it.
template <class Take>
Acad::ErrorStatus readDxfGroups(AcDbDxfFiler* filer, Take take) {
  for (;;) {
    resbuf group{};
    Acad::ErrorStatus es = filer->readResBuf(&group);
    if (es == Acad::eEndOfObject) return Acad::eOk;
    if (es != Acad::eOk) return es;
    es = take(group);
    AcDbDxfFiler::releaseValue(group);
    if (es != Acad::eOk) return es;
  }
}

AcGePoint3d pointOf(const resbuf& group) {
  return AcGePoint3d(group.resval.rpoint[0], group.resval.rpoint[1], group.resval.rpoint[2]);
}

AcGeVector3d vectorOf(const resbuf& group) {
  return AcGeVector3d(group.resval.rpoint[0], group.resval.rpoint[1], group.resval.rpoint[2]);
}

double radiansOf(double degrees) { return degrees * M_PI / 180.0; }

// The id of a named record of one of the database's tables; null when it is not there.
template <class Table>
AcDbObjectId recordNamed(AcDbDatabase* db, const wchar_t* name) {
  AcDbObjectId id;
  Table* table = nullptr;
  if (!db || !name || db->getSymbolTable(table, AcDb::kForRead) != Acad::eOk) return id;
  table->getAt(name, id);
  table->close();
  return id;
}

}  // namespace

bool AcDbEntity::dxfInEntityGroup(AcDbDxfFiler* filer, const resbuf& group) {
  switch (group.restype) {
    case 8:
      if (AcDbObjectId id = recordNamed<AcDbLayerTable>(filer->database(), group.resval.rstring); !id.isNull())
        setLayer(id);
      return true;
    case 6:
      if (AcDbObjectId id = recordNamed<AcDbLinetypeTable>(filer->database(), group.resval.rstring); !id.isNull())
        setLinetype(id);
      return true;
    case 62:
      // A negative colour marks a layer that is off; the entity keeps the index.
      setColorIndex(static_cast<Adesk::UInt16>(std::abs(group.resval.rint)));
      return true;
    case 48:
      setLinetypeScale(group.resval.rreal);
      return true;
    default:
      return false;
  }
}

// Stops before the subclass marker of a derived class, which reads on from there.
Acad::ErrorStatus AcDbEntity::dxfInFields(AcDbDxfFiler* filer) {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  for (;;) {
    resbuf group{};
    Acad::ErrorStatus es = filer->readResBuf(&group);
    if (es == Acad::eEndOfObject) return Acad::eOk;
    if (es != Acad::eOk) return es;
    bool derivedMarker = group.restype == AcDb::kDxfSubclass && group.resval.rstring &&
                         std::wcscmp(group.resval.rstring, L"AcDbEntity") != 0;
    if (!derivedMarker) dxfInEntityGroup(filer, group);
    AcDbDxfFiler::releaseValue(group);
    if (derivedMarker) return filer->pushBackItem();
  }
}

Acad::ErrorStatus AcDbLine::dxfInFields(AcDbDxfFiler* filer) {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  return readDxfGroups(filer, [&](const resbuf& group) {
    switch (group.restype) {
      case 10: return setStartPoint(pointOf(group));
      case 11: return setEndPoint(pointOf(group));
      case 39: return setThickness(group.resval.rreal);
      case 210: return setNormal(vectorOf(group));
      default: dxfInEntityGroup(filer, group); return Acad::eOk;
    }
  });
}

Acad::ErrorStatus AcDbPoint::dxfInFields(AcDbDxfFiler* filer) {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  return readDxfGroups(filer, [&](const resbuf& group) {
    if (group.restype == 10) return setPosition(pointOf(group));
    dxfInEntityGroup(filer, group);
    return Acad::eOk;
  });
}

Acad::ErrorStatus AcDbCircle::dxfInFields(AcDbDxfFiler* filer) {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  return readDxfGroups(filer, [&](const resbuf& group) {
    switch (group.restype) {
      case 10: return setCenter(pointOf(group));
      case 40: return setRadius(group.resval.rreal);
      case 39: return setThickness(group.resval.rreal);
      case 210: return setNormal(vectorOf(group));
      default: dxfInEntityGroup(filer, group); return Acad::eOk;
    }
  });
}

Acad::ErrorStatus AcDbArc::dxfInFields(AcDbDxfFiler* filer) {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  return readDxfGroups(filer, [&](const resbuf& group) {
    switch (group.restype) {
      case 10: return setCenter(pointOf(group));
      case 40: return setRadius(group.resval.rreal);
      case 50: return setStartAngle(radiansOf(group.resval.rreal));
      case 51: return setEndAngle(radiansOf(group.resval.rreal));
      case 39: return setThickness(group.resval.rreal);
      case 210: return setNormal(vectorOf(group));
      default: dxfInEntityGroup(filer, group); return Acad::eOk;
    }
  });
}
