// The pages of the cross-section dialog, one per section kind (hdmtab1 to hdmtab4 for kinds 0 to
// 3): the strip widths from the left edge to the right, their total, the form box of the kind's
// library forms and the road type.
#pragma once

#include "host/win/controls_basic.h"
#include "host/win/controls_list.h"
#include "host/win/property_sheet.h"
#include "object/road/cross_sections/road_sections.h"

namespace object {

class CRoadTab;

class CSectionPage : public CPropertyPage {
 public:
  explicit CSectionPage(int kind);
  int kind() const { return kind_; }
  // The control number of the page's edit of the strip (w0 first).
  int stripEdit(int strip) const;

  CRoadTab* m_owner = nullptr;
  int m_chosen = 0;  // the form box entry last chosen
  CComboBox m_formBox;
  CString m_total;
  StripWidths m_strips{};
  int m_type = kOtherRoad;

  // Fills the form box and loads the owner's values.
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  const MessageMap& GetMessageMap() const override;

  // The form box lists the forms of the page's list that are of the page's kind, sorted by name,
  // each remembering its place in the list.
  void fillFormBox();
  // Shows the strips (w0 to w(n-1) of the row), the name in the form box and the road type (one
  // of 0 or less derived from the strips), and brings the total up to date.
  void showValues(const StripWidths& row, const CString& name, int type);
  // Strips w0 to w(n-1) of the row, shown with their total.
  void showStrips(const StripWidths& row);
  // The strips, the form box's text and the road type into the owner's row of the page's kind.
  void saveToOwner() const;
  // The road type that the strips give.
  void deriveType();
  void refreshTotal();
  CString formText() const { return m_formBox.GetWindowText(); }

 private:
  // Leaving a strip's edit copies a left-hand strip into its mirror on the right.
  static MessageMap messageMapOf(int kind);
  // Strips w0 to w(n-1) of the row into the page's values.
  void takeStrips(const StripWidths& row);
  void OnStripLeft(Notification& n);
  void OnFormChosen();

  int kind_;
  CStatic picture_;
};

class hdmtab1 : public CSectionPage {
 public:
  hdmtab1() : CSectionPage(0) {}
};
class hdmtab2 : public CSectionPage {
 public:
  hdmtab2() : CSectionPage(1) {}
};
class hdmtab3 : public CSectionPage {
 public:
  hdmtab3() : CSectionPage(2) {}
};
class hdmtab4 : public CSectionPage {
 public:
  hdmtab4() : CSectionPage(3) {}
};

}  // namespace object
