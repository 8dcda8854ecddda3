// The land-use choice tree as a caller and a user drive it: the preset code opens selected, a
// chosen item's code comes back on OK, missing and damaged tables leave the tree empty.
#include "plandb/helpers/land_tree/yd_tree.h"

#include <gtest/gtest.h>

#include "host/win/tests/runner_fixture.h"
#include "plandb/helpers/land_codes/land_codes.h"
#include "plandb/helpers/tests/test_dist.h"

namespace {

using plandb::LandCodeNode;
using Bytes = std::vector<BYTE>;

constexpr const wchar_t* kTableFile = L"data/Code2011/LandCode.dat";

// Holds just the three columns the dialog shows; landCodeBytes pads the rest with "".
LandCodeNode node(const wchar_t* code, const wchar_t* name, const wchar_t* scope,
                  std::vector<LandCodeNode> children = {}) {
  // Braced initializers are evaluated left to right, so the children are tested for emptiness
  // before they are moved away.
  return {{code, name, scope}, !children.empty(), std::move(children)};
}

const std::vector<LandCodeNode> kTree = {
    node(L"R", L"居住用地", L"住宅和配套设施用地。",
         {node(L"R1", L"一类居住用地", L"低层住宅用地。"),
          node(L"R2", L"二类居住用地", L"多层住宅用地。")}),
    node(L"M", L"工业用地", L"工矿企业用地。"),
};

Bytes table(const std::vector<LandCodeNode>& top, int columns = 19) {
  return plandb::landCodeBytes(top, columns);
}
// Drops bytes from the end. A drop of 7 takes the final 4-byte flag and part of the end record's
// texts.
Bytes cut(Bytes bytes, size_t drop) {
  bytes.resize(bytes.size() - drop);
  return bytes;
}

// The table is read when the dialog opens, not when `tree` is constructed, so writeTable has to
// come before run.
class LandUseTree : public RunnerTest {
 protected:
  TestDist dist;
  CYdTree tree;

