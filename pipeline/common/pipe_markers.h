// The selection markers a pipe run draws under, and the well-data codes of a gravity run's
// bottoms and ground.
#pragma once

namespace pipeline {

inline constexpr int kFirstSegmentMarker = 100;  // segment k's diameter label: 100 + k
inline constexpr int kFirstWellMarker = 1000;    // well i's symbol and texts: 1000 + i

// The prompts that pick a segment by its diameter label.
inline constexpr const wchar_t* kPickDrainLabel = L"\n选择合流管径标注文字:";
inline constexpr const wchar_t* kPickRainLabel = L"\n选择雨水管径标注文字:";
inline constexpr const wchar_t* kPickSewageLabel = L"\n选择污水管径标注文字:";
inline constexpr const wchar_t* kPickSupplyLabel = L"\n选择给水管径标注文字:";

enum GravityWellCode : int { kIncomingBottom = 1, kOutgoingBottom = 2, kGroundElevation = 10 };

}  // namespace pipeline
