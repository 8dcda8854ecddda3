/*
 * Exposes a leader annotation as six numbered properties. The index picks a descriptor and a row,
 * and the row reads or writes the leader. Two properties are chosen from lists: the text styles,
 * which buildChoices fills in the caller's Lists, and the fixed arrow styles.
 */
#include "property/sets/leader_set.h"

#include <array>
#include <vector>

#include "property/framework/choice_rows.h"

namespace property {
namespace {

using Ldr = AcdbPxaLeader;
using LeaderRows = Rows<Ldr, LeaderSet::Lists>;

constexpr std::array<const wchar_t*, 1> kLeaderCategories{L"引出标注属性"};

const std::array<ProDesc, 6> kLeaderDescriptors{{
    {0, L"线上文字", L"修改线上文字", VT_BSTR, kPlain},     // 0
    {0, L"线下文字", L"修改线下文字", VT_BSTR, kPlain},     // 1
    {0, L"文字高度", L"修改文字高度", VT_R8, kPlain},       // 2
    {0, L"文字式样", L"修改文字式样", VT_I4, kEnumerated},  // 3
    {0, L"箭头样式", L"修改箭头样式", VT_I4, kEnumerated},  // 4
    {0, L"箭头大小", L"修改箭头大小", VT_R8, kPlain},       // 5
}};

// The choices of 4, by the stored arrow style.
const NameList kLeaderArrowStyles{L"箭头", L"点", L"十字", L"无"};

// The order must match kLeaderDescriptors, as row() uses the index directly. Row 4 exchanges the
// stored arrow number itself, so 2 is the third name in kLeaderArrowStyles.
const std::vector<LeaderSet::Row> kLeaderRows{
    LeaderRows::text(&Ldr::txt1, &Ldr::setTxt1),      // 0
    LeaderRows::text(&Ldr::txt2, &Ldr::setTxt2),      // 1
    LeaderRows::real(&Ldr::txthgt, &Ldr::setTxthgt),  // 2
    recordChoice<Ldr, LeaderSet::Lists>(kTextStyles, &LeaderSet::Lists::styles, &Ldr::txtsty,
                                        &Ldr::setTxtsty),  // 3
    LeaderRows::u8(&Ldr::arwsty, &Ldr::setArwsty),         // 4
    LeaderRows::real(&Ldr::arwscale, &Ldr::setArwscale),   // 5
};

}  // namespace

std::span<const wchar_t* const> LeaderSet::categories() { return kLeaderCategories; }

std::span<const ProDesc> LeaderSet::descriptors() { return kLeaderDescriptors; }

const LeaderSet::Row& LeaderSet::row(int index) { return kLeaderRows.at(index); }

const NameList* LeaderSet::choiceList(int index, Lists& lists) {
  switch (index) {
    case 3: return &lists.styles;
    case 4: return &kLeaderArrowStyles;
    default: return nullptr;
  }
}

// Refills the text styles for 3; the arrow names are constant and need no rebuilding.
void LeaderSet::buildChoices(int index, Lists& lists) {
  if (index == 3) FillRecordNames(kTextStyles, lists.styles);
}

PXA_PROPERTY_SET_ROUTINES(Leader, LeaderSet)

}  // namespace property
