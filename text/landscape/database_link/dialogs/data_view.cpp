/*
 * Shows the record an entity's link names as coloured text and lets the user preview or open the
 * files found in its hyperlink values. ShowLinkedRecord reads the record by m_database, m_table
 * and m_key, appends it piece by piece and puts the file addresses into files_; OnPick replaces
 * those three members from another entity's link and runs it again. A chosen file is resolved by
 * the host's search and fills either picture_ or previewDrawing_, and PaintPreview draws from
 * whichever is set.
 */
#include "text/landscape/database_link/dialogs/data_view.h"

#include "host/db/opened.h"
#include "host/ed/findfile.h"
#include "host/win/data_exchange.h"
#include "host/win/drawing_preview.h"
#include "host/win/message_box.h"
#include "host/win/picture_frame.h"
#include "host/win/shell_open.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/registration.h"
#include "plandb/helpers/xdata.h"
#include "text/common/entity_picks.h"
#include "text/landscape/database_link/link_text.h"
#include "text/landscape/database_link/linked_record.h"

namespace text {
namespace {

// Indexed directly by the style argument of AppendStyledText, so the order here has to stay that
// of the styles 0, 1 and 2, and callers must keep to that range.
constexpr COLORREF kStyleColours[] = {RGB(0, 128, 0), RGB(0, 0, 128), RGB(255, 0, 0)};
constexpr COLORREF kWindowColour = RGB(255, 255, 255);
// The preview frame's place in dialog units.
const CRect kPreviewUnits{222, 48, 222 + 123, 48 + 108};

// Only the last four characters count, in either case, so PLAN.DWG is a drawing too.
bool isDrawing(const CString& path) { return path.Right(4).CompareNoCase(L".dwg") == 0; }

// The address part of a hyperlink value (display text, "#", address, "#", more); "" when none.
CString hyperlinkAddress(const CString& value) {
  // "照片#photo.png#" gives "photo.png". "a#b" has no second "#" and gives an empty text, so a plain
  // value that happens to hold one "#" adds no file.
  const int first = value.Find(L'#');
  if (first < 0) return CString();
  const CString rest = value.Mid(first + 1);
  const int second = rest.Find(L'#');
  return second < 0 ? CString() : rest.Left(second);
}

// The path the host's file search finds for the text; "" when it finds none.
CString found(const CString& path) {
  wchar_t result[512];
  return acedFindFile(path.GetString(), result, std::size(result)) == RTNORM ? CString(result)
                                                                             : CString();
}

}  // namespace

const DialogTemplate CDataView::kTemplate{
    125,
    L"数据查询",
    {
        {IDCANCEL, ControlKind::Button, L"关闭", BS_DEFPUSHBUTTON},
        {kText, ControlKind::Edit, L"", ES_MULTILINE},
        {kPreview, ControlKind::Picture, L""},
        {kFiles, ControlKind::ComboBox, L"", CBS_DROPDOWN | CBS_SORT},
        {IDC_STATIC, ControlKind::Static, L"选择文件名："},
        {IDC_STATIC, ControlKind::GroupBox, L""},
        {IDC_STATIC, ControlKind::GroupBox, L""},
        {kPick, ControlKind::Button, L"选实体"},
        {kOpen, ControlKind::Button, L"打开"},
    }};

CDataView::CDataView() : CAcUiDialog(kTemplate) {}
CDataView::~CDataView() = default;

const MessageMap& CDataView::GetMessageMap() const {
  static const MessageMap map{
      onClicked(kPick, &CDataView::OnPick),
      onEvent(Event::CloseUp, kFiles, &CDataView::OnFileChosen),
      onClicked(kOpen, &CDataView::OnOpen),
  };
  return map;
}

BOOL CDataView::OnInitDialog() {
  CAcUiDialog::OnInitDialog();
  SetIcon(M_GetPxaIcon(), FALSE);
  CDataExchange bind(this, FALSE);
  DDX_Control(&bind, kText, text_);
  DDX_Control(&bind, kPreview, preview_);
  DDX_Control(&bind, kFiles, files_);
  preview_.MoveWindow(M_DialogUnitsToPixels(kPreviewUnits), FALSE);
  // Has to follow the bindings, since it writes into text_ and files_ at once.
  ShowLinkedRecord();
  return TRUE;
}

void CDataView::AppendStyledText(const CString& text, int style) {
  // The caret goes to the end and its position is read back before the insertion. Selecting from
  // that position to the end afterwards covers just the new text, so earlier pieces keep their
  // colours.
  text_.SetSel(-1, -1);
  long start = 0, end = 0;
  text_.GetSel(start, end);
  text_.ReplaceSel(text);
  text_.SetSel(start, -1);
  CHARFORMAT format;
  format.face = L"宋体";
  // In twips, twenty to the point: 200 is a 10 point font.
  format.heightTwips = 200;
  format.italic = false;
  format.colour = kStyleColours[style];
  text_.SetSelectionCharFormat(format);
  // The caret returns to the top so that the box shows the beginning of the record; the next call
  // moves to the end by itself.
  text_.SetSel(0, 0);
}

void CDataView::ShowLinkedRecord() {
  // The brackets go from a copy meant for display: "[dbo].[苗木]" is shown as "dbo.苗木". m_table
  // keeps them, because ReadLinkedRecord finds the table by its bracketed text.
  CString table = m_table;
  table.Remove(L'[');
  table.Remove(L']');
  AppendStyledText(L"文件名:", 2);
  AppendStyledText(L"\"" + m_database + L"\"", 1);
  AppendStyledText(L"\n表格名:", 2);
  AppendStyledText(L"\"" + table + L"\"\n", 1);
  AppendStyledText(L"─────────────────────\n", 1);
  LinkedRecord record;
  ReadLinkedRecord(m_database, m_table, m_password, m_key, record);
  // Without a matching row the heading lines stand alone and no file is listed. found() also makes
  // sure there are as many values as names, so the loop can index both with i.
  if (!record.found()) return;
  for (int i = 0; i < record.names.GetSize(); ++i) {
    const CString address = hyperlinkAddress(record.values[i]);
    if (!address.IsEmpty()) files_.AddString(address);
    CString name, value;
    name.Format(L"%s: ", record.names[i].GetString());
    value.Format(L" %s\n", record.values[i].GetString());
    AppendStyledText(name, 0);
    AppendStyledText(value, 1);
  }
}

void CDataView::OnPick() {
  // ShowLinkedRecord only appends, so the file list and the text are emptied first. A cancelled
  // pick leaves both empty.
  files_.ResetContent();
  text_.SetWindowText(L"");
  BeginEditorCommand();
  AcDbObjectId id;
  if (pickEntity(L"\n选择实体:", id) == RTNORM) {
    CString link;
    bool linked = false;
    {
      Opened<AcDbEntity> entity(id, AcDb::kForRead);
      linked = entity && M_GetXdata(entity.get(), kLinkApplication, link);
    }
    CString database, table, key;
    if (!linked)
      AppendStyledText(L"所选实体无信息！", 0);
    else if (SplitLinkText(link, database, table, key)) {
      m_database = database;
      m_table = table;
      m_key = key;
      ShowLinkedRecord();
    }
  }
  CompleteEditorCommand();
}

void CDataView::OnFileChosen() {
  const int chosen = files_.GetCurSel();
  if (chosen < 0) return;
  CString path;
  files_.GetLBText(chosen, path);
  // A name the search does not find leaves the present preview as it is.
  const CString file = found(path);
  if (!file.IsEmpty()) ShowFilePreview(file);
}

void CDataView::ShowFilePreview(const CString& path) {
  // At most one of picture_ and previewDrawing_ is set. PaintPreview tests the picture first, so
  // one left over would hide a drawing chosen after it. A file that cannot be read as a picture
  // leaves both empty, and the frame gets the plain background.
  picture_.reset();
  pictureWidth_ = pictureHeight_ = 0;
  if (isDrawing(path)) {
    previewDrawing_ = path;
  } else {
    previewDrawing_.Empty();
    auto picture = std::make_unique<AcGiPicture>();
    if (acgiReadPicture(path.GetString(), *picture)) {
      pictureWidth_ = int(picture->width);
      pictureHeight_ = int(picture->height);
      pictureName_ = path;
      picture_ = std::move(picture);
    }
  }
  PaintPreview();
}

// The picture stretched over the frame less a pixel on each side, whatever its proportions.
void CDataView::PaintPreview() {
  CRect frame;
  preview_.GetWindowRect(&frame);
  // GetWindowRect answers in screen coordinates, so only the width and height are taken and the
  // painted area starts at 0,0.
  const CRect inside{0, 0, frame.Width(), frame.Height()};
  if (picture_) {
    pxaPaintPicturePart(preview_, inside, *picture_, CRect{0, 0, pictureWidth_, pictureHeight_},
                        kWindowColour, pictureName_);
  } else if (!previewDrawing_.IsEmpty()) {
    pxaShowDrawingPreview(preview_, previewDrawing_.GetString());
  } else {
    pxaPaintBackground(preview_, inside, kWindowColour, L"");
  }
}

void CDataView::OnOpen() {
  CString path;
  // The text of the combo box is read rather than its selection, so a name typed by hand can be
  // opened as well.
  files_.GetWindowText(path);
  const CString file = found(path);
  if (file.IsEmpty()) {
    AfxMessageBox(L"文件不存在！", MB_OK);
    return;
  }
  pxaOpenWithProgram(file);
  // The viewer closes only after a drawing has been handed over; a picture or other file leaves it
  // open.
  if (isDrawing(path)) EndDialog(IDOK);
}

}  // namespace text
