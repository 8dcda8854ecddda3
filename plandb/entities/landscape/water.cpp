/*
 * Gives access to the properties of a water area, prices it by its surface and carries its
 * elevation through transformations. Single properties are read through getField and written
 * through store, apart from a few getters that check read access and return the member themselves.
 * getData and setData reach thirteen of the same members by a kind number and bypass those
 * helpers. The two ways in do not limit values alike, so a changed rule for a pattern, gradient or
 * angle has to be considered in both. Outlines and area come from the base class.
 */
#include "plandb/entities/landscape/water.h"

#include <algorithm>

#include "plandb/entities/landscape/landscape_area.h"

PXA_RX_DEFINE_DESC(AcdbPxaxgWater)

Acad::ErrorStatus AcdbPxaxgWater::name(CString& value) const { return getField(m_name, value); }
Acad::ErrorStatus AcdbPxaxgWater::setName(CString value) { return store(m_name, value); }
Acad::ErrorStatus AcdbPxaxgWater::type(int& value) const {
  assertReadEnabled();
  value = m_type;
  return Acad::eOk;
}
// Only the low 16 bits are kept: 65537 is stored as 1.
Acad::ErrorStatus AcdbPxaxgWater::setType(int value) { return store(m_type, value & 0xFFFF); }
Acad::ErrorStatus AcdbPxaxgWater::patnm(CString& value) const { return getField(m_patnm, value); }
Acad::ErrorStatus AcdbPxaxgWater::setPatnm(CString value) { return store(m_patnm, value); }
Acad::ErrorStatus AcdbPxaxgWater::patang(double& value) const { return getField(m_patang, value); }
Acad::ErrorStatus AcdbPxaxgWater::setPatang(double value) { return store(m_patang, value); }
Acad::ErrorStatus AcdbPxaxgWater::patscale(double& value) const {
  return getField(m_patscale, value);
}
Acad::ErrorStatus AcdbPxaxgWater::setPatscale(double value) {
  // A negative scale becomes 1.0 and zero is kept, whereas setData raises anything too small to
  // kLeastPatternScale.
  return store(m_patscale, value < 0 ? 1.0 : value);
}
Acad::ErrorStatus AcdbPxaxgWater::gradientnm(int& value) const {
  assertReadEnabled();
  value = m_gradientnm;
  return Acad::eOk;
}
Acad::ErrorStatus AcdbPxaxgWater::setGradientnm(int value) {
  // Keeps the low byte, so 259 becomes 3. A kind past kLastAreaGradient is stored as it is here,
  // while setData turns it into 0.
  return store(m_gradientnm, value & 0xFF);
}
Acad::ErrorStatus AcdbPxaxgWater::colorangle(double& value) const {
  return getField(m_colorangle, value);
}
// A negative angle is kept here, as in setPatang; setData stores it as 0.
Acad::ErrorStatus AcdbPxaxgWater::setColorangle(double value) { return store(m_colorangle, value); }
Acad::ErrorStatus AcdbPxaxgWater::red1(unsigned char& value) const {
  return getField(m_red1, value);
}
Acad::ErrorStatus AcdbPxaxgWater::setRed1(unsigned char value) { return store(m_red1, value); }
Acad::ErrorStatus AcdbPxaxgWater::green1(unsigned char& value) const {
  return getField(m_green1, value);
}
Acad::ErrorStatus AcdbPxaxgWater::setGreen1(unsigned char value) { return store(m_green1, value); }
Acad::ErrorStatus AcdbPxaxgWater::blue1(unsigned char& value) const {
  return getField(m_blue1, value);
}
Acad::ErrorStatus AcdbPxaxgWater::setBlue1(unsigned char value) { return store(m_blue1, value); }
Acad::ErrorStatus AcdbPxaxgWater::red2(unsigned char& value) const {
  return getField(m_red2, value);
}
Acad::ErrorStatus AcdbPxaxgWater::setRed2(unsigned char value) { return store(m_red2, value); }
Acad::ErrorStatus AcdbPxaxgWater::green2(unsigned char& value) const {
  return getField(m_green2, value);
}
Acad::ErrorStatus AcdbPxaxgWater::setGreen2(unsigned char value) { return store(m_green2, value); }
Acad::ErrorStatus AcdbPxaxgWater::blue2(unsigned char& value) const {
  return getField(m_blue2, value);
}
Acad::ErrorStatus AcdbPxaxgWater::setBlue2(unsigned char value) { return store(m_blue2, value); }
Acad::ErrorStatus AcdbPxaxgWater::viewsoildflg(int& value) const {
  return getField(m_viewsoildflg, value);
}
Acad::ErrorStatus AcdbPxaxgWater::setViewsoildflg(int value) {
  return store(m_viewsoildflg, value);
}
Acad::ErrorStatus AcdbPxaxgWater::viewlineflg(int& value) const {
  return getField(m_viewlineflg, value);
}
Acad::ErrorStatus AcdbPxaxgWater::setViewlineflg(int value) { return store(m_viewlineflg, value); }
Acad::ErrorStatus AcdbPxaxgWater::viewBordflg(int& value) const {
  return getField(m_viewBordflg, value);
}
Acad::ErrorStatus AcdbPxaxgWater::setViewBordflg(int value) { return store(m_viewBordflg, value); }
Acad::ErrorStatus AcdbPxaxgWater::viewPatflg(int& value) const {
  return getField(m_viewPatflg, value);
}
Acad::ErrorStatus AcdbPxaxgWater::setViewPatflg(int value) { return store(m_viewPatflg, value); }
Acad::ErrorStatus AcdbPxaxgWater::viewimageflg(int& value) const {
  return getField(m_viewimageflg, value);
}
Acad::ErrorStatus AcdbPxaxgWater::setViewimageflg(int value) {
  return store(m_viewimageflg, value);
}
Acad::ErrorStatus AcdbPxaxgWater::elev(double& value) const { return getField(m_elev, value); }
Acad::ErrorStatus AcdbPxaxgWater::setElev(double value) { return store(m_elev, value); }
Acad::ErrorStatus AcdbPxaxgWater::offdist(double& value) const {
  return getField(m_offdist, value);
}
Acad::ErrorStatus AcdbPxaxgWater::setOffdist(double value) { return store(m_offdist, value); }
Acad::ErrorStatus AcdbPxaxgWater::lineWid(double& value) const {
  return getField(m_lineWid, value);
}
Acad::ErrorStatus AcdbPxaxgWater::setLineWid(double value) {
  // A negative width is stored as 0.
  return store(m_lineWid, std::max(value, 0.0));
}
Acad::ErrorStatus AcdbPxaxgWater::cost(double& value) const { return getField(m_cost, value); }
Acad::ErrorStatus AcdbPxaxgWater::setCost(double value) { return store(m_cost, value); }
Acad::ErrorStatus AcdbPxaxgWater::remark(CString& value) const { return getField(m_remark, value); }
Acad::ErrorStatus AcdbPxaxgWater::setRemark(CString value) { return store(m_remark, value); }
AcDbHardPointerId AcdbPxaxgWater::materialId() const {
  assertReadEnabled();
  return m_materialId;
}
Acad::ErrorStatus AcdbPxaxgWater::setMaterialId(const AcDbHardPointerId& id) {
  // What is stored is the result of liveOrNull, so the id read back need not be the one passed in.
  // setBorderId does the same.
  return store(m_materialId, AcDbHardPointerId(liveOrNull(id)));
}
AcDbHardPointerId AcdbPxaxgWater::borderId() const {
  assertReadEnabled();
  return m_borderId;
}
Acad::ErrorStatus AcdbPxaxgWater::setBorderId(const AcDbHardPointerId& id) {
  return store(m_borderId, AcDbHardPointerId(liveOrNull(id)));
}

