// The pieces the five kind tables are written in.
#pragma once

#include "plandb/entities/site/courts/court_layouts.h"

namespace plandb::courts {

inline Listed nameItem() { return {Listed::kName, -1, L"名称"}; }
inline Listed basePointItem() { return {Listed::kBasePoint, -1, L"插入点"}; }
inline Listed surroundItem(const wchar_t* label) { return {Listed::kSurround, -1, label}; }
inline Listed surfaceItem() { return {Listed::kSurface, -1, L"球场材质"}; }
inline Listed parmItem(int index) { return {Listed::kParm, index, nullptr}; }
inline Listed angleItem() { return {Listed::kAngle, -1, L"旋转角度"}; }
inline Listed costItem() { return {Listed::kCost, -1, L"总造价(万元)"}; }
inline Listed nothing() { return {}; }

// The angle's row among the parameters of the members that number it.
inline Parameter angleParameter() { return {L"旋转角度", 0.0}; }

// The sizes of a court whose dimensions stand at these parameter indices.
template <int Width, int Length, int EndDepth, int SideDepth>
CourtSizes sizesOf(const Court& court) {
  return {court.parm(Width), court.parm(Length), court.parm(EndDepth), court.parm(SideDepth)};
}

}  // namespace plandb::courts
