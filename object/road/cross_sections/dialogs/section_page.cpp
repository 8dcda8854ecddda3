/*
 * Lays out and runs the pages for the four section kinds from one table, so a kind differs from
 * another in its kPages row and not in code. Values travel between the controls and m_strips,
 * m_type and m_total through DoDataExchange, and between those members and the owner dialog's
 * arrays through showValues and saveToOwner. Handlers follow one order: read the controls, change
 * the members, refresh the total, write the controls back. The owner must be set before the page
 * opens, and kinds index the tables unchecked, so they must be 0 to 3.
 */
#include "object/road/cross_sections/dialogs/section_page.h"

#include <vector>

#include "host/win/data_exchange.h"
#include "object/road/cross_sections/dialogs/road_tab.h"
#include "object/road/cross_sections/dialogs/section_pictures.h"

namespace object {
namespace {

// One page as its resource gives it.
struct PageLayout {
  UINT dialog;
  const wchar_t* caption;
  int bitmap;  // the picture's control number too
  // Strip i has its edit and its label at the same index, left to right. Just the first
  // stripCount(kind) entries are used; a kind with fewer strips leaves the rest zero.
  std::array<int, kMostStrips> edits;
  std::array<const wchar_t*, kMostStrips> labels;
  int total, formBox, typeBox;
  std::vector<CString> resourceForms;  // replaced by the library's forms when the page opens
};

// clang-format off
const PageLayout kPages[kSectionKinds] = {
    {110, L"一块板道路", 115,
     {160, 183, 179, 186, 175},
     {L"左绿化带宽:", L"左人行道宽:", L"中间车道宽:", L"右人行道宽:", L"右绿化带宽:"},
     181, 191, 232, {}},
    {112, L"二块板道路", 113,
     {167, 168, 188, 196, 192, 177, 185},
     {L"左绿化带宽:", L"左人行道宽:", L"左 车 道宽:", L"中隔离带宽:", L"右 车 道宽:",
      L"右人行道宽:", L"右绿化带宽:"},
     165, 184, 231, {}},
    {114, L"三块板道路", 108,
     {163, 174, 189, 198, 195, 200, 193, 178, 164},
     {L"左绿化带宽:", L"左人行道宽:", L"左慢车道宽:", L"左隔离带宽:", L"中间车道宽:",
      L"右隔离带宽:", L"右慢车道宽:", L"右人行道宽:", L"右绿化带宽:"},
     162, 166, 230, {L"26.0", L"30.0", L"36.0", L"46.0", L"60.0", L"80.0", L"100.0"}},
    {116, L"四块板道路", 111,
     {173, 176, 190, 199, 197, 202, 203, 201, 194, 180, 187},
     {L"左绿化带宽:", L"左人行道宽:", L"左慢车道宽:", L"左隔离带宽:", L"左快车道宽:",
      L"中隔离带宽:", L"右快车道宽:", L"右隔离带宽:", L"右慢车道宽:", L"右人行道宽:",
      L"右绿化带宽:"},
     182, 169, 229, {L"46.0", L"60.0", L"80.0", L"100.0"}},
};
// clang-format on

constexpr double kLeastStrip = 0, kMostStrip = 1000;

DialogTemplate pageTemplate(int kind) {
  const PageLayout& p = kPages[kind];
  std::vector<ControlTemplate> controls;
  controls.push_back({p.bitmap, ControlKind::Picture, L"", 0, {}, {LayoutHint::kAuto, 44, 5}});
  for (int i = 0; i < stripCount(kind); ++i) {
    controls.push_back({IDC_STATIC,
                        ControlKind::Static,
                        p.labels[static_cast<size_t>(i)],
                        0,
                        {},
                        {LayoutHint::kNewRow}});
    controls.push_back(
        {p.edits[static_cast<size_t>(i)], ControlKind::Edit, L"", 0, {}, {LayoutHint::kSameRow}});
  }
  controls.push_back(
      {IDC_STATIC, ControlKind::Static, L"总宽度:", 0, {}, {LayoutHint::kNewColumn}});
  controls.push_back({p.total, ControlKind::Edit, L"", ES_READONLY, {}, {LayoutHint::kSameRow}});
  controls.push_back(
      {IDC_STATIC, ControlKind::Static, L"横断面形式:", 0, {}, {LayoutHint::kNewRow}});
  // The box sorts its rows by name, so a row number is no index into the library's list.
  // fillFormBox stores that index with the row.
  controls.push_back({p.formBox,
                      ControlKind::ComboBox,
                      L"",
                      CBS_DROPDOWN | CBS_SORT,
                      p.resourceForms,
                      {LayoutHint::kSameRow, 24}});
  controls.push_back({IDC_STATIC, ControlKind::Static, L"道路类型:", 0, {}, {LayoutHint::kNewRow}});
  // The order of the names matters: the row number is the road type itself, exchanged with m_type
  // by DDX_CBIndex. 快速路 is 0 and 其它道路 is 4.
  controls.push_back({p.typeBox,
                      ControlKind::ComboBox,
                      L"",
                      CBS_DROPDOWNLIST,
                      {L"快速路", L"主干道", L"次干道", L"支路", L"其它道路"},
                      {LayoutHint::kSameRow}});
  return DialogTemplate(p.dialog, p.caption, std::move(controls));
}

const DialogTemplate& templateOf(int kind) {
  // Built once on the first call and kept, so the references handed to the pages stay valid.
  static const DialogTemplate kTemplates[kSectionKinds] = {pageTemplate(0), pageTemplate(1),
                                                           pageTemplate(2), pageTemplate(3)};
  return kTemplates[kind];
}

}  // namespace

// The strip edits share one handler, which tells them apart by the control number in the
// notification.
MessageMap CSectionPage::messageMapOf(int kind) {
  MessageMap map;
  for (int i = 0; i < stripCount(kind); ++i)
    map.push_back(onEvent(Event::KillFocus, kPages[kind].edits[static_cast<size_t>(i)],
                          &CSectionPage::OnStripLeft));
  map.push_back(onEvent(Event::CloseUp, kPages[kind].formBox, &CSectionPage::OnFormChosen));
  return map;
}

CSectionPage::CSectionPage(int kind) : CPropertyPage(templateOf(kind)), kind_(kind) {}

// The strip must be from 0 to stripCount(kind_) - 1, as the array is read unchecked.
int CSectionPage::stripEdit(int strip) const {
  return kPages[kind_].edits[static_cast<size_t>(strip)];
}

const MessageMap& CSectionPage::GetMessageMap() const {
  // The maps are static and shared by the pages of a class, so there is one per kind, chosen by
  // kind_. A single static map would give the pages each other's control numbers.
  static const MessageMap kMaps[kSectionKinds] = {messageMapOf(0), messageMapOf(1), messageMapOf(2),
                                                  messageMapOf(3)};
  return kMaps[kind_];
}

void CSectionPage::DoDataExchange(CDataExchange* pDX) {
  const PageLayout& p = kPages[kind_];
  DDX_Control(pDX, p.bitmap, picture_);
  DDX_Control(pDX, p.formBox, m_formBox);
  for (int i = 0; i < stripCount(kind_); ++i) {
    double& strip = m_strips[static_cast<size_t>(i)];
    DDX_Text(pDX, p.edits[static_cast<size_t>(i)], strip);
    // The range check has to follow the exchange of its own edit directly, since a failure refers
    // to the control exchanged last. A width of 1200 exceeds 1000 and makes UpdateData(TRUE) fail,
    // on which the handlers stop.
    DDV_MinMaxDouble(pDX, strip, kLeastStrip, kMostStrip);
  }
  DDX_Text(pDX, p.total, m_total);
  DDX_CBIndex(pDX, p.typeBox, m_type);
}

BOOL CSectionPage::OnInitDialog() {
  // The base class runs the first data exchange, which attaches picture_ and m_formBox. Both are
  // used right after it.
  const BOOL shown = CPropertyPage::OnInitDialog();
  picture_.SetPicture(sectionPicture(kind_), sectionPictureName(kind_));
  // Filling the box resets its content, so it comes before showValues, which sets the box's text.
  fillFormBox();
  showValues(m_owner->m_widths[static_cast<size_t>(kind_)],
             m_owner->m_names[static_cast<size_t>(kind_)],
             m_owner->m_types[static_cast<size_t>(kind_)]);
  return shown;
}

void CSectionPage::fillFormBox() {
  m_formBox.ResetContent();
  const std::vector<SectionForm>& list = m_owner->m_forms[static_cast<size_t>(kind_)];
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i].kind != kind_) continue;
    // AddString returns the row after sorting, which is where the place i belongs. A list 46.0,
    // 60.0, 100.0 shows as 100.0, 46.0, 60.0, because names compare as text, so the first row
    // carries 2.
    const int entry = m_formBox.AddString(list[i].name);
    m_formBox.SetItemData(entry, i);
  }
}