  void writeTable(const Bytes& bytes) { dist.write(kTableFile, bytes); }
  // Runs the dialog with the preset code and the actions; answers the dialog's result.
  INT_PTR run(const wchar_t* preset, std::initializer_list<const wchar_t*> lines) {
    tree.m_landCode = preset;
    play(lines);
    return tree.DoModal();
  }
  // The control exists only while the dialog is up, so this and description() are called from
  // beforeAnswer.
  CTreeCtrl& control() { return *static_cast<CTreeCtrl*>(tree.GetDlgItem(CYdTree::kTree)); }
  CString description() {
    CString text;
    tree.GetDlgItemText(CYdTree::kDescription, text);
    return text;
  }
};

TEST_F(LandUseTree, PresetCodeOpensSelectedAndOkGivesTheTableSpelling) {
  writeTable(table(kTree));
  // Runs while the dialog is open; index 0 is the state before the first action, which is the
  // preset alone.
  actions.beforeAnswer = [&](size_t i) {
    if (i != 0) return;
    HTREEITEM selected = control().GetSelectedItem();
    ASSERT_NE(selected, nullptr);
    EXPECT_EQ(control().GetItemText(selected), L"R2_二类居住用地");
    EXPECT_EQ(control().GetItemText(control().GetParentItem(selected)), L"R_居住用地");
    EXPECT_EQ(description(), L"多层住宅用地。");
    // Rows count in pre-order from 0: R is 0, R1 is 1, R2 is 2.
    EXPECT_EQ(tree.m_selectedRow, 2);
  };
  EXPECT_EQ(run(L"r2", {L"click ok"}), IDOK) << transcript();
  // The preset was "r2": selecting the matching item copied the code as the table spells it.
  EXPECT_EQ(tree.m_landCode, L"R2");
  EXPECT_EQ(tree.m_columns, 19);
  EXPECT_EQ(tree.m_codeTable.GetSize(), 4 * 19);  // terminators are not rows
}

TEST_F(LandUseTree, ChosenItemGivesItsCodeAndClassesAreChoices) {
  writeTable(table(kTree));
  struct Case {
    const wchar_t* path;
    const wchar_t* code;
  };
  for (const Case& c : std::initializer_list<Case>{
           {L"R_居住用地", L"R"},
           {L"R_居住用地/R1_一类居住用地", L"R1"},
           {L"M_工业用地", L"M"},
       }) {
    // A new dialog for each case, as the table is appended to on filling and a used dialog would
    // keep its earlier rows.
    CYdTree dialog;
    dialog.m_landCode = L"R2";
    actions = InspectingActions{};
    // The item is named by its labels from the top level down, joined with a slash.
    actions.lines = {CString(L"choose 282 ") + c.path, L"click ok"};
    EXPECT_EQ(dialog.DoModal(), IDOK) << transcript();
    EXPECT_EQ(dialog.m_landCode, c.code) << c.path;
  }
}

TEST_F(LandUseTree, CancelEndsWithCancel) {
  writeTable(table(kTree));
  EXPECT_EQ(run(L"R2", {L"choose 282 M_工业用地", L"click cancel"}), IDCANCEL);
}

TEST_F(LandUseTree, UnknownPresetSelectsNothingAndOkKeepsIt) {
  writeTable(table(kTree));
  actions.beforeAnswer = [&](size_t i) {
    if (i == 0) {
      // With no matching row nothing is selected, so nothing overwrites m_landCode and OK returns
      // the preset unchanged.
      EXPECT_EQ(control().GetSelectedItem(), nullptr);
    }
  };
  EXPECT_EQ(run(L"B41", {L"click ok"}), IDOK);
  EXPECT_EQ(tree.m_landCode, L"B41");
}

// `depth` levels below a top node, each level one node with children.
Bytes deepTable(int depth) {
  // The innermost node is a leaf, and each pass wraps the chain in one more parent, so the table
  // has depth + 1 rows.
  LandCodeNode nested = node(L"X", L"深", L"");
  for (int i = 0; i < depth; ++i) nested = node(L"X", L"深", L"", {nested});
  return table({nested});
}

TEST_F(LandUseTree, MissingOrDamagedTablesLeaveTheTreeEmpty) {
  struct Case {
    const char* what;
    bool write;
    Bytes bytes;
  };
  // A 14-column table is whole but too narrow for code rows; the others are absent, cut short,
  // empty or, with 71 levels, past the bound of 64. All must look the same to the user: an empty
  // tree that keeps the preset.
  const std::vector<Case> cases = {
      {"no file", false, {}},
      {"14 columns", true, table(kTree, 14)},
      {"cut short", true, cut(table(kTree), 7)},
      {"no column count", true, {}},
      {"nested too deep", true, deepTable(70)},
  };
  for (const Case& c : cases) {
    // A folder of its own for each case, so the first one finds no file left by another.
    TestDist own;
    if (c.write) own.write(kTableFile, c.bytes);
    CYdTree dialog;
    dialog.m_landCode = L"R2";
    actions = InspectingActions{};
    actions.lines = {L"click ok"};
    actions.beforeAnswer = [&](size_t i) {
      if (i != 0) return;
      auto& t = *static_cast<CTreeCtrl*>(dialog.GetDlgItem(CYdTree::kTree));
      EXPECT_EQ(t.GetCount(), 0u) << c.what;
      EXPECT_EQ(dialog.m_codeTable.GetSize(), 0) << c.what;
    };
    EXPECT_EQ(dialog.DoModal(), IDOK) << c.what;
    EXPECT_EQ(dialog.m_landCode, L"R2") << c.what;
  }
}

TEST_F(LandUseTree, NestingUpToTheBoundIsRead) {
  writeTable(deepTable(60));
  // Matches no code, so the test is about reading alone.
  tree.m_landCode = L"none";
  play({L"click ok"});
  tree.DoModal();
  // 60 levels below the top node make 61 rows, within the bound of 64.
  EXPECT_EQ(tree.m_codeTable.GetSize(), 61 * 19);
}

}  // namespace
