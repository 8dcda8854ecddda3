// The road information commands.
#pragma once

#include "plandb/helpers/road_outlines.h"

namespace pxa {

inline constexpr const wchar_t* kPickInformationLine = L"\n选择道路信息线:";
inline constexpr const wchar_t* kCentreLinesInOrder = L"\n按次序选择道路中线:";
// Uses the same constant RdParmGrid passes to the selection, so the wording is kept in one place.
inline constexpr const wchar_t* kRdParmGridPrompts[] = {kPickInformationLine};
// The middle entry is the constant SetRdLength hands to M_GetMulCurParms.
inline constexpr const wchar_t* kSetRdLengthPrompts[] = {kChainStartPoint, kCentreLinesInOrder,
                                                         kChainEndPoint};

void SetRdLength();
void RdParmGrid();
void RdDataInfo();

}  // namespace pxa
