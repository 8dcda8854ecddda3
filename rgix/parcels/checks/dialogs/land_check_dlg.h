// CLandCheckDlg: the modeless parcel check. Its buttons record an action and send LandCheckParm,
// which runs the action in command context: the basic or overlap check into the list, a zoom to
// the parcel of the current row, or the list written to a file.
#pragma once

#include <vector>

#include "host/db/objectid.h"
#include "host/win/dialog.h"
#include "host/win/image_list.h"
#include "plandb/helpers/land_codes/land_codes.h"
#include "rgix/parcels/checks/land_check.h"

namespace rgix {

class CLandCheckDlg : public CDialog {
 public:
  enum : int {
    kZoom = 4,
    kBasic = 5,
    kOverlap = 6,
    kList = 367,
    kOutput = 1118,
    kRegion = 1174,
  };
  enum Action : int { kZoomAction = 0, kBasicAction = 1, kOverlapAction = 2, kOutputAction = 3 };
  static const DialogTemplate kTemplate;

  explicit CLandCheckDlg(CWnd* parent = nullptr) : CDialog(kTemplate, parent) {}

  AcDbObjectIdArray m_lands;      // the parcels of the last run
  plandb::LandCodeTable m_codes;  // loaded when the dialog opens
  int m_row = 0;                  // the row of the latest item change
  int m_action = kZoomAction;
  int m_region = 0;
  CString m_document;  // file name of the drawing of the last run

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  const MessageMap& GetMessageMap() const override;
  void OnOK() override {}
  void OnCancel() override { close(); }
  // Destroys the window (Cancel, the close box and the module's close).
  void close() { DestroyWindow(); }

  // Runs the recorded action.
  void RunAction();

 private:
  void OnZoom() { send(kZoomAction); }
  void OnBasic() { send(kBasicAction); }
  void OnOverlap() { send(kOverlapAction); }
  void OnOutput() { send(kOutputAction); }
  void OnItemChanged(Notification& n) { m_row = n.item; }
  void send(int action);

  void runCheck(int action);
  void zoom();
  void output();
  void showRows(const std::vector<LandCheckRow>& rows);

  CImageList rowHeight_;  // one picture 1 by 18: rows 18 pixels high
};

}  // namespace rgix
