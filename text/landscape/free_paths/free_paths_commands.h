// The handlers of the free-path and water-edge commands; their names stand in text/commands.cpp.
#pragma once

namespace text {

// The prompts the commands ask while the strip is dragged, in order.
inline constexpr const wchar_t* kFirstPathPoint = L"\n输入起点[宽度(W)]:";
inline constexpr const wchar_t* kPathStart = L"\n输入起点或[宽度(W)]:";
inline constexpr const wchar_t* kNextPathPoint = L"\n输入下一点或[闭合(C)/回退(U)]:";
inline constexpr const wchar_t* kPathWidth = L"输入宽度";
inline constexpr const wchar_t* kFreePathPrompts[] = {kFirstPathPoint, kPathStart, kNextPathPoint,
                                                      kPathWidth};

void FreeRoad();
void DrawWEdge();

}  // namespace text
