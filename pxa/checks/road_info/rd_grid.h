// CRdGrid (dialog 108 "道路信息设置"): the data of one road information line, filled from its keys
// (missing values from its width, cross-section and ends), written back with "确认".
#pragma once

#include "host/db/objectid.h"
#include "host/win/arrays.h"
#include "host/win/dialog.h"

namespace pxa {

class CRdGrid : public CAcUiDialog {
 public:
  enum : int {
    kName = 140,
    kPickName = 146,
    kSection = 149,
    kClass = 157,
    kDirection = 165,
    kRedWidth = 170,
    kLength = 176,
    kPickEnds = 180,
    kControlWidth = 183,
    kEnds = 185,
    kGreenWidth = 189,
    kRemark = 192,
    kBoundary = 210,
  };
  static const DialogTemplate kTemplate;

  CRdGrid(AcDbObjectId line, const CString& layer, CWnd* parent = nullptr);

  // The fields in the order of the keys (name, section, red width, remark, green width,
  // direction, start and end, class), the boundary flag and the length.
  CString m_fields[8];
  int m_boundary = 0;
  CString m_length;
  CString m_controlWidth;  // shown, never filled

  // Reads the line's keys, then fills the values its keys lack.
  void ReadLine();
  // The names and cross-sections of every information line, each once, sorted.
  void ListValues(CStringArray& names, CStringArray& sections) const;
  // Writes the nine keys; false when the line does not open.
  bool WriteLine() const;

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  const MessageMap& GetMessageMap() const override;
  void OnOK() override;

 private:
  void OnPickName();
  void OnPickEnds();

  AcDbObjectId m_line;
  CString m_layer;
};

// Opens the dialog on the line with the module's resources current.
void showRoadGrid(AcDbObjectId line, const CString& layer);

}  // namespace pxa