void CSectionPage::showValues(const StripWidths& row, const CString& name, int type) {
  m_type = type;
  takeStrips(row);
  // The type is derived from m_strips, so the strips are taken first. A type above 0 is kept as
  // given.
  if (m_type <= 0) deriveType();
  refreshTotal();
  UpdateData(FALSE);
  m_formBox.SetWindowText(name);
}

// Unlike showValues, this leaves the road type and the form box's text alone; OnDeleteForm sets
// the text itself.
void CSectionPage::showStrips(const StripWidths& row) {
  takeStrips(row);
  refreshTotal();
  UpdateData(FALSE);
}

void CSectionPage::takeStrips(const StripWidths& row) {
  for (int i = 0; i < stripCount(kind_); ++i)
    m_strips[static_cast<size_t>(i)] = row[static_cast<size_t>(i)];
}

// The strips and type come from the members, not the controls, so callers run UpdateData(TRUE)
// first. The form name is read from the box directly. Widths in the owner's row past the kind's
// strips stay as they were.
void CSectionPage::saveToOwner() const {
  StripWidths& row = m_owner->m_widths[static_cast<size_t>(kind_)];
  for (int i = 0; i < stripCount(kind_); ++i)
    row[static_cast<size_t>(i)] = m_strips[static_cast<size_t>(i)];
  m_owner->m_names[static_cast<size_t>(kind_)] = formText();
  m_owner->m_types[static_cast<size_t>(kind_)] = m_type;
}

