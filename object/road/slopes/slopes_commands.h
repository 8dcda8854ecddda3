// The handlers of the slope commands; their names and flags stand in object/commands.cpp.
#pragma once

namespace object {

// rdpodu and allrdpodu tie their labels to the marks by handle, so chgdimhgt can rewrite them;
// DimPodu stores no such link.
void rdpodu();
void allrdpodu();
void DimPodu();
void chgdimhgt();
void ChgPoduDim();

// The prompts the commands ask; each command's row names its own, in order.
inline constexpr const wchar_t* kFirstMark = L"\n选择第一标高块:";
inline constexpr const wchar_t* kSecondMark = L"\n选择第二标高块:";
// Followed by the offered length: "<12.50>:".
inline constexpr const wchar_t* kSlopeLength = L"\n输入距离或[标注方式(T)/计算距离(D)]";
// The digits are the modes of slopeTexts and are stored with each label, so renumbering them would
// change how existing labels are rewritten.
inline constexpr const wchar_t* kSlopeLabelMode =
    L"选择标注方式[单行无前缀(0)/双行无前缀(1)/单行加前缀(2)/双行加前缀(3)]";
inline constexpr const wchar_t* kPickSlopeCurvesInOrder = L"\n按次序选择曲线:";
inline constexpr const wchar_t* kSlopePercent = L"输入坡度值(%)";
inline constexpr const wchar_t* kSlopeFirstPoint = L"\n输入第一点或[参数(P)]:";
// Numbered differently from kSlopeLabelMode: 0 here is the slope alone, while 0 there is length
// and slope on one line. The two answers are remembered separately.
inline constexpr const wchar_t* kSlopeLabelKind =
    L"选择[只标坡度(0)/标坡度坡长(1)/加前缀(2)/上下标注(3)]";
inline constexpr const wchar_t* kSlopeSecondPoint = L"\n第二点:";
inline constexpr const wchar_t* kFirstPointHeight = L"输入第一点标高";
inline constexpr const wchar_t* kSecondPointHeight = L"输入第二点标高";
inline constexpr const wchar_t* kSlopeValue = L"输入坡度值[%]";
inline constexpr const wchar_t* kPickMarkOrSettings = L"\n选择标高块或[参数(P)]:";
// Only an answer of exactly 1 makes chgdimhgt rewrite the labels.
inline constexpr const wchar_t* kAutoUpdateSlopes = L"选择是否自动修改坡度标注[否(0)/是(1)]";
inline constexpr const wchar_t* kMarkValue = L"输入标高值";
// The digits must agree with EditChoice in cmd_chgdimhgt.cpp.
inline constexpr const wchar_t* kSlopeLabelEdit =
    L"选择修改[整体缩放(0)/箭头缩放(1)/文字缩放(2)/改前缀(3)]";
inline constexpr const wchar_t* kLengthPrefix = L"输入距离前缀字符(输入.表示空)";
inline constexpr const wchar_t* kSlopePrefix = L"输入坡度前缀字符(输入.表示空)";
inline constexpr const wchar_t* kSlopeLabelScale = L"输入缩放比例";
inline constexpr const wchar_t* kSelectSlopeLabels = L"\n选择需要修改的坡度标注:";
// The arrays reuse the constants above, so a prompt changed there changes in its row as well.
inline constexpr const wchar_t* kRdpoduPrompts[] = {
    kFirstMark, kSecondMark, kSlopeLength, kSlopeLabelMode, kPickSlopeCurvesInOrder, kSlopePercent};
inline constexpr const wchar_t* kAllrdpoduPrompts[] = {kSlopeLabelMode};
inline constexpr const wchar_t* kDimPoduPrompts[] = {kSlopeFirstPoint,   kSlopeLabelKind,
                                                     kSlopeSecondPoint,  kFirstPointHeight,
                                                     kSecondPointHeight, kSlopeValue};
inline constexpr const wchar_t* kChgdimhgtPrompts[] = {kPickMarkOrSettings, kAutoUpdateSlopes,
                                                       kMarkValue};
// A single run asks either for the two prefixes or for the scale, not for both.
inline constexpr const wchar_t* kChgPoduDimPrompts[] = {
    kSlopeLabelEdit, kLengthPrefix, kSlopePrefix, kSlopeLabelScale, kSelectSlopeLabels};

}  // namespace object
