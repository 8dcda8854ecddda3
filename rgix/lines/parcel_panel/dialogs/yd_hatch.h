// CYDHatch: the floating parcel panel. It keeps a template of parcel values taken from the
// land-use code table; its action buttons record a mode and send MakeYDSolid, which draws or
// rewrites parcels in command context.
#pragma once

#include "host/db/adesk.h"
#include "host/ge/gearrays.h"
#include "host/win/arrays.h"
#include "host/win/dialog.h"
#include "plandb/entities/land/land_values_record.h"
#include "plandb/helpers/outlines.h"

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

  CYDHatch();

  CStringArray m_codeTable;
  int m_mode = 2;
  int m_columns = 0;
  // The template of new parcels: the number and code shown, the code row's values.
  plandb::LandValues m_values;
  double m_textHeight = 3.5, m_blockScale = 3.5;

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
  // The template from the first row of that code (case ignored); 0 when none.
  int LoadCodeRow(const CString& code);
  // The template into the in-memory row of its code; the code joins the list.
  void SaveCodeRow();
  // The layer of YD-<code>; 0 without a code.
  int GetLandLayer(CString& layer);
  // Advances the number: A-09 gives A-1100, AB AB01.
  void NextLandIndex();
  // One parcel of the template with the outline and its holes; 1 when appended.
  int CreateLand(const AcGePoint2dArray& points, const AcGeDoubleArray& bulges,
                 const std::vector<plandb::Loop2d>& holes = {});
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
