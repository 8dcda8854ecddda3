#include "building/statistics/dialogs/tj_area.h"

#include "building/common/dialog_placement.h"
#include "building/statistics/statistics_memory.h"
#include "plandb/helpers/kept_dialog.h"
#include "plandb/helpers/registration.h"

namespace building {

namespace {

constexpr int kWidthUnits = 320, kHeightUnits = 240;

plandb::KeptDialog<CTjArea>& keptDialog() {
  static plandb::KeptDialog<CTjArea> kept;
  return kept;
}

}  // namespace

const DialogTemplate CTjArea::kTemplate{104,
                                        L"生成技术经济指标表",
                                        {
                                            {kSummary, ControlKind::Static, L""},
                                            {IDCANCEL, ControlKind::Button, L"关闭", 0, {},
                                             {LayoutHint::kNewRow}},
                                        }};

CTjArea::CTjArea() : CAcUiDialog(kTemplate) {}

const MessageMap& CTjArea::GetMessageMap() const {
  static const MessageMap map = {onMessage(WM_ACAD_KEEPFOCUS, &CTjArea::OnACADKeepFocus)};
  return map;
}

BOOL CTjArea::OnInitDialog() {
  placeModelessWindow(this, kWidthUnits, kHeightUnits);
  CAcUiDialog::OnInitDialog();
  SetIcon(M_GetPxaIcon(), FALSE);
  CString summary;
  summary.Format(L"建筑: %d, 用地面积: %.2f", m_buildings.length(), m_landArea);
  SetDlgItemText(kSummary, summary);
  return TRUE;
}

void OpenTjArea(const AcDbObjectIdArray& buildings, double landArea, double secondArea,
                int groundParks) {
  statisticsMemory().groundParks = groundParks;
  keptDialog().show([&](CTjArea& table) {
    table.m_buildings = buildings;
    table.m_landArea = landArea;
    table.m_secondArea = secondArea;
  });
}

CTjArea* indicatorTable() { return keptDialog().open(); }

int CloseTjArea() {
  CTjArea* table = indicatorTable();
  return !table || table->DestroyWindow() ? 1 : 0;
}

}  // namespace building
