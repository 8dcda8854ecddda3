// The building exploded: its plan as plain entities, the outer outline carrying the building's
// values as xdata; and its 3D model as polyface meshes.
#include "plandb/entities/building/building.h"

#include "host/base/format.h"
#include "plandb/helpers/xdata.h"

namespace plandb {

Acad::ErrorStatus BuildingEntity::subExplode(AcDbVoidPtrArray& entities) const {
  assertReadEnabled();
  M_DrawPxaEnt(nullptr, entities);
  return Acad::eOk;
}

void BuildingEntity::addOutlineData(AcDbEntity& outline) const {
  double total = 0, balcony = 0, roof = 0, slope = 0;
  getBuildArea(total, balcony, roof, slope);
  // One application a value, in this order; an entry the host refuses is left out.
  const struct {
    const wchar_t* application;
    CString value;
  } entries[] = {
      {L"elev", formatWide(L"%.2f", m_elev)},
      {L"floors", formatWide(L"%d", floorCount())},
      {L"budtype", M_GetBudTypeStr(m_budtype)},
      {L"budname", m_budName},
      {L"budheight", formatWide(L"%.2f", getBudHeight())},
      {L"parkhgt", formatWide(L"%.2f", m_parkhgt)},
      {L"planarea", formatWide(L"%.2f", getPlanArea())},
      {L"roofarea", formatWide(L"%.2f", roof)},
      {L"slopearea", formatWide(L"%.2f", slope)},
      {L"balarea", formatWide(L"%.2f", balcony)},
      {L"buildarea", formatWide(L"%.2f", total)},
      {L"totalhomes", formatWide(L"%d", int(m_totalHomes))},
      {L"underfloors", formatWide(L"%d", int(m_underfloors))},
      {L"blankfloors", formatWide(L"%d", int(m_blankfloors))},
      {L"totalParks", formatWide(L"%d", int(m_totalParks))},
      {L"oldbuild", formatWide(L"%d", m_isOldBuildFlg)},
      // The whole building's cost in units of ten thousand.
      {L"cost", formatWide(L"%.2f", m_cost * total * 0.0001)},
      {L"remark", m_remark},
      {L"inner", L"0"},
  };
  for (const auto& entry : entries) M_AddXdata(&outline, entry.application, entry.value);
}

void BuildingEntity::M_Explode(void* target) {
  assertReadEnabled();
  m_explodeList = static_cast<AcDbVoidPtrArray*>(target);
  M_ViewportDraw(nullptr);
}

}  // namespace plandb
