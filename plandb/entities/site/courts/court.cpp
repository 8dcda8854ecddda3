/*
 * Holds a court's stored state and carries it between the accessors, the drawing record and the
 * printed listing. The kind table given to the constructor steers all three: it supplies the
 * default dimensions, the filing order and the rows to print. Setters assert write access before
 * they assign. Parameters are reached by index, and where the kind numbers the angle, index 0
 * leads to m_ang instead of the vector. The record holds bare values without names, so writeRecord
 * and readRecord must change together.
 */
#include "plandb/entities/site/courts/court.h"

#include <cmath>

#include "host/db/filer/dwgfiler.h"
#include "host/rx/print.h"
#include "plandb/helpers/filing/list_texts.h"

namespace plandb {

// Only a reference to the kind is kept, so the table must outlive the court. An angle row still
// takes slot 0 of m_parm, which keeps the later indices in step with the table.
Court::Court(const courts::Kind& kind) : kind_(kind) {
  for (const courts::Parameter& p : kind.parameters) m_parm.push_back(p.value);
}

// There is no range check here, so the index must be one the kind has; getParm tests it first.
double Court::parm(int index) const {
  return kind_.angleIsParameter && index == 0 ? m_ang : m_parm[static_cast<std::size_t>(index)];
}

Acad::ErrorStatus Court::getParm(int index, double& value) const {
  assertReadEnabled();
  // Out of range, value keeps what the caller put there and the result is still eOk, so the status
  // does not reveal a bad index.
  if (index >= 0 && index < static_cast<int>(m_parm.size())) value = parm(index);
  return Acad::eOk;
}

Acad::ErrorStatus Court::setParm(int index, double value) {
  assertWriteEnabled();
  // The sign test covers the angle at index 0 too: -0.5 is ignored here, while setAng stores it.
  if (value < 0 || index < 0 || index >= static_cast<int>(m_parm.size())) return Acad::eOk;
  (kind_.angleIsParameter && index == 0 ? m_ang : m_parm[static_cast<std::size_t>(index)]) = value;
  return Acad::eOk;
}

Acad::ErrorStatus Court::basePoint(AcGePoint3d& point) const {
  return getField(m_basePoint, point);
}
Acad::ErrorStatus Court::setBasePoint(AcGePoint3d point) { return store(m_basePoint, point); }
Acad::ErrorStatus Court::elev(double& z) const { return getField(m_basePoint.z, z); }
Acad::ErrorStatus Court::setElev(double z) { return store(m_basePoint.z, z); }
Acad::ErrorStatus Court::ang(double& angle) const { return getField(m_ang, angle); }
Acad::ErrorStatus Court::setAng(double angle) { return store(m_ang, angle); }
Acad::ErrorStatus Court::cost(double& value) const { return getField(m_cost, value); }
Acad::ErrorStatus Court::setCost(double value) { return store(m_cost, value); }

AcDbHardPointerId Court::materialId() const {
  assertReadEnabled();
  return m_materialId;
}
AcDbHardPointerId Court::grassId() const {
  assertReadEnabled();
  return m_grassId;
}
AcDbHardPointerId Court::whiteLineId() const {
  assertReadEnabled();
  return m_whiteLineId;
}
Acad::ErrorStatus Court::setMaterialId(const AcDbHardPointerId& id) {
  return store(m_materialId, AcDbHardPointerId(liveOrNull(id)));
}
Acad::ErrorStatus Court::setGrassId(const AcDbHardPointerId& id) {
  return store(m_grassId, AcDbHardPointerId(liveOrNull(id)));
}
Acad::ErrorStatus Court::setWhiteLineId(const AcDbHardPointerId& id) {
  return store(m_whiteLineId, AcDbHardPointerId(liveOrNull(id)));
}

// The right-hand factor acts first, so the court turns about its own origin before it moves. With
// a quarter turn and base point (10, 5, 0), local (2, 0) becomes (0, 2) and then (10, 7, 0).
AcGeMatrix3d Court::placement() const {
  return AcGeMatrix3d::translation(m_basePoint.asVector()) *
         AcGeMatrix3d::rotation(m_ang, AcGeVector3d::kZAxis, AcGePoint3d::kOrigin);
}

void Court::writeRecord(AcDbDwgFiler* filer) const {
  // Where the angle is parameter 0, the order has to name it by kAngleItem; a plain 0 would file
  // the idle slot m_parm[0].
  for (int item : kind_.filingOrder)
    filer->writeDouble(item == courts::kAngleItem ? m_ang : m_parm[static_cast<std::size_t>(item)]);
  filer->writePoint3d(m_basePoint);
  filer->writeDouble(m_cost);
  for (AcDbObjectId id : {m_materialId, m_grassId, m_whiteLineId}) M_WriteHardId(filer, id);
}

// The values are kept as read; a record cut short changes nothing.
bool Court::readRecord(AcDbDwgFiler* filer, Adesk::UInt16 version) {
  if (version == 0) return true;
  if (version != 1) return false;
  // Everything is read into locals, in the order writeRecord uses, so one status test after the
  // last read can cover them all before a member is touched.
  std::vector<double> values(kind_.filingOrder.size());
  for (double& v : values) filer->readDouble(&v);
  AcGePoint3d base;
  double cost = 0;
  AcDbHardPointerId ids[3];
  filer->readPoint3d(&base);
  filer->readDouble(&cost);
  for (AcDbHardPointerId& id : ids) filer->readHardPointerId(&id);
  if (filer->filerStatus() != Acad::eOk) return true;
  for (std::size_t i = 0; i < values.size(); ++i) {
    const int item = kind_.filingOrder[i];
    (item == courts::kAngleItem ? m_ang : m_parm[static_cast<std::size_t>(item)]) = values[i];
  }
  m_basePoint = base;
  m_cost = cost;
  m_materialId = ids[0];
  m_grassId = ids[1];
  m_whiteLineId = ids[2];
  return true;
}

void Court::listFields() const {
  using filing::real2;
  auto label = [&](const courts::Listed& l) -> CString {
    if (l.label) return l.label;
    return l.what == courts::Listed::kParm
               ? CString(kind_.parameters[static_cast<std::size_t>(l.parm)].label)
               : CString();
  };
  auto value = [&](const courts::Listed& l) -> CString {
    switch (l.what) {
      case courts::Listed::kName: return filing::quoted(kind_.name(*this));
      case courts::Listed::kBasePoint: {
        CString text;
        text.Format(L"X=%.2f Y=%.2f Z=%.2f", m_basePoint.x, m_basePoint.y, m_basePoint.z);
        return text;
      }
      case courts::Listed::kSurround: return M_GetMatName(m_materialId);
      case courts::Listed::kSurface: return M_GetMatName(m_grassId);
      case courts::Listed::kParm: return real2(parm(l.parm));
      case courts::Listed::kAngle: return real2(m_ang * 180 / M_PI);
      // The cost is shown in units of ten thousand: 25000 is listed as 2.5.
      case courts::Listed::kCost: return real2(m_cost * 0.0001);
      case courts::Listed::kNothing: break;
    }
    return CString();
  };
  for (const courts::ListRow& row : kind_.rows)
    M_PrintList(label(row.left), value(row.left), label(row.right), value(row.right));
  acutPrintf(L"\n");
}

}  // namespace plandb
