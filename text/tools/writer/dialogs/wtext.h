// wtext "写文字": the text, font, height, width factor, rotation, separate characters and their
// arrangement of a text to be written, beside the phrase library of usertext.dat. OK makes the
// font's style current; the command makes the text.
#pragma once

#include "host/win/controls_basic.h"
#include "host/win/controls_list.h"
#include "host/win/controls_report.h"
#include "host/win/dialog.h"
#include "host/win/image_list.h"
#include "text/tools/writer/phrase_table.h"

namespace text {

class wtext : public CAcUiDialog {
 public:
  enum : int {
    kPhrases = 1002,
    kFont = 1003,
    kWidthFactor = 1004,
    kHeight = 1005,
    kText = 1006,
    kArrangement = 1008,
    kLibraries = 1009,
    kSeparate = 1010,
    kPickText = 1011,
    kRotation = 1012,
    kAskHeight = 1013,
    kAddPhrase = 40006,
    kRemovePhrase = 40007,
    kAddLibrary = 40009,
    kRemoveLibrary = 40010,
  };
  static const DialogTemplate kTemplate;

  explicit wtext(CWnd* parent = nullptr) : CAcUiDialog(kTemplate, parent) {}

  BOOL OnInitDialog() override;
  void OnOK() override;
  void DoDataExchange(CDataExchange* pDX) override;
  const MessageMap& GetMessageMap() const override;

  int m_libraryIndex = 0;  // the position of the shown title in the library combo
  CString m_fontName;
  CString m_text;
  int m_separate = 0;
  CString m_arrangement;
  double m_height = 0;
  double m_widthFactor = 0;
  double m_rotation = 0;  // degrees

 private:
  // Fields and their buttons (wtext.cpp).
  void fillFonts();
  void takeCurrentStyle();
  void OnSeparate();
  void OnAskHeight();
  void OnPickText();
  void setupPhraseList();
  void bindControls();

  // The phrase library (wtext_phrases.cpp).
  void loadPhrases();
  void savePhrases();
  void showList(const CString& title);
  CString shownTitle() const;
  void OnPhraseChanged(Notification& n);
  void OnPhraseRightClick();
  void OnLibraryCloseUp();
  void OnAddLibrary();
  void OnRemoveLibrary();
  void OnAddPhrase();
  void OnRemovePhrase();

  PhraseTable table_;
  int currentList_ = 0;
  plandb::ParameterFileRead read_;  // what reading usertext.dat came to
  CImageList images_;
  CListCtrl phrases_;
  CButton separate_;
  CComboBox arrangements_;
  CEdit rotation_;
  CComboBox fonts_;
  CEdit widthFactor_;
  CEdit height_;
  CComboBox libraries_;
  CEdit text_;
};

}  // namespace text
