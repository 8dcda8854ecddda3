// CRoadTab, "道路横断面参数输入": a property sheet with one page per section kind on the frame
// control 139, and the menu 选项 (a form from a road centre line, a form added to or deleted from
// the library Roadsect.dat). The caller fills its arrays, runs it and reads them after "确认".
#pragma once

#include <array>

#include "host/win/dialog.h"
#include "object/road/cross_sections/dialogs/section_page.h"
#include "object/road/cross_sections/road_forms_library.h"
#include "object/road/cross_sections/section_forms.h"

namespace object {

class CRoadTab : public CAcUiDialog {
 public:
  enum {
    kFrame = 139,
    kFromCentreLine = 238,  // 从道路中线获取参数
    kAddForm = 235,         // 添加当前形式入库
    kDeleteForm = 236,      // 从库中删除当前形式
  };
  static const DialogTemplate kTemplate;

  explicit CRoadTab(CWnd* parent = nullptr);
  ~CRoadTab() override;

  SectionForms m_forms;  // the library's lists, one per section kind
  std::array<StripWidths, kSectionKinds> m_widths{};
  std::array<CString, kSectionKinds> m_names;
  int m_active = 0;                          // the section kind shown, 0 to 3
  std::array<int, kSectionKinds> m_types{};  // 0 or less: derived from the widths

  BOOL OnInitDialog() override;
  // The page shown becomes the active section kind and writes its values; the others write none.
  void OnOK() override;
  const MessageMap& GetMessageMap() const override;

  // Writes the library, after asking when it was opened damaged; a failure is told in a message
  // box naming the file.
  void saveLibrary();
  CSectionPage* page(int kind);

 private:
  void OnFromCentreLine();
  void OnAddForm();
  void OnDeleteForm();
  // The road parameter text and road type of the first object picked; false when none is.
  bool pickRoadParm(CString& roadParm, int& type);
  CSectionPage* activePage();

  RoadFormsLibrary library_;
  hdmtab1 page1_;
  hdmtab2 page2_;
  hdmtab3 page3_;
  hdmtab4 page4_;
  CPropertySheet sheet_;
};

}  // namespace object
