// CRainPipeDlg: the drawing parameters of a new network of any kind. It offers the materials and
// diameters of pipemat.dat, fills the label and roughness from the chosen material and the remark
// from the chosen text linetype; it writes no file.
#pragma once

#include <vector>

#include "host/win/controls_list.h"
#include "host/win/dialog.h"
#include "pipeline/materials/pipe_mat_table.h"
#include "pipeline/networks/pipe_draw_parms.h"

namespace pipeline {

class CRainPipeDlg : public CDialog {
 public:
  enum : int {
    kType = 117,
    kDiameter = 119,
    kShowCodes = 173,
    kShowLabels = 175,
    kExisting = 177,
    kName = 179,
    kMaterial = 181,
    kCode = 183,
    kRoughness = 185,
    kLabel = 186,
    kMaxLength = 187,
    kRemark = 188,
    kTextLinetype = 190,
  };
  static const DialogTemplate kTemplate;

  explicit CRainPipeDlg(CWnd* parent = nullptr) : CDialog(kTemplate, parent) {}

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  const MessageMap& GetMessageMap() const override;

  CString m_title;
  int m_kind = 0;  // 0 supply, 1 rain, 2 sewage, 3 combined sewer
  PipeDrawParms m_parms;
  // The chosen material's coefficients.
  double m_hazen = 0, m_colebrook = 0, m_manning = 0;
  // The text-linetype codes of the kind and the pipe each stands for.
  std::vector<CString> m_ltCodes, m_ltNames;

  const PipeMatTable& materials() const { return materials_; }

 private:
  void OnMaterialChosen();
  void OnTextLinetypeChosen();
  void chooseMaterial(int index);

  PipeMatTable materials_;
  CComboBox materialBox_, diameterBox_, linetypeBox_;
};

}  // namespace pipeline
