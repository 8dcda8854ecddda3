/*
 * Turns site-plan buildings into buildings. ConvertSiteBuildings opens an old entity, has
 * CopySiteBuilding fill a fresh one, appends that and only then erases the old. Lists are read by
 * index and added one entry at a time, while most single values go through tables of getter and
 * setter pairs. A list entry or table value whose getter refuses is passed over. The order of the
 * steps matters, since some setters change other values.
 */
#include "building/conversion/conversion.h"

#include "host/db/opened.h"
#include "plandb/helpers/entity_creation.h"

namespace building {
namespace {

using Site = AcdbPxaxgBuild;
using Target = AcDbPxaBuild;

// One getter with its setter, held as member pointers of the base class so that the same row can
// read a Site and write a Target.
template <class T>
struct ValueRow {
  Acad::ErrorStatus (plandb::BuildingEntity::*get)(T&) const;
  Acad::ErrorStatus (plandb::BuildingEntity::*set)(T);
};

// Applies the rows from first to last, with N deduced from the table. When a getter does not
// answer eOk its setter is not called, so the target keeps its own value instead of the zero in
// `value`.
template <class T, std::size_t N>
void copyValues(const Site& from, Target& to, const ValueRow<T> (&rows)[N]) {
  for (const ValueRow<T>& row : rows) {
    T value{};
    if ((from.*row.get)(value) == Acad::eOk) (to.*row.set)(value);
  }
}

using B = plandb::BuildingEntity;

// The fill switch turns the shadow off and the shadow switch turns the fill on: this order
// decides what the new building shows.
constexpr ValueRow<int> kSwitches[] = {
    {&B::showSoildFlg, &B::setShowSoildFlg},   {&B::showFloorFlg, &B::setShowFloorFlg},
    {&B::showShadowFlg, &B::setShowShadowFlg}, {&B::showBalconyFlg, &B::setShowBalconyFlg},
    {&B::showPillarFlg, &B::setShowPillarFlg}, {&B::showXtlineFlg, &B::setShowXtlineFlg},
    {&B::isOldBuildFlg, &B::setIsOldBuildFlg}, {&B::winFrameFlg, &B::setWinFrameFlg},
    {&B::winTextureFlg, &B::setWinTextureFlg}, {&B::showInnerFlg, &B::setShowInnerFlg},
    {&B::showHideLnFlg, &B::setShowHideLnFlg},
};
constexpr ValueRow<Adesk::UInt32> kColours[] = {
    {&B::hatchColor1, &B::setHatchColor1},
    {&B::hatchColor2, &B::setHatchColor2},
    {&B::shdwcolor, &B::setShdwcolor},
};
constexpr ValueRow<double> kSizes[] = {
    {&B::elev, &B::setElev},         {&B::colorang, &B::setColorang},
    {&B::shdwang, &B::setShdwang},   {&B::shdwdist, &B::setShdwdist},
    {&B::topwallhgt, &B::setTopwallhgt}, {&B::offdist, &B::setOffdist},
    {&B::txthgt, &B::setTxthgt},     {&B::linewidth, &B::setLinewidth},
};
constexpr ValueRow<Adesk::UInt16> kCounts[] = {
    {&B::blankfloors, &B::setBlankfloors}, {&B::underfloors, &B::setUnderfloors},
    {&B::totalHomes, &B::setTotalHomes},   {&B::budtype, &B::setBudtype},
};
// Doubles like kSizes, but in a table of their own so that they can be applied after kCounts.
constexpr ValueRow<double> kCosts[] = {
    {&B::parkhgt, &B::setParkhgt},
    {&B::cost, &B::setCost},
};
constexpr ValueRow<Adesk::UInt16> kParks[] = {{&B::totalParks, &B::setTotalParks}};
constexpr ValueRow<CString> kTexts[] = {
    {&B::remark, &B::setRemark},
    {&B::floortext, &B::setFloortext},
    {&B::budName, &B::setBudName},
};

void copyPolylines(const Site& from, Target& to) {
  int count = 0;
  from.M_GetPlineCounts(count);
  for (int i = 0; i < count; ++i) {
    // Fresh arrays for each entry, so no vertex or bulge of the previous outline can end up in
    // this one.
    AcGePoint2dArray points;
    AcGeDoubleArray bulges;
    if (from.getPline(i, points, bulges)) to.addPline(points, bulges);
  }
  from.M_GetXtPlinesCounts(count);
  for (int i = 0; i < count; ++i) {
    double width = 0;
    AcGePoint2dArray points;
    AcGeDoubleArray bulges;
    if (from.getXtPline(i, width, points, bulges)) to.addXtPline(width, points, bulges);
  }
  from.M_GetRoofPlineCounts(count);
  for (int i = 0; i < count; ++i) {
    double height = 0;
    AcGePoint2dArray points;
    AcGeDoubleArray bulges;
    if (from.getRoofPline(i, height, points, bulges)) to.addRoofPline(height, points, bulges);
  }
}

void copyBalconiesAndWindows(const Site& from, Target& to) {
  int count = 0;
  from.M_GetBalconyCounts(count);
  for (int i = 0; i < count; ++i) {
    int group = 0, floor = 0;
    double height = 0, offset = 0, factor = 0;
    AcGePoint2dArray points;
    AcGeDoubleArray bulges;
    if (from.getBalconyplines(i, group, floor, height, offset, factor, points, bulges))
      to.addBalconyplines(group, floor, height, offset, factor, points, bulges);
  }
  from.M_GetHoleCounts(count);
  for (int i = 0; i < count; ++i) {
    Adesk::UInt16 outline = 0, segment = 0, number = 0, floor = 0;
    double start = 0, width = 0, height = 0, sill = 0;
    if (from.M_GetHoleParm(i, outline, segment, number, floor, start, width, height, sill))
      to.addHoleParm(outline, segment, number, floor, start, width, height, sill);
  }
}

void copyFloorsAndFaces(const Site& from, Target& to) {
  AcGeDoubleArray heights;
  if (from.floorhgts(heights) == Acad::eOk) to.setFloorhgts(heights);
  AcGePoint3dArray points;
  AcGePoint2dArray texture;
  AcGeIntArray faces;
  if (from.getRoofFaces(points, faces)) to.addRoofFaces(points, faces);
  // The same two arrays serve four getters, so they are emptied in between; otherwise the faces of
  // one kind could run into the next. The texture array is read once and needs no reset.
  points.setLogicalLength(0);
  faces.setLogicalLength(0);
  if (from.getSlopeFaces(points, texture, faces)) to.addSlopeFaces(points, texture, faces);
  points.setLogicalLength(0);
  faces.setLogicalLength(0);
  if (from.getRoofWallFaces(points, faces)) to.addRoofWallFaces(points, faces);
  points.setLogicalLength(0);
  faces.setLogicalLength(0);
  if (from.getStructFaces(points, faces)) to.addStructFaces(points, faces);
}

// The ids are handed over as they stand, without translation between drawings, so both buildings
// have to belong to the same database.
void copyMaterials(const Site& from, Target& to) {
  to.setMaterialId(from.materialId());
  to.setRoofMatId(from.roofMatId());
  to.setWinMatId(from.winMatId());
  to.setBalMatId(from.balMatId());
  to.setSlopeMatId(from.slopeMatId());
  to.setEaveMatId(from.eaveMatId());
}

}  // namespace

void CopySiteBuilding(const AcdbPxaxgBuild& from, AcDbPxaBuild& to) {
  copyPolylines(from, to);
  copyBalconiesAndWindows(from, to);
  copyFloorsAndFaces(from, to);
  copyValues(from, to, kTexts);
  copyMaterials(from, to);
  AcGePoint3d label;
  if (from.txtpt(label) == Acad::eOk) to.setTxtpt(label);
  copyValues(from, to, kSwitches);
  // An int like the switches, but copied by itself once all of them are set.
  int gradient = 0;
  if (from.gradientnm(gradient) == Acad::eOk) to.setGradientnm(gradient);
  copyValues(from, to, kColours);
  copyValues(from, to, kSizes);
  copyValues(from, to, kCounts);
  copyValues(from, to, kCosts);
  copyValues(from, to, kParks);
  to.setLayer(from.layerId(), true);
}

int ConvertSiteBuildings(const AcDbObjectIdArray& ids) {
  int count = 0;
  for (AcDbObjectId id : ids) {
    // Opened for writing from the start, because erase() below needs it.
    Opened<AcdbPxaxgBuild> old(id, AcDb::kForWrite);
    if (!old) continue;
    // The pointer owns the new building until it is appended; after a failed append, `continue`
    // deletes it and the old entity has not been touched.
    auto made = std::make_unique<AcDbPxaBuild>();
    CopySiteBuilding(*old.get(), *made);
    AcDbObjectId madeId;
    if (!M_Append(made.get(), madeId)) continue;
    old->erase();
    // Once appended, the entity belongs to the database: it must be released and closed, since
    // deleting it here would destroy an object the drawing still holds.
    made.release()->close();
    ++count;
  }
  return count;
}

}  // namespace building
