// The planning building's old records, versions 4, 401 and 402: one outline, one height for all
// floors, the building type by name. Their colours are brought into the building's packing.
#include <array>

#include "host/db/filer/dwgfiler.h"
#include "host/rx/nocase.h"
#include "plandb/entities/building/building.h"
#include "plandb/entities/building/building_parts.h"
#include "plandb/helpers/filing/string_filer.h"

namespace plandb {

namespace building {

AcCmEntityColor packedColour(Adesk::UInt32 packed) {
  return AcCmEntityColor(static_cast<std::uint8_t>(packed & 0xFF),
                         static_cast<std::uint8_t>((packed >> 8) & 0xFF),
                         static_cast<std::uint8_t>((packed >> 16) & 0xFF));
}

Adesk::UInt32 packedOfIndex(int index) {
  if (index < 1 || index > 255) return 0;
  const std::uint32_t rgb = AcCmEntityColor::lookUpRGB(static_cast<std::uint8_t>(index));
  return ((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16);
}

}  // namespace building

namespace {

// The type names of the old records, in code order.
constexpr std::array<const wchar_t*, 14> kTypeNames = {
    L"住宅", L"商业", L"办公", L"文化", L"体育", L"医疗",     L"学校",
    L"工业", L"仓储", L"站场", L"车库", L"市政", L"不算面积", L"其它"};

// More floors than a window's or balcony's floor index can name is no building.
constexpr Adesk::Int32 kMostFloors = 65536;

// What an old record carries, starting from the values a record lacking an item leaves.
struct OldRecord {
  AcGePoint2dArray points;
  AcGeDoubleArray bulges;
  AcGePoint3d label;
  double linewidth = 0.8, floorHeight = 3.0, txthgt = 2.5, offdist = 1.6, topwallhgt = 1.0,
         shdwdist = 0.2, shdwang = 135, colorang = 0;
  Adesk::Int32 floors = 6, blankfloors = 0, gradientnm = 0;
  Adesk::UInt32 fill1 = 2, fill2 = 2, shadow = 8;
  bool inner = true, shadowOn = true, floorLabel = true, solid = true;
  CString typeName;
};

bool readFlag(AcDbDwgFiler* filer) {
  bool on = false;
  filer->readBoolean(&on);
  return on;
}

double readReal(AcDbDwgFiler* filer) {
  double v = 0;
  filer->readDouble(&v);
  return v;
}

// Items 1 to 7, alike in every old version.
void readHead(AcDbDwgFiler* filer, OldRecord& r) {
  Adesk::Int32 n = 0;
  filer->readInt32(&n);
  for (Adesk::Int32 i = 0; i < n && filer->filerStatus() == Acad::eOk; ++i) {
    AcGePoint2d p;
    double bulge = 0;
    filer->readPoint2d(&p);
    filer->readDouble(&bulge);
    r.points.append(p);
    r.bulges.append(bulge);
  }
  filer->readPoint3d(&r.label);
  r.linewidth = readReal(filer);
  r.floorHeight = readReal(filer);
  r.txthgt = readReal(filer);
  readReal(filer);  // not used
  r.offdist = readReal(filer);
}

// Version 4: the colours are bare colour indexes.
void readVersion4(AcDbDwgFiler* filer, OldRecord& r) {
  filer->readInt32(&r.floors);
  filer->readInt32(&r.blankfloors);
  r.inner = readFlag(filer);
  r.shadowOn = readFlag(filer);
  r.floorLabel = readFlag(filer);
  r.solid = readFlag(filer);
  Adesk::Int16 fill = 0, shadow = 0;
  filer->readInt16(&fill);
  filer->readInt16(&shadow);
  r.fill1 = r.fill2 = building::packedOfIndex(fill);
  r.shadow = building::packedOfIndex(shadow);
  r.shdwdist = readReal(filer);
  r.shdwang = readReal(filer);
  r.topwallhgt = readReal(filer);
  M_ReadStr(filer, r.typeName);
}

// Versions 401 and 402: 401 keeps its colours as colour indexes, 402 packed as the building
// packs them.
void readVersion40x(AcDbDwgFiler* filer, int version, OldRecord& r) {
  r.topwallhgt = readReal(filer);
  r.shdwdist = readReal(filer);
  r.shdwang = readReal(filer);
  filer->readInt32(&r.floors);
  filer->readInt32(&r.blankfloors);
  filer->readUInt32(&r.fill1);
  filer->readUInt32(&r.shadow);
  M_ReadStr(filer, r.typeName);
  r.inner = readFlag(filer);
  r.shadowOn = readFlag(filer);
  r.floorLabel = readFlag(filer);
  r.solid = readFlag(filer);
  readFlag(filer);  // not used
  filer->readUInt32(&r.fill2);
  filer->readInt32(&r.gradientnm);
  r.colorang = readReal(filer);
  if (version == 401)
    for (Adesk::UInt32* colour : {&r.fill1, &r.fill2, &r.shadow})
      *colour = building::packedOfIndex(static_cast<int>(*colour & 0xFFFF));
}

Adesk::UInt16 typeCode(const CString& name) {
  for (std::size_t code = 0; code < kTypeNames.size(); ++code)
    if (rxEqualNoCase(name.GetString(), kTypeNames[code])) return static_cast<Adesk::UInt16>(code);
  return 0;
}

}  // namespace

void BuildingEntity::M_ReadDwgOldVer(AcDbDwgFiler* filer, int version) {
  OldRecord r;
  readHead(filer, r);
  if (version == 4)
    readVersion4(filer, r);
  else
    readVersion40x(filer, version, r);

  RemoveAllPlines();
  if (!r.points.isEmpty()) m_plines.push_back(building::newPolyline(r.points, r.bulges, true));
  m_txtpt = r.label;
  m_linewidth = r.linewidth;
  m_txthgt = r.txthgt;
  m_offdist = r.offdist;
  m_topwallhgt = r.topwallhgt;
  m_shdwdist = r.shdwdist;
  m_shdwang = r.shdwang;  // taken as filed
  m_blankfloors = static_cast<Adesk::UInt16>(r.blankfloors);
  m_hatchColor1 = r.fill1;
  m_hatchColor2 = r.fill2;
  m_shdwcolor = r.shadow;
  m_showInnerFlg = r.inner;
  m_showShadowFlg = r.shadowOn;
  m_showFloorFlg = r.floorLabel;
  m_showSoildFlg = r.solid;
  m_colorang = r.colorang;
  m_gradientnm = static_cast<Adesk::UInt16>(r.gradientnm & 0xFFFF);

  m_floorhgts.removeAll();
  if (r.floors <= kMostFloors)
    for (Adesk::Int32 f = 0; f < r.floors; ++f) m_floorhgts.append(r.floorHeight);
  m_budtype = r.typeName.IsEmpty() ? 0 : typeCode(r.typeName);

  m_remark.Empty();
  m_floortext.Empty();
  m_budName.Empty();
  for (AcDbObjectId* id : {&m_materialId, &m_roofMatId, &m_slopeMatId, &m_eaveMatId, &m_winMatId,
                           &m_balMatId, &m_txtstyId})
    *id = AcDbObjectId::kNull;
  m_showBalconyFlg = 1;
  m_showPillarFlg = 1;
  m_showXtlineFlg = 0;
  m_showHideLnFlg = 0;
  m_winTextureFlg = 1;
  m_isOldBuildFlg = 0;
  m_winFrameFlg = 1;
  m_elev = 0;
  m_underfloors = 0;
  m_totalHomes = 0;
  m_parkhgt = 0;
  m_cost = 0;
  m_totalParks = 0;
}

}  // namespace plandb
