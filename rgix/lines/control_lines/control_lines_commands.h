// Handlers of the six coloured control-line commands.
#pragma once

namespace rgix {

void DrawRedLine();
void DrawGreenLine();
void DrawBlueLine();
void DrawVioletLine();
void DrawYellowLine();
void DrawGrayLine();

// The prompts every control line asks: its first point (or a setting, or an entity), then the
// next points.
inline constexpr const wchar_t* kLineFirstPoint =
    L"\n输入第一点或[设置线型(L)/设置线宽(W)/选实体(O)]:";
inline constexpr const wchar_t* kLineNextPoint = L"\n输入下一点或[回退(U)/闭合(C)]:";
inline constexpr const wchar_t* kControlLinePrompts[] = {kLineFirstPoint, kLineNextPoint};

}  // namespace rgix
