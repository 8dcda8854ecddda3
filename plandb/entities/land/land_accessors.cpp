// The parcel's getters and setters, one pair per field; those giving a status always give eOk.
#include <algorithm>

#include "host/db/object.h"
#include "plandb/entities/land/land.h"

namespace {

// Only the lower side is bounded: atLeast(-3.0, 0.0) gives 0.0 and atLeast(7.5, 0.0) gives 7.5. A
// NaN compares false with low and so passes through unchanged.
double atLeast(double v, double low) { return v < low ? low : v; }
// std::clamp needs low to be no greater than high, which the constant bounds passed by the setters
// below satisfy. With 0 and 100, an input of 120 becomes 100 and -5 becomes 0.
double within(double v, double low, double high) { return std::clamp(v, low, high); }

// An id whose object is erased (or gone) becomes null.
AcDbObjectId unlessErased(AcDbObjectId id) {
  // A null id is a legal input and the way to clear a reference, so it is passed back without
  // trying to open anything.
  if (id.isNull()) return id;
  AcDbObject* object = nullptr;
  // Any failure to open gives a null id, not only erasure. An object that cannot be opened for
  // read at this moment, for example because it is already open for write, is therefore dropped as
  // well.
  if (acdbOpenAcDbObject(object, id, AcDb::kForRead) != Acad::eOk) return AcDbObjectId();
  // The object was opened only to prove that it exists. It has to be closed before returning,
  // because an object left open for read would block a later open for write.
  object->close();
  return id;
}

// A per-theme flag; a theme outside the array leaves the value as it was.
Acad::ErrorStatus themeFlag(const AcdbPxaLand& land, const AcArray<Adesk::UInt8>& flags, int theme,
                            int& value) {
  // The check runs on the parcel that owns the array, before the array is touched. That is why the
  // methods pass *this along with their member.
  land.assertReadEnabled();
  // The status is eOk whether or not the theme was valid, so it cannot tell a caller that nothing
  // was read. Callers should give value a sensible default before the call.
  if (flags.isValid(theme)) value = flags[theme];
  return Acad::eOk;
}

// Keeps the low 8 bits; a theme outside the array is ignored.
Acad::ErrorStatus setThemeFlag(AcdbPxaLand& land, AcArray<Adesk::UInt8>& flags, int theme,
                               int value) {
  // Write access is demanded before the theme is tested, so the parcel must be open for write even
  // for a call that ends up changing nothing.
  land.assertWriteEnabled();
  // The mask wraps instead of limiting: 1 stays 1, 256 becomes 0, 257 becomes 1 and -1 becomes
  // 255. A nonzero multiple of 256 therefore reads back as 0.
  if (flags.isValid(theme)) flags[theme] = static_cast<Adesk::UInt8>(value & 0xFF);
  return Acad::eOk;
}

}  // namespace

// --- texts ---

Acad::ErrorStatus AcdbPxaLand::landIndex(CString& value) const {
  return getField(m_landIndex, value);
}
Acad::ErrorStatus AcdbPxaLand::setLandIndex(CString value) { return setField(m_landIndex, value); }

