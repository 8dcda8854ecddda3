// The building's drawing-file record (version 500 of the planning class, 3 of the site-plan
// class: one layout), the site-plan versions 1 and 2, and the DXF marker and version.
#include "host/db/filer/dwgfiler.h"
#include "host/db/filer/dxffiler.h"
#include "plandb/entities/building/building.h"
#include "plandb/entities/building/building_fields.h"
#include "plandb/entities/building/building_parts.h"
#include "plandb/helpers/filing/record_items.h"

namespace plandb {

namespace {

using filing::readCount;

// Counts are read item by item while the filer holds: a count beyond the record allocates nothing
// and ends at the record's end with the filer's failure.
bool holds(AcDbDwgFiler* filer) { return filer->filerStatus() == Acad::eOk; }

// Counts are filed in 32 bits, whatever size type the container uses.
Adesk::UInt32 countOf(std::size_t n) { return static_cast<Adesk::UInt32>(n); }

// Files no count: the callers write it first, and some put a width or thickness between the count
// and the vertices. The order within a vertex, point and then bulge, must match readVertices.
void writeVertices(AcDbDwgFiler* filer, const AcDbPolyline& pline) {
  for (unsigned i = 0; i < pline.numVerts(); ++i) {
    AcGePoint2d p;
    double bulge = 0;
    pline.getPointAt(i, p);
    pline.getBulgeAt(i, bulge);
    filer->writePoint2d(p);
    filer->writeDouble(bulge);
  }
}

// n vertices read into a new polyline.
std::unique_ptr<AcDbPolyline> readVertices(AcDbDwgFiler* filer, Adesk::UInt32 n, bool closed) {
  auto pline = std::make_unique<AcDbPolyline>();
  // A failing filer ends the loop early, so the polyline can come back with fewer than n vertices.
  // A count of 0 gives an empty polyline, not a null pointer.
  for (Adesk::UInt32 i = 0; i < n && holds(filer); ++i) {
    AcGePoint2d p;
    double bulge = 0;
    filer->readPoint2d(&p);
    filer->readDouble(&bulge);
    pline->addVertexAt(i, p, bulge);
  }
  pline->setClosed(closed);
  return pline;
}

// Files the points, the optional 2D points and the face list, each with its own count in front.
void writeFaces(AcDbDwgFiler* filer, const building::FaceSet& set,
                const AcGePoint2dArray* points2d) {
  filer->writeUInt32(countOf(set.points.length()));
  for (const AcGePoint3d& p : set.points) filer->writePoint3d(p);
  // Nothing in the record tells whether this list is there. The reader must therefore be given a
  // 2D list for the same blocks as the writer, or it would take one count for another.
  if (points2d) {
    filer->writeUInt32(countOf(points2d->length()));
    for (const AcGePoint2d& p : *points2d) filer->writePoint2d(p);
  }
  filer->writeUInt32(countOf(set.faces.length()));
  // Face lists contain negative counts for holes. The cast keeps their bits: -4 is filed as
  // 4294967292 and becomes -4 again in readFaces.
  for (int entry : set.faces) filer->writeUInt32(static_cast<Adesk::UInt32>(entry));
}

// Both lists are emptied first, so that the record replaces the old faces instead of adding to
// them.
void readFaces(AcDbDwgFiler* filer, building::FaceSet& set, AcGePoint2dArray* points2d) {
  set.points.removeAll();
  set.faces.removeAll();
  for (Adesk::UInt32 i = 0, n = readCount(filer); i < n && holds(filer); ++i) {
    AcGePoint3d p;
    filer->readPoint3d(&p);
    set.points.append(p);
  }
  if (points2d) {
    points2d->removeAll();
    for (Adesk::UInt32 i = 0, n = readCount(filer); i < n && holds(filer); ++i) {
      AcGePoint2d p;
      filer->readPoint2d(&p);
      points2d->append(p);
    }
  }
  for (Adesk::UInt32 i = 0, n = readCount(filer); i < n && holds(filer); ++i) {
    Adesk::UInt32 entry = 0;
    filer->readUInt32(&entry);
    // The cast back to int restores the negative hole counts.
    set.faces.append(static_cast<int>(entry));
  }
}

}  // namespace

// --- writing ---

Acad::ErrorStatus BuildingEntity::dwgOutFields(AcDbDwgFiler* filer) const {
  // The record has no tags, so its meaning rests on the order alone: base class, version, lists,
  // face blocks, plain fields. Every step here has its counterpart at the same place in
  // readCurrentRecord, and a change to one side only would shift all that follows.
  assertReadEnabled();
  const Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeUInt16(currentVersion());
  M_WritePlines(filer);
  M_WriteXtPlines(filer);
  M_WriteRoofPlines(filer);
  M_WriteBalconys(filer);
  M_WriteHoles(filer);
  M_WriteFloorhgts(filer);
  M_WriteRoofFaces(filer);
  M_WriteSlopeFaces(filer);
  M_WriteRoofWallFaces(filer);
  M_WriteStructFaces(filer);
  filing::writeFields<BuildingEntity>(filer, *this, BuildingFields::fields);
  // The single writes are not checked; a failure among them is reported through the filer's status
  // here.
  return filer->filerStatus();
}

void BuildingEntity::M_WritePlines(AcDbDwgFiler* filer) const {
  filer->writeUInt32(countOf(m_plines.size()));
  for (const auto& pline : m_plines) {
    const unsigned n = pline->numVerts();
    filer->writeUInt32(n);
    // The count is filed even for a single vertex, but the vertex itself is not. M_ReadPlines uses
    // the same limit, so both sides stay in step.
    if (n > 1) writeVertices(filer, *pline);
  }
}

void BuildingEntity::M_WriteXtPlines(AcDbDwgFiler* filer) const {
  filer->writeUInt32(countOf(m_xtPlines.size()));
  for (const auto& line : m_xtPlines) {
    double width = 0;
    // A polyline whose width varies has no constant width; it is filed with 0.
    if (line->getConstantWidth(width) != Acad::eOk) width = 0;
    filer->writeUInt32(line->numVerts());
    filer->writeDouble(width);
    writeVertices(filer, *line);
  }
}

void BuildingEntity::M_WriteRoofPlines(AcDbDwgFiler* filer) const {
  filer->writeUInt32(countOf(m_roofPlines.size()));
  for (const auto& pline : m_roofPlines) {
    filer->writeUInt32(pline->numVerts());
    // The thickness carries the roof outline's height, which M_ReadRoofPlines sets again.
    filer->writeDouble(pline->thickness());
    writeVertices(filer, *pline);
  }
}

void BuildingEntity::M_WriteBalconys(AcDbDwgFiler* filer) const {
  filer->writeUInt32(countOf(m_balconys.size()));
  for (const BalconyParm& balcony : m_balconys) {
    filer->writeUInt16(balcony.group);
    filer->writeUInt16(balcony.floor);
    filer->writeDouble(balcony.height);
    filer->writeDouble(balcony.offset);
    filer->writeDouble(balcony.areaFactor);
    // A missing outline is filed as 0 vertices, so the record keeps its place and its other
    // values.
    const unsigned n = balcony.outline ? balcony.outline->numVerts() : 0;
    filer->writeUInt32(n);
    if (n > 2) writeVertices(filer, *balcony.outline);
  }
}

void BuildingEntity::M_WriteHoles(AcDbDwgFiler* filer) const {
  filer->writeUInt32(countOf(m_holes.size()));
  for (const HoleParm& hole : m_holes) {
    // Four 16-bit indices, an 8-bit flag and four doubles, in exactly the order M_ReadHoles takes
    // them.
    for (Adesk::UInt16 index : {hole.outline, hole.segment, hole.number, hole.floor})
      filer->writeUInt16(index);
    filer->writeUInt8(hole.flag);
    for (double size : {hole.start, hole.width, hole.height, hole.sill}) filer->writeDouble(size);
  }
}

void BuildingEntity::M_WriteFloorhgts(AcDbDwgFiler* filer) const {
  filer->writeUInt32(countOf(m_floorhgts.length()));
  for (double h : m_floorhgts) filer->writeDouble(h);
}

void BuildingEntity::M_WriteRoofFaces(AcDbDwgFiler* filer) const {
  writeFaces(filer, m_roofFaces, nullptr);
}

void BuildingEntity::M_WriteSlopeFaces(AcDbDwgFiler* filer) const {
  // The one face block that also files 2D points.
  writeFaces(filer, m_slopeFaces, &m_slopeFaces.points2d);
}

void BuildingEntity::M_WriteRoofWallFaces(AcDbDwgFiler* filer) const {
  writeFaces(filer, m_roofWallFaces, nullptr);
}

void BuildingEntity::M_WriteStructFaces(AcDbDwgFiler* filer) const {
  writeFaces(filer, m_structFaces, nullptr);
}

// --- reading ---

Acad::ErrorStatus BuildingEntity::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  // The base class's data stands before the version number, so it has to be read first.
  const Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  // A version no reader knows keeps the building as it was.
  return filing::readRecordOfVersion(
      filer, currentVersion(), [&](Adesk::UInt16 version) { return readVersion(filer, version); });
}

