/*
 * Reads and writes the plain values of a pole line: texts, sizes, flags, object ids and the
 * profile's place. Most getters copy a member out through getField and return its status, while
 * the id getters check read access themselves and return the id directly. Setters go through one
 * of the two store overloads, which check write access before assigning. No range is checked here,
 * so a value is kept as given, except that ids first pass through liveOrNull. The 3D view and the
 * pole edits use the same members directly, without these accessors.
 */
#include "plandb/entities/pipes/pole_line.h"

namespace plandb {

// The in-class initialisers do the work: no poles, flags and sizes 0. A derived class wanting
// other starting values has to set them in its own constructor.
PoleLine::PoleLine() = default;

// For a CString member this overload is chosen over the header's template, since a non-template
// function wins when both match equally well.
Acad::ErrorStatus PoleLine::store(CString& member, CString value) {
  // Has to come before the assignment: the host records the object's state for undo here, so a
  // change made earlier would be missing from it.
  assertWriteEnabled();
  member = value;
  return Acad::eOk;
}

Acad::ErrorStatus PoleLine::name(CString& value) const { return getField(m_name, value); }
Acad::ErrorStatus PoleLine::setName(CString value) { return store(m_name, value); }
Acad::ErrorStatus PoleLine::code(CString& value) const { return getField(m_code, value); }
Acad::ErrorStatus PoleLine::setCode(CString value) { return store(m_code, value); }
Acad::ErrorStatus PoleLine::type(CString& value) const { return getField(m_type, value); }
Acad::ErrorStatus PoleLine::setType(CString value) { return store(m_type, value); }
Acad::ErrorStatus PoleLine::dimtxt(CString& value) const { return getField(m_dimtxt, value); }
Acad::ErrorStatus PoleLine::setDimtxt(CString value) { return store(m_dimtxt, value); }
Acad::ErrorStatus PoleLine::remark(CString& value) const { return getField(m_remark, value); }
Acad::ErrorStatus PoleLine::setRemark(CString value) { return store(m_remark, value); }

Acad::ErrorStatus PoleLine::volrat(Adesk::UInt16& value) const { return getField(m_volrat, value); }
Acad::ErrorStatus PoleLine::setVolrat(Adesk::UInt16 value) { return store(m_volrat, value); }

Acad::ErrorStatus PoleLine::texthgt(double& value) const { return getField(m_texthgt, value); }
// Virtual, like setLnscale and setWaywidth, so that a derived class can put its own limits before
// the write; this base version accepts zero and negative sizes.
Acad::ErrorStatus PoleLine::setTexthgt(double value) { return store(m_texthgt, value); }
Acad::ErrorStatus PoleLine::lnscale(double& value) const { return getField(m_lnscale, value); }
Acad::ErrorStatus PoleLine::setLnscale(double value) { return store(m_lnscale, value); }
Acad::ErrorStatus PoleLine::waywidth(double& value) const { return getField(m_waywidth, value); }
Acad::ErrorStatus PoleLine::setWaywidth(double value) { return store(m_waywidth, value); }
Acad::ErrorStatus PoleLine::linewith(double& value) const { return getField(m_linewith, value); }
Acad::ErrorStatus PoleLine::setLinewith(double value) { return store(m_linewith, value); }
Acad::ErrorStatus PoleLine::cost(double& value) const { return getField(m_cost, value); }
Acad::ErrorStatus PoleLine::setCost(double value) { return store(m_cost, value); }

Acad::ErrorStatus PoleLine::underflg(int& value) const { return getField(m_underflg, value); }
// Any nonzero value makes M_View3dLine draw one tube at each pole's height below its foot, instead
// of upright poles with a sagging wire.
Acad::ErrorStatus PoleLine::setUnderflg(int value) { return store(m_underflg, value); }
Acad::ErrorStatus PoleLine::isoldflg(int& value) const { return getField(m_isoldflg, value); }
Acad::ErrorStatus PoleLine::setIsoldflg(int value) { return store(m_isoldflg, value); }
Acad::ErrorStatus PoleLine::viewcodeflg(int& value) const { return getField(m_viewcodeflg, value); }
Acad::ErrorStatus PoleLine::setViewcodeflg(int value) { return store(m_viewcodeflg, value); }
Acad::ErrorStatus PoleLine::viewtextflg(int& value) const { return getField(m_viewtextflg, value); }
Acad::ErrorStatus PoleLine::setViewtextflg(int value) { return store(m_viewtextflg, value); }
Acad::ErrorStatus PoleLine::viewWayflg(int& value) const { return getField(m_viewWayflg, value); }
Acad::ErrorStatus PoleLine::setViewWayflg(int value) { return store(m_viewWayflg, value); }
Acad::ErrorStatus PoleLine::viewsectflg(int& value) const { return getField(m_viewsectflg, value); }
// inProfile() tests this for nonzero, so 2 counts as on just as 1 does.
Acad::ErrorStatus PoleLine::setViewsectflg(int value) { return store(m_viewsectflg, value); }
Acad::ErrorStatus PoleLine::txtlntypeflg(int& value) const {
  return getField(m_txtlntypeflg, value);
}
Acad::ErrorStatus PoleLine::setTxtlntypeflg(int value) { return store(m_txtlntypeflg, value); }

AcDbObjectId PoleLine::lntype() const {
  assertReadEnabled();
  return m_lntype;
}
// The id goes through liveOrNull before it is stored, so what lntype() returns later may differ
// from the id given here.
Acad::ErrorStatus PoleLine::setLntype(AcDbObjectId id) { return store(m_lntype, liveOrNull(id)); }
AcDbObjectId PoleLine::materialId() const {
  assertReadEnabled();
  return m_materialId;
}
Acad::ErrorStatus PoleLine::setMaterialId(AcDbObjectId id) {
  return store(m_materialId, liveOrNull(id));
}
AcDbObjectId PoleLine::txtstyId() const {
  assertReadEnabled();
  return m_txtstyId;
}
Acad::ErrorStatus PoleLine::setTxtstyId(AcDbObjectId id) {
  return store(m_txtstyId, liveOrNull(id));
}

Acad::ErrorStatus PoleLine::sectpt(AcGePoint3d& value) const { return getField(m_sectpt, value); }
Acad::ErrorStatus PoleLine::setSectpt(AcGePoint3d value) { return store(m_sectpt, value); }

}  // namespace plandb
