/*
 * Keeps a leader as a chain of vertices and turns it into line and arrowhead entities on demand.
 * Drawing and exploding both go through graphics(), which asks arrowSize() for the dimension
 * style's size, so an exploded leader gives the same pieces that were drawn. Edits check access
 * first and then change the vertex list, whose first point is the arrow's tip. The DWG reader and
 * writer must keep one shared field order, while DXF goes by group codes.
 */
#include "host/db/leader.h"

#include "host/db/database.h"
#include "host/db/dimension_arrows.h"
#include "host/db/dxf_fields.h"
#include "host/db/entity_pieces.h"
#include "host/db/filer/dwgfiler.h"
#include "host/db/hostappservices.h"
#include "host/db/line.h"
#include "host/db/listing.h"
#include "host/db/opened.h"
#include "host/db/symbolrecords.h"
#include "host/gi/draw.h"
#include "host/gi/geometry.h"
#include "host/rx/rxclass.h"

PXA_RX_DEFINE_MEMBERS(AcDbLeader, AcDbEntity, 0, 0, 0, L"LEADER", nullptr)

namespace {
constexpr Adesk::Int16 kLeaderRecordVersion = 1;
// The limit is shared by the DWG and DXF readers. A count of exactly 100000 is still accepted.
constexpr int kMostVertices = 100000;  // a count beyond is damage
}  // namespace

AcGePoint3d AcDbLeader::vertexAt(int index) const {
  // A failed read check or an index out of range gives a default point rather than an error, so a
  // caller that must tell the two apart checks numVertices() first.
  if (assertReadEnabled() != Acad::eOk || index < 0 || index >= static_cast<int>(vertices_.size()))
    return AcGePoint3d();
  return vertices_[index];
}

