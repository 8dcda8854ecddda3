// The segment diameter commands, one per pipe kind.
#pragma once

#include "pipeline/common/pipe_markers.h"

namespace pipeline {

void ChgDrainDia();
void ChgRainDia();
void ChgSewgDia();
void ChgSupwtDia();

// Each picks diameter labels of its kind.
inline constexpr const wchar_t* kChgDrainDiaPrompts[] = {kPickDrainLabel};
inline constexpr const wchar_t* kChgRainDiaPrompts[] = {kPickRainLabel};
inline constexpr const wchar_t* kChgSewgDiaPrompts[] = {kPickSewageLabel};
inline constexpr const wchar_t* kChgSupwtDiaPrompts[] = {kPickSupplyLabel};

}  // namespace pipeline
