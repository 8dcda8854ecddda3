// Block descriptions read and written, and the scale the flags give a block.
#include "vexo/furniture/library/block_description.h"

#include <gtest/gtest.h>
#include <initializer_list>

#include "host/base/codepage.h"

namespace {

using vexo::BlockDescription;

// Fields are found by their labels, so their order is free and a missing one stays empty. A
// semicolon ends a field: "注释:一;二;" gives "一", while the last field may go without one.
TEST(BlockDescription, ReadsItsFieldsFromAnyText) {
  struct Case {
    const wchar_t* text;
    BlockDescription fields;
  };
  for (const Case& c : std::initializer_list<Case>{
           {L"", {}},
           {L"标志:9;图层:绿地;注释:乔木;", {L"9", L"绿地", L"乔木"}},
           {L"标志:3;图层:;注释:行道树", {L"3", L"", L"行道树"}},
           {L"标志:0;图层:L1;注释:一;二;", {L"0", L"L1", L"一"}},
           {L"注释:先写;标志:12;", {L"12", L"", L"先写"}},
           {L"Symbol made elsewhere", {}},
       }) {
    EXPECT_EQ(vexo::ParseBlockDescription(c.text), c.fields) << wideToUtf8(c.text);
  }
}

// An empty description is written with the flag 0, not a blank, and the other two labels stay in
// place without values.
TEST(BlockDescription, WritesItsFieldsInOrderAndChangesOneAlone) {
  EXPECT_EQ(vexo::FormatBlockDescription({}), CString(L"标志:0;图层:;注释:;"));
  BlockDescription d = vexo::ParseBlockDescription(L"标志:9;图层:绿地;注释:乔木;");
  d.comment = L"灌木";
  EXPECT_EQ(vexo::FormatBlockDescription(d), CString(L"标志:9;图层:绿地;注释:灌木;"));
}

// Leading blanks and a sign are accepted and reading stops at the first other character, so " +9x"
// gives 9; text without a leading number gives 0.
TEST(BlockDescription, TheFlagIsTheLeadingNumber) {
  for (auto [text, flag] : std::initializer_list<std::pair<const wchar_t*, int>>{
           {L"", 0}, {L"abc", 0}, {L" +9x", 9}, {L"24", 24}, {L"-3", -3}}) {
    EXPECT_EQ(vexo::NumericFlag(text), flag) << wideToUtf8(text);
  }
}

// The drawing scale contributes scale / 1000 and the millimetre flag the unit: 500 / 1000 * 1000 =
// 500. A value whose flag is missing is ignored, and the free-scale flag forces 1 whatever else is
// set.
TEST(BlockDescription, ScaleByFlagsUnitAndDrawingScale) {
  struct Case {
    int flags, unit, scale;
    double expected;
  };
  for (const Case& c : std::initializer_list<Case>{
           {0, 1000, 500, 1.0},
           {vexo::kDrawingScale, 1, 500, 0.5},
           {vexo::kDrawingScale | vexo::kMillimetre, 1000, 500, 500.0},
           {vexo::kMillimetre, 1000, 500, 1000.0},
           {vexo::kMillimetre, 1, 500, 1.0},
           {vexo::kFreeScale | vexo::kDrawingScale, 1000, 500, 1.0},
           {vexo::kFreeScale | vexo::kMillimetre, 1000, 2000, 1.0},
       }) {
    EXPECT_DOUBLE_EQ(vexo::InsertionScale(c.flags, c.unit, c.scale), c.expected)
        << c.flags << " " << c.unit << " " << c.scale;
  }
}

}  // namespace
