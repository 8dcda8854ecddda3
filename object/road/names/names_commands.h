// The handlers of the commands that finish a road plan; their names and flags stand in
// object/commands.cpp.
#pragma once

namespace object {

void roadnm();
void rdarc();
void rdarcm();
void DimArcRad();
void MirArrow();
void DimPSDir();
void AllRdToPl();
void addline();

// The prompts the commands ask; each command's row names its own, in order.
inline constexpr const wchar_t* kSelectCentreLinesToName = L"\n选择道路中线:";
inline constexpr const wchar_t* kRoadNamePoint = L"\n点取标注位置:";
inline constexpr const wchar_t* kRoadName = L"输入道路名称";
inline constexpr const wchar_t* kPickRoadArc = L"\n选择道路弯道圆弧:";
inline constexpr const wchar_t* kSelectArcs = L"\n选择圆弧实体:";
inline constexpr const wchar_t* kSelectArrowsToReverse = L"\n选择需反向的坡度箭头:";
inline constexpr const wchar_t* kDrainArrowPoint = L"\n插入点:";
inline constexpr const wchar_t* kPickPolylineToStraighten = L"\n选择多段线:";
inline constexpr const wchar_t* kRoadnmPrompts[] = {kSelectCentreLinesToName, kRoadNamePoint,
                                                    kRoadName};
inline constexpr const wchar_t* kRdarcmPrompts[] = {kPickRoadArc};
inline constexpr const wchar_t* kDimArcRadPrompts[] = {kSelectArcs};
inline constexpr const wchar_t* kMirArrowPrompts[] = {kSelectArrowsToReverse};
inline constexpr const wchar_t* kAddlinePrompts[] = {kPickPolylineToStraighten};

}  // namespace object
