/*
 * Lists the sample styles, previews the selected one and hands it to the owning dialog on OK. Rows
 * are inserted in sample order, so a row's index is also the sample number used for its texts, its
 * preview cell and its style. A selection only changes m_chosen and repaints; the owner is touched
 * by OnOK alone. The sheet is read once when the picker opens, and without it the list still works
 * but nothing is painted.
 */
#include "building/drafting/dialogs/pxa_line_sel.h"

#include "building/drafting/dialogs/mk_pxaline.h"
#include "building/drafting/styled_line_style.h"
#include "host/base/format.h"
#include "host/win/data_exchange.h"
#include "host/win/picture_frame.h"
#include "plandb/helpers/registration.h"
#include "plandb/helpers/registry_folders.h"

namespace building {
namespace {

// The columns with their widths in characters "龙" wide.
struct SampleColumn {
  const wchar_t* heading;
  int characters;
};
// The order must match the texts of sampleRowTexts(), which are placed by position.
constexpr SampleColumn kColumns[] = {
    {L"序号", 2},     {L"线类型", 3},   {L"长段参数", 4}, {L"间隔参数", 4}, {L"短段参数", 4},
    {L"线宽参数", 4}, {L"阴影参数", 4}, {L"箭头类型", 4}, {L"填充颜色", 8}, {L"阴影颜色", 8},
    {L"阴影显示", 4}, {L"边线显示", 4}, {L"填充显示", 4}, {L"箭头显示", 4},
};

CString integer(int value) { return formatWide(L"%d", value).c_str(); }

// Two decimals show the sample values in full, such as 0.25 and 0.05.
CString real(double value) { return formatWide(L"%.2f", value).c_str(); }

// The top byte is dropped, so 0xC2FF0000 reads R:255,G:0,B:0 and the foreground colour reads as
// all zeros.
CString colour(DWORD packed) {
  return formatWide(L"R:%d,G:%d,B:%d", int((packed >> 16) & 0xFF), int((packed >> 8) & 0xFF),
                    int(packed & 0xFF))
      .c_str();
}

// The window background the preview is painted over.
constexpr COLORREF kWindowBackground = RGB(240, 240, 240);

// Folder and file name are joined as they are, so the folder text has to bring its own trailing
// separator.
std::optional<AcGiPicture> readSheet() {
  CString folder;
  AcGiPicture sheet;
  if (!M_GetPxaDataDir(folder) || !acgiReadPicture((folder + kSampleSheet).GetString(), sheet))
    return std::nullopt;
  return sheet;
}

}  // namespace

// The band width has no column, so 0 is passed for it. Row 0 starts 0, 0, 1.00, 0.50, 0.25, 0.05,
// 0.20.
std::vector<CString> sampleRowTexts(int k) {
  const StyledLineStyle s = sampleStyle(k, 0);
  return {integer(k),           integer(s.type),       real(s.d1),           real(s.d2),
          real(s.d3),           real(s.lnwid),         real(s.sdwlen),       integer(s.arwflg),
          colour(s.fillcolr),   colour(s.shdwcolor),   integer(s.sdwflg),    integer(s.lnflg),
          integer(s.fillflg),   integer(s.arwtwoflg)};
}

const DialogTemplate CPxaLineSel::kTemplate{
    121,
    L"样例选择",
    {
        {kSamples, ControlKind::ListCtrl, L"", LVS_SINGLESEL},
        {kPreview, ControlKind::Picture},
        {IDOK, ControlKind::Button, L"确定", BS_DEFPUSHBUTTON},
        {IDCANCEL, ControlKind::Button, L"取消"},
    }};

// The owner serves both as parent window and as receiver of the chosen style.
CPxaLineSel::CPxaLineSel(CMkPxaline* owner) : CAcUiDialog(kTemplate, owner), m_owner(owner) {}

const MessageMap& CPxaLineSel::GetMessageMap() const {
  static const MessageMap map = {
      onEvent(Event::ItemChanged, kSamples, &CPxaLineSel::OnRowChanged),
  };
  return map;
}

BOOL CPxaLineSel::OnInitDialog() {
  CAcUiDialog::OnInitDialog();
  SetIcon(M_GetPxaIcon(), FALSE);
  CDataExchange bind(this, FALSE);
  DDX_Control(&bind, kSamples, samples_);
  DDX_Control(&bind, kPreview, preview_);
  fillSamples();
  sheet_ = readSheet();
  // Nothing is chosen yet, so this paints the plain background if the sheet was read.
  paintPreview();
  return TRUE;
}

void CPxaLineSel::paintPreview() {
  if (!sheet_) return;
  if (m_chosen < 0 || m_chosen >= kSampleCount) {
    pxaPaintBackground(preview_, kPreviewRect, kWindowBackground, L"");
    return;
  }
  // Sample 17 lies in column 2, row 3; on a sheet of 1000 by 700 its cell starts at 200, 300 and
  // measures 100 by 100.
  const int cellWidth = int(sheet_->width) / 10, cellHeight = int(sheet_->height) / 7;
  const int left = sampleColumn(m_chosen) * cellWidth, top = sampleRow(m_chosen) * cellHeight;
  pxaPaintPicturePart(preview_, kPreviewRect, *sheet_,
                      CRect{left, top, left + cellWidth, top + cellHeight}, kWindowBackground,
                      sampleRowTexts(m_chosen)[0]);
}

// Old rows and columns go first, so a repeated call does not double them.
void CPxaLineSel::fillSamples() {
  samples_.DeleteAllItems();
  while (samples_.GetColumnCount() > 0) samples_.DeleteColumn(0);
  const int w = samples_.GetStringWidth(L"龙");
  for (int c = 0; c < static_cast<int>(std::size(kColumns)); ++c)
    samples_.InsertColumn(c, kColumns[c].heading, LVCFMT_LEFT, kColumns[c].characters * w + 15);
  samples_.SetExtendedStyle(samples_.GetExtendedStyle() | LVS_EX_GRIDLINES |
                            LVS_EX_FULLROWSELECT | LVS_EX_HEADERDRAGDROP);
  for (int k = 0; k < kSampleCount; ++k) {
    const std::vector<CString> texts = sampleRowTexts(k);
    samples_.InsertItem(k, texts[0]);
    for (int c = 1; c < static_cast<int>(texts.size()); ++c) samples_.SetItemText(k, c, texts[c]);
  }
}

void CPxaLineSel::OnRowChanged(Notification& n) {
  // Changing the selection also reports the row that loses it; only the row gaining it counts. The
  // last choice therefore stays when a row is merely deselected.
  if (n.item < 0 || !(n.newState & LVIS_SELECTED)) return;
  m_chosen = n.item;
  paintPreview();
}

void CPxaLineSel::OnOK() {
  // The range check protects the table lookup, and OK without a choice just closes. The owner's
  // width is passed along, but false keeps it from being written.
  if (m_owner && m_chosen >= 0 && m_chosen < kSampleCount)
    m_owner->showStyle(sampleStyle(m_chosen, m_owner->bandWidth()), false);
  sheet_.reset();
  EndDialog(IDOK);
}

}  // namespace building
