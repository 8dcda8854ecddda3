// The road's drawing-file record (version 2: the five lines with their bulges, the shells and fill
// regions, the junction-arc points, then the plain fields of the table) and its DXF marker and
// version.
#include "host/db/filer/dwgfiler.h"
#include "host/db/filer/dxffiler.h"
#include "plandb/entities/road/road.h"
#include "plandb/entities/road/road_fields.h"
#include "plandb/helpers/filing/record_items.h"

namespace {

using plandb::RoadFields;
using plandb::filing::kNewerVersion;
using plandb::filing::readItemCount;
using D = plandb::road::RoadData;

// The record has no field tags, so its layout is known only by this number; dwgInFields reads the
// road's data for this value alone.
constexpr Adesk::UInt16 kCurrentVersion = 2;

bool holds(AcDbDwgFiler* filer) { return filer->filerStatus() == Acad::eOk; }

Adesk::UInt32 countOf(int n) { return static_cast<Adesk::UInt32>(n); }

}  // namespace

// --- lists ---

void AcdbPxaxgRoad::M_Write3dPoints(AcDbDwgFiler* filer, const AcGePoint3dArray& points) const {
  // The count goes first because the reader needs it to know where this list ends and the next
  // item begins.
  filer->writeUInt32(countOf(points.length()));
  for (const AcGePoint3d& p : points) filer->writePoint3d(p);
}

void AcdbPxaxgRoad::M_Read3dPoints(AcDbDwgFiler* filer, AcGePoint3dArray& points) const {
  points.removeAll();
  const Adesk::UInt32 n = readItemCount(filer);
  points.setPhysicalLength(static_cast<int>(n));
  // The status is tested before each item, so a broken file ends the loop early. The item whose
  // read failed is still appended, but dwgInFields then discards the whole record.
  for (Adesk::UInt32 i = 0; i < n && holds(filer); ++i) {
    AcGePoint3d p;
    filer->readPoint3d(&p);
    points.append(p);
  }
}

void AcdbPxaxgRoad::M_WriteDoubles(AcDbDwgFiler* filer, const AcGeDoubleArray& values) const {
  filer->writeUInt32(countOf(values.length()));
  for (double v : values) filer->writeDouble(v);
}

void AcdbPxaxgRoad::M_ReadDoubles(AcDbDwgFiler* filer, AcGeDoubleArray& values) const {
  values.removeAll();
  const Adesk::UInt32 n = readItemCount(filer);
  values.setPhysicalLength(static_cast<int>(n));
  for (Adesk::UInt32 i = 0; i < n && holds(filer); ++i) {
    double v = 0;
    filer->readDouble(&v);
    values.append(v);
  }
}

void AcdbPxaxgRoad::M_WriteInts(AcDbDwgFiler* filer, const AcGeIntArray& values) const {
  filer->writeUInt32(countOf(values.length()));
  // Goes through an unsigned 32-bit value: -1 is written as 4294967295 and the cast in M_ReadInts
  // turns it back into -1.
  for (int v : values) filer->writeUInt32(static_cast<Adesk::UInt32>(v));
}

void AcdbPxaxgRoad::M_ReadInts(AcDbDwgFiler* filer, AcGeIntArray& values) const {
  values.removeAll();
  const Adesk::UInt32 n = readItemCount(filer);
  values.setPhysicalLength(static_cast<int>(n));
  for (Adesk::UInt32 i = 0; i < n && holds(filer); ++i) {
    Adesk::UInt32 v = 0;
    filer->readUInt32(&v);
    values.append(static_cast<int>(v));
  }
}

void AcdbPxaxgRoad::M_WriteTxts(AcDbDwgFiler* filer, const CStringArray& texts) const {
  filer->writeUInt32(countOf(texts.GetSize()));
  for (int i = 0; i < texts.GetSize(); ++i) M_WriteStr(filer, texts[i]);
}

void AcdbPxaxgRoad::M_ReadTxts(AcDbDwgFiler* filer, CStringArray& texts) const {
  texts.RemoveAll();
  const Adesk::UInt32 n = readItemCount(filer);
  for (Adesk::UInt32 i = 0; i < n && holds(filer); ++i) {
    CString text;
    M_ReadStr(filer, text);
    texts.Add(text);
  }
}

// Written without a count, since the array has the fixed size kArcPoints. Changing that size would
// shift every field that follows in the record.
void AcdbPxaxgRoad::M_WriteArcPts(AcDbDwgFiler* filer) const {
  for (const AcGePoint3d& p : data().arcpts) filer->writePoint3d(p);
}

void AcdbPxaxgRoad::M_ReadArcPts(AcDbDwgFiler* filer,
                                 std::array<AcGePoint3d, plandb::road::kArcPoints>& points) const {
  // No status test here; the caller checks the filer once all the points have been read.
  for (AcGePoint3d& p : points) filer->readPoint3d(&p);
}

