#include <algorithm>

#include "host/db/object.h"
#include "plandb/entities/land/land.h"

namespace {

double atLeast(double v, double low) { return v < low ? low : v; }
double within(double v, double low, double high) { return std::clamp(v, low, high); }

// An id whose object is erased (or gone) becomes null.
AcDbObjectId unlessErased(AcDbObjectId id) {
  if (id.isNull()) return id;
  AcDbObject* object = nullptr;
  if (acdbOpenAcDbObject(object, id, AcDb::kForRead) != Acad::eOk) return AcDbObjectId();
  object->close();
  return id;
}

}  // namespace

// A getter and a setter storing RULE(value).
#define PXA_LAND_DEFINE(Type, name, Name, RULE)                                                \
  Acad::ErrorStatus AcdbPxaLand::name(Type& value) const { return getField(m_##name, value); } \
  Acad::ErrorStatus AcdbPxaLand::set##Name(Type value) { return setField<Type>(m_##name, RULE); }

#define PXA_AS_GIVEN value
#define PXA_NOT_NEGATIVE atLeast(value, 0.0)
#define PXA_PERCENT within(value, 0.0, 100.0)

PXA_LAND_DEFINE(CString, landIndex, LandIndex, PXA_AS_GIVEN)
PXA_LAND_DEFINE(CString, landName, LandName, PXA_AS_GIVEN)
PXA_LAND_DEFINE(CString, unitName, UnitName, PXA_AS_GIVEN)
PXA_LAND_DEFINE(CString, unitType, UnitType, PXA_AS_GIVEN)
PXA_LAND_DEFINE(CString, unitSize, UnitSize, PXA_AS_GIVEN)
PXA_LAND_DEFINE(CString, plex1, Plex1, PXA_AS_GIVEN)
PXA_LAND_DEFINE(CString, plex2, Plex2, PXA_AS_GIVEN)
PXA_LAND_DEFINE(CString, htchPatnm, HtchPatnm, PXA_AS_GIVEN)
PXA_LAND_DEFINE(CString, remark, Remark, PXA_AS_GIVEN)
PXA_LAND_DEFINE(CString, contrlTxt, ContrlTxt, PXA_AS_GIVEN)
PXA_LAND_DEFINE(CString, powerCode, PowerCode, PXA_AS_GIVEN)
PXA_LAND_DEFINE(CString, landType, LandType, PXA_AS_GIVEN)

PXA_LAND_DEFINE(Adesk::UInt16, maxHeight, MaxHeight, PXA_AS_GIVEN)
PXA_LAND_DEFINE(Adesk::UInt16, minHeight, MinHeight, PXA_AS_GIVEN)
PXA_LAND_DEFINE(Adesk::UInt16, classValue, ClassValue, PXA_AS_GIVEN)
PXA_LAND_DEFINE(Adesk::UInt16, backLineItem, BackLineItem, PXA_AS_GIVEN)
PXA_LAND_DEFINE(Adesk::UInt16, viewType, ViewType,
                static_cast<Adesk::UInt16>(value % AcdbPxaLand::kThemeCount))
PXA_LAND_DEFINE(Adesk::UInt16, regionType, RegionType, static_cast<Adesk::UInt16>(value % 3))

PXA_LAND_DEFINE(double, caseRate, CaseRate, PXA_NOT_NEGATIVE)
PXA_LAND_DEFINE(double, perBike, PerBike, PXA_NOT_NEGATIVE)
PXA_LAND_DEFINE(double, perCar, PerCar, PXA_NOT_NEGATIVE)
PXA_LAND_DEFINE(double, perHome, PerHome, PXA_NOT_NEGATIVE)
PXA_LAND_DEFINE(double, perPeop, PerPeop, PXA_NOT_NEGATIVE)
PXA_LAND_DEFINE(double, backDistE, BackDistE, PXA_NOT_NEGATIVE)
PXA_LAND_DEFINE(double, backDistN, BackDistN, PXA_NOT_NEGATIVE)
PXA_LAND_DEFINE(double, backDistS, BackDistS, PXA_NOT_NEGATIVE)
PXA_LAND_DEFINE(double, backDistW, BackDistW, PXA_NOT_NEGATIVE)
PXA_LAND_DEFINE(double, blockScale, BlockScale, PXA_NOT_NEGATIVE)
PXA_LAND_DEFINE(double, patScale, PatScale, PXA_NOT_NEGATIVE)
PXA_LAND_DEFINE(double, zaxesScale, ZaxesScale, PXA_NOT_NEGATIVE)
PXA_LAND_DEFINE(double, powerParm, PowerParm, PXA_NOT_NEGATIVE)
PXA_LAND_DEFINE(double, powerScale, PowerScale, PXA_NOT_NEGATIVE)
PXA_LAND_DEFINE(double, telecParm, TelecParm, PXA_NOT_NEGATIVE)
PXA_LAND_DEFINE(double, waterParm, WaterParm, PXA_NOT_NEGATIVE)
PXA_LAND_DEFINE(double, price, Price, PXA_NOT_NEGATIVE)
PXA_LAND_DEFINE(double, buldRate, BuldRate, PXA_PERCENT)
PXA_LAND_DEFINE(double, greenRate, GreenRate, PXA_PERCENT)
PXA_LAND_DEFINE(double, landScale, LandScale, within(value, 0.0, 1.0))
PXA_LAND_DEFINE(double, textHeight, TextHeight, atLeast(value, 0.01))
PXA_LAND_DEFINE(double, patAngle, PatAngle, PXA_AS_GIVEN)
PXA_LAND_DEFINE(double, gasfireParm, GasfireParm, PXA_AS_GIVEN)
PXA_LAND_DEFINE(double, trafficParm, TrafficParm, PXA_AS_GIVEN)
PXA_LAND_DEFINE(double, serverRad, ServerRad, PXA_AS_GIVEN)
PXA_LAND_DEFINE(double, landElev, LandElev, PXA_AS_GIVEN)
PXA_LAND_DEFINE(double, lineWidth, LineWidth, PXA_AS_GIVEN)
PXA_LAND_DEFINE(double, roadArea, RoadArea, PXA_AS_GIVEN)
PXA_LAND_DEFINE(double, greenArea, GreenArea, PXA_AS_GIVEN)

PXA_LAND_DEFINE(int, mainWayE, MainWayE, PXA_AS_GIVEN)
PXA_LAND_DEFINE(int, mainWayN, MainWayN, PXA_AS_GIVEN)
PXA_LAND_DEFINE(int, mainWayS, MainWayS, PXA_AS_GIVEN)
PXA_LAND_DEFINE(int, mainWayW, MainWayW, PXA_AS_GIVEN)
PXA_LAND_DEFINE(int, oldflg, Oldflg, PXA_AS_GIVEN)
PXA_LAND_DEFINE(int, viewpatflg, Viewpatflg, PXA_AS_GIVEN)
PXA_LAND_DEFINE(int, viewcirflg, Viewcirflg, PXA_AS_GIVEN)
PXA_LAND_DEFINE(int, viewholeflg, Viewholeflg, PXA_AS_GIVEN)
PXA_LAND_DEFINE(int, viewlinklnflg, Viewlinklnflg, PXA_AS_GIVEN)
PXA_LAND_DEFINE(int, viewzareaflg, Viewzareaflg, PXA_AS_GIVEN)
PXA_LAND_DEFINE(int, viewbackflg, Viewbackflg, PXA_AS_GIVEN)

PXA_LAND_DEFINE(AcGePoint3d, basept, Basept, PXA_AS_GIVEN)
PXA_LAND_DEFINE(AcGePoint3d, rgixpt, Rgixpt, PXA_AS_GIVEN)
PXA_LAND_DEFINE(AcGePoint3d, waterpt, Waterpt, PXA_AS_GIVEN)
PXA_LAND_DEFINE(AcGePoint3d, powerpt, Powerpt, PXA_AS_GIVEN)
PXA_LAND_DEFINE(AcGePoint3d, telecpt, Telecpt, PXA_AS_GIVEN)
PXA_LAND_DEFINE(AcGePoint3d, gasfirept, Gasfirept, PXA_AS_GIVEN)
PXA_LAND_DEFINE(AcGePoint3d, namept, Namept, PXA_AS_GIVEN)
PXA_LAND_DEFINE(AcGePoint3d, sharept, Sharept, PXA_AS_GIVEN)
PXA_LAND_DEFINE(AcGePoint3d, rgixminpt, Rgixminpt, PXA_AS_GIVEN)
PXA_LAND_DEFINE(AcGePoint3d, rgixmaxpt, Rgixmaxpt, PXA_AS_GIVEN)

Acad::ErrorStatus AcdbPxaLand::setExplodeflg(int value) { return setField(m_explodeflg, value); }

Acad::ErrorStatus AcdbPxaLand::landCode(CString& value) const {
  return getField(m_landCode, value);
}

Acad::ErrorStatus AcdbPxaLand::setLandCode(CString value) {
  value.MakeUpper();
  setField(m_landCode, value);
  CString layer;
  // Without a code, or with a layer the host refuses, the parcel keeps its layer.
  if (M_GetYdCode(0, layer)) setLayer(layer, true);
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaLand::secondCode(CString& value) const {
  return getField(m_secondCode, value);
}

Acad::ErrorStatus AcdbPxaLand::setSecondCode(CString value) {
  setField(m_secondCode, value);
  if (value.IsEmpty()) m_landScale = 0.0;
  return Acad::eOk;
}

// --- references ---

#define PXA_LAND_DEFINE_ID(name, Name)                                   \
  AcDbObjectId AcdbPxaLand::name() const { return readField(m_##name); } \
  Acad::ErrorStatus AcdbPxaLand::set##Name(AcDbObjectId id) {            \
    return setField(m_##name, unlessErased(id));                         \
  }

PXA_LAND_DEFINE_ID(textStyId, TextStyId)
PXA_LAND_DEFINE_ID(rgixBlockId, RgixBlockId)
PXA_LAND_DEFINE_ID(waterBlkId, WaterBlkId)
PXA_LAND_DEFINE_ID(powerBlkId, PowerBlkId)
PXA_LAND_DEFINE_ID(telecBlkId, TelecBlkId)
PXA_LAND_DEFINE_ID(gasBlockId, GasBlockId)

// --- per theme ---

Acad::ErrorStatus AcdbPxaLand::trueColor(int theme, Adesk::UInt32& value) const {
  assertReadEnabled();
  if (m_trueColor.isValid(theme)) value = m_trueColor[theme];
  return Acad::eOk;
}

Acad::ErrorStatus AcdbPxaLand::setTrueColor(int theme, Adesk::UInt32 value) {
  assertWriteEnabled();
  if (m_trueColor.isValid(theme)) m_trueColor[theme] = value;
  return Acad::eOk;
}

#define PXA_LAND_DEFINE_THEME_FLAG(name, Name)                                              \
  Acad::ErrorStatus AcdbPxaLand::name(int theme, int& value) const {                        \
    assertReadEnabled();                                                                    \
    if (m_##name.isValid(theme)) value = m_##name[theme];                                   \
    return Acad::eOk;                                                                       \
  }                                                                                         \
  Acad::ErrorStatus AcdbPxaLand::set##Name(int theme, int value) {                          \
    assertWriteEnabled();                                                                   \
    if (m_##name.isValid(theme)) m_##name[theme] = static_cast<Adesk::UInt8>(value & 0xFF); \
    return Acad::eOk;                                                                       \
  }

PXA_LAND_DEFINE_THEME_FLAG(viewoutlineflg, Viewoutlineflg)
PXA_LAND_DEFINE_THEME_FLAG(viewrgixflg, Viewrgixflg)
PXA_LAND_DEFINE_THEME_FLAG(viewsolidflg, Viewsolidflg)
PXA_LAND_DEFINE_THEME_FLAG(viewcodflg, Viewcodflg)
PXA_LAND_DEFINE_THEME_FLAG(viewnamtxtflg, Viewnamtxtflg)
PXA_LAND_DEFINE_THEME_FLAG(viewshareflg, Viewshareflg)
