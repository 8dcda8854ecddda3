// CAddBuild ("绘建筑"): the modeless placement dialog. It holds the values of new buildings and
// six picture buttons; a button stores its action and sends "M_AddBudParm", whose handler does
// the work in command context.
#pragma once

#include "building/placement/placement.h"
#include "host/win/color_combo.h"
#include "host/win/control_bars.h"
#include "host/win/dialog.h"

namespace building {

// The actions of the buttons, by the number a button stores.
enum PlacementAction : int {
  kTraceOutlines = 0,   // 描边
  kSelectedPolylines = 1,  // 选物
  kPickedPoint = 2,     // 点选
  kTakeValues = 3,      // 获取
  kGiveValues = 4,      // 修改
  kCurvesInOrder = 5,   // 按次
};

class CAddBuild : public CAcUiDialog {
 public:
  enum : int {
    kFillColor1 = 159,
    kFillColor2 = 160,
    kShadowColor = 1024,
    kTakeButton = 1020,
    kPointButton = 4,
    kSelectButton = 3,
    kGiveButton = 1019,
    kTraceButton = IDOK,
    kOrderButton = 164,
    kBudType = 1015,
    kFloors = 1001,
    kFloorsSpin = 1042,
    kElevation = 138,
    kStiltHeight = 158,
    kFloorHeight = 1003,
    kExisting = 1202,
  };
  static const DialogTemplate kTemplate;

  CAddBuild();

  PlacementValues m_values;  // type, floors, floor height, elevation, stilt height, colours
  int m_isExisting = 0;
  double m_textHeight = 2.0;
  int m_action = kTraceOutlines;
  BuildDefaults m_defaults;

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  const MessageMap& GetMessageMap() const override;
  void OnOK() override;      // Enter and "描边": the trace action; the dialog stays
  void OnCancel() override;  // Esc and the close box: the dialog closes
  BOOL DestroyWindow() override;
  void close() { DestroyWindow(); }

  // The controls' values with the range checks (false, with the range message, when one is
  // out of range) and the colour boxes' colours.
  bool takeValues();
  // Shows the values and the three colours.
  void showValues();
  // What a building made now gets.
  BuildingSettings settings() const;
  LRESULT OnACADKeepFocus(WPARAM, LPARAM) { return TRUE; }

 private:
  template <int Action>
  void OnAction();
  void post(int action);
  void ReadComboColors();
  // The controls' values without checks or messages, as far as they read (closing).
  void takeValuesQuietly();

  CAcUiTrueColorComboBox m_fillBox1, m_fillBox2, m_shadowBox;
  CButtonST m_buttons[6];
};

// Shows a packed colour in a colour box, adding it to the recent colours when it is missing.
void SelectComboColor(CAcUiTrueColorComboBox& box, Adesk::UInt32 rgb);
// The colour box's colour packed as red + 256 green + 65536 blue (an index colour by its RGB).
Adesk::UInt32 comboColor(const CAcUiTrueColorComboBox& box);

// The open placement dialog, or null.
CAddBuild* placementDialog();
// Opens the dialog unless it is open.
void ShowAddBuild();
// Closes the dialog: 1 when there was none or its window was destroyed, else 0.
int CloseAddBuild();

}  // namespace building
