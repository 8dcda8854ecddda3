// The commands of attributes and of black-and-white drawings.
#pragma once

namespace object {

void att2txt();
void explodatt();
void cvtblack();
void unblack();

// The prompts the commands ask; each command's row names its own, in order.
inline constexpr const wchar_t* kTextOrAttdef = L"选择[属性定义转文字(0)/文字转属性定义(1)]";
inline constexpr const wchar_t* kSelectTextsOrAttdefs = L"\n选择文字实体或属性定义实体:";
inline constexpr const wchar_t* kSelectBlocksWithAttributes = L"\n选择包含属性的图块或多重图块:";
inline constexpr const wchar_t* kHiddenAttributes = L"选择[删除隐藏属性(0)/保留隐藏属性(1)]";
inline constexpr const wchar_t* kBlackFirst = L"\n真的删除所有颜色吗[是(Y)/否(N)]<N>:";
inline constexpr const wchar_t* kBlackAgain =
    L"\n再次处理会删除以前信息，是否继续[是(Y)/否(N)]<N>:";
inline constexpr const wchar_t* kAtt2txtPrompts[] = {kTextOrAttdef, kSelectTextsOrAttdefs};
inline constexpr const wchar_t* kExplodattPrompts[] = {kSelectBlocksWithAttributes,
                                                       kHiddenAttributes};
inline constexpr const wchar_t* kCvtblackPrompts[] = {kBlackFirst, kBlackAgain};

}  // namespace object
