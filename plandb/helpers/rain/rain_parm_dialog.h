// CRainParm: the rain parameter table in a grid, with the built-in rows, row insert and delete,
// saved to rainparm.dat.
#pragma once

#include <memory>
#include <vector>

#include "host/win/controls_grid.h"
#include "host/win/dialog.h"
#include "plandb/helpers/export.h"
#include "plandb/helpers/rain/rain_table.h"

namespace plandb::rain {

class PLANDB_API CRainParm : public CDialog {
 public:
  enum : int { kFrame = 238, kGrid = 100, kDefaults = 364, kDeleteRow = 422, kInsertRow = 423 };
  static const DialogTemplate kTemplate;

  explicit CRainParm(CWnd* parent = nullptr) : CDialog(kTemplate, parent) {}
  ~CRainParm() override;

  // save 0 reads rainparm.dat into the lists (1, or 0 with them unchanged); save 1 writes them
  // whole (1 when written).
  // Saving says why it failed when asked.
  static int LoadOrSave(std::vector<CString>& head, std::vector<CString>& cells, int save,
                        CString* why = nullptr);
  // The built-in table; always 1.
  static int DefaultTable(std::vector<CString>& head, std::vector<CString>& cells);

  BOOL OnInitDialog() override;
  // 保存: the dialog stays open.
  void OnOK() override;
  const MessageMap& GetMessageMap() const override;

  void FillGrid(const std::vector<CString>& head, const std::vector<CString>& cells);

 private:
  void OnDefaults();
  void OnInsertRow();
  void OnDeleteRow();

  std::unique_ptr<CGridCtrl> grid_;
  ParameterFileRead read_;  // how rainparm.dat read when the dialog opened
};

}  // namespace plandb::rain
