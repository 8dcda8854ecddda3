// mk_rgix: every control index of one parcel in one modal dialog, with live totals in a fold-out
// column. Only "确认(&O)" writes the parcel.
#pragma once

#include "host/db/objectid.h"
#include "host/win/dialog.h"
#include "rgix/indexes/index_editor/land_indexes.h"

namespace rgix {

// Holds one parcel's control indexes while the planner edits them, with a control number for each
// box and button. m_landId tells which parcel is meant, so it has to be set before the dialog
// runs. The handlers are private, and commands reach them through the message map; they share
// m_values and m_codes as their working state. Enter arrives at OnOK and the confirm button has
// its own handler, OnWrite, so the two ways out must stay separate.
class mk_rgix : public CDialog {
 public:
  // No two numbers are alike and they follow no order, so a new control's number has to be checked
  // against the whole list.
  enum : int {
    kLandIndex = 215,
    kLandCode = 171,
    kSecondCode = 177,
    kLandScale = 180,
    kCaseRate = 172,
    kBuldRate = 173,
    kGreenRate = 174,
    kMaxHeight = 175,
    kMinHeight = 272,
    kMainWayE = 205,
    kMainWayS = 207,
    kMainWayW = 209,
    kMainWayN = 212,
    kBackDistE = 220,
    kBackDistS = 222,
    kBackDistW = 224,
    kBackDistN = 225,
    kWaterParm = 261,
    kPowerParm = 262,
    kTelecParm = 263,
    kGasfireParm = 264,
    kTrafficParm = 267,
    kPerBike = 229,
    kPerCar = 237,
    kPerHome = 240,
    kPerPeop = 245,
    kPrice = 271,
    kFacilities = 257,
    kPlex1 = 259,
    kPlex2 = 260,
    kUnitName = 265,
    kUnitType = 270,
    kUnitSize = 249,
    kRemark = 252,
    kContrlTxt = 254,
    kClassValue = 255,
    kServerRad = 268,
    kRegionType = 266,
    kLandType = 256,
    kLandElev = 269,
    kGreenArea = 179,
    kRoadArea = 231,
    kTotalArea = 176,
    kLandArea = 181,
    kBudArea = 233,
    kTotalBike = 217,
    kTotalCar = 227,
    kTotalHome = 234,
    kTotalPeople = 232,
    kPeopleRate = 242,
    kTotalWater = 243,
    kTotalPower = 244,
    kTotalTelec = 246,
    kTotalGasFire = 247,
    kTotalTraffic = 248,
    kTotalPrice = 250,
    kStatus = 235,
    kLandCodeTree = 170,
    kSecondCodeTree = 178,
    kPlex1Tree = 182,
    kPlex2Tree = 183,
    kChooseFacilities = 258,
    kWrite = 241,
    kFold = 1140,
    kTotalsGroup = 1153,
  };
  static const DialogTemplate kTemplate;

  explicit mk_rgix(CWnd* parent = nullptr) : CDialog(kTemplate, parent) {}

  AcDbObjectId m_landId;  // set before the dialog runs
  // Back distances are held here as numbers and as texts. writeLandIndexes takes the texts, so a
  // changed distance has to be in its text to be stored.
  LandIndexes m_values;
  plandb::LandCodeTable m_codes;

  BOOL OnInitDialog() override;
  void OnOK() override;  // Enter: ends without writing
  void DoDataExchange(CDataExchange* pDX) override;
  const MessageMap& GetMessageMap() const override;

  // True while the read-only column is hidden.
  bool folded() const;

 private:
  void OnLandCodeCloseUp();
  void OnIndexLeft();
  void OnLandCodeTree();
  void OnSecondCodeTree();
  void OnPlex1Tree();
  void OnPlex2Tree();
  void OnChooseFacilities();
  void OnWrite();
  void OnFold();

  void recalculate();
  // The start code comes in by const reference and the choice goes back as the return value,
  // whereas storeTreeCode can change its caller's string.
  CString chooseCode(int combo, const CString& start);
  void storeTreeCode(int combo, CString& code);
  void showTotalsColumn(bool show);
};

}  // namespace rgix
