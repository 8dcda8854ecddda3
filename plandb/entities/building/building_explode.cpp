// The building exploded: its plan as plain entities, the outer outline carrying the building's
// values as xdata; and its 3D model as polyface meshes.
#include "plandb/entities/building/building.h"
#include "plandb/helpers/xdata.h"

namespace plandb {

namespace {

CString formatted(const wchar_t* format, double value) {
  CString text;
  text.Format(format, value);
  return text;
}

CString formatted(const wchar_t* format, int value) {
  CString text;
  text.Format(format, value);
  return text;
}

}  // namespace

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
      {L"elev", formatted(L"%.2f", m_elev)},
      {L"floors", formatted(L"%d", floorCount())},
      {L"budtype", M_GetBudTypeStr(m_budtype)},
      {L"budname", m_budName},
      {L"budheight", formatted(L"%.2f", getBudHeight())},
      {L"parkhgt", formatted(L"%.2f", m_parkhgt)},
      {L"planarea", formatted(L"%.2f", getPlanArea())},
      {L"roofarea", formatted(L"%.2f", roof)},
      {L"slopearea", formatted(L"%.2f", slope)},
      {L"balarea", formatted(L"%.2f", balcony)},
      {L"buildarea", formatted(L"%.2f", total)},
      {L"totalhomes", formatted(L"%d", int(m_totalHomes))},
      {L"underfloors", formatted(L"%d", int(m_underfloors))},
      {L"blankfloors", formatted(L"%d", int(m_blankfloors))},
      {L"totalParks", formatted(L"%d", int(m_totalParks))},
      {L"oldbuild", formatted(L"%d", m_isOldBuildFlg)},
      // The whole building's cost in units of ten thousand.
      {L"cost", formatted(L"%.2f", m_cost * total * 0.0001)},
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