// The argument picks the rows of the field table, not another layout for the lists: those are read
// alike in versions 1, 2 and 3.
void BuildingEntity::M_ReadDwgVer1(AcDbDwgFiler* filer) { readCurrentRecord(filer, 1); }

void BuildingEntity::M_ReadDwgVer2(AcDbDwgFiler* filer) { readCurrentRecord(filer, 2); }

// 0 stands for all rows, since version 3 files the complete table.
void BuildingEntity::M_ReadDwgVer3(AcDbDwgFiler* filer) { readCurrentRecord(filer, 0); }

// Reads what dwgOutFields writes after the version number. The caller has already consumed that
// number, and siteVersion is 0 for the full table or 1 or 2 for the shorter ones.
void BuildingEntity::readCurrentRecord(AcDbDwgFiler* filer, int siteVersion) {
  RemoveAllPlines();
  M_ReadPlines(filer);
  M_ReadXtPlines(filer);
  M_ReadRoofPlines(filer);
  M_ReadBalconys(filer);
  M_ReadHoles(filer);
  M_ReadFloorhgts(filer);
  M_ReadRoofFaces(filer);
  M_ReadSlopeFaces(filer);
  M_ReadRoofWallFaces(filer);
  M_ReadStructFaces(filer);
  if (siteVersion == 0) {
    filing::readFields<BuildingEntity>(filer, *this, BuildingFields::fields);
    return;
  }
  // Version 1 lacks m_txtstyId, m_cost and m_totalParks, version 2 only m_txtstyId. Reading a row
  // the record lacks would take the next field's data for it.
  const std::vector<filing::Field<BuildingEntity>> rows = BuildingFields::filedIn(siteVersion);
  filing::readFields<BuildingEntity>(filer, *this, rows);
}

