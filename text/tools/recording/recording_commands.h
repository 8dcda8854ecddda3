// The commands of the recording area.
#pragma once

namespace text {

// The prompts flash3d asks, in order; the video file is chosen in the file dialog.
inline constexpr const wchar_t* kCameraTarget = L"\n目标点:";
inline constexpr const wchar_t* kPickPathCurve = L"\n选择路径曲线:";
inline constexpr const wchar_t* kWalkStep = L"输入长度";
inline constexpr const wchar_t* kFlash3dPrompts[] = {kCameraTarget, kPickPathCurve, kWalkStep};

void flash3d();
void makeAvi();

}  // namespace text