Acad::ErrorStatus AcdbPxaLand::landCode(CString& value) const {
  return getField(m_landCode, value);
}
// Upper case; the parcel moves to the layer of its code.
Acad::ErrorStatus AcdbPxaLand::setLandCode(CString value) {
  // The parameter is a copy, so the caller's own string keeps its case. Converting before the
  // store means the member holds only the upper-case form: "r2" is kept as "R2".
  value.MakeUpper();
  // The code has to be stored before the layer is looked up, because M_GetYdCode is not handed the
  // new code and can only work from the parcel's own state.
  setField(m_landCode, value);
  CString layer;
  // Without a code, or with a layer the host refuses, the parcel keeps its layer.
  if (M_GetYdCode(0, layer)) setLayer(layer, true);
  // The result of setLayer is dropped, so eOk says that the code was stored, not that the layer
  // changed. A caller who depends on the layer has to read it back.
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaLand::secondCode(CString& value) const {
  return getField(m_secondCode, value);
}
// An empty mixed code clears the mix ratio.
Acad::ErrorStatus AcdbPxaLand::setSecondCode(CString value) {
  // The text is stored as given, without the upper-case step of setLandCode, and the parcel's
  // layer is left alone.
  setField(m_secondCode, value);
  // Only an empty code touches the ratio; changing from one code to another keeps it. A ratio of
  // 0.3 becomes 0.0 when the code is cleared and does not come back when a new code is set, so set
  // the code first and the ratio after it. The member is assigned directly, with no write check of
  // its own, so this line belongs after the setField call.
  if (value.IsEmpty()) m_landScale = 0.0;
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaLand::landName(CString& value) const {
  return getField(m_landName, value);
}
// Case is kept here, unlike in setLandCode, and no other field depends on the name.
Acad::ErrorStatus AcdbPxaLand::setLandName(CString value) { return setField(m_landName, value); }

Acad::ErrorStatus AcdbPxaLand::unitName(CString& value) const {
  return getField(m_unitName, value);
}
Acad::ErrorStatus AcdbPxaLand::setUnitName(CString value) { return setField(m_unitName, value); }

Acad::ErrorStatus AcdbPxaLand::unitType(CString& value) const {
  return getField(m_unitType, value);
}
Acad::ErrorStatus AcdbPxaLand::setUnitType(CString value) { return setField(m_unitType, value); }

Acad::ErrorStatus AcdbPxaLand::unitSize(CString& value) const {
  return getField(m_unitSize, value);
}
// The size is held as text and is not parsed, so anything that needs a number from it must convert
// it and cope with empty or non-numeric content.
Acad::ErrorStatus AcdbPxaLand::setUnitSize(CString value) { return setField(m_unitSize, value); }

Acad::ErrorStatus AcdbPxaLand::plex1(CString& value) const { return getField(m_plex1, value); }
Acad::ErrorStatus AcdbPxaLand::setPlex1(CString value) { return setField(m_plex1, value); }

Acad::ErrorStatus AcdbPxaLand::plex2(CString& value) const { return getField(m_plex2, value); }
Acad::ErrorStatus AcdbPxaLand::setPlex2(CString value) { return setField(m_plex2, value); }

Acad::ErrorStatus AcdbPxaLand::htchPatnm(CString& value) const {
  return getField(m_htchPatnm, value);
}
// The pattern name is not looked up here, so an unknown or empty name is stored and comes to light
// only where the pattern is used.
Acad::ErrorStatus AcdbPxaLand::setHtchPatnm(CString value) { return setField(m_htchPatnm, value); }

Acad::ErrorStatus AcdbPxaLand::contrlTxt(CString& value) const {
  return getField(m_contrlTxt, value);
}
Acad::ErrorStatus AcdbPxaLand::setContrlTxt(CString value) { return setField(m_contrlTxt, value); }

Acad::ErrorStatus AcdbPxaLand::remark(CString& value) const { return getField(m_remark, value); }
Acad::ErrorStatus AcdbPxaLand::setRemark(CString value) { return setField(m_remark, value); }

Acad::ErrorStatus AcdbPxaLand::powerCode(CString& value) const {
  return getField(m_powerCode, value);
}
// Clearing this code leaves m_powerParm and m_powerScale as they are, in contrast to
// setSecondCode, which resets its ratio.
Acad::ErrorStatus AcdbPxaLand::setPowerCode(CString value) { return setField(m_powerCode, value); }

Acad::ErrorStatus AcdbPxaLand::landType(CString& value) const {
  return getField(m_landType, value);
}
// This text is independent of the land code: setting it neither changes m_landCode nor moves the
// parcel to another layer.
Acad::ErrorStatus AcdbPxaLand::setLandType(CString value) { return setField(m_landType, value); }

// --- small integers ---

Acad::ErrorStatus AcdbPxaLand::maxHeight(Adesk::UInt16& value) const {
  return getField(m_maxHeight, value);
}
// The value is not compared with m_minHeight, so the two limits can be set in either order, and a
// reader cannot take it for granted that the maximum is the larger one.
Acad::ErrorStatus AcdbPxaLand::setMaxHeight(Adesk::UInt16 value) {
  return setField(m_maxHeight, value);
}

Acad::ErrorStatus AcdbPxaLand::minHeight(Adesk::UInt16& value) const {
  return getField(m_minHeight, value);
}
// Being unsigned 16-bit, the limit has no negative form, and a fractional argument loses its
// fraction on the way in: 24.8 arrives as 24.
Acad::ErrorStatus AcdbPxaLand::setMinHeight(Adesk::UInt16 value) {
  return setField(m_minHeight, value);
}

Acad::ErrorStatus AcdbPxaLand::viewType(Adesk::UInt16& value) const {
  return getField(m_viewType, value);
}
Acad::ErrorStatus AcdbPxaLand::setViewType(Adesk::UInt16 value) {
  // An out-of-range view type wraps around instead of being refused: kThemeCount becomes 0 and
  // kThemeCount + 1 becomes 1. The stored value is thus always below kThemeCount. The cast is
  // there because the remainder is computed in a wider type than UInt16.
  return setField(m_viewType, static_cast<Adesk::UInt16>(value % kThemeCount));
}

Acad::ErrorStatus AcdbPxaLand::regionType(Adesk::UInt16& value) const {
  return getField(m_regionType, value);
}
Acad::ErrorStatus AcdbPxaLand::setRegionType(Adesk::UInt16 value) {
  // Keeps the stored value at 0, 1 or 2 by wrapping: 3 becomes 0 and 5 becomes 2. Code that
  // switches on the region type needs just these three cases, and adding a fourth means changing
  // this divisor.
  return setField(m_regionType, static_cast<Adesk::UInt16>(value % 3));
}

Acad::ErrorStatus AcdbPxaLand::classValue(Adesk::UInt16& value) const {
  return getField(m_classValue, value);
}
// No wrapping here, unlike the view and region types; the full 16-bit range can come back from the
// getter.
Acad::ErrorStatus AcdbPxaLand::setClassValue(Adesk::UInt16 value) {
  return setField(m_classValue, value);
}

Acad::ErrorStatus AcdbPxaLand::backLineItem(Adesk::UInt16& value) const {
  return getField(m_backLineItem, value);
}
Acad::ErrorStatus AcdbPxaLand::setBackLineItem(Adesk::UInt16 value) {
  return setField(m_backLineItem, value);
}

// --- reals ---

Acad::ErrorStatus AcdbPxaLand::caseRate(double& value) const { return getField(m_caseRate, value); }
// Has a floor but no ceiling, since this rate is not held to 100 as the next two are: -0.5 becomes
// 0.0, while 250.0 is kept.
Acad::ErrorStatus AcdbPxaLand::setCaseRate(double value) {
  return setField(m_caseRate, atLeast(value, 0.0));
}

Acad::ErrorStatus AcdbPxaLand::buldRate(double& value) const { return getField(m_buldRate, value); }
Acad::ErrorStatus AcdbPxaLand::setBuldRate(double value) {
  return setField(m_buldRate, within(value, 0.0, 100.0));
}

Acad::ErrorStatus AcdbPxaLand::greenRate(double& value) const {
  return getField(m_greenRate, value);
}
// Limited on its own, without regard to m_buldRate, so 60 in one and 70 in the other are both kept
// although they add up to more than 100.
Acad::ErrorStatus AcdbPxaLand::setGreenRate(double value) {
  return setField(m_greenRate, within(value, 0.0, 100.0));
}

Acad::ErrorStatus AcdbPxaLand::perBike(double& value) const { return getField(m_perBike, value); }
// Zero is a legal result, both when passed and when a negative is raised to it, so a reader that
// divides by this value must test for zero first. The same holds for the other setters with a
// floor of 0.0.
Acad::ErrorStatus AcdbPxaLand::setPerBike(double value) {
  return setField(m_perBike, atLeast(value, 0.0));
}

Acad::ErrorStatus AcdbPxaLand::perCar(double& value) const { return getField(m_perCar, value); }
Acad::ErrorStatus AcdbPxaLand::setPerCar(double value) {
  return setField(m_perCar, atLeast(value, 0.0));
}

Acad::ErrorStatus AcdbPxaLand::perHome(double& value) const { return getField(m_perHome, value); }
Acad::ErrorStatus AcdbPxaLand::setPerHome(double value) {
  return setField(m_perHome, atLeast(value, 0.0));
}

Acad::ErrorStatus AcdbPxaLand::perPeop(double& value) const { return getField(m_perPeop, value); }
Acad::ErrorStatus AcdbPxaLand::setPerPeop(double value) {
  return setField(m_perPeop, atLeast(value, 0.0));
}

Acad::ErrorStatus AcdbPxaLand::backDistE(double& value) const {
  return getField(m_backDistE, value);
}
// The four distances are separate fields, and setting one leaves the other three alone. A negative
// distance becomes 0.0 and is not treated as an offset the other way.
Acad::ErrorStatus AcdbPxaLand::setBackDistE(double value) {
  return setField(m_backDistE, atLeast(value, 0.0));
}

Acad::ErrorStatus AcdbPxaLand::backDistN(double& value) const {
  return getField(m_backDistN, value);
}
Acad::ErrorStatus AcdbPxaLand::setBackDistN(double value) {
  return setField(m_backDistN, atLeast(value, 0.0));
}

Acad::ErrorStatus AcdbPxaLand::backDistS(double& value) const {
  return getField(m_backDistS, value);
}
Acad::ErrorStatus AcdbPxaLand::setBackDistS(double value) {
  return setField(m_backDistS, atLeast(value, 0.0));
}

Acad::ErrorStatus AcdbPxaLand::backDistW(double& value) const {
  return getField(m_backDistW, value);
}
Acad::ErrorStatus AcdbPxaLand::setBackDistW(double value) {
  return setField(m_backDistW, atLeast(value, 0.0));
}

Acad::ErrorStatus AcdbPxaLand::textHeight(double& value) const {
  return getField(m_textHeight, value);
}
Acad::ErrorStatus AcdbPxaLand::setTextHeight(double value) {
  return setField(m_textHeight, atLeast(value, 0.01));
}

Acad::ErrorStatus AcdbPxaLand::blockScale(double& value) const {
  return getField(m_blockScale, value);
}
// Unlike the text height, this scale may be exactly 0.0, so code that applies it has to accept a
// zero.
Acad::ErrorStatus AcdbPxaLand::setBlockScale(double value) {
  return setField(m_blockScale, atLeast(value, 0.0));
}

Acad::ErrorStatus AcdbPxaLand::patScale(double& value) const { return getField(m_patScale, value); }
Acad::ErrorStatus AcdbPxaLand::setPatScale(double value) {
  return setField(m_patScale, atLeast(value, 0.0));
}

Acad::ErrorStatus AcdbPxaLand::patAngle(double& value) const { return getField(m_patAngle, value); }
// The angle is neither limited nor reduced to one turn, so negative values and values beyond a
// full turn come back exactly as they were set.
Acad::ErrorStatus AcdbPxaLand::setPatAngle(double value) { return setField(m_patAngle, value); }

Acad::ErrorStatus AcdbPxaLand::zaxesScale(double& value) const {
  return getField(m_zaxesScale, value);
}
Acad::ErrorStatus AcdbPxaLand::setZaxesScale(double value) {
  return setField(m_zaxesScale, atLeast(value, 0.0));
}

Acad::ErrorStatus AcdbPxaLand::roadArea(double& value) const { return getField(m_roadArea, value); }
// A plain stored number: it is not computed from the parcel's outline and has no floor, so a
// negative area is kept. The caller has to set it again when the underlying figure changes.
Acad::ErrorStatus AcdbPxaLand::setRoadArea(double value) { return setField(m_roadArea, value); }

Acad::ErrorStatus AcdbPxaLand::greenArea(double& value) const {
  return getField(m_greenArea, value);
}
// Held apart from m_greenRate; setting either one does not recalculate the other.
Acad::ErrorStatus AcdbPxaLand::setGreenArea(double value) { return setField(m_greenArea, value); }

Acad::ErrorStatus AcdbPxaLand::powerParm(double& value) const {
  return getField(m_powerParm, value);
}
// Negative input becomes 0.0, as it does for m_powerScale, m_telecParm and m_waterParm.
Acad::ErrorStatus AcdbPxaLand::setPowerParm(double value) {
  return setField(m_powerParm, atLeast(value, 0.0));
}

Acad::ErrorStatus AcdbPxaLand::powerScale(double& value) const {
  return getField(m_powerScale, value);
}
Acad::ErrorStatus AcdbPxaLand::setPowerScale(double value) {
  return setField(m_powerScale, atLeast(value, 0.0));
}

Acad::ErrorStatus AcdbPxaLand::telecParm(double& value) const {
  return getField(m_telecParm, value);
}
Acad::ErrorStatus AcdbPxaLand::setTelecParm(double value) {
  return setField(m_telecParm, atLeast(value, 0.0));
}

Acad::ErrorStatus AcdbPxaLand::waterParm(double& value) const {
  return getField(m_waterParm, value);
}
Acad::ErrorStatus AcdbPxaLand::setWaterParm(double value) {
  return setField(m_waterParm, atLeast(value, 0.0));
}

Acad::ErrorStatus AcdbPxaLand::gasfireParm(double& value) const {
  return getField(m_gasfireParm, value);
}
// Stored exactly as given, with no floor, so -1.0 comes back as -1.0. Readers must not carry over
// the non-negative guarantee of the water, power and telec values. The same goes for
// m_trafficParm.
Acad::ErrorStatus AcdbPxaLand::setGasfireParm(double value) {
  return setField(m_gasfireParm, value);
}

Acad::ErrorStatus AcdbPxaLand::trafficParm(double& value) const {
  return getField(m_trafficParm, value);
}
Acad::ErrorStatus AcdbPxaLand::setTrafficParm(double value) {
  return setField(m_trafficParm, value);
}

Acad::ErrorStatus AcdbPxaLand::serverRad(double& value) const {
  return getField(m_serverRad, value);
}
// No limit is applied, so a consumer that needs a positive radius has to check for one itself.
Acad::ErrorStatus AcdbPxaLand::setServerRad(double value) { return setField(m_serverRad, value); }

Acad::ErrorStatus AcdbPxaLand::landScale(double& value) const {
  return getField(m_landScale, value);
}
// This is a share from 0 to 1, not a percentage like the two rates above: 0.3 is kept, but 30
// becomes 1.0. It does not look at the second code, so a ratio can be stored while that code is
// empty; clearing the code afterwards sets it back to 0.0.
Acad::ErrorStatus AcdbPxaLand::setLandScale(double value) {
  return setField(m_landScale, within(value, 0.0, 1.0));
}

Acad::ErrorStatus AcdbPxaLand::price(double& value) const { return getField(m_price, value); }
Acad::ErrorStatus AcdbPxaLand::setPrice(double value) {
  return setField(m_price, atLeast(value, 0.0));
}

Acad::ErrorStatus AcdbPxaLand::landElev(double& value) const { return getField(m_landElev, value); }
// Left unbounded on purpose of meaning: an elevation can lie below zero, so negative values are
// valid data here.
Acad::ErrorStatus AcdbPxaLand::setLandElev(double value) { return setField(m_landElev, value); }

Acad::ErrorStatus AcdbPxaLand::lineWidth(double& value) const {
  return getField(m_lineWidth, value);
}
// Negative and zero widths are stored unchanged, so whatever uses the width decides how to handle
// them.
Acad::ErrorStatus AcdbPxaLand::setLineWidth(double value) { return setField(m_lineWidth, value); }

// --- flags ---

Acad::ErrorStatus AcdbPxaLand::mainWayE(int& value) const { return getField(m_mainWayE, value); }
// The whole int is kept and not reduced to 0 or 1, so test it against zero instead of comparing it
// with 1. The four sides are independent fields: setting this one does not clear N, S or W.
Acad::ErrorStatus AcdbPxaLand::setMainWayE(int value) { return setField(m_mainWayE, value); }

Acad::ErrorStatus AcdbPxaLand::mainWayN(int& value) const { return getField(m_mainWayN, value); }
Acad::ErrorStatus AcdbPxaLand::setMainWayN(int value) { return setField(m_mainWayN, value); }

Acad::ErrorStatus AcdbPxaLand::mainWayS(int& value) const { return getField(m_mainWayS, value); }
Acad::ErrorStatus AcdbPxaLand::setMainWayS(int value) { return setField(m_mainWayS, value); }

Acad::ErrorStatus AcdbPxaLand::mainWayW(int& value) const { return getField(m_mainWayW, value); }
Acad::ErrorStatus AcdbPxaLand::setMainWayW(int value) { return setField(m_mainWayW, value); }

Acad::ErrorStatus AcdbPxaLand::oldflg(int& value) const { return getField(m_oldflg, value); }
Acad::ErrorStatus AcdbPxaLand::setOldflg(int value) { return setField(m_oldflg, value); }

Acad::ErrorStatus AcdbPxaLand::viewpatflg(int& value) const {
  return getField(m_viewpatflg, value);
}
// One value serves the whole parcel here, as with the other flags in this group. The flags that
// differ by theme take a theme argument and are kept in arrays further down.
Acad::ErrorStatus AcdbPxaLand::setViewpatflg(int value) { return setField(m_viewpatflg, value); }

Acad::ErrorStatus AcdbPxaLand::viewholeflg(int& value) const {
  return getField(m_viewholeflg, value);
}
Acad::ErrorStatus AcdbPxaLand::setViewholeflg(int value) { return setField(m_viewholeflg, value); }

Acad::ErrorStatus AcdbPxaLand::viewlinklnflg(int& value) const {
  return getField(m_viewlinklnflg, value);
}
Acad::ErrorStatus AcdbPxaLand::setViewlinklnflg(int value) {
  return setField(m_viewlinklnflg, value);
}

Acad::ErrorStatus AcdbPxaLand::viewcirflg(int& value) const {
  return getField(m_viewcirflg, value);
}
Acad::ErrorStatus AcdbPxaLand::setViewcirflg(int value) { return setField(m_viewcirflg, value); }

Acad::ErrorStatus AcdbPxaLand::viewzareaflg(int& value) const {
  return getField(m_viewzareaflg, value);
}
Acad::ErrorStatus AcdbPxaLand::setViewzareaflg(int value) {
  return setField(m_viewzareaflg, value);
}

Acad::ErrorStatus AcdbPxaLand::viewbackflg(int& value) const {
  return getField(m_viewbackflg, value);
}
Acad::ErrorStatus AcdbPxaLand::setViewbackflg(int value) { return setField(m_viewbackflg, value); }

// Set only: unlike the flags above, this one has no getter beside it.
Acad::ErrorStatus AcdbPxaLand::setExplodeflg(int value) { return setField(m_explodeflg, value); }

// --- positions ---

Acad::ErrorStatus AcdbPxaLand::basept(AcGePoint3d& value) const {
  return getField(m_basept, value);
}
// Only this point changes. The other stored positions keep their coordinates, so moving the whole
// set together takes a call for each of them.
Acad::ErrorStatus AcdbPxaLand::setBasept(AcGePoint3d value) { return setField(m_basept, value); }

Acad::ErrorStatus AcdbPxaLand::rgixpt(AcGePoint3d& value) const {
  return getField(m_rgixpt, value);
}
Acad::ErrorStatus AcdbPxaLand::setRgixpt(AcGePoint3d value) { return setField(m_rgixpt, value); }

Acad::ErrorStatus AcdbPxaLand::waterpt(AcGePoint3d& value) const {
  return getField(m_waterpt, value);
}
Acad::ErrorStatus AcdbPxaLand::setWaterpt(AcGePoint3d value) { return setField(m_waterpt, value); }

Acad::ErrorStatus AcdbPxaLand::powerpt(AcGePoint3d& value) const {
  return getField(m_powerpt, value);
}
Acad::ErrorStatus AcdbPxaLand::setPowerpt(AcGePoint3d value) { return setField(m_powerpt, value); }

Acad::ErrorStatus AcdbPxaLand::telecpt(AcGePoint3d& value) const {
  return getField(m_telecpt, value);
}
Acad::ErrorStatus AcdbPxaLand::setTelecpt(AcGePoint3d value) { return setField(m_telecpt, value); }

Acad::ErrorStatus AcdbPxaLand::gasfirept(AcGePoint3d& value) const {
  return getField(m_gasfirept, value);
}
Acad::ErrorStatus AcdbPxaLand::setGasfirept(AcGePoint3d value) {
  return setField(m_gasfirept, value);
}

Acad::ErrorStatus AcdbPxaLand::namept(AcGePoint3d& value) const {
  return getField(m_namept, value);
}
Acad::ErrorStatus AcdbPxaLand::setNamept(AcGePoint3d value) { return setField(m_namept, value); }

Acad::ErrorStatus AcdbPxaLand::sharept(AcGePoint3d& value) const {
  return getField(m_sharept, value);
}
Acad::ErrorStatus AcdbPxaLand::setSharept(AcGePoint3d value) { return setField(m_sharept, value); }

Acad::ErrorStatus AcdbPxaLand::rgixminpt(AcGePoint3d& value) const {
  return getField(m_rgixminpt, value);
}
// This point is not compared or swapped with m_rgixmaxpt. The caller must supply the two in the
// right order, and between the two calls a reader can see one new point beside one old one.
Acad::ErrorStatus AcdbPxaLand::setRgixminpt(AcGePoint3d value) {
  return setField(m_rgixminpt, value);
}

Acad::ErrorStatus AcdbPxaLand::rgixmaxpt(AcGePoint3d& value) const {
  return getField(m_rgixmaxpt, value);
}
Acad::ErrorStatus AcdbPxaLand::setRgixmaxpt(AcGePoint3d value) {
  return setField(m_rgixmaxpt, value);
}

// --- references (an erased object's id is stored as null) ---

AcDbObjectId AcdbPxaLand::textStyId() const { return readField(m_textStyId); }
// The id is checked only at the moment it is set. If the object is erased later, the stored id
// stays non-null, so users of the getter must still handle a failed open. The caller should not
// hold the target open for write during this call, or null is stored.
Acad::ErrorStatus AcdbPxaLand::setTextStyId(AcDbObjectId id) {
  return setField(m_textStyId, unlessErased(id));
}

AcDbObjectId AcdbPxaLand::rgixBlockId() const { return readField(m_rgixBlockId); }
// The check proves that the object can be opened, not what class it is, so an id of the wrong kind
// of object is accepted. This applies to every reference setter in this group.
Acad::ErrorStatus AcdbPxaLand::setRgixBlockId(AcDbObjectId id) {
  return setField(m_rgixBlockId, unlessErased(id));
}

AcDbObjectId AcdbPxaLand::waterBlkId() const { return readField(m_waterBlkId); }
Acad::ErrorStatus AcdbPxaLand::setWaterBlkId(AcDbObjectId id) {
  return setField(m_waterBlkId, unlessErased(id));
}

AcDbObjectId AcdbPxaLand::powerBlkId() const { return readField(m_powerBlkId); }
Acad::ErrorStatus AcdbPxaLand::setPowerBlkId(AcDbObjectId id) {
  return setField(m_powerBlkId, unlessErased(id));
}

AcDbObjectId AcdbPxaLand::telecBlkId() const { return readField(m_telecBlkId); }
Acad::ErrorStatus AcdbPxaLand::setTelecBlkId(AcDbObjectId id) {
  return setField(m_telecBlkId, unlessErased(id));
}

AcDbObjectId AcdbPxaLand::gasBlockId() const { return readField(m_gasBlockId); }
// A replaced or cleared reference changes just this id; the object it named before is not erased
// or altered.
Acad::ErrorStatus AcdbPxaLand::setGasBlockId(AcDbObjectId id) {
  return setField(m_gasBlockId, unlessErased(id));
}

// --- per theme ---

Acad::ErrorStatus AcdbPxaLand::trueColor(int theme, Adesk::UInt32& value) const {
  // Repeats the pattern of themeFlag, which cannot be reused because it takes an array of 8-bit
  // elements while colors need 32 bits. As there, an invalid theme leaves value untouched and
  // still gives eOk.
  assertReadEnabled();
  if (m_trueColor.isValid(theme)) value = m_trueColor[theme];
  return Acad::eOk;
}
Acad::ErrorStatus AcdbPxaLand::setTrueColor(int theme, Adesk::UInt32 value) {
  assertWriteEnabled();
  // All 32 bits are stored without a mask, and an invalid theme is dropped without growing the
  // array.
  if (m_trueColor.isValid(theme)) m_trueColor[theme] = value;
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaLand::viewoutlineflg(int theme, int& value) const {
  return themeFlag(*this, m_viewoutlineflg, theme, value);
}
Acad::ErrorStatus AcdbPxaLand::setViewoutlineflg(int theme, int value) {
  // The theme is tested against the length of this flag's own array, so each flag relies on its
  // array having been sized beforehand; the setter never adds an entry.
  return setThemeFlag(*this, m_viewoutlineflg, theme, value);
}

Acad::ErrorStatus AcdbPxaLand::viewrgixflg(int theme, int& value) const {
  return themeFlag(*this, m_viewrgixflg, theme, value);
}
Acad::ErrorStatus AcdbPxaLand::setViewrgixflg(int theme, int value) {
  return setThemeFlag(*this, m_viewrgixflg, theme, value);
}

Acad::ErrorStatus AcdbPxaLand::viewsolidflg(int theme, int& value) const {
  return themeFlag(*this, m_viewsolidflg, theme, value);
}
Acad::ErrorStatus AcdbPxaLand::setViewsolidflg(int theme, int value) {
  // Changes the flag for the given theme only; to alter it for the whole parcel, call it once per
  // theme.
  return setThemeFlag(*this, m_viewsolidflg, theme, value);
}

Acad::ErrorStatus AcdbPxaLand::viewcodflg(int theme, int& value) const {
  return themeFlag(*this, m_viewcodflg, theme, value);
}
Acad::ErrorStatus AcdbPxaLand::setViewcodflg(int theme, int value) {
  return setThemeFlag(*this, m_viewcodflg, theme, value);
}

Acad::ErrorStatus AcdbPxaLand::viewnamtxtflg(int theme, int& value) const {
  return themeFlag(*this, m_viewnamtxtflg, theme, value);
}
Acad::ErrorStatus AcdbPxaLand::setViewnamtxtflg(int theme, int value) {
  return setThemeFlag(*this, m_viewnamtxtflg, theme, value);
}

Acad::ErrorStatus AcdbPxaLand::viewshareflg(int theme, int& value) const {
  return themeFlag(*this, m_viewshareflg, theme, value);
}
Acad::ErrorStatus AcdbPxaLand::setViewshareflg(int theme, int value) {
  // The int is narrowed on storing, so the getter returns a number from 0 to 255 for a valid
  // theme: 1 reads back as 1, but -1 reads back as 255.
  return setThemeFlag(*this, m_viewshareflg, theme, value);
}
