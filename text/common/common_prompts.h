// Prompts that commands of several areas ask with the same words; a command's row names them
// with its own.
#pragma once

namespace text {

inline constexpr const wchar_t* kSelectEntities = L"\n选择实体:";
inline constexpr const wchar_t* kSelectObjects = L"\n选择对象:";
inline constexpr const wchar_t* kSelectCurveEntities = L"\n选择曲线实体:";
inline constexpr const wchar_t* kSelectTextEntities = L"\n选择文字实体:";
inline constexpr const wchar_t* kSelectHatchEntities = L"\n选择填充实体:";
inline constexpr const wchar_t* kSelectClosedPolylines = L"\n选择闭合多段线:";
inline constexpr const wchar_t* kSelectPolylines = L"\n选择多段线:";
inline constexpr const wchar_t* kEndPoint = L"\n输入终点:";
inline constexpr const wchar_t* kFirstPoint = L"\n第一点:";
inline constexpr const wchar_t* kSecondPoint = L"\n第二点:";
inline constexpr const wchar_t* kNextPoint = L"\n下一点:";

// The rows of the commands that ask nothing but one of these selections.
inline constexpr const wchar_t* kSelectEntitiesPrompts[] = {kSelectEntities};
inline constexpr const wchar_t* kSelectTextEntitiesPrompts[] = {kSelectTextEntities};

}  // namespace text
