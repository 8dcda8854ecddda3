// The drawing-check window (dialog 200, "图纸校核"), modeless beside the drawing: the project's
// particulars, one button per kind of planning drawing whose run shows its numbered findings,
// the text-and-table questionnaire, and the review sheet written from the kept findings. Enter
// and Escape do nothing.
#pragma once

#include <array>

#include "host/win/dialog.h"
#include "vexo/checks/audit/drawing_kinds.h"

namespace vexo::dialogs {

class CCheckDlg : public CDialog {
 public:
  enum : int {
    kLandStatus = 200,
    kRoadPlan = 201,
    kLandUsePlan = 202,
    kIndexPlan = 203,
    kWaterPlan = 204,
    kPowerPlan = 205,
    kTextTables = 208,
    kReport = 40052,
    kClose = 1088,
    kProject = 206,
    kUnit = 207,
    kFinished = 209,
    kReviewer = 212,
    kReviewed = 213,
    kStage = 214,
    kReviewerPhone = 215,
    kLeadPhone = 217,
    kKind = 218,
    kPopulation = 219,
    kLead = 1053,
  };
  static const DialogTemplate kTemplate;

  explicit CCheckDlg(CWnd* parent = nullptr) : CDialog(kTemplate, parent) {}

  std::array<CStringArray, kDrawingKindCount> m_findings;  // of each kind's last run
  CStringArray m_textTableJudgements, m_textTableTitles;
  CString m_unit, m_reviewerPhone, m_finished, m_project, m_kind;
  int m_population = 0;  // planned, in 10,000 persons
  CString m_reviewed, m_reviewer, m_stage, m_lead, m_leadPhone;

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override {}
  void OnCancel() override {}
  const MessageMap& GetMessageMap() const override;

  // Runs the kind's checks into its list and shows the findings.
  void RunKind(DrawingKind kind);
  void OnTextTables();
  void OnReport();

 private:
  template <DrawingKind Kind>
  void OnKind() {
    RunKind(Kind);
  }
  void OnClose();
  // The two drop-down lists: an empty text loads empty, not as the first entry.
  void exchangeCombo(CDataExchange* pDX, int id, CString& value);
  LRESULT OnKeepFocus(WPARAM, LPARAM) { return TRUE; }
};

// The command AuditChk: opens the window unless it is open.
void OpenCheckDlg();
// Destroys the window when there is one: 1 when none is left, 0 when the destruction failed.
int CloseCheckDlg();
// The open window, or null.
CCheckDlg* OpenedCheckDlg();

}  // namespace vexo::dialogs