void BuildingEntity::M_ReadPlines(AcDbDwgFiler* filer) {
  m_plines.clear();
  for (Adesk::UInt32 i = 0, n = readCount(filer); i < n && holds(filer); ++i) {
    // A count of 0 or 1 has no vertices behind it, so nothing needs to be passed over before the
    // next outline.
    const Adesk::UInt32 vertices = readCount(filer);
    // An outline of one vertex or none is not re-created.
    if (vertices > 1) m_plines.push_back(readVertices(filer, vertices, true));
  }
}

void BuildingEntity::M_ReadXtPlines(AcDbDwgFiler* filer) {
  m_xtPlines.clear();
  for (Adesk::UInt32 i = 0, n = readCount(filer); i < n && holds(filer); ++i) {
    const Adesk::UInt32 vertices = readCount(filer);
    double width = 0;
    filer->readDouble(&width);
    // Read whatever the count, because M_WriteXtPlines files vertices without a lower limit. A
    // line without vertices is dropped only after its width has been consumed, which keeps the
    // filer at the right place.
    std::unique_ptr<AcDbPolyline> line = readVertices(filer, vertices, false);
    line->setConstantWidth(width);
    if (line->numVerts() > 0) m_xtPlines.push_back(std::move(line));
  }
}

void BuildingEntity::M_ReadRoofPlines(AcDbDwgFiler* filer) {
  m_roofPlines.clear();
  for (Adesk::UInt32 i = 0, n = readCount(filer); i < n && holds(filer); ++i) {
    const Adesk::UInt32 vertices = readCount(filer);
    double height = 0;
    // The height stands between the count and the vertices but can be set only once the polyline
    // exists.
    filer->readDouble(&height);
    std::unique_ptr<AcDbPolyline> pline = readVertices(filer, vertices, true);
    pline->setThickness(height);
    if (pline->numVerts() > 0) m_roofPlines.push_back(std::move(pline));
  }
}

