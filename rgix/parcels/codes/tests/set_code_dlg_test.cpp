// The land-use code editor: what "保存" files after the edits a user makes in the tree, and the
// category dialog and pattern names behind it.
#include "rgix/parcels/codes/dialogs/set_code_dlg.h"

#include <gtest/gtest.h>

#include "host/base/file.h"
#include "host/base/paths.h"
#include "host/rx/print.h"
#include "host/win/tests/runner_fixture.h"
#include "plandb/helpers/tests/test_dist.h"
#include "rgix/parcels/codes/default_trees.h"

namespace {

using plandb::LandCodeNode;
using rgix::CSetCodeDlg;

// Every column starts as "0.000" and the textual ones are then overwritten. The name is the code
// plus 类, which is why the scripts address a node as "R_R类": the tree shows the code, an
// underscore and the name.
std::vector<CString> columnsFor(const wchar_t* code, int category = 0) {
  std::vector<CString> c(plandb::kLandCodeColumns, L"0.000");
  c[plandb::kCodeColumn] = code;
  c[plandb::kNameColumn] = CString(code) + L"类";
  c[plandb::kScopeColumn] = L"";
  c[plandb::kPatternColumn] = L"NET";
  c[plandb::kParentColumn] = L"";
  c[plandb::kCategoryColumn].Format(L"%d", category);
  return c;
}

LandCodeNode node(const wchar_t* code, std::vector<LandCodeNode> children = {},
                  bool hasChildren = false) {
  // The flag follows from the children unless it is forced. Forcing it describes a parent that has
  // lost its last child in the editor but is still filed as having children.
  return {columnsFor(code), hasChildren || !children.empty(), std::move(children)};
}

// Turns an expected tree into file bytes, so one comparison covers the columns, the nesting and
// the children flags together.
std::string bytesOf(const std::vector<LandCodeNode>& tree) {
  std::vector<BYTE> b = plandb::landCodeBytes(tree, plandb::kLandCodeColumns);
  return std::string(b.begin(), b.end());
}

// Files a tree, plays a scripted user against the editor and compares what "保存" wrote. In the
// scripts, 282 is the tree, and menu items 422, 423 and 432 delete, add and load the defaults. In
// the category dialog, 268 is the code, 287 the name, 412 the pattern and 414 the category.
class CodeEditor : public RunnerTest {
 protected:
  // Keep this order of members: folder is built from dist's path and file from folder, and members
  // are initialized in the order they are declared.
  TestDist dist;
  CString folder = joinPath(dist.path(), L"data/Code2011");
  CString file = joinPath(folder, L"LandCode.dat");
  CSetCodeDlg dialog;

