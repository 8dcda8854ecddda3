// CYDHatch: the floating parcel panel. It keeps a template of parcel values taken from the
// land-use code table; its action buttons record a mode and send MakeYDSolid, which draws or
// rewrites parcels in command context.
#pragma once

#include "host/db/adesk.h"
#include "host/ge/gearrays.h"
#include "host/win/arrays.h"
#include "host/win/dialog.h"

class AcdbPxaLand;

namespace rgix {

class CYDHatch : public CAcUiDialog {
 public:
  enum : int {
    kNumber = 215,
    kCode = 177,
    kCaseRate = 172,
    kBuldRate = 173,
    kGreenRate = 174,
    kMaxHeight = 175,
    kPick = 285,     // 点选
    kObject = 290,   // 选物
    kTrace = 295,    // 描边
    kGet = 416,      // 获取
    kModify = 300,   // 修改
    kChain = 298,    // 按次
    kTree = 414,     // the land-use tree
    kOldCode = 415,  // the old-to-new code list
  };
  static const DialogTemplate kTemplate;

  CYDHatch() : CAcUiDialog(kTemplate) {}

  CStringArray m_codeTable;
  int m_mode = 2;
  int m_columns = 0;
  CString m_landIndex = L"A-01";
  CString m_landCode = L"R2";
  CString m_landName = L"二类居住用地";
  CString m_unitName, m_unitType, m_unitSize, m_plex1, m_plex2;
  CString m_patternName = L"NET";
  CString m_remark;
  int m_maxHeight = 24;
  Adesk::UInt16 m_viewType = 0;
  double m_caseRate = 1.2, m_buldRate = 26.0, m_greenRate = 40.0;
  double m_perBike = 2.0, m_perCar = 0.3, m_perHome = 120.0, m_perPeop = 3.5;
  double m_backDistE = 0, m_backDistN = 0, m_backDistS = 0, m_backDistW = 0;
  double m_textHeight = 3.5, m_blockScale = 3.5;
  double m_patScale = 50.0, m_patAngle = 45.0, m_zaxesScale = 5.0;
  double m_waterParm = 0, m_powerParm = 0, m_telecParm = 0, m_gasfireParm = 0, m_trafficParm = 0,
         m_price = 0;
  int m_mainWayE = 0, m_mainWayN = 0, m_mainWayS = 0, m_mainWayW = 0;

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  const MessageMap& GetMessageMap() const override;
  BOOL DestroyWindow() override;
  void OnOK() override {}  // Enter does nothing
  void OnCancel() override { close(); }
  void close() { DestroyWindow(); }

  // save: the controls into the members; else the members into the controls.
  BOOL SyncControls(bool save);
  void FillCodeCombo();
  // The members from the first row of that code (case ignored); 0 when none.
  int LoadCodeRow(const CString& code);
  // The members into the in-memory row of m_landCode; the code joins the list.
  void SaveCodeRow();
  // The layer of YD-<code>; 0 without a code.
  int GetLandLayer(CString& layer);
  // Advances the number: A-09 gives A-1100, AB AB01.
  void NextLandIndex();
  // One parcel of the template with the outline; 1 when appended.
  int CreateLand(const AcGePoint2dArray& points, const AcGeDoubleArray& bulges);
  // The template's values from a parcel (获取).
  void TakeFromLand(const AcdbPxaLand& land);
  // The template's code, values and pattern onto a parcel (修改).
  void GiveToLand(AcdbPxaLand& land, const CString& layer) const;

 private:
  template <int Mode>
  void OnAction() {
    send(Mode);
  }
  // Records the action and sends MakeYDSolid.
  void send(int mode);
  void OnTree();
  void OnOldCode();
  void OnCodeKillFocus();
  void OnCodeCloseUp();
  // A chosen code: its row, the list, the controls.
  void takeCode(const CString& code);
  void addToList(const CString& code);
  CString cell(int row, int column) const;
  int codeRow(const CString& code) const;
};

// Shows the panel unless it is open.
void M_ShowYDHatch();
// Destroys an open panel; 1 when none was open, else the destroy result.
int M_DestroyYDHatch();
// The open panel, or null.
CYDHatch* M_YDHatch();

}  // namespace rgix
