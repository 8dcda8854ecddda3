/*
 * Fills and shows the about box. OnInitDialog joins the lines into m_text, then lets the base
 * class run DoDataExchange, which puts the text into its control and binds m_picture, and only
 * then sets the picture. That order has to stay.
 */
#include "pxa/core/startup/dialogs/about_dlg.h"

#include "host/win/bitmap.h"
#include "host/win/data_exchange.h"
#include "plandb/helpers/registration.h"

namespace pxa {
namespace {

constexpr int kPicture = 137;
constexpr int kText = 148;
constexpr UINT kAboutBitmap = 106;

const DialogTemplate kAboutTemplate(105, L"版本信息",
                               {{kText, ControlKind::Static, L""},
                                {kPicture, ControlKind::Picture, L""},
                                {IDOK, ControlKind::Button, L"关闭", BS_DEFPUSHBUTTON}});

constexpr const wchar_t* kRule = L"─────────────────";

}  // namespace

CAbout::CAbout() : CDialog(kAboutTemplate) {}

// The organisations and contacts are examples: the system names no real one.
const std::vector<CString>& CAbout::textLines() {
  // Built once, on the first call, and shared by every box.
  static const std::vector<CString> lines = {
      L"城市规划设计系统 6.0 版(20120216)",
      L"",
      kRule,
      L"指导单位：城市规划主管部门(示例)",
      L"开发单位：规划设计系统开发组(示例)",
      L"协作单位：规划编制技术协作组(示例)",
      kRule,
      L"地址：请按本地安装填写",
      L"网址：https://example.org/pxa",
      L"电子邮件：support@example.org",
      L"电话：000-00000000",
  };
  return lines;
}

BOOL CAbout::OnInitDialog() {
  SetIcon(M_GetPxaIcon(), FALSE);
  m_text.Empty();
  // The break goes in front of each line except the first, so the text does not end with one.
  for (std::size_t i = 0; i < textLines().size(); ++i)
    m_text += (i ? L"\r\n" : L"") + textLines()[i];
  CDialog::OnInitDialog();
  CBitmap bitmap;
  // Without the bitmap the box still opens, with its picture left unset.
  if (bitmap.LoadBitmap(kAboutBitmap)) {
    CString name;
    name.Format(L"bitmap %u", kAboutBitmap);
    m_picture.SetPicture(bitmap.image(), name);
  }
  return TRUE;
}

void CAbout::DoDataExchange(CDataExchange* pDX) {
  DDX_Control(pDX, kPicture, m_picture);
  DDX_Text(pDX, kText, m_text);
}

}  // namespace pxa