void CSectionPage::deriveType() { m_type = derivedRoadType(redLineWidth(kind_, m_strips)); }

void CSectionPage::refreshTotal() { m_total = totalText(kind_, m_strips); }

void CSectionPage::OnStripLeft(Notification& n) {
  // A refused entry stops here, before a width is mirrored or the total changes.
  if (!UpdateData(TRUE)) return;
  for (int i = 0; i < stripCount(kind_); ++i) {
    if (stripEdit(i) != n.id) continue;
    const int mirror = mirrorStrip(kind_, i);
    // A negative mirror means that the strip has no counterpart to fill. The road type is not
    // derived again here, unlike after choosing a form.
    if (mirror >= 0) m_strips[static_cast<size_t>(mirror)] = m_strips[static_cast<size_t>(i)];
  }
  refreshTotal();
  UpdateData(FALSE);
}

void CSectionPage::OnFormChosen() {
  if (!UpdateData(TRUE)) return;
  const int entry = m_formBox.GetCurSel();
  if (entry < 0) return;
  // OnDeleteForm deletes the form of this row, so it is remembered here.
  m_chosen = entry;
  const std::vector<SectionForm>& list = m_owner->m_forms[static_cast<size_t>(kind_)];
  const size_t place = m_formBox.GetItemData(entry);
  // A place that no longer fits the list, or a form of another kind, leaves the strips as they
  // are. The type and total are still worked out from them.
  if (place < list.size() && list[place].kind == kind_) takeStrips(list[place].widths);
  deriveType();
  refreshTotal();
  UpdateData(FALSE);
}

}  // namespace object
