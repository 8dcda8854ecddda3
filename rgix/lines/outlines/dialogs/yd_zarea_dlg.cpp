/*
 * Lets the user step through the parcels of a drawing and store a new outline on the current one.
 * A button click does no drawing work itself: it stores an action number and posts a command, and
 * that command's handler calls RunAction. Before the window is made, the mode and parcel are put
 * in a shared slot that OnInitDialog reads. OnInitDialog then sorts and hides the parcels and
 * records the layer states, which RestoreDrawing needs at closing. The methods share the sorted
 * parcel list and the index of the current parcel in it.
 */
#include "rgix/lines/outlines/dialogs/yd_zarea_dlg.h"

#include "host/db/extents.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/db/symbolrecords.h"
#include "host/db/symboltable.h"
#include "host/ed/document_lock.h"
#include "host/ed/grread.h"
#include "host/ed/prompts.h"
#include "host/rx/print.h"
#include "host/win/control_bars.h"
#include "plandb/entities/land/land.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/outlines.h"
#include "plandb/helpers/polygon_tests.h"
#include "plandb/helpers/working_database.h"
#include "rgix/common/confirm_boundary.h"
#include "rgix/common/kept_dialog.h"
#include "rgix/common/own_document.h"
#include "rgix/common/parcel_selection.h"
#include "rgix/common/shared_prompts.h"

