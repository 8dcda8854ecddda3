// The polyline tools' commands.
#pragma once

namespace pxa {

inline constexpr const wchar_t* kPickClosedPolylines = L"\n选择闭合多段线:";
inline constexpr const wchar_t* kPickSolids = L"\n选择SOLID对象:";
// The filter of RevCurve takes lines and references to the arrow block as well as polylines.
inline constexpr const wchar_t* kPickToReverse = L"\n选择需要反向的多段线:";
inline constexpr const wchar_t* kMinimumAngle = L"输入最小角度值";
inline constexpr const wchar_t* kPickPolylines = L"\n选择多段线:";
inline constexpr const wchar_t* kTriPlnPrompts[] = {kPickClosedPolylines};
inline constexpr const wchar_t* kSldoutlnPrompts[] = {kPickSolids};
inline constexpr const wchar_t* kRevCurvePrompts[] = {kPickToReverse};
// In the order in which DelPinepts asks: the angle comes first, and the selection follows only
// when an angle was given.
inline constexpr const wchar_t* kDelPineptsPrompts[] = {kMinimumAngle, kPickPolylines};

void TriPln();
void sldoutln();
void RevCurve();
void DelPinepts();

}  // namespace pxa
