/*
 * Shows the index table in a modeless window and keeps its figures in step with the values entered
 * on the command line. The figures come from two places: the building sums, gathered once as the
 * window opens, and the values in statisticsMemory(), which outlive the window. A button stores
 * its action and sends a command; that command changes the remembered value and calls refresh(),
 * which recomputes from both. OnInitDialog needs the buildings and areas that OpenTjArea hands
 * over, so they must be set before it runs.
 */
#include "building/statistics/dialogs/tj_area.h"

#include <algorithm>

#include "building/common/dialog_placement.h"
#include "building/statistics/site_values.h"
#include "building/statistics/statistics_memory.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/registration.h"

namespace building {

namespace {

constexpr int kWidthUnits = 298, kHeightUnits = 200;
// Keeps a cell's text on one line, centred vertically, and ends it with an ellipsis when it is too
// wide for the cell.
constexpr UINT kCellLine = DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS;

ControlTemplate button(int id, const wchar_t* text) {
  return {id, ControlKind::Button, text, 0, {}, {LayoutHint::kNewRow, 8}};
}
ControlTemplate group(LayoutHint::Place place) {
  return {IDC_STATIC, ControlKind::GroupBox, L"", 0, {}, {place}};
}

}  // namespace

const DialogTemplate CTjArea::kTemplate{
    104,
    L"生成技术经济指标表",
    {
        {kFrame, ControlKind::Static, L"", 0, {}, {LayoutHint::kAuto, 60, 24}},
        group(LayoutHint::kNewColumn),
        button(kPublicLandButton, L"公建用地"),
        button(kRoadLandButton, L"道路用地"),
        button(kGreenLandButton, L"公共绿地"),
        button(kOtherLandButton, L"其他用地"),
        button(kOtherFloorAreaButton, L"其他建面"),
        button(kPersonsButton, L"户均人数"),
        button(kUndergroundButton, L"地下车位"),
        button(kGroundButton, L"地面车位"),
        group(LayoutHint::kNewRow),
        button(kFileOutButton, L"文件输出"),
        button(kFileInButton, L"文件输入"),
        button(kDrawButton, L"图中绘制"),
    }};

CTjArea::CTjArea() : CAcUiDialog(kTemplate) {}

CTjArea::~CTjArea() = default;

const MessageMap& CTjArea::GetMessageMap() const {
  using A = TjAreaAction;
  // The map is static, so it is built on the first call and shared by later windows. A new button
  // needs its id in the template, an action and an entry here; M_TjAreaParm must handle the action
  // too.
  static const MessageMap map = {
      onClicked(kPublicLandButton, &CTjArea::OnButton<A::kPublicLand>),
      onClicked(kRoadLandButton, &CTjArea::OnButton<A::kRoadLand>),
      onClicked(kGreenLandButton, &CTjArea::OnButton<A::kGreenLand>),
      onClicked(kOtherLandButton, &CTjArea::OnButton<A::kOtherLand>),
      onClicked(kOtherFloorAreaButton, &CTjArea::OnButton<A::kOtherFloorArea>),
      onClicked(kPersonsButton, &CTjArea::OnButton<A::kPersons>),
      onClicked(kUndergroundButton, &CTjArea::OnButton<A::kUndergroundParks>),
      onClicked(kGroundButton, &CTjArea::OnButton<A::kGroundParks>),
      onClicked(kFileOutButton, &CTjArea::OnButton<A::kFileOut>),
      onClicked(kFileInButton, &CTjArea::OnButton<A::kFileIn>),
      onClicked(kDrawButton, &CTjArea::OnButton<A::kDrawTable>),
      onMessage(WM_ACAD_KEEPFOCUS, &CTjArea::OnACADKeepFocus),
  };
  return map;
}

// One instance per action, so the handler needs no lookup from control id to action. The action is
// stored before the command is sent, because M_TjAreaParm reads it from the window.
template <TjAreaAction Action>
void CTjArea::OnButton() {
  UpdateData(TRUE);
  m_action = Action;
  M_SetMsgToCmd(L"M_TjAreaParm");
}

BOOL CTjArea::OnInitDialog() {
  placeModelessWindow(this, kWidthUnits, kHeightUnits);
  CAcUiDialog::OnInitDialog();
  SetIcon(M_GetPxaIcon(), FALSE);
  // The sums must be ready before createGrid(), which fills the cells from quantities().
  gatherBuildingSums(m_buildings, m_sums);
  // The count from the drawing replaces the remembered one at each opening, so an underground
  // count typed earlier lasts only until the window is opened again. The land values are not reset
  // here.
  statisticsMemory().undergroundParks = m_sums.undergroundParks;
  createGrid();
  return TRUE;
}

BOOL CTjArea::DestroyWindow() {
  // The grid is a child of this window, so it goes first. From here grid() gives null, which
  // refresh() and the draw command test for.
  grid_.reset();
  return CAcUiDialog::DestroyWindow();
}

SiteQuantities CTjArea::quantities() const {
  const StatisticsMemory& m = statisticsMemory();
  // Starts from the buildings' sums and replaces what they do not decide. The underground count
  // comes from memory rather than m_sums, so a typed value wins: 120 gathered and 150 entered
  // gives 150.
  SiteQuantities site = m_sums;
  site.siteArea = m_siteArea;
  site.greenArea = m_greenArea;
  site.roadLand = m.roadLand;
  site.publicLand = m.publicLand;
  site.publicGreenLand = m.publicGreenLand;
  site.otherLand = m.otherLand;
  site.otherFloorArea = m.otherFloorArea;
  site.personsPerHousehold = m.personsPerHousehold;
  site.undergroundParks = m.undergroundParks;
  site.groundParks = m.groundParks;
  return site;
}

void CTjArea::createGrid() {
  IndexTable table = indexTableTemplate();
  computeIndexTable(quantities(), table);
  CRect place;
  if (CWnd* frame = GetDlgItem(kFrame)) frame->GetClientRect(&place);
  grid_ = std::make_unique<CGridCtrl>();
  grid_->Create(place, this, kGridId);
  grid_->SetEditable(TRUE);
  grid_->EnableDragAndDrop(TRUE);
  grid_->SetRowCount(kIndexRows);
  grid_->SetColumnCount(kIndexColumns);
  // The heading row is fixed, so it stays in view while the rows below scroll.
  grid_->SetFixedRowCount(1);
  for (int r = 0; r < kIndexRows; ++r)
    for (int c = 0; c < kIndexColumns; ++c) {
      grid_->SetItemText(r, c, table[r][c]);
      grid_->SetItemFormat(r, c, (c == 0 ? DT_LEFT : DT_CENTER) | kCellLine);
    }
  grid_->AutoSize();
}

void CTjArea::refresh() {
  IndexTable table = indexTableTemplate();
  computeIndexTable(quantities(), table);
  if (!grid_) return;
  // Columns 0 and 1 and the heading row keep what was typed or read into them.
  const int rows = std::min(kIndexRows, grid_->GetRowCount());
  const int columns = std::min(kIndexColumns, grid_->GetColumnCount());
  for (int r = 1; r < rows; ++r)
    for (int c = 2; c < columns; ++c) grid_->SetItemText(r, c, table[r][c]);
  grid_->AutoSize();
}

void OpenTjArea(const AcDbObjectIdArray& buildings, double siteArea, double greenArea,
                int groundParks) {
  StatisticsMemory& memory = statisticsMemory();
  // Set even when the window is already open; its grid shows the new count at the next refresh(),
  // since quantities() reads it from memory.
  memory.groundParks = groundParks;
  memory.window.show([&](CTjArea& window) {
    window.m_buildings = buildings;
    window.m_siteArea = siteArea;
    window.m_greenArea = greenArea;
  });
}

CTjArea* indicatorTable() { return statisticsMemory().window.open(); }

int CloseTjArea() {
  CTjArea* window = indicatorTable();
  return !window || window->DestroyWindow() ? 1 : 0;
}

}  // namespace building
