// The handlers of the terrain analyses; their names and flags stand in text/commands.cpp.
#pragma once

namespace text {

inline constexpr const wchar_t* kAspectDrawing = L"选择坡向图绘制方式[颜色填充(0)/箭头(1)]";
inline constexpr const wchar_t* kDxPoduDirPrompts[] = {kAspectDrawing};

void CalAnyW();
void DXHightFX();
void DixinPodu();
void DxPoduDir();
void DxPoduTxt();

}  // namespace text