namespace rgix {
namespace {

KeptDialog<CYdZareaDlg>& keptDialog() {
  static KeptDialog<CYdZareaDlg> kept;
  return kept;
}

// The mode and parcel the next dialog is made with (the kept dialog makes it without arguments).
struct Opening {
  AcDbObjectId land;
  int mode = 0;
};
Opening& opening() {
  static Opening next;
  return next;
}

resbuf* landFilter() { return acutBuildList(RTDXF0, L"PXA_LAND", 0); }

void setVisible(AcDbEntity* entity, bool visible) {
  entity->setVisibility(visible ? AcDb::kVisible : AcDb::kInvisible, true);
}

std::vector<AcDbObjectId> layerIds() {
  AcDbDatabase* db = plandb::workingDatabase();
  if (!db) return {};
  Opened<AcDbSymbolTable> table(db->layerTableId(), AcDb::kForRead);
  return table ? table->recordIds() : std::vector<AcDbObjectId>();
}

// The comparison ignores case, and for the YD- group it looks at the first three characters only:
// yd-r2 counts as a road key, DL-HX does not.
bool isRoadLayerKey(const CString& key) {
  return key.CompareNoCase(L"DL-ZX") == 0 || key.Left(3).CompareNoCase(L"YD-") == 0 ||
         key.CompareNoCase(L"HX-DKX") == 0;
}

}  // namespace

const DialogTemplate CYdZareaDlg::kTemplate{
    166,
    L"用地总面积线",
    {
        {kPrevious, ControlKind::Button, L"上一个"},
        {kNext, ControlKind::Button, L"下一个"},
        {kPickLand, ControlKind::Button, L"修改指定地块"},
        {kRoadsOnly, ControlKind::Button, L"仅显示道路中线"},
        {kAllLands, ControlKind::Button, L"显示全部地块"},
        {kInOrder, ControlKind::Button, L"按次"},
        {kInside, ControlKind::Button, L"点选"},
        {kTrace, ControlKind::Button, L"描边"},
        {kPolyline, ControlKind::Button, L"选物"},
    }};

const MessageMap& CYdZareaDlg::GetMessageMap() const {
  static const MessageMap map = {
      onClicked(kInOrder, &CYdZareaDlg::onAction<kPickInOrder>),
      onClicked(kTrace, &CYdZareaDlg::onAction<kPickTrace>),
      onClicked(kPolyline, &CYdZareaDlg::onAction<kPickPolyline>),
      onClicked(kInside, &CYdZareaDlg::onAction<kPickInside>),
      onClicked(kRoadsOnly, &CYdZareaDlg::onAction<kShowRoadLayersOnly>),
      onClicked(kPrevious, &CYdZareaDlg::onAction<kShowPrevious>),
      onClicked(kNext, &CYdZareaDlg::onAction<kShowNext>),
      onClicked(kAllLands, &CYdZareaDlg::onAction<kShowAllLands>),
      onClicked(kPickLand, &CYdZareaDlg::onAction<kPickLandAction>),
  };
  return map;
}

BOOL CYdZareaDlg::OnInitDialog() {
  CAcUiDialog::OnInitDialog();
  m_landId = opening().land;
  m_mode = opening().mode;
  // InitLands reads m_landId and m_mode, so both are set before it.
  InitLands();
  // Layer states have to be recorded before an action can switch layers off, or closing would
  // bring back the switched state.
  SaveLayerStates();
  SetWindowText(m_mode != 0 ? L"修改用地界线" : L"用地总面积线");
  M_MoveWindow(this, 160, 120);
  return TRUE;
}

void CYdZareaDlg::SetAction(int action) {
  m_action = action;
  M_SetMsgToCmd(L"YdZareaDlgParm");
}

// A drawing that cannot be made current or locked keeps its parcels hidden: say how many.
void CYdZareaDlg::close() {
  if (!RestoreDrawing()) {
    int hidden = 0;
    for (AcDbObjectId id : m_landIds) {
      Opened<AcDbEntity> land(id, AcDb::kForRead);
      if (land && land->visibility() == AcDb::kInvisible) ++hidden;
    }
    if (hidden > 0) acutPrintf(L"\n%d个地块仍处于隐藏状态!", hidden);
  }
  DestroyWindow();
}

void CYdZareaDlg::InitLands() {
  AcApDocument* document = acDocManager->curDocument();
  if (!document) return;
  m_docName = document->fileName();
  AcDbObjectIdArray lands;
  if (pickEntities(nullptr, false, landFilter(), lands) != RTNORM) return;
  m_landIds = lands;
  // Sorting comes before the loop because m_current is an index into the sorted list.
  SortByIndex();
  AcDbExtents shown;
  bool found = false;
  for (int i = 0; i < m_landIds.length(); ++i) {
    Opened<AcdbPxaLand> land(m_landIds[i], AcDb::kForWrite);
    if (!land) continue;
    const bool current = m_landIds[i] == m_landId;
    if (current) {
      m_current = i;
      found = land->getGeomExtents(shown) == Acad::eOk;
    }
    setVisible(land.get(), current);
    if (m_mode == 0) land->setViewzareaflg(1);
    land->setExplodeflg(0);
  }
  M_RefreshDisplay();
  if (found) M_ZoomWindow(shown.minPoint(), shown.maxPoint());
}

// A selection sort that moves the numbers and the ids together. If one number cannot be read, the
// list stays in the order of selection. The order is that of text without regard to case: A-03,
// a-01, A-02 first swaps to a-01, A-03, A-02 and then to a-01, A-02, A-03, while A-10 would come
// before A-2.
void CYdZareaDlg::SortByIndex() {
  std::vector<CString> numbers;
  for (AcDbObjectId id : m_landIds) {
    Opened<AcdbPxaLand> land(id, AcDb::kForRead);
    CString number;
    if (!land || land->landIndex(number) != Acad::eOk) return;
    numbers.push_back(number);
  }
  for (int j = 0; j < m_landIds.length(); ++j) {
    int smallest = j;
    for (int k = j + 1; k < m_landIds.length(); ++k)
      if (numbers[k].CompareNoCase(numbers[smallest]) < 0) smallest = k;
    if (smallest == j) continue;
    std::swap(numbers[j], numbers[smallest]);
    const AcDbObjectId id = m_landIds[j];
    m_landIds[j] = m_landIds[smallest];
    m_landIds[smallest] = id;
  }
}

void CYdZareaDlg::SaveLayerStates() {
  m_layerIds.setLogicalLength(0);
  m_layerOff.setLogicalLength(0);
  for (AcDbObjectId id : layerIds()) {
    Opened<AcDbLayerTableRecord> layer(id, AcDb::kForRead);
    // A layer that does not open is left out of both arrays, so the same index means the same
    // layer in each.
    if (!layer) continue;
    m_layerIds.append(id);
    m_layerOff.append(layer->isOff() ? 1 : 0);
  }
}

int CYdZareaDlg::IsOwnDocument() { return ActivateOwnDocument(m_docName); }

// The window's OK and Cancel reach this directly and not through the posted command, so it takes
// the document lock itself.
bool CYdZareaDlg::RestoreDrawing() {
  if (!IsOwnDocument()) return false;
  PxaDocumentLock lock;
  if (!lock.locked()) return false;
  for (AcDbObjectId id : m_landIds) {
    Opened<AcdbPxaLand> land(id, AcDb::kForWrite);
    if (!land) continue;
    setVisible(land.get(), true);
    // Only mode 0 raised this flag in InitLands, so only mode 0 lowers it; the explode flag was
    // cleared in both modes.
    if (m_mode == 0) land->setViewzareaflg(0);
    land->setExplodeflg(1);
  }
  if (m_layerIds.length() == m_layerOff.length()) {
    for (int i = 0; i < m_layerIds.length(); ++i) {
      Opened<AcDbLayerTableRecord> layer(m_layerIds[i], AcDb::kForWrite);
      if (layer) layer->setIsOff(m_layerOff[i] == 1);
    }
  }
  return true;
}

// Writes the visibility of every parcel that opens, not just of the old and the new one, so it
// also ends the state left by showLands. When no parcel is found at m_current, the view does not
// move.
void CYdZareaDlg::ShowCurrent() {
  AcDbExtents shown;
  bool found = false;
  for (int i = 0; i < m_landIds.length(); ++i) {
    Opened<AcdbPxaLand> land(m_landIds[i], AcDb::kForWrite);
    if (!land) continue;
    setVisible(land.get(), i == m_current);
    if (i == m_current) found = land->getGeomExtents(shown) == Acad::eOk;
  }
  M_RefreshDisplay();
  if (found) M_ZoomWindow(shown.minPoint(), shown.maxPoint());
}

void CYdZareaDlg::ShowPrevious() {
  m_current = std::max(m_current - 1, 0);
  ShowCurrent();
}

void CYdZareaDlg::ShowNext() {
  // The outer max covers an empty list: with length 0 the min gives -1, which is raised to 0. With
  // 3 parcels, index 2 stays at 2.
  m_current = std::max(std::min(m_current + 1, m_landIds.length() - 1), 0);
  ShowCurrent();
}

void CYdZareaDlg::showLands() {
  for (AcDbObjectId id : m_landIds) {
    Opened<AcdbPxaLand> land(id, AcDb::kForWrite);
    if (!land) continue;
    setVisible(land.get(), true);
    if (m_mode == 0) land->setViewzareaflg(1);
    land->setExplodeflg(0);
  }
}

void CYdZareaDlg::ShowAllLands() { showLands(); }

// All parcels are shown first so that a hidden one can be picked. A cancel leaves them all showing
// and keeps m_current. Any other answer goes back to one parcel, the old one if the pick is not a
// single parcel of the list.
void CYdZareaDlg::PickLand() {
  showLands();
  AcDbObjectIdArray picked;
  if (pickEntities(L"\n选择地块对象:", true, landFilter(), picked) == RTCAN) return;
  if (picked.length() == 1) {
    const int at = m_landIds.find(picked[0]);
    if (at >= 0) m_current = at;
  }
  ShowCurrent();
}

void CYdZareaDlg::ShowRoadLayersOnly() {
  for (AcDbObjectId id : layerIds()) {
    Opened<AcDbLayerTableRecord> layer(id, AcDb::kForWrite);
    if (!layer) continue;
    std::wstring name;
    layer->getName(name);
    // Road layers that were off are switched on here as well; the states saved at opening undo
    // both changes at closing.
    layer->setIsOff(!isRoadLayerKey(M_GetOldLayerText(name.c_str())));
  }
}

void CYdZareaDlg::PickInOrder() {
  AcGePoint2dArray points;
  AcGeDoubleArray bulges;
  if (M_GetLinkPlinePts(points, bulges)) ApplyOutline(points, bulges);
}

void CYdZareaDlg::PickTrace() {
  AcGePoint2dArray points;
  AcGeDoubleArray bulges;
  if (M_GetPlineByLineOut(points, bulges)) ApplyOutline(points, bulges);
}

void CYdZareaDlg::PickPolyline() {
  AcDbObjectIdArray picked;
  if (pickEntities(kPickClosedPolylines, true, acutBuildList(RTDXF0, L"LWPOLYLINE", 0), picked) !=
      RTNORM)
    return;
  ads_name name;
  acdbGetAdsName(name, picked[0]);
  AcGePoint2dArray points;
  AcGeDoubleArray bulges;
  if (M_GetPlineByPline(name, points, bulges)) ApplyOutline(points, bulges);
}

void CYdZareaDlg::PickInside() {
  AcGePoint2dArray points;
  AcGeDoubleArray bulges;
  // A boundary that is not confirmed does not reach ApplyOutline, so the parcel keeps what it had.
  if (M_GetPlineByPt(points, bulges) && ConfirmBoundary(points, bulges))
    ApplyOutline(points, bulges);
}

// The common last step of the four ways to pick an outline. It refuses points without area, and
// the index check also covers an empty parcel list, where m_current is 0 but there is no parcel 0.
void CYdZareaDlg::ApplyOutline(const AcGePoint2dArray& points, const AcGeDoubleArray& bulges) {
  if (!M_HasArea(points, bulges) || m_current < 0 || m_current >= m_landIds.length()) return;
  Opened<AcdbPxaLand> land(m_landIds[m_current], AcDb::kForWrite);
  if (!land) return;
  if (m_mode == 1)
    land->setOutpts(points, bulges);
  else
    land->setZareapts(points, bulges);
}

void CYdZareaDlg::RunAction() {
  switch (m_action) {
    case kPickInOrder: return PickInOrder();
    case kPickTrace: return PickTrace();
    case kPickPolyline: return PickPolyline();
    case kPickInside: return PickInside();
    case kShowRoadLayersOnly: return ShowRoadLayersOnly();
    case kShowPrevious: return ShowPrevious();
    case kShowNext: return ShowNext();
    case kShowAllLands: return ShowAllLands();
    case kPickLandAction: return PickLand();
    default: return;
  }
}

CYdZareaDlg* ydZareaDialog() { return keptDialog().open(); }

void M_ShowYdZareaDlg(AcDbObjectId land, int mode) {
  if (keptDialog().open()) return;
  // OnInitDialog copies these values, so they are set before the dialog is shown.
  opening() = {land, mode};
  keptDialog().show();
  if (CFrameWnd* frame = acedGetAcadFrame()) frame->focusCommandLine();
}

void M_DestroyYdZareaDlg() { keptDialog().destroy(); }

}  // namespace rgix