Acad::ErrorStatus AcdbPxaxgWater::totalCost(double& value) const {
  assertReadEnabled();
  double area = 0;
  // The price is per unit of area: 12.5 over an area of 40 gives 500. When getArea yields false
  // the area counts as 0, and the caller still gets eOk, so a total of 0 does not by itself mean a
  // free surface.
  if (!getArea(area)) area = 0;
  value = m_cost * area;
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaxgWater::getData(int kind, double& value, unsigned long& code,
                                          CString& text) const {
  // Each known kind fills just one of the three outputs: text for 0, value for 1, 2 and 4, code
  // for the rest. The others keep what the caller had in them, and an unknown kind changes none
  // yet returns eOk, so callers should set them beforehand.
  assertReadEnabled();
  const Adesk::UInt8 colours[] = {m_red1, m_green1, m_blue1, m_red2, m_green2, m_blue2};
  switch (kind) {
    case 0: text = m_patnm; break;
    case 1: value = m_patang; break;
    case 2: value = m_patscale; break;
    case 3: code = m_gradientnm; break;
    case 4: value = m_colorangle; break;
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
    // Kinds 5 to 10 index the colour list: 5 is the first red, 8 the second red, and 9 gives index
    // 4, the second green. The list must keep the same order in setData.
    case 10: code = colours[kind - 5]; break;
    case 11: code = static_cast<unsigned long>(m_viewsoildflg); break;
    case 12: code = static_cast<unsigned long>(m_viewlineflg); break;
    default: break;
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaxgWater::setData(int kind, double value, unsigned long code,
                                          CString text) {
  // Members are assigned directly below, so this one check covers every kind, even an unknown one
  // that then changes nothing.
  assertWriteEnabled();
  Adesk::UInt8* colours[] = {&m_red1, &m_green1, &m_blue1, &m_red2, &m_green2, &m_blue2};
  // Used for the gradient and the colour parts: a code of 300 becomes 44. The two flags of kinds
  // 11 and 12 take the whole code instead.
  const auto low8 = static_cast<Adesk::UInt8>(code & 0xFF);
  switch (kind) {
    case 0: m_patnm = text; break;
    case 1: m_patang = std::max(value, 0.0); break;
    case 2: m_patscale = std::max(value, plandb::kLeastPatternScale); break;
    // The limit is tested on the low byte, and a kind past the last known one falls back to 0.
    case 3: m_gradientnm = low8 > plandb::kLastAreaGradient ? 0 : low8; break;
    case 4: m_colorangle = std::max(value, 0.0); break;
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
    case 10: *colours[kind - 5] = low8; break;
    case 11: m_viewsoildflg = static_cast<int>(code); break;
    case 12: m_viewlineflg = static_cast<int>(code); break;
    default: break;
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaxgWater::subTransformBy(const AcGeMatrix3d& xform) {
  assertWriteEnabled();
  // The elevation is a bare number, so it is carried through the matrix as a point on the Z axis
  // and its new z is kept. From 3, a move by (5,0,2) gives 5 and a scaling by 2 about the origin
  // gives 6. The base class then transforms the rest, and its status is the one returned.
  m_elev = AcGePoint3d(0, 0, m_elev).transformBy(xform).z;
  return OutlinesArea::subTransformBy(xform);
}
