// CStreetLineDlg: the panel, its buttons and what it shows while it is open.
#include "rgix/sheets/boundary_lines/dialogs/street_line_dlg.h"

#include <vector>

#include "host/db/database.h"
#include "host/db/extents.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/db/symbolrecords.h"
#include "host/db/symboltable.h"
#include "host/ed/document.h"
#include "host/ed/document_lock.h"
#include "host/ed/ssfilter.h"
#include "host/rx/print.h"
#include "host/win/control_bars.h"
#include "host/win/data_exchange.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/working_database.h"
#include "plandb/helpers/xdata.h"
#include "rgix/common/kept_dialog.h"
#include "rgix/common/own_document.h"
#include "rgix/common/parcel_selection.h"
#include "rgix/sheets/boundary_lines/boundary_lines_memory.h"

namespace rgix {
namespace {

using D = CStreetLineDlg;

constexpr int kWidth = 240, kHeight = 210;

// One holder for the module: M_StreetLineDlg, M_ShowStreetLineDlg and M_DestroyStreetLineDlg all
// go through it, so they agree on whether a panel is open.
KeptDialog<CStreetLineDlg>& keptDialog() {
  static KeptDialog<CStreetLineDlg> kept;
  return kept;
}

// The kind the next panel opens in (the kept dialog makes it without arguments).
int& nextLayoutKind() {
  // Written by M_ShowStreetLineDlg before show() and copied to m_layoutKind in OnInitDialog; a
  // value set later does not reach a panel already open.
  static int kind = 1;
  return kind;
}

// The type lists of the two kinds.
const std::vector<CString>& typeNames(int layoutKind) {
  // A name's position is the boundary type that DDX_CBIndex moves to and from m_boundaryType, so
  // reordering a list changes what a number means.
  static const std::vector<CString> layouts = {L"道路视口", L"用地视口", L"文字视口"};
  static const std::vector<CString> blocks = {L"方框线", L"街区线"};
  return layoutKind == 1 ? layouts : blocks;
}

ControlTemplate onRow(int id, ControlKind kind, const wchar_t* text, LayoutHint::Place place,
                      int width = 0, DWORD style = 0) {
  return {id, kind, text, style, {}, LayoutHint{place, width}};
}

std::vector<ControlTemplate> templateControls() {
  using P = LayoutHint;
  const ControlKind button = ControlKind::Button;
  return {
      onRow(IDC_STATIC, ControlKind::Static, L"图则编号:", P::kNewRow),
      onRow(D::kNumber, ControlKind::Edit, L"", P::kSameRow, 8),
      onRow(D::kPrevious, button, L"<", P::kSameRow, 2),
      onRow(D::kNext, button, L">", P::kSameRow, 2),
      onRow(IDC_STATIC, ControlKind::Static, L"界线类型:", P::kNewRow),
      onRow(D::kType, ControlKind::ComboBox, L"", P::kSameRow, 10, CBS_DROPDOWNLIST),
      onRow(D::kParcels, button, L"隐藏地块", P::kNewRow),
      onRow(D::kBlockLines, button, L"只显示街区线", P::kSameRow),
      onRow(D::kMerge, button, L"界线合并", P::kNewRow),
      onRow(D::kRoadLines, button, L"显示道路中线", P::kSameRow),
      onRow(D::kRead, button, L"获取", P::kNewRow),
      onRow(D::kWrite, button, L"修改", P::kSameRow),
      onRow(D::kInOrder, button, L"按次", P::kSameRow),
      onRow(D::kDraw, button, L"绘边", P::kNewRow),
      onRow(D::kPolylines, button, L"选物", P::kSameRow),
      onRow(D::kPoint, button, L"点选", P::kSameRow),
  };
}

// The ids are copied out and the table is closed on return, before callers open the single layers.
// Without a drawing or a table the result is empty and their loops do nothing.
std::vector<AcDbObjectId> drawingLayers() {
  AcDbDatabase* db = plandb::workingDatabase();
  if (!db) return {};
  Opened<AcDbSymbolTable> table(db->layerTableId(), AcDb::kForRead);
  return table ? table->recordIds() : std::vector<AcDbObjectId>();
}

// Switches each layer whose standard key passes the test on or off (keep: left alone).
enum class LayerState { kOn, kOff, kKeep };
template <class Choose>
void switchLayers(Choose choose) {
  for (AcDbObjectId id : drawingLayers()) {
    Opened<AcDbLayerTableRecord> layer(id, AcDb::kForWrite);
    if (!layer) continue;
    const LayerState state = choose(M_GetOldLayerText(M_GetTableName(layer.get())));
    if (state != LayerState::kKeep) layer->setIsOff(state == LayerState::kOff);
  }
}

// The first test takes a whole family by prefix, the other two need the full key: "yd-r2" passes,
// "KZ-KZB1" does not. Case is ignored.
bool isParcelKey(const CString& key) {
  return key.Left(3).CompareNoCase(L"YD-") == 0 || key.CompareNoCase(L"KZ-KZB") == 0 ||
         key.CompareNoCase(L"HX-DKX") == 0;
}

bool isRoadCentreKey(const CString& key) {
  return key.CompareNoCase(L"DL-ZX") == 0 || key.CompareNoCase(L"TX-LIN") == 0;
}

CString xdataText(const AcDbEntity* entity, const CString& application) {
  CString text;
  M_GetXdata(entity, application, text);
  return text;
}

// This is the entity's own visibility, separate from its layer being on or off, which is why
// RestoreDisplay has to put back both.
void setVisible(AcDbEntity* entity, bool visible) {
  entity->setVisibility(visible ? AcDb::kVisible : AcDb::kInvisible);
}

}  // namespace

const DialogTemplate CStreetLineDlg::kTemplate{152, L"绘制图则界线", templateControls()};

// kDraw has no entry because it is IDOK: the button and Enter both arrive in OnOK, which records
// kDrawBoundary. The number and type fields have none either, as SetOperation reads them when a
// button is pressed.
const MessageMap& CStreetLineDlg::GetMessageMap() const {
  static const MessageMap map = {
      onClicked(kRead, &D::onOperation<kReadBoundary>),
      onClicked(kWrite, &D::onOperation<kWriteBoundary>),
      onClicked(kInOrder, &D::onOperation<kCurvesInOrder>),
      onClicked(kPolylines, &D::onOperation<kFromPolylines>),
      onClicked(kPoint, &D::onOperation<kAroundPoint>),
      onClicked(kNext, &D::onOperation<kNextNumber>),
      onClicked(kPrevious, &D::onOperation<kPreviousNumber>),
      onClicked(kParcels, &D::onOperation<kToggleParcels>),
      onClicked(kBlockLines, &D::onOperation<kBlockLinesOnly>),
      onClicked(kMerge, &D::onOperation<kMergeBoundaries>),
      onClicked(kRoadLines, &D::onOperation<kToggleRoadLines>),
  };
  return map;
}

void CStreetLineDlg::DoDataExchange(CDataExchange* pDX) {
  DDX_Control(pDX, kType, m_typeBox);
  DDX_Text(pDX, kNumber, m_sheetNumber);
  DDX_CBIndex(pDX, kType, m_boundaryType);
}

BOOL CStreetLineDlg::OnInitDialog() {
  m_layoutKind = nextLayoutKind();
  {
    // The combo box is bound ahead of the base call, which transfers the members to the controls:
    // the type can only be selected once its names are in the list.
    CDataExchange bind(this, FALSE);
    DDX_Control(&bind, kType, m_typeBox);
  }
  m_typeBox.ResetContent();
  for (const CString& name : typeNames(m_layoutKind)) m_typeBox.AddString(name);
  // Set before the base call so that the transfer shows them, and before LoadDisplayState, which
  // hides the lines of other sheets by m_sheetNumber.
  m_sheetNumber = boundaryLinesMemory().defaultNumberText;
  m_boundaryType = boundaryLinesMemory().defaultBoundaryType;
  CAcUiDialog::OnInitDialog();
  LoadDisplayState();
  M_MoveWindow(this, kWidth, kHeight);
  return TRUE;
}

BOOL CStreetLineDlg::DestroyWindow() {
  // If the drawing could not be restored, lines hidden by the panel stay hidden in it, so the user
  // is told how many.
  if (!RestoreDisplay()) {
    const int hidden = hiddenBoundaryCount();
    if (hidden > 0) acutPrintf(L"\n%d条图则界线仍处于隐藏状态!", hidden);
  }
  if (isOpen()) {
    // The controls must be read while the window still exists; after the base call there is
    // nothing left to read.
    UpdateData(TRUE);
    boundaryLinesMemory().defaultNumberText = m_sheetNumber;
    boundaryLinesMemory().defaultBoundaryType = m_boundaryType;
  }
  return CAcUiDialog::DestroyWindow();
}

void CStreetLineDlg::SetOperation(int operation) {
  // The fields are read at the press, so the operation works with the number and type shown at
  // that moment.
  UpdateData(TRUE);
  m_operation = operation;
  M_SetMsgToCmd(L"M_StreetLine");
}

// Called from M_StreetLine after the panel's drawing was made current. m_operation is not reset
// here, so entering the command again repeats the last operation; before any button is pressed
// that is kReadBoundary.
void CStreetLineDlg::RunOperation() {
  switch (m_operation) {
    case kReadBoundary: return ReadBoundary();
    case kWriteBoundary: return WriteBoundary();
    case kCurvesInOrder: return BoundaryFromCurvesInOrder();
    case kFromPolylines: return BoundariesFromPolylines();
    case kAroundPoint: return BoundaryAroundPoint();
    case kDrawBoundary: return DrawBoundary();
    case kNextNumber: return NextSheetNumber();
    case kPreviousNumber: return PreviousSheetNumber();
    case kToggleParcels: return ToggleParcels();
    case kBlockLinesOnly: return ShowBlockLinesOnly();
    case kMergeBoundaries: return MergeBoundaries();
    case kToggleRoadLines: return ToggleRoadCentreLines();
    default: return;
  }
}

void CStreetLineDlg::showMembers() {
  if (isOpen()) UpdateData(FALSE);
}

// The layer snapshot is taken even without boundary lines, so that closing always puts back
// what the toggles switched.
void CStreetLineDlg::LoadDisplayState() {
  AcApDocument* document = acDocManager->curDocument();
  if (!document) return;
  m_docName = document->fileName();
  // The two arrays are filled in step: entry i of one belongs to entry i of the other, and a layer
  // that cannot be opened is left out of both.
  m_layerIds.setLogicalLength(0);
  m_layerWasOff.setLogicalLength(0);
  for (AcDbObjectId id : drawingLayers()) {
    Opened<AcDbLayerTableRecord> layer(id, AcDb::kForRead);
    if (!layer) continue;
    m_layerIds.append(id);
    m_layerWasOff.append(layer->isOff() ? 1 : 0);
  }
  // A selection filter reads characters such as # in a layer name as patterns: unescaped, "A#"
  // would also match "A1".
  const std::wstring layer = pxaEscapeWildcards(M_GetLayerText(L"TX-LIN", 0).GetString());
  AcDbObjectIdArray lines;
  if (pickEntities(nullptr, false, acutBuildList(RTDXF0, L"LWPOLYLINE", 8, layer.c_str(), 0),
                   lines) != RTNORM)
    return;
  m_boundaryIds = lines;
  ShowSheetBoundaries(m_sheetNumber, 0);
}

void CStreetLineDlg::ShowSheetBoundaries(const CString& number, int zoom) {
  AcDbExtents roadLine;
  bool matched = false;
  // Every line is set, shown or hidden, so the result does not depend on which number or filter
  // was in force before.
  for (AcDbObjectId id : m_boundaryIds) {
    Opened<AcDbPolyline> line(id, AcDb::kForWrite);
    if (!line) continue;
    // Numbers are compared as text: "1" does not match "01".
    const bool shown = xdataText(line.get(), m_codeApp).CompareNoCase(number) == 0;
    setVisible(line.get(), shown);
    if (shown && xdataText(line.get(), m_typeApp) == L"0") {
      AcDbExtents extents;
      // Without valid extents matched stays false, and the view is not moved to an unset box. If
      // several type-0 lines carry the number, the last one measured decides.
      if (line->getGeomExtents(extents) == Acad::eOk) {
        roadLine = extents;
        matched = true;
      }
    }
  }
  M_RefreshDisplay();
  if (zoom == 1 && matched) M_ZoomWindow(roadLine.minPoint(), roadLine.maxPoint());
}

void CStreetLineDlg::ToggleParcels() {
  m_parcelsShown = m_parcelsShown == 1 ? 0 : 1;
  // The caption names what the next press will do, so it follows the flipped state: from 1 to 0
  // the parcel layers go off and the button offers to show them.
  SetDlgItemText(kParcels, m_parcelsShown == 1 ? L"隐藏地块" : L"显示地块");
  const LayerState parcels = m_parcelsShown == 1 ? LayerState::kOn : LayerState::kOff;
  switchLayers([&](const CString& key) { return isParcelKey(key) ? parcels : LayerState::kKeep; });
}

// The sheet number plays no part: type "1" lines of all sheets show until ShowSheetBoundaries or
// RestoreDisplay sets the visibility again.
void CStreetLineDlg::ShowBlockLinesOnly() {
  for (AcDbObjectId id : m_boundaryIds) {
    Opened<AcDbPolyline> line(id, AcDb::kForWrite);
    if (line) setVisible(line.get(), xdataText(line.get(), m_typeApp) == L"1");
  }
  M_RefreshDisplay();
}

void CStreetLineDlg::ToggleRoadCentreLines() {
  m_allLayersShown = m_allLayersShown == 1 ? 0 : 1;
  SetDlgItemText(kRoadLines, m_allLayersShown == 1 ? L"显示道路中线" : L"显示全部");
  const bool only = m_allLayersShown == 0;
  switchLayers([&](const CString& key) {
    // With only true, the road centre keys go on and other layers off; TX-LIN is among those keys,
    // so the layer of the boundary lines stays on. With only false every layer goes on, even one
    // that was off at opening; the snapshot corrects that on closing.
    return !only || isRoadCentreKey(key) ? LayerState::kOn : LayerState::kOff;
  });
}

bool CStreetLineDlg::RestoreDisplay() {
  if (!ActivateOwnDocument(m_docName)) return false;
  // The panel closes from its window, outside any command, where writing to the drawing needs a
  // document lock.
  PxaDocumentLock lock;
  if (!lock.locked()) return false;
  for (AcDbObjectId id : m_boundaryIds) {
    // A line erased since the panel opened fails to open and is passed over.
    Opened<AcDbPolyline> line(id, AcDb::kForWrite);
    if (line) setVisible(line.get(), true);
  }
  if (m_layerIds.length() == m_layerWasOff.length()) {
    for (int i = 0; i < m_layerIds.length(); ++i) {
      Opened<AcDbLayerTableRecord> layer(m_layerIds[i], AcDb::kForWrite);
      if (layer) layer->setIsOff(m_layerWasOff[i] == 1);
    }
  }
  return true;
}

// Opens for reading only, since it runs after RestoreDisplay has failed to get the drawing current
// and locked.
int CStreetLineDlg::hiddenBoundaryCount() const {
  int hidden = 0;
  for (AcDbObjectId id : m_boundaryIds) {
    Opened<AcDbEntity> line(id, AcDb::kForRead);
    if (line && line->visibility() == AcDb::kInvisible) ++hidden;
  }
  return hidden;
}

CStreetLineDlg* M_StreetLineDlg() { return keptDialog().open(); }

void M_ShowStreetLineDlg(int layoutKind) {
  // An open panel keeps its kind, even when the other kind is asked for.
  if (keptDialog().open()) return;
  nextLayoutKind() = layoutKind;
  keptDialog().show();
  if (!keptDialog().open()) return;
  if (CFrameWnd* frame = acedGetAcadFrame()) frame->focusCommandLine();
}

void M_DestroyStreetLineDlg() { keptDialog().destroy(); }

}  // namespace rgix