  void fileTree(const std::vector<LandCodeNode>& tree) {
    makeFolders(folder);
    CString why;
    ASSERT_TRUE(plandb::writeLandCodes(file, tree, plandb::kLandCodeColumns, why));
  }
  // Queues the whole script first, because DoModal returns only once the editor has closed.
  INT_PTR run(const std::vector<const wchar_t*>& lines) {
    for (const wchar_t* l : lines) actions.lines.push_back(l);
    return dialog.DoModal();
  }
  std::string filed() const {
    std::string bytes;
    readWholeFile(file.GetString(), bytes);
    return bytes;
  }
  bool said(const char* text) const { return transcript().find(text) != std::string::npos; }
};

// R with R1 (R11, R12) and R2, then M: R1 holds three nodes.
const std::vector<LandCodeNode> kSmallTree = {
    node(L"R", {node(L"R1", {node(L"R11"), node(L"R12")}), node(L"R2")}), node(L"M")};

// Runs each edit on a fresh copy of the same small tree. Where a script adds a node, the first
// "click ok" closes the category dialog and the second saves the editor.
TEST_F(CodeEditor, SaveFilesWhatTheTreeShows) {
  struct Case {
    const char* name;
    std::vector<const wchar_t*> lines;
    std::vector<LandCodeNode> saved;
  };
  const std::vector<Case> cases = {
      {"untouched", {L"click ok"}, kSmallTree},
      {"a node with its descendants deleted",
       {L"choose 282 R_R类/R1_R1类", L"rclick 282", L"menu 422", L"click ok"},
       {node(L"R", {node(L"R2")}), node(L"M")}},
      {"the last child deleted keeps the parent's flag",
       {L"choose 282 R_R类/R1_R1类", L"rclick 282", L"menu 422", L"choose 282 R_R类/R2_R2类",
        L"rclick 282", L"menu 422", L"click ok"},
       {node(L"R", {}, true), node(L"M")}},
      {"a child added under a leaf",
       {L"choose 282 M_M类", L"rclick 282", L"menu 423", L"set 268 M1", L"set 287 M1类",
        L"set 412 NET", L"click ok", L"click ok"},
       {kSmallTree[0], node(L"M", {node(L"M1")})}},
      {"a code that exists already is taken again",
       {L"choose 282 M_M类", L"rclick 282", L"menu 423", L"set 268 R", L"set 287 R类",
        L"set 412 NET", L"click ok", L"click ok"},
       {kSmallTree[0], node(L"M", {node(L"R")})}},
      {"a node dropped onto itself sorts its children",
       {L"dblclick 282 R_R类", L"drag 282 R_R类 R_R类", L"click ok"},
       {node(L"R", {node(L"R1", {node(L"R11"), node(L"R12")}), node(L"R2")}), node(L"M")}},
      {"a node dropped onto another follows it with its subtree",
       {L"drag 282 R_R类/R1_R1类 M_M类", L"click ok"},
       {node(L"R", {node(L"R2")}), node(L"M"), node(L"R1", {node(L"R11"), node(L"R12")})}},
      {"a drop onto the node's own subtree is refused",
       {L"dblclick 282 R_R类", L"drag 282 R_R类 R_R类/R1_R1类", L"click ok"},
       kSmallTree},
      {"cancel files nothing",
       {L"choose 282 M_M类", L"rclick 282", L"menu 422", L"click cancel"},
       kSmallTree},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Files the starting tree again, since the case before may have saved its edits over it. This
    // must come before DoModal, as the editor reads the table when it opens.
    fileTree(kSmallTree);
    CSetCodeDlg editor;
    for (const wchar_t* l : c.lines) actions.lines.push_back(l);
    editor.DoModal();
    EXPECT_FALSE(runner.failed()) << transcript();
    // In the cancel case the expected bytes are those filed above: the deletion of M happened in
    // memory and never reached the file.
    EXPECT_EQ(filed(), bytesOf(c.saved));
  }
}

// R12 stands before R11 in the file, so the order in the result shows whether the move sorted
// them.
TEST_F(CodeEditor, ChildrenOfADraggedNodeComeOutSortedByText) {
  const std::vector<LandCodeNode> unsorted = {
      node(L"R", {node(L"R1", {node(L"R12"), node(L"R11")})}), node(L"M")};
  const std::vector<LandCodeNode> sorted = {node(L"R", {node(L"R1", {node(L"R11"), node(L"R12")})}),
                                            node(L"M")};
  fileTree(unsorted);
  run({L"drag 282 R_R类/R1_R1类 M_M类", L"click ok"});
  EXPECT_FALSE(runner.failed()) << transcript();
  // R1 leaves R and lands after M at the top level with its children as R11, R12. R has no
  // children left, yet its flag stays set, hence the forced flag.
  EXPECT_EQ(filed(),
            bytesOf({node(L"R", {}, true), node(L"M"), node(L"R1", {node(L"R11"), node(L"R12")})}));

  fileTree(unsorted);  // onto itself: the node stays where it is
  // A second editor, because the fixture's own has already run and still holds the nodes of the
  // first script.
  CSetCodeDlg again;
  for (const wchar_t* l :
       {L"dblclick 282 R_R类", L"drag 282 R_R类/R1_R1类 R_R类/R1_R1类", L"click ok"})
    actions.lines.push_back(l);
  again.DoModal();
  EXPECT_FALSE(runner.failed()) << transcript();
  // R1 is still the child of R; the sole difference from the filed tree is that R11 now precedes
  // R12.
  EXPECT_EQ(filed(), bytesOf(sorted));
}

TEST_F(CodeEditor, ADoubleClickOpensACollapsedNodeThenModifiesIt) {
  fileTree(kSmallTree);
  // The first double click expands R, the second finds it expanded and opens the category dialog.
  // The first "click ok" closes that dialog, the last saves the tree.
  run({L"dblclick 282 R_R类", L"dblclick 282 R_R类", L"show", L"set 287 居住", L"click ok",
       L"click ok"});
  EXPECT_FALSE(runner.failed()) << transcript();
  EXPECT_TRUE(said("修改用地类别")) << transcript();
  std::vector<LandCodeNode> saved = kSmallTree;
  // The name is the one column that may differ; R's children and its other columns have to come
  // back unchanged.
  saved[0].columns[plandb::kNameColumn] = L"居住";
  EXPECT_EQ(filed(), bytesOf(saved));
}

TEST_F(CodeEditor, ModifyKeepsACategoryTheComboDoesNotList) {
  // Category 25 has no entry in the combo box. B41 is confirmed without touching the combo and
  // must keep 25, rather than take some listed value; B49 is given 道路用地, which is filed as 3.
  std::vector<LandCodeNode> tree = {node(L"B4", {node(L"B41"), node(L"B49")})};
  tree[0].children[0].columns = columnsFor(L"B41", 25);
  tree[0].children[1].columns = columnsFor(L"B49", 25);
  fileTree(tree);
  // The double click on B4 merely expands it, so that its children can be reached. B41 and B49 are
  // leaves, and a double click on either opens the category dialog at once.
  run({L"dblclick 282 B4_B4类", L"dblclick 282 B4_B4类/B41_B41类", L"click ok",
       L"dblclick 282 B4_B4类/B49_B49类", L"choose 414 道路用地", L"click ok", L"click ok"});
  EXPECT_FALSE(runner.failed()) << transcript();
  tree[0].children[1].columns[plandb::kCategoryColumn] = L"3";
  EXPECT_EQ(filed(), bytesOf(tree));
}

TEST_F(CodeEditor, AnEmptyCodeOrNameIsRefusedAndTheDialogStaysOpen) {
  fileTree(kSmallTree);
  // With no name set, the first "click ok" is refused and the second dismisses the message. The
  // category dialog is still open with M1 and NET in place, so adding the name is enough: the
  // third closes it and the fourth saves the editor.
  run({L"choose 282 M_M类", L"rclick 282", L"menu 423", L"set 268 M1", L"set 412 NET", L"click ok",
       L"click ok", L"set 287 M1类", L"click ok", L"click ok"});
  EXPECT_FALSE(runner.failed()) << transcript();
  EXPECT_TRUE(said("用地代码和名称不能为空!")) << transcript();
  std::vector<LandCodeNode> saved = kSmallTree;
  saved[1] = node(L"M", {node(L"M1")});
  EXPECT_EQ(filed(), bytesOf(saved));
}

TEST_F(CodeEditor, DefaultsThenSaveWriteTheShippedTableOfEachStandard) {
  struct Case {
    const wchar_t* codeType;  // null: no value
    const wchar_t* folder;
    size_t nodes;
    const wchar_t* top;
  };
  for (const Case& c : std::initializer_list<Case>{{L"1", L"Code1990", 132, L"Z_总用地"},
                                                   {L"2", L"Village", 41, L"Z_总用地"},
                                                   {L"0", L"Code2011", 111, L"Z_城乡用地"},
                                                   {L"3", L"Code2011", 111, L"Z_城乡用地"},
                                                   {nullptr, L"Code2011", 111, L"Z_城乡用地"}}) {
    SCOPED_TRACE(c.folder);
    // The registry value outlives an iteration, so the case without one has to remove it
    // explicitly. It then has to behave like type 0.
    if (c.codeType)
      dist.registry().set(L"CodeType", c.codeType);
    else
      dist.registry().remove(L"CodeType");
    const CString at = joinPath(dist.path(), CString(L"data/") + c.folder);
    makeFolders(at);
    CSetCodeDlg editor;
    CString top;
    // The tree control can be read only while the editor is open, so its first root is noted
    // before each answer. The folder holds no table at first, so the tree is empty until menu 432
    // fills it; the reading before "click ok" is the one that counts.
    actions.beforeAnswer = [&](size_t) {
      if (editor.isOpen() && editor.m_tree.GetRootItem())
        top = editor.m_tree.GetItemText(editor.m_tree.GetRootItem());
    };
    for (const wchar_t* l : {L"rclick 282", L"menu 432", L"click ok"}) actions.lines.push_back(l);
    EXPECT_EQ(editor.DoModal(), IDOK);
    // m_nodes is a flat list of 19 columns a node, so the 132 nodes of Code1990 make 2508 strings.
    // Being a plain member, it can still be read after the window has closed.
    EXPECT_EQ(editor.m_nodes.size(), c.nodes * plandb::kLandCodeColumns);
    EXPECT_EQ(top, c.top);
    std::string saved, shipped;
    ASSERT_TRUE(readWholeFile(joinPath(at, L"LandCode.dat").GetString(), saved));
    ASSERT_TRUE(readWholeFile(
        (CString(PXA_SOURCE_DIR "/dist/data/") + c.folder + L"/LandCode.dat").GetString(),
        shipped));
    // Comparing inside EXPECT_TRUE keeps the files' binary content out of the failure message.
    EXPECT_TRUE(saved == shipped);
  }
}

TEST_F(CodeEditor, ASaveThatFailsSaysSoAndKeepsTheDialogOpen) {
  // No data folder to write into.
  EXPECT_EQ(run({L"rclick 282", L"menu 432", L"click ok", L"click ok", L"click cancel"}), IDCANCEL);
  EXPECT_FALSE(runner.failed()) << transcript();
  EXPECT_TRUE(said("无法保存 LandCode.dat")) << transcript();
  // Creates the folder only now, then checks that there is no saved content in it.
  EXPECT_FALSE(makeFolders(folder) && !filed().empty());
}

// Without a table the editor says which file it could not read and opens empty; saving the empty
// tree asks first, and No files nothing.
TEST_F(CodeEditor, WithoutATableItSaysSoAndAsksBeforeSavingAnEmptyTree) {
  // The folder exists but the table does not, so the read fails while a later save can succeed.
  makeFolders(folder);
  const char* question =
      "message \"cadhost\" \"用地类别为空, 保存后LandCode.dat将没有任何用地代码。\n"
      "确实要保存吗?\" yes/no";
  {
    CapturedOutput out;
    // "click ok" brings up the question, "click no" returns to the editor with nothing filed, and
    // "click cancel" closes it. The unread table is reported as printed text, not as a message
    // box, so the script has no answer for it.
    EXPECT_EQ(run({L"click ok", L"click no", L"click cancel"}), IDCANCEL) << transcript();
    EXPECT_EQ(out.text(), L"\n" + std::wstring(file.GetString()) +
                              L": 无法读取用地代码表 (No such file or directory)");
  }
  EXPECT_TRUE(said(question)) << transcript();
  EXPECT_FALSE(fileExists(file));

  CSetCodeDlg confirmed;
  for (const wchar_t* l : {L"click ok", L"click yes"}) actions.lines.push_back(l);
  // Yes files the empty tree: a real LandCode.dat without nodes, and the editor closes with IDOK.
  EXPECT_EQ(confirmed.DoModal(), IDOK) << transcript();
  EXPECT_EQ(filed(), bytesOf({}));
}

TEST_F(CodeEditor, DamagedTablesOpenWithWhatCanBeRead) {
  fileTree(kSmallTree);
  std::string whole = filed();
  {
    // The inner block closes the file before the editor opens it.
    CFile cut(file, CFile::modeCreate | CFile::modeWrite);
    cut.Write(whole.data(), UINT(whole.size() - 30));  // inside the last end node
  }
  run({L"click ok", L"click cancel"});
  EXPECT_TRUE(said("用地代码文件不完整")) << transcript();
  // R, R1, R11, R12, R2 and M had all been read before the cut, so the six nodes are kept: 6 × 19
  // = 114 strings.
  EXPECT_EQ(dialog.m_nodes.size(), 6u * plandb::kLandCodeColumns);

  // Written with 18 columns instead of 19. A node is found at 19n in m_nodes, so narrower rows
  // would shift each later node; the editor takes none of them.
  std::vector<BYTE> narrow = plandb::landCodeBytes(kSmallTree, 18);
  {
    CFile other(file, CFile::modeCreate | CFile::modeWrite);
    other.Write(narrow.data(), UINT(narrow.size()));
  }
  CSetCodeDlg second;
  actions.lines.push_back(L"click cancel");
  second.DoModal();
  EXPECT_TRUE(second.m_nodes.empty());
}

}  // namespace
