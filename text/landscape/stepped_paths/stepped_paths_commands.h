// The handlers of the stepped-path and corridor commands; their names stand in text/commands.cpp.
#pragma once

namespace text {

// The prompts the commands ask while the path is dragged, in order; P asks the parameters
// (StepRoad its steps, Youlang its handrail).
inline constexpr const wchar_t* kSteppedStart = L"\n输入起点或[参数设置(P)]:";
inline constexpr const wchar_t* kSteppedNextPoint = L"\n输入下一点或[回退(U)/正交(O)]:";
inline constexpr const wchar_t* kSteppedWidth = L"宽度";
inline constexpr const wchar_t* kTreadWidth = L"踏步宽度";
inline constexpr const wchar_t* kFlatLength = L"无踏步长度";
inline constexpr const wchar_t* kStepsBetweenRests = L"多少踏步数需设休息步";
inline constexpr const wchar_t* kHandrailWidth = L"扶手宽度";
inline constexpr const wchar_t* kStepRoadPrompts[] = {
    kSteppedStart, kSteppedNextPoint, kSteppedWidth, kTreadWidth, kFlatLength, kStepsBetweenRests};
inline constexpr const wchar_t* kYoulangPrompts[] = {kSteppedStart, kSteppedNextPoint,
                                                     kSteppedWidth, kHandrailWidth};

void StepRoad();
void Youlang();

}  // namespace text
