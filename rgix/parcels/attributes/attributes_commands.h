// The handlers of the parcel attribute commands; their names and flags stand in rgix/commands.cpp.
#pragma once

#include "rgix/common/parcel_selection.h"

namespace rgix {

// From here to ChgLandTraffic the declarations follow the numbers 0 to 21 that the handlers pass
// to ChgLandAttr, so a handler's place in the list gives its number.
void ChgLandBlkSc();
void ChgLandLineWid();
void ChgLandzScale();
void ChgLandDim();
void ChgLandUnName();
void ChgLandUnType();
void ChgLandUnSize();
void ChgLandCtInfo();
void ChgLandTxt();
void ChgLandMinHgt();
void ChgLandScale();
void ChgLandYdType();
void ChgLandRegType();
void ChgLandClass();
void ChgLandSerRad();
void ChgLandPrice();
void ChgLandElev();
void ChgLandRdArea();
void ChgLandGnArea();
void ChgLandPCode();
void ChgLandGasfire();
void ChgLandTraffic();
// These six, down to ChgLandGasSta, pass 0 to 5 to ChgLandShare and have no prompt array below.
void ChgLandSchool();
void ChgLandHospital();
void ChgLandWaste();
void ChgLandFirePro();
void ChgLandStopPlc();
void ChgLandGasSta();
// The last six pass 0 to 5 to ChgLandLoad; each has a rate prompt that offers the reset.
void ChgLandWater();
void ChgLandPower();
void ChgLandTelec();
void ChgLandParkSpc();
void ChgLandPerHome();
void ChgLandPerpeo();

// The prompts the commands ask after the parcels (kPickLands); each command's row names its own.
// A text value is typed in a dialog headed by its field's caption, a facility in the facility
// dialog: those rows name the parcels alone (kPickLandsPrompts).
inline constexpr const wchar_t* kNewBlockScale = L"输入指标块比例";
// Being inline, each prompt is one object for the whole program, however many files include this
// header.
inline constexpr const wchar_t* kNewLineWidth = L"输入地块界线的线条宽度";
inline constexpr const wchar_t* kNewVerticalScale = L"输入纵向比例";
inline constexpr const wchar_t* kNewTextHeight = L"输入文字高度";
inline constexpr const wchar_t* kNewMinHeight = L"输入建筑限低";
inline constexpr const wchar_t* kNewMixedShare = L"输入混合用地比例";
// The digits in brackets are the answers offered: 0 for an ordinary area, 1 for a key area, 2 for
// a reserve.
inline constexpr const wchar_t* kChooseRegionType =
    L"选择地区类型[一般地区(0)/重点地区(1)/发展预留区(2)]";
inline constexpr const wchar_t* kNewClassValue = L"输入等级参数";
inline constexpr const wchar_t* kNewServiceRange = L"输入范围参数";
inline constexpr const wchar_t* kNewPrice = L"输入地价参数";
inline constexpr const wchar_t* kNewElevation = L"输入地块标高";
inline constexpr const wchar_t* kNewRoadArea = L"输入道路面积";
inline constexpr const wchar_t* kNewGreenArea = L"输入绿地面积";
// The gas and traffic rates offer no reset, unlike the six rates that follow them.
inline constexpr const wchar_t* kNewGasRate = L"输入燃气负荷指标";
inline constexpr const wchar_t* kNewTrafficRate = L"输入交通流量指标";
// The utility and household rates: typed, kept or reset (R) from the code table.
inline constexpr const wchar_t* kWaterRate = L"\n输入用水指标值或[重置(R)]";
// The leading line break is part of the text in all six rate prompts, while the prompts above them
// have none.
inline constexpr const wchar_t* kPowerRate = L"\n输入用电指标值或[重置(R)]";
inline constexpr const wchar_t* kTelecRate = L"\n输入电信指标值或[重置(R)]";
inline constexpr const wchar_t* kParkingRate = L"\n输入机动车位值或[重置(R)]";
inline constexpr const wchar_t* kFloorPerHome = L"\n输入户均面积值或[重置(R)]";
inline constexpr const wchar_t* kPersonsPerHome = L"\n输入户均人数值或[重置(R)]";

// Each array lists a command's prompts in the order they are asked, the parcels first and the new
// value second. A prompt added to a command belongs at its place in that order.
inline constexpr const wchar_t* kChgLandBlkScPrompts[] = {kPickLands, kNewBlockScale};
inline constexpr const wchar_t* kChgLandLineWidPrompts[] = {kPickLands, kNewLineWidth};
inline constexpr const wchar_t* kChgLandzScalePrompts[] = {kPickLands, kNewVerticalScale};
// The value asked for here is a text height, despite the Dim in the name.
inline constexpr const wchar_t* kChgLandDimPrompts[] = {kPickLands, kNewTextHeight};
inline constexpr const wchar_t* kChgLandMinHgtPrompts[] = {kPickLands, kNewMinHeight};
// Three similar names ask for different things: ChgLandScale for the mixed-use share, ChgLandBlkSc
// for the scale of the index block and ChgLandzScale for the vertical scale.
inline constexpr const wchar_t* kChgLandScalePrompts[] = {kPickLands, kNewMixedShare};
// The one array here whose second prompt is a choice from a fixed list; the others ask for a
// value.
inline constexpr const wchar_t* kChgLandRegTypePrompts[] = {kPickLands, kChooseRegionType};
inline constexpr const wchar_t* kChgLandClassPrompts[] = {kPickLands, kNewClassValue};
inline constexpr const wchar_t* kChgLandSerRadPrompts[] = {kPickLands, kNewServiceRange};
inline constexpr const wchar_t* kChgLandPricePrompts[] = {kPickLands, kNewPrice};
inline constexpr const wchar_t* kChgLandElevPrompts[] = {kPickLands, kNewElevation};
inline constexpr const wchar_t* kChgLandRdAreaPrompts[] = {kPickLands, kNewRoadArea};
inline constexpr const wchar_t* kChgLandGnAreaPrompts[] = {kPickLands, kNewGreenArea};
inline constexpr const wchar_t* kChgLandGasfirePrompts[] = {kPickLands, kNewGasRate};
inline constexpr const wchar_t* kChgLandTrafficPrompts[] = {kPickLands, kNewTrafficRate};
// From here on, the second prompt takes either a typed value or R.
inline constexpr const wchar_t* kChgLandWaterPrompts[] = {kPickLands, kWaterRate};
inline constexpr const wchar_t* kChgLandPowerPrompts[] = {kPickLands, kPowerRate};
inline constexpr const wchar_t* kChgLandTelecPrompts[] = {kPickLands, kTelecRate};
inline constexpr const wchar_t* kChgLandParkSpcPrompts[] = {kPickLands, kParkingRate};
inline constexpr const wchar_t* kChgLandPerHomePrompts[] = {kPickLands, kFloorPerHome};
inline constexpr const wchar_t* kChgLandPerpeoPrompts[] = {kPickLands, kPersonsPerHome};

}  // namespace rgix
