// CTjArea ("生成技术经济指标表"): the modeless technical and economic indicator table, opened
// with the buildings found inside a red line and its area. So far it shows what it was handed;
// its actions (M_TjAreaParm) come with the area statistics.
#pragma once

#include "host/db/objectid.h"
#include "host/win/dialog.h"

namespace building {

class CTjArea : public CAcUiDialog {
 public:
  enum : int { kSummary = 1001 };
  static const DialogTemplate kTemplate;

  CTjArea();

  AcDbObjectIdArray m_buildings;
  double m_landArea = 0;    // the red line's area
  double m_secondArea = 0;

  BOOL OnInitDialog() override;
  void OnCancel() override { close(); }
  void close() { DestroyWindow(); }
  LRESULT OnACADKeepFocus(WPARAM, LPARAM) { return TRUE; }
  const MessageMap& GetMessageMap() const override;
};

// Stores the parking count and, unless the table is open, opens it with the buildings and the
// two areas; an open table is left as it is.
void OpenTjArea(const AcDbObjectIdArray& buildings, double landArea, double secondArea,
                int groundParks);
// The open table, or null.
CTjArea* indicatorTable();
// Closes the table: 1 when there was none or its window was destroyed.
int CloseTjArea();

}  // namespace building
