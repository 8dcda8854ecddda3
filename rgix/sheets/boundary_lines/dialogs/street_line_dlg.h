// CStreetLineDlg (dialog 152 "绘制图则界线"): the floating panel of the sheet boundary lines. Its
// buttons record an operation and send M_StreetLine, which runs it in command context. While it
// is open only the boundary lines of the current sheet number show; closing puts the lines and
// the layers back as they were.
#pragma once

#include "host/db/objectid.h"
#include "host/ge/gearrays.h"
#include "host/ge/point2d.h"
#include "host/ge/point3d.h"
#include "host/rx/resbuf.h"
#include "host/win/arrays.h"
#include "host/win/controls_list.h"
#include "host/win/dialog.h"

namespace rgix {

class CStreetLineDlg : public CAcUiDialog {
 public:
  enum : int {
    kNumber = 266,
    kPrevious = 425,
    kNext = 423,
    kType = 270,
    kParcels = 380,
    kBlockLines = 382,
    kMerge = 389,
    kRoadLines = 387,
    kRead = 214,
    kWrite = 211,
    kInOrder = 167,
    kDraw = IDOK,
    kPolylines = 102,
    kPoint = 104,
  };
  // What M_StreetLine runs, by the button last pressed.
  enum Operation : int {
    kReadBoundary = 0,
    kWriteBoundary,
    kCurvesInOrder,
    kFromPolylines,
    kAroundPoint,
    kDrawBoundary,
    kNextNumber,
    kPreviousNumber,
    kToggleParcels,
    kBlockLinesOnly,
    kMergeBoundaries,
    kToggleRoadLines,
  };
  static const DialogTemplate kTemplate;

  CStreetLineDlg() : CAcUiDialog(kTemplate) {}

  AcDbObjectIdArray m_boundaryIds;
  AcDbObjectIdArray m_layerIds;
  AcArray<int> m_layerWasOff;
  CString m_sheetNumber;
  int m_operation = kReadBoundary;
  int m_boundaryType = 0;
  int m_parcelsShown = 1;
  int m_allLayersShown = 1;
  int m_layoutKind = 1;
  CString m_docName;
  int m_scale = 1000;
  CString m_codeApp = L"StreetCode";
  CString m_typeApp = L"StreetType";

  // --- the panel ---
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  const MessageMap& GetMessageMap() const override;
  // Enter presses 绘边 (button 1); Esc and the close box close the panel.
  void OnOK() override { SetOperation(kDrawBoundary); }
  void OnCancel() override { close(); }
  void close() { DestroyWindow(); }
  // Puts the drawing back, keeps number and type for the next opening, then closes the window.
  BOOL DestroyWindow() override;

  void SetOperation(int operation);
  // The recorded operation (M_StreetLine).
  void RunOperation();

  // --- what the panel shows ---
  void LoadDisplayState();
  // Only the lines of the number show; with zoom 1 the view goes to its type-0 line.
  void ShowSheetBoundaries(const CString& number, int zoom);
  void ToggleParcels();
  void ShowBlockLinesOnly();
  void ToggleRoadCentreLines();
  // False when the panel's drawing could not be made current and locked (nothing changed).
  bool RestoreDisplay();

  // --- boundary lines ---
  int CreateBoundaryLine(int type, const AcGePoint2dArray& vertices, const AcGeDoubleArray& bulges);
  int AddTracedBoundary(int type, const AcGePoint2dArray& vertices, const AcGeDoubleArray& bulges);
  int FitWindowRectangle(int type, const AcGePoint2d& corner1, const AcGePoint2d& corner2,
                         const AcGePoint3d& extentsMin, const AcGePoint3d& extentsMax);
  void ReadBoundary();
  void WriteBoundary();
  void BoundaryFromCurvesInOrder();
  void BoundariesFromPolylines();
  void BoundaryAroundPoint();
  void DrawBoundary();
  void NextSheetNumber();
  void PreviousSheetNumber();
  void MergeBoundaries();
  static void EraseEntity(const ads_name entity);

 private:
  template <int Operation>
  void onOperation() {
    SetOperation(Operation);
  }
  // The members into the controls while the window is open.
  void showMembers();
  // The lines of m_boundaryIds still hidden.
  int hiddenBoundaryCount() const;

  CComboBox m_typeBox;
};

// The open panel, or null.
CStreetLineDlg* M_StreetLineDlg();
// Creates and shows the panel in the kind (1 layouts, 0 sheet blocks) unless one is open.
void M_ShowStreetLineDlg(int layoutKind);
// Closes an open panel (module unload).
void M_DestroyStreetLineDlg();

}  // namespace rgix
