// CPipeMatDlg: the catalogue editor "管材规格". The materials in one report list, the current
// material's diameter rows in another, each with add, change and delete; "确定" writes the whole
// table, "取消" leaves the file.
#pragma once

#include "host/win/controls_report.h"
#include "host/win/dialog.h"
#include "pipeline/materials/pipe_mat_table.h"

namespace pipeline {

class CPipeMatDlg : public CDialog {
 public:
  enum : int {
    kDiameters = 193,
    kMaterials = 194,
    kAddMaterial = 195,
    kDeleteMaterial = 196,
    kAddDiameter = 198,
    kDeleteDiameter = 200,
    kChangeMaterial = 204,
    kChangeDiameter = 209,
  };
  static const DialogTemplate kTemplate;

  explicit CPipeMatDlg(CWnd* parent = nullptr) : CDialog(kTemplate, parent) {}

  BOOL OnInitDialog() override;
  const MessageMap& GetMessageMap() const override;
  // Writes the table; a file that cannot be written is told and the dialog stays open.
  void OnOK() override;

  const PipeMatTable& table() const { return table_; }
  int currentMaterial() const { return material_; }

 private:
  void OnMaterialChanged(Notification& n);
  void OnDiameterChanged(Notification& n);
  void OnAddMaterial();
  void OnChangeMaterial();
  void OnDeleteMaterial();
  void OnAddDiameter();
  void OnChangeDiameter();
  void OnDeleteDiameter();

  void makeColumns();
  void fillMaterials();
  void fillDiameters();
  bool askDelete();

  CListCtrl materials_, diameters_;
  PipeMatTable table_;
  plandb::ParameterFileRead read_;
  int material_ = -1;  // row of the materials list
  int diameter_ = -1;  // row of the diameter list, which shows the current material's rows
};

}  // namespace pipeline
