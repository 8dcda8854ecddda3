// The drawing-file record of every version through one reader walking the kind's table, the
// wells and the diameter list with their counts checked against the record, and the DXF marker
// and version.
#include "host/db/filer/dwgfiler.h"
#include "host/db/filer/dxffiler.h"
#include "plandb/entities/pipes/pipe_run.h"
#include "plandb/helpers/filing/record_items.h"

namespace plandb {

namespace {

using pipes::RecordItem;
using pipes::RunRecord;
using pipes::Well;
using pipes::WellLayout;

constexpr int kNumbersPerDiameter = 3;

bool holds(AcDbDwgFiler* filer) { return filer->filerStatus() == Acad::eOk; }

// A count that the rest of the record cannot hold is damage: the filer fails before anything
// is allocated.
bool readFittingCount(AcDbDwgFiler* filer, std::size_t numbersEach, Adesk::UInt32& count) {
  count = filing::readCount(filer);
  if (!holds(filer)) return false;
  if (filing::countFits(filer, count, numbersEach)) return true;
  filer->setFilerStatus(Acad::eDwgObjectImproperlyRead);
  return false;
}

void writeWell(AcDbDwgFiler* filer, const Well& well, const WellLayout& layout) {
  for (const pipes::WellField& f : layout.fields)
    filing::writeFields<Well>(filer, well, std::span(&f.item, 1));
}

void readWells(AcDbDwgFiler* filer, const WellLayout& layout, std::vector<Well>& wells) {
  Adesk::UInt32 n = 0;
  if (!readFittingCount(filer, static_cast<std::size_t>(pipes::numbersPerWell(layout)), n)) return;
  wells.reserve(n);
  for (Adesk::UInt32 i = 0; i < n && holds(filer); ++i) {
    Well well;
    for (const pipes::WellField& f : layout.fields)
      filing::readFields<Well>(filer, well, std::span(&f.item, 1));
    wells.push_back(well);
  }
}

void readDialist(AcDbDwgFiler* filer, AcGePoint3dArray& list) {
  Adesk::UInt32 n = 0;
  if (!readFittingCount(filer, kNumbersPerDiameter, n)) return;
  list.setPhysicalLength(static_cast<int>(n));
  for (Adesk::UInt32 i = 0; i < n && holds(filer); ++i) {
    AcGePoint3d p;
    filer->readPoint3d(&p);
    list.append(p);
  }
}

}  // namespace

Acad::ErrorStatus PipeRun::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  const Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeUInt16(kind_.version);
  M_WriteWells(filer);
  M_WriteDialist(filer);
  for (const RecordItem& r : kind_.record)
    if (r.since <= kind_.version)
      filing::writeFields<pipes::RunFields>(filer, m_.fields, std::span(&r.item, 1));
  return filer->filerStatus();
}

void PipeRun::M_WriteWells(AcDbDwgFiler* filer) const {
  filer->writeUInt32(static_cast<Adesk::UInt32>(m_.wells.size()));
  for (const Well& w : m_.wells) writeWell(filer, w, kind_.wells);
}

void PipeRun::M_WriteDialist(AcDbDwgFiler* filer) const {
  filer->writeUInt32(static_cast<Adesk::UInt32>(m_.dialist.length()));
  for (const AcGePoint3d& p : m_.dialist) filer->writePoint3d(p);
}

Acad::ErrorStatus PipeRun::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  const Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  return filing::readRecordOfVersion(
      filer, kind_.version, [&](Adesk::UInt16 version) { return readVersion(filer, version); });
}

bool PipeRun::readVersion(AcDbDwgFiler* filer, Adesk::UInt16 version) {
  if (version < 1 || version > kind_.version) return false;
  // Read into a copy: a record that cannot be finished leaves the run as it was. A field the
  // version lacks keeps its value.
  RunRecord read;
  read.fields = m_.fields;
  readWells(filer, kind_.wells, read.wells);
  readDialist(filer, read.dialist);
  for (const RecordItem& r : kind_.record)
    if (r.since <= version && holds(filer))
      filing::readFields<pipes::RunFields>(filer, read.fields, std::span(&r.item, 1));
  if (holds(filer)) m_ = std::move(read);
  return true;
}

Acad::ErrorStatus PipeRun::dxfOutFields(AcDbDxfFiler* filer) const {
  assertReadEnabled();
  return filing::writeEntityDxfVersion(filer, *this, kind_.version);
}

Acad::ErrorStatus PipeRun::dxfInFields(AcDbDxfFiler* filer) {
  assertWriteEnabled();
  return filing::readEntityDxfVersion(filer, *this, kind_.version);
}

}  // namespace plandb
