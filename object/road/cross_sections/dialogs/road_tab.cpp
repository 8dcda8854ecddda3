/*
 * Runs a modal dialog around a property sheet whose four pages edit the strip widths of the four
 * section kinds. Opening it loads the form library into m_forms, gives the pages their owner and
 * then creates the sheet. The pages read and write the dialog's arrays through that owner pointer,
 * so the arrays are the state shared by both sides. The menu handlers fill a page from a picked
 * road, or change the list of the page shown and save the library. Only confirming with IDOK ends
 * the dialog with the shown page's values stored as the active kind.
 */
#include "object/road/cross_sections/dialogs/road_tab.h"

#include <cwchar>

#include "host/db/opened.h"
#include "host/ed/ssget.h"
#include "host/win/menu.h"
#include "host/win/message_box.h"
#include "object/road/road_data/road_keys.h"
#include "object/road/road_layers/road_layers.h"
#include "object/tools/shared_helpers/road_parm_parser.h"
#include "plandb/entities/road/road.h"
#include "plandb/helpers/failures.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/registration.h"
#include "plandb/helpers/xdata.h"

namespace object {
namespace {

constexpr const wchar_t* kCaption = L"道路横断面参数输入";
// The sheet's top-left corner stands this far above and left of the frame's.
constexpr int kSheetInset = 7;

const MenuTemplate kRoadTabMenu{117,
                                {{0,
                                  L"选项",
                                  {{CRoadTab::kFromCentreLine, L"从道路中线获取参数(&G)"},
                                   {},
                                   {CRoadTab::kAddForm, L"添加当前形式入库(&A)"},
                                   {CRoadTab::kDeleteForm, L"从库中删除当前形式(&D)"}}}}};

// Road centre lines of the lines, arcs, circles and polylines on the centre-line layer (not made
// when missing), and road entities.
resbuf* centreLineOrRoadFilter() {
  // The layer condition sits inside the AND with the four curve types, so a LINE passes on the
  // centre-line layer and fails elsewhere. The road entity stands directly in the outer OR and
  // passes on whatever layer it is.
  return roadFilter({{-4, L"<OR"},
                     {-4, L"<AND"},
                     {-4, L"<OR"},
                     {0, L"LINE"},
                     {0, L"ARC"},
                     {0, L"CIRCLE"},
                     {0, L"LWPOLYLINE"},
                     {-4, L"OR>"},
                     {8, M_GetLayerText(L"DL-ZX", 0)},
                     {-4, L"AND>"},
                     {0, L"PXAXGROAD"},
                     {-4, L"OR>"}});
}

}  // namespace

// The static control kFrame holds no text: OnInitDialog reads its rectangle to place the property
// sheet.
const DialogTemplate CRoadTab::kTemplate{
    131,
    kCaption,
    {
        {kFrame, ControlKind::Static, L"", 0, {}, {LayoutHint::kAuto, 60, 18}},
        {IDOK, ControlKind::Button, L"确认", BS_DEFPUSHBUTTON, {}, {LayoutHint::kNewRow}},
        {IDCANCEL, ControlKind::Button, L"取消"},
    },
    &kRoadTabMenu};

CRoadTab::CRoadTab(CWnd* parent) : CAcUiDialog(kTemplate, parent) {}

CRoadTab::~CRoadTab() = default;

const MessageMap& CRoadTab::GetMessageMap() const {
  static const MessageMap map = {
      onCommand(kFromCentreLine, &CRoadTab::OnFromCentreLine),
      onCommand(kAddForm, &CRoadTab::OnAddForm),
      onCommand(kDeleteForm, &CRoadTab::OnDeleteForm),
  };
  return map;
}

// Gives null for a kind outside 0 to 3. Callers that use the result unchecked must test the kind
// first, as OnFromCentreLine does.
CSectionPage* CRoadTab::page(int kind) {
  CSectionPage* pages[kSectionKinds] = {&page1_, &page2_, &page3_, &page4_};
  return kind >= 0 && kind < kSectionKinds ? pages[kind] : nullptr;
}

// The cast holds because OnInitDialog adds nothing but CSectionPage objects to the sheet.
CSectionPage* CRoadTab::activePage() { return static_cast<CSectionPage*>(sheet_.GetActivePage()); }

BOOL CRoadTab::OnInitDialog() {
  const BOOL shown = CAcUiDialog::OnInitDialog();
  SetIcon(M_GetPxaIcon(), FALSE);
  // The lists must be loaded before the sheet is created, as a page fills its form box from
  // m_forms when it opens.
  library_.load(m_forms);
  plandb::tellDamage(library_.read());
  for (int kind = 0; kind < kSectionKinds; ++kind) {
    // A page reads its owner's arrays in its own OnInitDialog, so the pointer has to be set before
    // the sheet can open the page.
    page(kind)->m_owner = this;
    sheet_.AddPage(page(kind));
  }
  sheet_.SetActivePage(m_active);  // before the sheet is made, so that it opens on that page
  sheet_.Create(this);
  CRect frame, own;
  GetDlgItem(kFrame)->GetWindowRect(&frame);
  sheet_.GetWindowRect(&own);
  // A frame at left 100 and top 80 puts the sheet at 93 and 73. Its width and height stay as
  // created.
  const int left = frame.left - kSheetInset, top = frame.top - kSheetInset;
  sheet_.MoveWindow(CRect{left, top, left + own.Width(), top + own.Height()});
  return shown;
}

void CRoadTab::OnOK() {
  CSectionPage* shown = activePage();
  // Input that the page refuses keeps the dialog open and leaves the arrays untouched.
  if (!shown || !shown->UpdateData(TRUE)) return;
  m_active = shown->kind();
  shown->saveToOwner();
  EndDialog(IDOK);
}

bool CRoadTab::pickRoadParm(CString& roadParm, int& type) {
  ResbufChain filter(centreLineOrRoadFilter());
  const wchar_t* prompts[2] = {L"\n选择道路中线:", L""};
  SelectionSetGuard selection;
  if (acedSSGet(L":$:S", prompts, nullptr, filter.get(), selection.name()) != RTNORM) return false;
  const AcDbObjectIdArray picked = pxaSelectionSetIds(selection.name());
  if (picked.isEmpty()) return false;
  Opened<AcDbEntity> entity(picked.first(), AcDb::kForRead);
  if (!entity) return false;
  // A road entity carries the parameter text and type itself. The other curves carry them as
  // extended data under the two road keys.
  if (const AcdbPxaxgRoad* road = AcdbPxaxgRoad::cast(entity.get())) {
    Adesk::UInt16 roadType = 0;
    road->roadpm(roadParm);
    road->roadtype(roadType);
    type = roadType;
    return true;
  }
  M_GetXdata(entity.get(), kRoadParmKey, roadParm);
  CString typeText;
  // Without a stored type the result is -1, which makes showValues derive the type from the strip
  // widths.
  type = M_GetXdata(entity.get(), kRoadTypeKey, typeText)
             ? static_cast<int>(std::wcstol(typeText.GetString(), nullptr, 10))
             : -1;
  return true;
}

// A road parameter text of a section kind outside 0 to 3 changes no page.
void CRoadTab::OnFromCentreLine() {
  CString roadParm;
  int type = -1;
  BeginEditorCommand();
  // The result is kept rather than tested at once, so that CompleteEditorCommand also runs after a
  // failed or cancelled pick.
  const bool picked = pickRoadParm(roadParm, type);
  CompleteEditorCommand();
  double widths[kRoadParmWidths] = {};
  int kind = -1;
  if (!picked || !M_ParseRoadParm(roadParm, widths, kind)) return;
  // The page is activated before showValues, which writes into its controls.
  if (kind < 0 || kind >= kSectionKinds || !sheet_.SetActivePage(kind)) return;
  StripWidths row{};
  for (int i = 0; i < kRoadParmWidths; ++i) row[static_cast<size_t>(i)] = widths[i];
  page(kind)->showValues(row, CString(), type);
}

void CRoadTab::OnAddForm() {
  CSectionPage* shown = activePage();
  if (!shown || !shown->UpdateData(TRUE)) return;
  // The form is built from m_widths, so the page's values have to reach the owner first.
  shown->saveToOwner();
  const auto kind = static_cast<size_t>(shown->kind());
  const SectionForm form = makeSectionForm(shown->kind(), m_widths[kind]);
  m_forms[kind].push_back(form);
  shown->fillFormBox();
  // Refilling the box clears it, so the new name is put in afterwards.
  shown->m_formBox.SetWindowText(form.name);
  saveLibrary();
}

// After the last form of a list is gone the form box is left empty and the strips as they are.
void CRoadTab::OnDeleteForm() {
  CSectionPage* shown = activePage();
  if (!shown) return;
  const int entry = shown->m_chosen;
  if (entry < 0 || entry >= shown->m_formBox.GetCount()) return;
  std::vector<SectionForm>& list = m_forms[static_cast<size_t>(shown->kind())];
  // The box is sorted by name, so a row is not a place in the list. The item data gives the place:
  // with the list 46.0, 100.0 the first row is 100.0 and carries 1.
  const size_t place = shown->m_formBox.GetItemData(entry);
  if (place >= list.size()) return;
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(place));
  // Erasing shifts the later forms down by one, so the places held in the box are stale until it
  // is refilled.
  shown->fillFormBox();
  if (list.empty()) {
    shown->m_formBox.SetWindowText(L"");
  } else {
    shown->showStrips(list.front().widths);
    shown->m_formBox.SetWindowText(list.front().name);
  }
  saveLibrary();
}

// A library opened damaged is replaced only when the planner says so.
void CRoadTab::saveLibrary() {
  if (!plandb::confirmReplacing(library_.read(), this)) return;
  std::wstring why;
  if (library_.save(m_forms, why)) return;
  M_ReportFailureBox(L"无法保存横断面形式库文件Roadsect.dat!",
                     M_FileReason(RoadFormsLibrary::path(), why.c_str()), kCaption,
                     MB_OK | MB_ICONSTOP, this);
}

}  // namespace object
