// The cell's drawing-file record, its DXF groups and its listing.
#include <vector>

#include "host/db/filer/dwgfiler.h"
#include "host/db/filer/dxffiler.h"
#include "host/rx/print.h"
#include "host/rx/rxclass.h"
#include "plandb/entities/drafting/drafting_listing.h"
#include "plandb/entities/drafting/outline_entity.h"
#include "plandb/entities/landscape/earthwork_cell.h"
#include "plandb/entities/landscape/earthwork_figures.h"
#include "plandb/helpers/filing/list_texts.h"
#include "plandb/helpers/filing/record_items.h"

namespace {

// One corner as read from the record, kept apart from the entity until everything has been read.
struct Corner {
  AcGePoint2d at;
  double first = 0;
  double second = 0;
};

// Damage: the record stays a proxy, nothing of it taken.
bool refuse(AcDbDwgFiler* filer) {
  filer->setFilerStatus(plandb::filing::kNewerVersion);
  return false;
}

}  // namespace

// The order and types here must match readRecord item for item; a change to either needs the other
// and a new currentVersion.
void AcdbPxaTF::writeRecord(AcDbDwgFiler* filer) const {
  filer->writeUInt16(m_number);
  filer->writeDouble(m_hgt);
  filer->writePoint3d(m_pt1);
  filer->writeBoolean(m_numflg != 0);
  filer->writeBoolean(m_bgflg != 0);
  // The number of elevations is written as the corner count and also drives the loop over m_pline,
  // so the two must have equal lengths.
  filer->writeUInt32(static_cast<Adesk::UInt32>(m_elevations.length()));
  for (int i = 0; i < m_elevations.length(); ++i) {
    AcGePoint2d p;
    m_pline.getPointAt(i, p);
    filer->writePoint2d(p);
    filer->writeDouble(m_elevations[i].x);
    filer->writeDouble(m_elevations[i].y);
  }
  filer->writeUInt32(m_bgPline.numVerts());
  for (unsigned int i = 0; i < m_bgPline.numVerts(); ++i) {
    AcGePoint2d p;
    m_bgPline.getPointAt(i, p);
    filer->writePoint2d(p);
  }
}

// Reads everything into locals and changes the members only once the filer still reports eOk at
// the end. A record that breaks off or is refused therefore leaves the cell as it was.
bool AcdbPxaTF::readRecord(AcDbDwgFiler* filer, Adesk::UInt16 version) {
  if (version < currentVersion()) return false;  // older records end after their version
  Adesk::UInt16 number = 0;
  double hgt = 0;
  AcGePoint3d pt1;
  Adesk::Boolean numflg = false, bgflg = false;
  filer->readUInt16(&number);
  filer->readDouble(&hgt);
  filer->readPoint3d(&pt1);
  filer->readBoolean(&numflg);
  filer->readBoolean(&bgflg);
  const Adesk::UInt32 n = plandb::filing::readCount(filer);
  // Each corner takes four doubles: x, y, first and second elevation. The count is tested before
  // the vector is sized, so a damaged one cannot ask for a huge allocation.
  if (!plandb::filing::countFits(filer, n, 4)) return refuse(filer);
  std::vector<Corner> corners(n);
  for (Corner& c : corners) {
    filer->readPoint2d(&c.at);
    filer->readDouble(&c.first);
    filer->readDouble(&c.second);
  }
  const Adesk::UInt32 m = plandb::filing::readCount(filer);
  // An anchor is only a point, hence two doubles.
  if (!plandb::filing::countFits(filer, m, 2)) return refuse(filer);
  std::vector<AcGePoint2d> anchors(m);
  for (AcGePoint2d& a : anchors) filer->readPoint2d(&a);
  // The failure is left in the filer's status; true is returned, but no member has been changed.
  if (filer->filerStatus() != Acad::eOk) return true;

  m_number = number;
  m_hgt = hgt;
  m_pt1 = pt1;
  m_numflg = numflg ? 1 : 0;
  m_bgflg = bgflg ? 1 : 0;
  // Both the outline and the elevations are emptied and then refilled in the same loop, which
  // keeps corner i and elevation i together.
  m_pline.reset(false, 0);
  m_elevations.setLogicalLength(0);
  for (const Corner& c : corners) {
    m_pline.addVertexAt(m_pline.numVerts(), c.at);
    m_elevations.append(AcGePoint2d(c.first, c.second));
  }
  // Fewer than 3 corners enclose nothing, so such an outline stays open.
  m_pline.setClosed(n > 2);
  m_bgPline.reset(false, 0);
  for (const AcGePoint2d& a : anchors) m_bgPline.addVertexAt(m_bgPline.numVerts(), a);
  return true;
}

void AcdbPxaTF::writeDxfRecord(AcDbDxfFiler* filer) const {
  filer->writeUInt16(60, m_number);
  filer->writeDouble(44, m_hgt);
  filer->writePoint3d(10, m_pt1);
  filer->writeInt8(280, static_cast<Adesk::Int8>(m_numflg));
  filer->writeInt8(281, static_cast<Adesk::Int8>(m_bgflg));
}

// Expects the groups in the order writeDxfRecord writes them. Unlike readRecord it stores each
// value at once, so if group 10 cannot be read, the number and height have already been replaced.
Acad::ErrorStatus AcdbPxaTF::readDxfRecord(AcDbDxfFiler* filer) {
  using plandb::drafting::readGroup;
  resbuf item{};
  if (!readGroup(filer, 60, item)) return filer->filerStatus();
  m_number = static_cast<Adesk::UInt16>(item.resval.rint);
  if (!readGroup(filer, 44, item)) return filer->filerStatus();
  m_hgt = item.resval.rreal;
  if (!readGroup(filer, 10, item)) return filer->filerStatus();
  m_pt1.set(item.resval.rpoint[0], item.resval.rpoint[1], item.resval.rpoint[2]);
  if (!readGroup(filer, 280, item)) return filer->filerStatus();
  // Whatever number the group holds, the flag becomes 0 or 1.
  m_numflg = item.resval.rint != 0;
  if (!readGroup(filer, 281, item)) return filer->filerStatus();
  m_bgflg = item.resval.rint != 0;
  return filer->filerStatus();
}

void AcdbPxaTF::listFields() const {
  using plandb::drafting::listCutRow;
  using plandb::filing::yesNo;
  using namespace plandb::earthwork;
  // The areas and volumes are worked out afresh for each listing, as the cell stores only corners
  // and elevations.
  double f[kFigureCount] = {};
  GetArea(f);
  CString left, right;
  left.Format(L"%15s:  %s", L"类名", isA()->name());
  right.Format(L"%15s:  %.3f", L"字体高度", m_hgt);
  listCutRow(left, right);
  left.Format(L"%15s:  %s", L"是否显示编号", yesNo(m_numflg).GetString());
  right.Format(L"%15s:  %s", L"是否显示土方量", yesNo(m_bgflg).GetString());
  listCutRow(left, right);
  left.Format(L"%15s:  %d", L"方格编号", static_cast<int>(m_number));
  right.Format(L"%15s:  %.3f", L"不填不挖面积", f[kNeitherArea]);
  listCutRow(left, right);
  left.Format(L"%15s:  %.3f", L"填方面积", f[kFillArea]);
  right.Format(L"%15s:  %.3f", L"挖方面积", f[kCutArea]);
  listCutRow(left, right);
  left.Format(L"%15s:  %.3f", L"填方量", f[kFillVolume]);
  right.Format(L"%15s:  %.3f", L"挖方量", f[kCutVolume]);
  listCutRow(left, right);
}
