// The flag, layer, comment and rename dialogs of the library's block commands.
#include "vexo/furniture/library/dialogs/item_dialogs.h"

#include <fstream>

#include "host/base/paths.h"
#include "plandb/helpers/layer_file.h"
#include "vexo/furniture/library/tests/library_fixture.h"

namespace {

using librarytest::Library;

// The expected sums fix the weight of each box: 1076 adds 1, 1075 adds 2, 1074 adds 4, 1073 adds 8
// and 1077 adds 16. Ticking 1073, 1074 and 1076 therefore gives 8 + 4 + 1 = 13.
TEST_F(Library, FlagDialogEnablingRulesAndSums) {
  struct Case {
    std::initializer_list<const wchar_t*> ticks;
    int flag;
  };
  for (const Case& c : std::initializer_list<Case>{
           {{}, 0},
           {{L"check 1076", L"check 1077"}, 17},
           // Millimetres then free sizing: both stay ticked, the first disabled.
           {{L"check 1074", L"check 1075"}, 6},
           {{L"check 1073", L"check 1074", L"check 1076"}, 13},
           // Free sizing cleared again gives the scale boxes back.
           {{L"check 1075", L"check 1075 0", L"check 1073"}, 8},
       }) {
    vexo::CBlockTag dialog;
    // DoModal returns only once the dialog has closed, so the whole script is queued before it,
    // the ticks ahead of the click that ends the dialog.
    for (const wchar_t* tick : c.ticks) actions.lines.push_back(tick);
    play({L"show", L"click ok"});
    ASSERT_EQ(dialog.DoModal(), IDOK) << transcript();
    EXPECT_EQ(dialog.flag(), c.flag) << transcript();
  }
}

TEST_F(Library, FlagDialogDisablesTheBoxesThatContradict) {
  vexo::CBlockTag dialog;
  // Two snapshots are needed because the states exclude each other: with 1073 ticked, 1075 is
  // empty and disabled; with 1074 and 1075 ticked, 1074 and 1073 are the disabled ones.
  play({L"check 1073", L"show", L"check 1073 0", L"check 1074", L"check 1075", L"show",
        L"click ok"});
  ASSERT_EQ(dialog.DoModal(), IDOK);
  EXPECT_TRUE(shown(L" 1075 check [ ] \"用户自由缩放\" (disabled)")) << transcript();
  EXPECT_TRUE(shown(L" 1074 check [x] \"按毫米单位插入\" (disabled)")) << transcript();
  EXPECT_TRUE(shown(L" 1073 check [ ] \"按图纸比例插入\" (disabled)")) << transcript();
  // A ticked box still counts while it is disabled: 4 for 1074 plus 2 for 1075.
  EXPECT_EQ(dialog.flag(), 6);
}

TEST_F(Library, LayerBoxFromTheLayerTableAndEmptyWithoutOne) {
  const CString data = install.path() + L"/data/Code2011/";
  makeFolders(data.GetString());
  CStringArray rows;
  CDWordArray colours;
  // Three strings make one layer, and each layer has one colour. The box is expected to list the
  // second string of each three.
  for (const wchar_t* text :
       {L"YD-R", L"居住用地", L"CONTINUOUS", L"DL-FZX", L"道路中线", L"CENTER"})
    rows.Add(text);
  colours.Add(30);
  colours.Add(1);
  struct Case {
    bool withTable;
    const wchar_t* listed;
  };
  for (const Case& c : std::initializer_list<Case>{
           {true, L" 1074 combo \"绿化符号\" #-1 [居住用地|道路中线]"},
           {false, L" 1074 combo \"绿化符号\" #-1 []"},
       }) {
    const CString file = data + L"layerParm.dat";
    // The first case leaves its file behind, and the second needs the folder without one.
    removeFile(file.GetString());
    if (c.withTable) {
      const std::vector<BYTE> bytes = plandb::layerFileBytes(rows, colours);
      std::ofstream(nativePath(file.GetString()), std::ios::binary)
          .write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }
    plandb::resetProcessState();
    vexo::AddLayer dialog;
    // This layer is in neither list, so the box must show it as text with no row selected (#-1).
    dialog.m_layer = L"绿化符号";
    play({L"show", L"set 1074 自己的层", L"click ok"});
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_layer, CString(L"自己的层"));
    EXPECT_TRUE(shown(c.listed)) << transcript();
  }
}

TEST_F(Library, CommentAndRenameDialogsGiveTheirText) {
  vexo::comment note;
  note.m_comment = L"旧的";
  // The quotes hold a text with a line break together as one scripted value.
  play({L"show", L"set 1069 \"第一行\r\n第二行\"", L"click ok"});
  ASSERT_EQ(note.DoModal(), IDOK);
  EXPECT_TRUE(shown(L" 1069 edit \"旧的\"")) << transcript();
  EXPECT_EQ(note.m_comment, CString(L"第一行\r\n第二行"));

  vexo::RenName rename;
  play({L"show", L"set 1069 路灯", L"click ok"});
  ASSERT_EQ(rename.DoModal(), IDOK);
  EXPECT_TRUE(shown(L" 1069 edit \"\"")) << transcript();
  EXPECT_EQ(rename.m_name, CString(L"路灯"));
}

}  // namespace
