/*
 * Holds the constant table that DrawPipeline reads its layers, linetypes and scales from, and
 * applies a row's case rule to a typed label. A kind is simply its row index, so rows cannot be
 * moved or inserted without changing the numbers the commands pass. The arrow column is true in
 * rows 1 to 3, the same range isDrainKind tests.
 */
#include "object/tools/pipelines/pipe_kinds.h"

namespace object {

// clang-format off
const std::array<PipeKind, kPipeKinds> kPipeKindTable = {{
    {L"给水管线",     L"GX-GSX",  L"GX-GSXZ", L"GX_GS",  L"J",  6, L"DN200",    LabelCase::kUpper,   false},
    {L"雨水管线",     L"GX-YSX",  L"GX-YSXZ", L"GX_YS",  L"Y",  6, L"d800",     LabelCase::kLower,   true},
    {L"污水管线",     L"GX-WSX",  L"GX-WSXZ", L"GX_WS",  L"W",  6, L"d800",     LabelCase::kLower,   true},
    {L"雨污合流管线", L"GX-PSX",  L"GX-PSXZ", L"GX_YW",  L"P",  6, L"d800",     LabelCase::kLower,   true},
    {L"电力线",       L"GX-DLX",  L"GX-DLXZ", L"GX_DL",  L"L",  6, L"110KV",    LabelCase::kUpper,   false},
    {L"电讯线",       L"GX-DXX",  L"GX-DXXZ", L"GX_DX",  L"D",  6, L"24孔",     LabelCase::kAsTyped, false},
    {L"燃气管线",     L"GX-RQX",  L"GX-RQXZ", L"GX_RQ",  L"M",  6, L"DN150",    LabelCase::kAsTyped, false},
    {L"热力管线",     L"GX-RLX",  L"GX-RLXZ", L"GX_RL",  L"A",  6, L"DN300",    LabelCase::kAsTyped, false},
    {L"电力路灯线",   L"GX-DLLD", L"GX-DLLD", L"GX_LD",  L"LD", 6, L"",         LabelCase::kAsTyped, false},
    {L"电力走廊",     L"GX-DLZL", L"GX-DLZL", L"HIDDEN", L"Z",  1, L"高压走廊", LabelCase::kAsTyped, false},
    {L"微波通道",     L"GX-DXTD", L"GX-DXTD", L"HIDDEN", L"B",  1, L"微波通道", LabelCase::kAsTyped, false},
    {L"排水渠",       L"GX-PSJQ", L"GX-PSJQ", L"HIDDEN", L"Q",  1, L"排水沟渠", LabelCase::kAsTyped, false},
}};
// clang-format on

CString caseOfKind(int kind, CString label) {
  // The index is not checked, so kind must be 0 to 11. The label is a by-value copy, so the
  // caller's string stays as typed: "dn200" returns as "DN200" for kind 0 and unchanged for kind
  // 6.
  switch (kPipeKindTable[std::size_t(kind)].labelCase) {
    case LabelCase::kUpper: label.MakeUpper(); break;
    case LabelCase::kLower: label.MakeLower(); break;
    case LabelCase::kAsTyped: break;
  }
  return label;
}

}  // namespace object
