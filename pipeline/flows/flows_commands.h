// The flow and catchment inputs at wells and supply segments.
#pragma once

#include "pipeline/common/pipe_markers.h"
#include "pipeline/flows/area_pickers.h"
#include "plandb/helpers/outlines.h"

namespace pipeline {

// The own-flow commands ask the mode, and by population the density and quota, before the first
// pick; these then hold for the wells picked after it.
void ChgDrainOwnFlux();
void ChgSewgOwnFlux();
// Here the pick comes first and the mode is asked after it, even when the pick is then refused.
void ChgRainArea();
void SupwtLineFlux();
void ChgDrainUpFlux();
// A rain well takes a transfer area in square metres, where the sewers and the supply take a flow
// in L/s.
void ChgRainUpFlux();
void ChgSewgUpFlux();
void ChgSupwtUpFlux();
void SupwtFixFlux();
// These open a dialog on all fields of the picked well instead of asking for one value.
void ChgDrainWellParm();
void ChgRainWellParm();
void ChgSewgWellParm();
void ChgSupwtWellParm();

// The picks of wells and nodes.
inline constexpr const wchar_t* kPickDrainWell = L"\n选择雨污合流管管井:";
inline constexpr const wchar_t* kPickSewageWell = L"\n选择污水管井:";
inline constexpr const wchar_t* kPickRainWell = L"\n选择雨水管井:";
// Used for the parameter dialog; the supply flow commands pick a segment's diameter label instead.
inline constexpr const wchar_t* kPickSupplyNode = L"\n选择给水管节点:";

// The own flow of a well: the way, its population figures, then per well the flow or the area.
inline constexpr const wchar_t* kOwnFlowMode =
    L"选择输入方式[流量数值(0)/按人口计算流量(1)/按用地计算流量(2)]";
inline constexpr const wchar_t* kPopulationDensity = L"输入人口密度(人/公顷)";
// Per day, while flows are per second: 1000 persons at 120 L give 120000 / 86400 = 1.39 L/s for a
// hectare.
inline constexpr const wchar_t* kSewageQuota = L"输入污水定额(升/人.日)";
inline constexpr const wchar_t* kWellFlow = L"输入流量(升/秒)";
inline constexpr const wchar_t* kPopulationAreaMode =
    L"选择输入面积[面积数值(0)/选实体(1)/描边界(2)]";
// Typed in square metres, so it is scaled by 0.0001 to meet a density per hectare.
inline constexpr const wchar_t* kAreaSquareMetres = L"输入面积(平米)";
// The catchment area of a rain well.
inline constexpr const wchar_t* kRainAreaMode = L"选择[数值(0)/选实体(1)/描边界(2)]";
inline constexpr const wchar_t* kWellCatchment = L"输入该井的汇流面积(平米)";
// The line flow of a supply segment.
inline constexpr const wchar_t* kLineFlowMode =
    L"选择输入方式[流量数值(0)/按长度比流量法(1)/按面积比流量法(2)]";
inline constexpr const wchar_t* kFlowPerLength = L"输入长度比流量(升/秒.米)";
inline constexpr const wchar_t* kFlowPerArea = L"输入面积比流量(升/秒.公顷)";
inline constexpr const wchar_t* kSupplyAreaMode = L"选择输入面积[数值(0)/选实体(1)/描边界(2)]";
// The supply area is typed in hectares, to match the flow per hectare, but the area pickers return
// square metres.
inline constexpr const wchar_t* kAreaHectares = L"输入面积(公顷)";
// The transfer and concentrated flows.
inline constexpr const wchar_t* kNodeTransferFlow = L"输入该节点的转输流量(升/秒)";
inline constexpr const wchar_t* kNodeTransferArea = L"输入该节点的转输面积(平米)";
inline constexpr const wchar_t* kSegmentTransferFlow = L"输入该管段的转输流量(升/秒)";
inline constexpr const wchar_t* kSegmentFixedFlow = L"输入该管段的集中流量(升/秒)";

// The texts of all modes together, not the course of one run: a well needs either a typed flow or
// an area, and the area comes from one of three sources.
inline constexpr const wchar_t* kChgDrainOwnFluxPrompts[] = {
    kOwnFlowMode,        kPopulationDensity, kSewageQuota,        kPickDrainWell,  kWellFlow,
    kPopulationAreaMode, kAreaSquareMetres,  kSelectClosedPlines, kTraceFirstPoint};
inline constexpr const wchar_t* kChgSewgOwnFluxPrompts[] = {
    kOwnFlowMode,        kPopulationDensity, kSewageQuota,        kPickSewageWell, kWellFlow,
    kPopulationAreaMode, kAreaSquareMetres,  kSelectClosedPlines, kTraceFirstPoint};
inline constexpr const wchar_t* kChgRainAreaPrompts[] = {
    kPickRainWell, kRainAreaMode, kWellCatchment, kSelectClosedPlines, kTraceFirstPoint};
// With a typed flow (mode 0) the command goes from the mode straight to the pick, without asking
// either rate.
inline constexpr const wchar_t* kSupwtLineFluxPrompts[] = {
    kLineFlowMode,   kFlowPerLength, kFlowPerArea,        kPickSupplyLabel, kWellFlow,
    kSupplyAreaMode, kAreaHectares,  kSelectClosedPlines, kTraceFirstPoint};
inline constexpr const wchar_t* kChgDrainUpFluxPrompts[] = {kPickDrainWell, kNodeTransferFlow};
inline constexpr const wchar_t* kChgSewgUpFluxPrompts[] = {kPickSewageWell, kNodeTransferFlow};
inline constexpr const wchar_t* kChgRainUpFluxPrompts[] = {kPickRainWell, kNodeTransferArea};
// The same pick as for the fixed flow below, but the value goes to code 9 and not to code 8.
inline constexpr const wchar_t* kChgSupwtUpFluxPrompts[] = {kPickSupplyLabel, kSegmentTransferFlow};
inline constexpr const wchar_t* kSupwtFixFluxPrompts[] = {kPickSupplyLabel, kSegmentFixedFlow};
inline constexpr const wchar_t* kChgDrainWellParmPrompts[] = {kPickDrainWell};
inline constexpr const wchar_t* kChgRainWellParmPrompts[] = {kPickRainWell};
inline constexpr const wchar_t* kChgSewgWellParmPrompts[] = {kPickSewageWell};
inline constexpr const wchar_t* kChgSupwtWellParmPrompts[] = {kPickSupplyNode};

}  // namespace pipeline