void BuildingEntity::M_ReadBalconys(AcDbDwgFiler* filer) {
  m_balconys.clear();
  for (Adesk::UInt32 i = 0, n = readCount(filer); i < n && holds(filer); ++i) {
    BalconyParm balcony;
    filer->readUInt16(&balcony.group);
    filer->readUInt16(&balcony.floor);
    filer->readDouble(&balcony.height);
    filer->readDouble(&balcony.offset);
    filer->readDouble(&balcony.areaFactor);
    const Adesk::UInt32 vertices = readCount(filer);
    // Fewer than 3 vertices are filed as the count alone: the balcony has no outline.
    if (vertices > 2) balcony.outline = readVertices(filer, vertices, true);
    // Checked after the last read, so that a record cut off halfway is not added with part of its
    // values.
    if (holds(filer)) m_balconys.push_back(std::move(balcony));
  }
}

void BuildingEntity::M_ReadHoles(AcDbDwgFiler* filer) {
  m_holes.clear();
  for (Adesk::UInt32 i = 0, n = readCount(filer); i < n && holds(filer); ++i) {
    HoleParm hole;
    for (Adesk::UInt16* index : {&hole.outline, &hole.segment, &hole.number, &hole.floor})
      filer->readUInt16(index);
    filer->readUInt8(&hole.flag);
    for (double* size : {&hole.start, &hole.width, &hole.height, &hole.sill})
      filer->readDouble(size);
    // As with the balconies, only a hole that was read completely is kept.
    if (holds(filer)) m_holes.push_back(hole);
  }
}

void BuildingEntity::M_ReadFloorhgts(AcDbDwgFiler* filer) {
  m_floorhgts.removeAll();
  for (Adesk::UInt32 i = 0, n = readCount(filer); i < n && holds(filer); ++i) {
    double h = 0;
    // The status of the read itself decides, so a failed read does not add a height of 0.
    if (filer->readDouble(&h) == Acad::eOk) m_floorhgts.append(h);
  }
}

void BuildingEntity::M_ReadRoofFaces(AcDbDwgFiler* filer) {
  readFaces(filer, m_roofFaces, nullptr);
}

void BuildingEntity::M_ReadSlopeFaces(AcDbDwgFiler* filer) {
  // Needs the 2D list as M_WriteSlopeFaces does; without it the 2D count would be read as the face
  // count.
  readFaces(filer, m_slopeFaces, &m_slopeFaces.points2d);
}

void BuildingEntity::M_ReadRoofWallFaces(AcDbDwgFiler* filer) {
  readFaces(filer, m_roofWallFaces, nullptr);
}

void BuildingEntity::M_ReadStructFaces(AcDbDwgFiler* filer) {
  readFaces(filer, m_structFaces, nullptr);
}

}  // namespace plandb

// --- the classes' versions ---

bool AcDbPxaBuild::readVersion(AcDbDwgFiler* filer, Adesk::UInt16 version) {
  if (version == currentVersion()) {
    M_ReadDwgVer500(filer);
    return true;
  }
  // One reader serves these three older records and is told the version to tell them apart.
  if (version == 4 || version == 401 || version == 402) {
    M_ReadDwgOldVer(filer, version);
    return true;
  }
  return false;
}

// A new version of the site-plan record needs a case here; without one the result is false and the
// record is not read.
bool AcdbPxaxgBuild::readVersion(AcDbDwgFiler* filer, Adesk::UInt16 version) {
  switch (version) {
    case 1: M_ReadDwgVer1(filer); return true;
    case 2: M_ReadDwgVer2(filer); return true;
    case 3: M_ReadDwgVer3(filer); return true;
    default: return false;
  }
}

namespace plandb {

// --- DXF: the subclass marker and the version only ---

Acad::ErrorStatus BuildingEntity::dxfOutFields(AcDbDxfFiler* filer) const {
  assertReadEnabled();
  return filing::writeEntityDxfVersion(filer, *this, currentVersion());
}

// Only the marker and the version are handled, so the building's lists and fields keep the values
// they had before the call.
Acad::ErrorStatus BuildingEntity::dxfInFields(AcDbDxfFiler* filer) {
  assertWriteEnabled();
  return filing::readEntityDxfVersion(filer, *this, currentVersion());
}

}  // namespace plandb
