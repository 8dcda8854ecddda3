// The retaining wall's values, record and listing.
#include "plandb/entities/site/wall/wall.h"

#include "host/db/filer/dwgfiler.h"
#include "host/rx/print.h"
#include "plandb/helpers/filing/field_table.h"
#include "plandb/helpers/filing/list_texts.h"
#include "plandb/helpers/filing/record_items.h"

PXA_RX_DEFINE_DESC(AcdbPxaxgWall)

namespace {

using plandb::wall::WallData;
using WallFiler = plandb::filing::Filer;

// The plain fields after the vertices, in the record's order; none travels through DXF.
constexpr plandb::filing::Field<WallData> kWallFields[] = {
    {&WallData::elev, WallFiler::kDouble},
    {&WallData::lnwidth, WallFiler::kDouble},
    {&WallData::dist, WallFiler::kDouble},
    {&WallData::offset, WallFiler::kDouble},
    {&WallData::materialId, WallFiler::kHardPointer},
};
// This is checked at compile time, so a table that isWellFormed rejects stops the build before
// readRecord or writeRecord can use it.
static_assert(plandb::filing::isWellFormed<WallData>(kWallFields));

}  // namespace

// The initializer list does not name the base, so SiteEntity is default-constructed and only m_
// comes across with it. The explode target is not part of WallData and needs its own call.
AcdbPxaxgWall::AcdbPxaxgWall(const AcdbPxaxgWall& other) : m_(other.m_) {
  takeExplodeTarget(other);
}

AcdbPxaxgWall& AcdbPxaxgWall::operator=(const AcdbPxaxgWall& other) {
  if (this == &other) return *this;
  m_ = other.m_;
  takeExplodeTarget(other);
  return *this;
}

AcDbObjectId AcdbPxaxgWall::materialId() const {
  assertReadEnabled();
  return m_.materialId;
}

Acad::ErrorStatus AcdbPxaxgWall::setMaterialId(AcDbObjectId id) {
  // liveOrNull runs before store, so the write check inside store comes after the id has been
  // looked at.
  return store(m_.materialId, liveOrNull(id));
}

int AcdbPxaxgWall::getVertexs(AcGePoint3dArray& points) const {
  assertReadEnabled();
  points = m_.vertices;
  return 1;
}

int AcdbPxaxgWall::setVertexs(const AcGePoint3dArray& points) {
  assertWriteEnabled();
  m_.vertices = points;
  return 1;
}

void AcdbPxaxgWall::writeRecord(AcDbDwgFiler* filer) const {
  // The count goes first because readRecord needs it to know where the points end and the plain
  // fields begin. A wall of three vertices files 3, three points, four doubles and the material
  // pointer.
  filer->writeUInt32(static_cast<Adesk::UInt32>(m_.vertices.length()));
  for (const AcGePoint3d& p : m_.vertices) filer->writePoint3d(p);
  plandb::filing::writeFields<WallData>(filer, m_, kWallFields);
}

// Version 1 is read aside and taken whole, its values as stored; a vertex count past the record
// is damage: the record stays a proxy.
bool AcdbPxaxgWall::readRecord(AcDbDwgFiler* filer, Adesk::UInt16 version) {
  if (version != 1) return false;
  const Adesk::UInt32 n = plandb::filing::readCount(filer);
  // The count is tested before the loop, so a damaged value cannot drive billions of appends.
  if (!plandb::filing::countFits(filer, n, 3)) return plandb::filing::refuseAsProxy(filer);
  WallData d;
  for (Adesk::UInt32 i = 0; i < n && filer->filerStatus() == Acad::eOk; ++i) {
    AcGePoint3d p;
    filer->readPoint3d(&p);
    d.vertices.append(p);
  }
  plandb::filing::readFields<WallData>(filer, d, kWallFields);
  // The values are taken only if every read succeeded; otherwise the wall keeps what it had. The
  // result is true either way: it says that the version is known, and a read error stays in the
  // filer's status.
  if (filer->filerStatus() == Acad::eOk) m_ = std::move(d);
  return true;
}

void AcdbPxaxgWall::listFields() const {
  using plandb::filing::real2;
  M_PrintList(L"挡土墙标高", real2(m_.elev), L"线条宽度", real2(m_.lnwidth));
  M_PrintList(L"偏移距离", real2(m_.offset), L"虚线划长度", real2(m_.dist));
  M_PrintList(L"挡土墙材质", M_GetMatName(m_.materialId), L"", L"");
  acutPrintf(L"\n");
}
