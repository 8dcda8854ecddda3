// ChgMulRgix: every parcel of the drawing as one row of 41 control indexes in a grid, with
// Excel export and import; "更新" writes the rows back to the parcels of their handles.
#pragma once

#include <memory>

#include "host/db/objectid.h"
#include "host/win/arrays.h"
#include "host/win/controls_grid.h"
#include "host/win/dialog.h"

namespace rgix {

class ChgMulRgix : public CDialog {
 public:
  enum : int { kGrid = 100, kExport = 153, kFrame = 238, kImport = 428, kZoom = 1140 };
  static const DialogTemplate kTemplate;

  explicit ChgMulRgix(CWnd* parent = nullptr);
  ~ChgMulRgix() override;

  AcDbObjectIdArray m_lands;  // every parcel of the drawing, at opening
  CStringArray m_heads;       // the 41 captions
  CStringArray m_data;        // 41 texts a parcel, row after row

  BOOL OnInitDialog() override;
  BOOL DestroyWindow() override;
  const MessageMap& GetMessageMap() const override;
  void OnOK() override;  // 更新: writes, and stays open
  CGridCtrl* grid() const { return grid_.get(); }

 private:
  void OnExport();
  void OnImport();
  void OnZoom();
  void makeGrid();
  void gridToData();
  int importSheet(const CString& path, CString& why);

  std::unique_ptr<CGridCtrl> grid_;
};

}  // namespace rgix