// --- the record ---

Acad::ErrorStatus AcdbPxaxgRoad::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  const Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  const D& d = data();
  filer->writeUInt16(kCurrentVersion);
  // Points and bulges each carry their own count, so lists of unequal length are filed as they
  // stand.
  const std::pair<const AcGePoint3dArray*, const AcGeDoubleArray*> lines[] = {
      {&d.lhxpts, &d.lhxbugs},
      {&d.lbxpts, &d.lbxbugs},
      {&d.cenpts, &d.cenbugs},
      {&d.rbxpts, &d.rbxbugs},
      {&d.rhxpts, &d.rhxbugs}};
  for (const auto& [points, bulges] : lines) {
    M_Write3dPoints(filer, *points);
    M_WriteDoubles(filer, *bulges);
  }
  const std::pair<const AcGePoint3dArray*, const AcGeIntArray*> shells[] = {
      {&d.zxpoints, &d.zxfaces},
      {&d.bxpoints, &d.bxfaces},
      {&d.hxpoints, &d.hxfaces},
      {&d.zxfillpts, &d.zxfillfaces},
      {&d.bxfillpts, &d.bxfillfaces}};
  for (const auto& [points, faces] : shells) {
    M_Write3dPoints(filer, *points);
    M_WriteInts(filer, *faces);
  }
  M_WriteArcPts(filer);
  plandb::filing::writeFields<D>(filer, d, RoadFields::all);
  // The single writes are not checked one by one; a failure among them shows up in the filer's
  // status here.
  return filer->filerStatus();
}

// Reads the base entity first and gives up if that fails. The road's own data is gathered in a
// local copy and moved into place only after the last field was read without error.
Acad::ErrorStatus AcdbPxaxgRoad::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  const Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  // Versions 0 and 1 read nothing of the road; one that still holds items stays a proxy rather
  // than lose them at the next save.
  return plandb::filing::readRecordOfVersion(filer, kCurrentVersion, [&](Adesk::UInt16 version) {
    // Returning false reports a version this reader does not handle, before anything of the road
    // has been read.
    if (version != kCurrentVersion) return false;
    // Read aside, so that a record that cannot be finished leaves the road as it was.
    D in;
    // Same order as the list in dwgOutFields; a pair moved in one place has to move in the other.
    const std::pair<AcGePoint3dArray*, AcGeDoubleArray*> lines[] = {{&in.lhxpts, &in.lhxbugs},
                                                                    {&in.lbxpts, &in.lbxbugs},
                                                                    {&in.cenpts, &in.cenbugs},
                                                                    {&in.rbxpts, &in.rbxbugs},
                                                                    {&in.rhxpts, &in.rhxbugs}};
    for (const auto& [points, bulges] : lines) {
      M_Read3dPoints(filer, *points);
      M_ReadDoubles(filer, *bulges);
    }
    const std::pair<AcGePoint3dArray*, AcGeIntArray*> shells[] = {{&in.zxpoints, &in.zxfaces},
                                                                  {&in.bxpoints, &in.bxfaces},
                                                                  {&in.hxpoints, &in.hxfaces},
                                                                  {&in.zxfillpts, &in.zxfillfaces},
                                                                  {&in.bxfillpts, &in.bxfillfaces}};
    for (const auto& [points, faces] : shells) {
      M_Read3dPoints(filer, *points);
      M_ReadInts(filer, *faces);
    }
    M_ReadArcPts(filer, in.arcpts);
    // Skipped once the filer has failed, since the fields after a broken list could not be
    // located.
    if (holds(filer)) plandb::filing::readFields<D>(filer, in, RoadFields::all);
    if (holds(filer)) {
      // These two members are not part of the record. The move below replaces the whole structure,
      // so without this copy they would fall back to their defaults.
      in.explodeEnts = fields().explodeEnts;
      in.savingflg = fields().savingflg;
      fields() = std::move(in);
    }
    // True means the version was recognised, even when reading failed; the failure itself stays in
    // the filer's status.
    return true;
  });
}

// --- DXF: the subclass marker and the version only ---

Acad::ErrorStatus AcdbPxaxgRoad::dxfOutFields(AcDbDxfFiler* filer) const {
  assertReadEnabled();
  // Uses the same number as the drawing record, so raising it for one format raises it for the
  // other.
  return plandb::filing::writeEntityDxfVersion(filer, *this, kCurrentVersion);
}

Acad::ErrorStatus AcdbPxaxgRoad::dxfInFields(AcDbDxfFiler* filer) {
  assertWriteEnabled();
  return plandb::filing::readEntityDxfVersion(filer, *this, kCurrentVersion);
}
