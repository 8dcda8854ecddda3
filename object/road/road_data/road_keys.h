// The road extended data: each key is a registered application of its own, carrying one text.
#pragma once

namespace object {

inline constexpr const wchar_t* kRoadCodeKey = L"RD-COD";     // centre line: road id text
inline constexpr const wchar_t* kRedWidthKey = L"RD-HXK";     // centre line: red-line width
inline constexpr const wchar_t* kCarriagewayKey = L"RD-CDK";  // centre line: carriageway width
inline constexpr const wchar_t* kRoadParmKey = L"RD-PRM";     // centre line: road parameter text
inline constexpr const wchar_t* kRoadTypeKey = L"RD-TYP";     // centre line: road type index
inline constexpr const wchar_t* kRoadNameKey = L"RD-NAM";     // centre line: road name
inline constexpr const wchar_t* kSideKey = L"RD-ID1";         // side lines: side tag
inline constexpr const wchar_t* kOtherSideKey = L"RD-ID2";    // corner arcs: the other side tag

}  // namespace object
