/*
 * Lets the user pick pictures, a folder and a format, then converts the pictures one by one and
 * reports how many succeeded. The handlers share the members through DoDataExchange: each first
 * calls UpdateData(TRUE) to fetch what the controls hold, and the two choosers write their result
 * back with UpdateData(FALSE). GDI+ is started when the dialog opens and shut down when the object
 * is destroyed, so conversions run between the two.
 */
#include "pxa/core/images/dialogs/cvt_img_dlg.h"

#include "host/base/paths.h"
#include "host/win/controls_list.h"
#include "host/win/data_exchange.h"
#include "host/win/file_chooser.h"
#include "host/win/folder_chooser.h"
#include "host/win/message_box.h"
#include "plandb/helpers/registration.h"
#include "plandb/helpers/registry_folders.h"
#include "pxa/common/dialog_label.h"
#include "pxa/core/images/image_conversion.h"

namespace pxa {

namespace {
constexpr const wchar_t* kImageFilter =
    L"JPG文件|*.JPG|TIF文件|*.TIF|GIF文件|*.GIF|PNG文件|*.PNG|BMP文件|*.BMP||";
}  // namespace

// The source field is read-only, so its names come only from the chooser, while the folder may
// also be typed. The format list takes no typed text, so its index is the whole choice.
const DialogTemplate CCvtImgDlg::kTemplate{
    22202,
    L"图像格式转换",
    {
        dialogLabel(L"源图像文件:", LayoutHint::kNewRow),
        {kSources, ControlKind::Edit, L"", ES_READONLY, {}, {LayoutHint::kSameRow, 30}},
        {kChooseSources, ControlKind::Button, L"..", 0, {}, {LayoutHint::kSameRow}},
        dialogLabel(L"输出文件夹:", LayoutHint::kNewRow),
        {kFolder, ControlKind::Edit, L"", 0, {}, {LayoutHint::kSameRow, 30}},
        {kChooseFolder, ControlKind::Button, L"..", 0, {}, {LayoutHint::kSameRow}},
        dialogLabel(L"输出图像格式:", LayoutHint::kNewRow),
        {kFormat, ControlKind::ComboBox, L"", CBS_DROPDOWNLIST, {}, {LayoutHint::kSameRow, 12}},
        {kConvert, ControlKind::Button, L"转换", BS_DEFPUSHBUTTON, {}, {LayoutHint::kNewRow}},
        {IDCANCEL, ControlKind::Button, L"取消", 0, {}, {LayoutHint::kSameRow}},
    }};

CCvtImgDlg::CCvtImgDlg(CWnd* parent) : CDialog(kTemplate, parent) {}

CCvtImgDlg::~CCvtImgDlg() {
  // The token is still 0 if the dialog was never opened, and then there is nothing to shut down.
  if (token_) GdiplusShutdown(token_);
}

// The list is filled after the fields went into the controls: it opens with no format chosen.
BOOL CCvtImgDlg::OnInitDialog() {
  const BOOL answer = CDialog::OnInitDialog();
  SetIcon(M_GetPxaIcon(), FALSE);
  GdiplusStartupInput input;
  GdiplusStartup(&token_, &input, nullptr);
  // Entries are added in the order of kImageOutputFormats, so the list index serves directly as
  // the format index.
  if (auto* list = dynamic_cast<CComboBox*>(GetDlgItem(kFormat)))
    for (const ImageOutputFormat& format : kImageOutputFormats) list->AddString(format.listText);
  return answer;
}

void CCvtImgDlg::DoDataExchange(CDataExchange* pDX) {
  DDX_Text(pDX, kSources, m_sourceText);
  DDX_Text(pDX, kFolder, m_folder);
  DDX_CBIndex(pDX, kFormat, m_format);
}

const MessageMap& CCvtImgDlg::GetMessageMap() const {
  static const MessageMap map = {
      onClicked(kChooseSources, &CCvtImgDlg::OnSelectSources),
      onClicked(kChooseFolder, &CCvtImgDlg::OnSelectFolder),
      onClicked(kConvert, &CCvtImgDlg::OnConvert),
  };
  return map;
}

// A cancel empties the names shown and keeps the files chosen before.
void CCvtImgDlg::OnSelectSources() {
  UpdateData(TRUE);
  CFileDialog chooser(TRUE, L"*.BMP", nullptr,
                      OFN_ALLOWMULTISELECT | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST, kImageFilter, this);
  CString names;
  if (chooser.DoModal() == IDOK) {
    // Cleared only after OK, which is why a cancel leaves the earlier paths in place.
    m_files.clear();
    for (POSITION pos = chooser.GetStartPosition(); pos;) {
      const CString path = chooser.GetNextPathName(pos);
      m_files.push_back(path);
      if (!names.IsEmpty()) names += L";";
      names += fileNameOf(path.GetString());
    }
  }
  m_sourceText = names;
  UpdateData(FALSE);
}

void CCvtImgDlg::OnSelectFolder() {
  UpdateData(TRUE);
  CString folder;
  if (!chooseFolder(L"请选择目录名:", folder)) return;
  m_folder = folder;
  UpdateData(FALSE);
}

void CCvtImgDlg::OnConvert() {
  UpdateData(TRUE);
  // After a cancelled choice m_files may still hold paths; the empty source text is what stops
  // them from being converted.
  if (m_sourceText.IsEmpty() || m_folder.IsEmpty()) return;
  const CString folder = OutputFolderOf(m_folder);
  int converted = 0;
  for (const CString& file : m_files)
    if (ConvertImageFile(file, folder + M_GetFileTitle(file), m_format)) ++converted;
  CString message;
  message.Format(L"转换完成(%d/%d)!", converted, static_cast<int>(m_files.size()));
  MessageBox(message, L"信息", MB_OK);
}

}  // namespace pxa
