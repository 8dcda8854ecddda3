// The sheet tools' commands.
#pragma once

namespace pxa {

inline constexpr const wchar_t* kIndexedSheet = L"输入被索引的图号(-表示在本图内)";
inline constexpr const wchar_t* kIndexNumber = L"输入索引编号";
inline constexpr const wchar_t* kPickPolyline = L"\n选择多段线:";
inline constexpr const wchar_t* kPickCurve = L"\n选择曲线实体:";
inline constexpr const wchar_t* kDirectionPoint = L"\n输入方向点";
// The prompts of PlnAddPt and dtq, each list in the order its command asks them and built from the
// same constants the commands pass on.
inline constexpr const wchar_t* kPlnAddPtPrompts[] = {kPickPolyline};
inline constexpr const wchar_t* kDtqPrompts[] = {kPickCurve, kDirectionPoint};

void IndexNm();
void PlnAddPt();
void dtq();

}  // namespace pxa
