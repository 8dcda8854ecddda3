// CCvtImgDlg ("图像格式转换"): a batch of pictures converted into one format and one folder.
#pragma once

#include <vector>

#include "host/gi/image_codecs.h"
#include "host/win/dialog.h"

namespace pxa {

class CCvtImgDlg : public CDialog {
 public:
  enum : int {
    kSources = 1041,
    kChooseSources = 1042,
    kFolder = 1043,
    kChooseFolder = 1045,
    kFormat = 40045,
    kConvert = 1046,
  };
  static const DialogTemplate kTemplate;

  explicit CCvtImgDlg(CWnd* parent = nullptr);
  ~CCvtImgDlg() override;

  std::vector<CString> m_files;  // full paths, as the chooser gave them
  CString m_sourceText;          // their names joined by ";"
  CString m_folder;
  int m_format = 0;  // 0 JPEG .. 4 BMP; -1 while none is chosen

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  const MessageMap& GetMessageMap() const override;

 private:
  void OnSelectSources();
  void OnSelectFolder();
  void OnConvert();

  ULONG_PTR token_ = 0;
};

}  // namespace pxa
