// CYdZareaDlg: the modeless dialog that walks the parcels of a drawing one at a time and gives
// the current one a new gross-area outline (mode 0) or a new parcel outline (mode 1). While it is
// open only the current parcel shows; closing puts parcels and layers back as they were.
#pragma once

#include "host/db/objectid.h"
#include "host/ge/gearrays.h"
#include "host/win/arrays.h"
#include "host/win/dialog.h"

namespace rgix {

class CYdZareaDlg : public CAcUiDialog {
 public:
  enum : int {
    kPrevious = 302,
    kNext = 307,
    kPickLand = 389,
    kRoadsOnly = 387,
    kAllLands = 388,
    kInOrder = 298,
    kInside = 285,
    kTrace = 295,
    kPolyline = 290
  };
  // Actions run by YdZareaDlgParm.
  enum Action {
    kPickInOrder = 0,
    kPickTrace,
    kPickPolyline,
    kPickInside,
    kShowRoadLayersOnly,
    kShowPrevious,
    kShowNext,
    kShowAllLands,
    kPickLandAction
  };
  static const DialogTemplate kTemplate;

  CYdZareaDlg() : CAcUiDialog(kTemplate) {}

  AcDbObjectIdArray m_landIds;
  AcDbObjectIdArray m_layerIds;
  AcArray<int> m_layerOff;
  AcDbObjectId m_landId;
  int m_action = 0;
  int m_current = 0;
  int m_mode = 0;
  CString m_docName;

  BOOL OnInitDialog() override;
  const MessageMap& GetMessageMap() const override;
  void OnOK() override { close(); }
  void OnCancel() override { close(); }
  // Restores the drawing, then destroys the window.
  void close();

  void InitLands();
  void SortByIndex();
  void SaveLayerStates();
  int IsOwnDocument();
  // Puts parcels and layers back; false when the dialog's drawing could not be made current and
  // locked (then nothing changed).
  bool RestoreDrawing();
  void ShowCurrent();
  void ShowPrevious();
  void ShowNext();
  void ShowAllLands();
  void PickLand();
  void ShowRoadLayersOnly();
  void PickInOrder();
  void PickTrace();
  void PickPolyline();
  void PickInside();
  void ApplyOutline(const AcGePoint2dArray& points, const AcGeDoubleArray& bulges);
  // The operation of m_action.
  void RunAction();

 private:
  void SetAction(int action);
  template <int A>
  void onAction() {
    SetAction(A);
  }
  // Every parcel visible (in mode 0 with its gross-area outline shown), explode off.
  void showLands();
};

// The open dialog, or null.
CYdZareaDlg* ydZareaDialog();
// Creates and shows the dialog for the parcel in the mode unless one exists.
void M_ShowYdZareaDlg(AcDbObjectId land, int mode);
// Closes the dialog when it is open (module unload).
void M_DestroyYdZareaDlg();

}  // namespace rgix
