// CChgPipeMatDlg: another material of the catalogue for one pipe run, with its label, roughness
// and diameter rows; the user may still edit the label and roughness.
#pragma once

#include <vector>

#include "host/db/objectid.h"
#include "host/win/controls_list.h"
#include "host/win/dialog.h"
#include "pipeline/materials/pipe_mat_table.h"

namespace pipeline {

class CChgPipeMatDlg : public CDialog {
 public:
  enum : int { kMaterial = 225, kRoughness = 185, kLabel = 210 };
  static const DialogTemplate kTemplate;

  // kind: 0 supply, 1 rain, 2 sewage, 3 combined sewer.
  CChgPipeMatDlg(int kind, AcDbObjectId run, CWnd* parent = nullptr)
      : CDialog(kTemplate, parent), m_kind(kind), m_id(run) {}

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;
  const MessageMap& GetMessageMap() const override;

  CComboBox m_matBox;
  int m_index = -1;
  int m_kind;
  double m_roughness = 0;
  CString m_dimtxt;
  CString m_pipemat;
  PipeMatTable m_table;
  std::vector<PipeDiaRow> m_dialist;  // written to the run on OK
  double m_hazen = 0, m_colebrook = 0, m_manning = 0;
  AcDbObjectId m_id;

 private:
  void OnMaterialChosen();
};

}  // namespace pipeline