Acad::ErrorStatus AcDbLeader::appendVertex(const AcGePoint3d& p) {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  vertices_.push_back(p);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLeader::setVertexAt(int index, const AcGePoint3d& p) {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  // Only existing vertices can be replaced; index equal to the count is refused too, as adding is
  // the work of appendVertex().
  if (index < 0 || index >= static_cast<int>(vertices_.size())) return Acad::eInvalidIndex;
  vertices_[index] = p;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLeader::removeLastVertex() {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  // Two vertices are the least that make a segment and give the arrowhead a direction. With three
  // vertices one call succeeds and the next returns eInvalidIndex.
  if (vertices_.size() <= 2) return Acad::eInvalidIndex;
  vertices_.pop_back();
  return Acad::eOk;
}

double AcDbLeader::arrowSize() const {
  AcDbObjectId style = style_;
  // A leader that is not in a database yet takes its default style from the working database.
  AcDbDatabase* db = database() ? database() : acdbHostApplicationServices()->workingDatabase();
  // A null style means the database's current dimension style, looked up at each call, so such a
  // leader follows a later change of that setting.
  if (style.isNull() && db) style = db->dimstyle();
  AcDbDimValues values;
  // If no style record opens, the values stay as AcDbDimValues constructs them and still give a
  // size.
  if (Opened<AcDbDimStyleTableRecord> record(style, AcDb::kForRead); record)
    values = record->values();
  return values.scaled(AcDbDimVar::dimasz);
}

void AcDbLeader::graphics(std::vector<std::unique_ptr<AcDbEntity>>& out) const {
  // Starting at 1 joins each vertex to the one before it: three vertices give two lines, and none
  // or one gives nothing.
  for (std::size_t at = 1; at < vertices_.size(); ++at)
    out.push_back(std::make_unique<AcDbLine>(vertices_[at - 1], vertices_[at]));
  // Coincident first vertices have no direction between them, so normal() would have nothing to
  // work on and the arrowhead is left out.
  if (arrowHead_ && vertices_.size() >= 2 && !vertices_[0].isEqualTo(vertices_[1])) {
    double size = arrowSize();
    std::wstring name;
    AcDbObjectId style = style_.isNull() && database() ? database()->dimstyle() : style_;
    if (Opened<AcDbDimStyleTableRecord> record(style, AcDb::kForRead); record)
      name = acdbArrowheadCanonicalName(acdbSymbolName(record->dimldrblk()).c_str());
    acdbArrowheadEntities(
        name,
        acdbArrowheadPlace(vertices_[0], (vertices_[0] - vertices_[1]).normal(), normal_, size),
        out);
  }
  // This runs last so that the arrowhead's pieces get the leader's properties as well as the
  // lines. It touches everything in the list, so entries put there beforehand would change too.
  for (auto& shape : out) shape->setPropertiesFrom(this);
}

bool AcDbLeader::subWorldDraw(AcGiWorldDraw* mode) {
  return acdbDrawPieces(mode, [&](AcDbEntityPieces& out) { graphics(out); });
}

Acad::ErrorStatus AcDbLeader::subGetGeomExtents(AcDbExtents& extents) const {
  extents = AcDbExtents();
  for (const AcGePoint3d& p : vertices_) extents.addPoint(p);
  // Without vertices there is no box to report, and the caller gets eInvalidExtents.
  return vertices_.empty() ? Acad::eInvalidExtents : Acad::eOk;
}

Acad::ErrorStatus AcDbLeader::subTransformBy(const AcGeMatrix3d& xform) {
  for (AcGePoint3d& p : vertices_) p.transformBy(xform);
  AcGeVector3d n = normal_;
  n.transformBy(xform);
  // A transform that flattens space along the normal can reduce it to zero; the old normal is kept
  // then, as a zero vector has no direction.
  if (!n.isZeroLength()) normal_ = n.normal();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLeader::subExplode(AcDbVoidPtrArray& entities) const {
  return acdbExplodePieces(entities, [&](AcDbEntityPieces& out) { graphics(out); });
}

Acad::ErrorStatus AcDbLeader::subGetGripPoints(AcGePoint3dArray& points, AcDbIntArray&,
                                               AcDbIntArray&) const {
  // Grip numbers are the vertex indices, which subMoveGripPointsAt() relies on.
  for (const AcGePoint3d& p : vertices_) points.append(p);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbLeader::subMoveGripPointsAt(const AcDbIntArray& indices,
                                                  const AcGeVector3d& offset) {
  for (int i = 0; i < indices.length(); ++i) {
    if (indices[i] < 0 || indices[i] >= static_cast<int>(vertices_.size()))
      return Acad::eInvalidIndex;
    vertices_[indices[i]] += offset;
  }
  return Acad::eOk;
}

void AcDbLeader::subList() const {
  AcDbEntity::subList();
  acdbListName(L"dimension style:", style_);
  for (const AcGePoint3d& p : vertices_) acdbListPoint(L"vertex", p);
  acdbListText(L"arrowhead:", arrowHead_ ? L"on" : L"off");
  acdbListText(L"path:", splined_ ? L"spline" : L"straight");
}

Acad::ErrorStatus AcDbLeader::dwgOutFields(AcDbDwgFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer); es != Acad::eOk) return es;
  // The version goes first among the leader's own fields so that a reader can turn down a newer
  // layout before it reads the rest.
  filer->writeInt16(kLeaderRecordVersion);
  filer->writeInt32(static_cast<Adesk::Int32>(vertices_.size()));
  for (const AcGePoint3d& p : vertices_) filer->writePoint3d(p);
  filer->writeVector3d(normal_);
  // The style is a hard pointer because the leader needs it to draw; the annotation is a soft one,
  // since the leader can stand without it.
  filer->writeHardPointerId(style_);
  filer->writeSoftPointerId(annotation_);
  filer->writeBool(arrowHead_);
  filer->writeBool(hookLine_);
  filer->writeBool(splined_);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbLeader::dwgInFields(AcDbDwgFiler* filer) {
  if (Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer); es != Acad::eOk) return es;
  Adesk::Int16 version = 0;
  Adesk::Int32 count = 0;
  filer->readInt16(&version);
  // A newer record may hold fields in a layout this code does not know, so the object is left to
  // become a proxy instead of being misread.
  if (version > kLeaderRecordVersion) return Acad::eMakeMeProxy;
  filer->readInt32(&count);
  // The count is used only after the reads before it have succeeded.
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  // The bound comes before the allocation below, so a damaged count cannot ask for an enormous
  // vector.
  if (count < 0 || count > kMostVertices) return Acad::eInvalidDwgVersion;
  vertices_.assign(count, AcGePoint3d());
  for (AcGePoint3d& p : vertices_) filer->readPoint3d(&p);
  filer->readVector3d(&normal_);
  // The filer fills typed ids, so they are read into locals and then copied to the plain id
  // members.
  AcDbHardPointerId style;
  AcDbSoftPointerId annotation;
  filer->readHardPointerId(&style);
  filer->readSoftPointerId(&annotation);
  style_ = style;
  annotation_ = annotation;
  filer->readBool(&arrowHead_);
  filer->readBool(&hookLine_);
  filer->readBool(&splined_);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbLeader::dxfOutFields(AcDbDxfFiler* filer) const {
  if (Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer); es != Acad::eOk) return es;
  filer->writeItem(AcDb::kDxfSubclass, L"AcDbLeader");
  std::wstring style =
      acdbSymbolName(style_.isNull() && database() ? database()->dimstyle() : style_);
  filer->writeItem(3, style.empty() ? L"Standard" : style.c_str());
  filer->writeInt16(71, arrowHead_ ? 1 : 0);
  filer->writeInt16(72, splined_ ? 1 : 0);
  // Group 73 tells what the leader was made with: 3 for no annotation, 0 for an annotation.
  filer->writeInt16(73, annotation_.isNull() ? 3 : 0);
  filer->writeInt16(74, 0);
  filer->writeInt16(75, hookLine_ ? 1 : 0);
  filer->writeInt16(76, static_cast<Adesk::Int16>(vertices_.size()));
  for (const AcGePoint3d& p : vertices_) filer->writePoint3d(10, p);
  if (!annotation_.isNull()) filer->writeObjectId(340, annotation_);
  // The normal is written only when tilted. A reader that finds no group 210 keeps the normal it
  // has, which is (0,0,1) for a new leader.
  if (dxfIsTilted(normal_)) filer->writeVector3d(210, normal_);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbLeader::dxfInFields(AcDbDxfFiler* filer) {
  if (Acad::ErrorStatus es = assertWriteEnabled(); es != Acad::eOk) return es;
  // Group 10 appends, so the old vertices must go first or a second read would add to them.
  vertices_.clear();
  return acdbReadDxfGroups(filer, [&](const resbuf& group) {
    switch (group.restype) {
      case 3:
        if (AcDbObjectId id =
                dxfRecordNamed<AcDbDimStyleTable>(filer->database(), dxfTextOf(group));
            !id.isNull())
          style_ = id;
        break;
      case 10:
        // The vertices are counted as they arrive, not taken from group 76; the 100001st stops the
        // read with eInvalidInput.
        if (vertices_.size() >= static_cast<std::size_t>(kMostVertices)) return Acad::eInvalidInput;
        vertices_.push_back(acdbDxfPoint(group));
        break;
      case 71: arrowHead_ = group.resval.rint != 0; break;
      case 72: splined_ = group.resval.rint != 0; break;
      case 75: hookLine_ = group.resval.rint != 0; break;
      case 210:
        // The normal is stored at unit length, and a zero vector in the file is ignored.
        if (AcGeVector3d n = acdbDxfVector(group); !n.isZeroLength()) normal_ = n.normal();
        break;
      default: dxfInEntityGroup(filer, group); break;
    }
    return Acad::eOk;
  });
}
