// The two row editors played by the scripted runner: the field dialog's catalog defaults, type
// sizes and duplicate check; the layer dialog's object types, CAD layers and required values.
#include <gtest/gtest.h>

#include "gisexport/mapping_editor/dialogs/set_field_dlg.h"
#include "gisexport/mapping_editor/dialogs/set_layer_dlg.h"
#include "host/win/tests/runner_fixture.h"
#include "plandb/helpers/tests/test_dist.h"
#include "plandb/helpers/tests/test_drawing.h"
#include "plandb/helpers/tests/test_layers.h"

namespace {

using namespace gisexport;

class RowEditors : public RunnerTest {
 protected:
  // What the field dialog's boxes show when the last line is about to be answered.
  struct FieldBoxes {
    CString gisName, alias, type, size;
    bool sizeEnabled = false;
  };
  // Appends the lines and a closing cancel to the script, runs the dialog and returns a snapshot
  // taken just before the cancel is answered. The boxes are read at that moment because the
  // dialog's windows are gone once DoModal returns.
  FieldBoxes fieldBoxesAfter(CSetFieldDlg& dialog, std::vector<CString> lines) {
    // Index of the cancel line pushed below, counting lines already in the script: with 2 there
    // and 1 new line it is 3.
    const size_t last = actions.lines.size() + lines.size();
    actions.lines.insert(actions.lines.end(), lines.begin(), lines.end());
    actions.lines.push_back(L"click cancel");
    FieldBoxes boxes;
    actions.beforeAnswer = [&](size_t next) {
      if (next != last) return;
      boxes.gisName = dialog.m_gisNameBox.GetWindowText();
      boxes.alias = dialog.m_aliasBox.GetWindowText();
      const int type = dialog.m_typeBox.GetCurSel();
      // With no type selected the index is -1 and boxes.type stays empty, which the case without
      // script lines expects.
      if (type >= 0) dialog.m_typeBox.GetLBText(type, boxes.type);
      boxes.size = dialog.m_sizeBox.GetWindowText();
      boxes.sizeEnabled = dialog.m_sizeBox.IsWindowEnabled();
    };
    dialog.DoModal();
    // The hook holds references to locals of this call, so it must be gone before they are.
    actions.beforeAnswer = nullptr;
    return boxes;
  }
};

TEST_F(RowEditors, PickingAPropertyFillsItsDefaultsAndTheTypeSetsTheSize) {
  const struct {
    std::vector<CString> lines;
    const wchar_t *gisName, *alias, *type, *size;
    bool enabled;
  } cases[] = {
      {{L"choose 210 文字.内容"}, L"TXTCONTENT", L"文字内容", L"文本", L"255", true},
      {{L"choose 210 基本.颜色"}, L"COLOR", L"颜色", L"长整型", L"0", false},
      {{L"choose 213 文本"}, L"", L"", L"文本", L"50", true},
      {{L"choose 213 文本", L"choose 213 日期时间"}, L"", L"", L"日期时间", L"0", false},
      {{}, L"", L"", L"", L"3", false},
  };
  for (const auto& c : cases) {
    CSetFieldDlg dialog;
    dialog.m_sortNumber = 2;
    // Still in the size box only when no property or type is picked, as in the last case; the
    // other cases replace it with 255, 0 or 50.
    dialog.m_size = 3;
    const FieldBoxes boxes = fieldBoxesAfter(dialog, c.lines);
    EXPECT_STREQ(boxes.gisName, c.gisName);
    EXPECT_STREQ(boxes.alias, c.alias);
    EXPECT_STREQ(boxes.type, c.type);
    EXPECT_STREQ(boxes.size, c.size);
    EXPECT_EQ(boxes.sizeEnabled, c.enabled) << boxes.gisName;
  }
}

TEST_F(RowEditors, ADuplicateNameInOtherCaseIsRefusedTheModifiedRowKeepsItsOwn) {
  CSetFieldDlg adding;
  adding.m_takenNames.Add(L"LAYERNAME");
  adding.m_takenNames.Add(L"COLOR");
  // The first ok is refused because layername equals LAYERNAME but for case, the second closes the
  // message, and the last one accepts WIDTH.
  play({L"set 212 layername", L"click ok", L"click ok", L"set 212 WIDTH", L"set 210 手写.属性",
        L"click ok"});
  EXPECT_EQ(adding.DoModal(), IDOK) << transcript();
  EXPECT_TRUE(shown(L"message \"\" \"错误！存在相同的GIS字段名称。\" ok") ||
              transcript().find("错误！存在相同的GIS字段名称。") != std::string::npos)
      << transcript();
  EXPECT_STREQ(adding.m_gisName, L"WIDTH");
  EXPECT_STREQ(adding.m_cadName, L"手写.属性") << "a typed name is stored as typed";

  CSetFieldDlg modifying;
  modifying.m_takenNames.Add(L"LAYERNAME");
  modifying.m_takenNames.Add(L"COLOR");
  // Index of the row's own name in m_takenNames; the duplicate check passes over it, so an
  // unchanged LAYERNAME is accepted.
  modifying.m_excluded = 0;
  modifying.m_gisName = L"LAYERNAME";
  play({L"click ok"});
  EXPECT_EQ(modifying.DoModal(), IDOK) << transcript();
}

TEST_F(RowEditors, ASizeThatIsNoIntegerIsRefused) {
  CSetFieldDlg dialog;
  // The first ok is refused for abc, the second answers the message and the third accepts 4. Box
  // 214 is the one behind m_sortNumber, as the last check shows.
  play({L"set 214 abc", L"click ok", L"click ok", L"set 214 4", L"click ok"});
  EXPECT_EQ(dialog.DoModal(), IDOK) << transcript();
  EXPECT_NE(transcript().find("请输入一个整数。"), std::string::npos) << transcript();
  EXPECT_EQ(dialog.m_sortNumber, 4);
}

class LayerEditor : public RowEditors {
 protected:
  TestDrawing drawing;
  TestDist dist;
  LayerEditor() {
    // The leading 2 matches the two rows after it. The second text of a row is the one the layer
    // box is later checked for: 用地代码, not YD-CODE.
    dist.write(L"data/Code2011/layerParm.dat",
               ArchiveBytes()
                   .int32(2)
                   .row(L"DL-ZX", L"DL-ZX", L"CENTER", 1)
                   .row(L"YD-CODE", L"用地代码", L"CONTINUOUS", 7)
                   .bytes());
  }
  std::vector<CString> kindsShown(CSetLayerDlg& dialog) {
    std::vector<CString> kinds;
    for (int i = 0; i < dialog.m_layerKindBox.GetCount(); ++i) {
      CString kind;
      dialog.m_layerKindBox.GetLBText(i, kind);
      kinds.push_back(kind);
    }
    return kinds;
  }
};

TEST_F(LayerEditor, ANewMappingOffersLinesAndIsRefusedUntilComplete) {
  CSetLayerDlg dialog;
  std::vector<CString> opened, afterBlock, afterImage, afterText;
  int kindSelected = 0;
  // next is the index of the line about to be answered, so each snapshot shows the effect of the
  // line before it: 3 follows the choice of 图块 at index 2, 4 follows 图像 and 5 follows 文字.
  actions.beforeAnswer = [&](size_t next) {
    if (next == 0) opened = kindsShown(dialog), kindSelected = dialog.m_layerKindBox.GetCurSel();
    if (next == 3) afterBlock = kindsShown(dialog);
    if (next == 4) afterImage = kindsShown(dialog);
    if (next == 5) afterText = kindsShown(dialog);
  };
  // The first ok is refused with the required values missing and the second closes the message. 线
  // is chosen after the last object type because a choice of type refills the kind list.
  play({L"click ok", L"click ok", L"choose 210 图块", L"choose 210 图像", L"choose 210 文字",
        L"choose 210 所有线条", L"set 211 所有线条", L"set 205 ALLLINE", L"set 208 ALLLINE",
        L"choose 209 线", L"click ok"});
  EXPECT_EQ(dialog.DoModal(), IDOK) << transcript();
  EXPECT_EQ(opened, (std::vector<CString>{L"线"}));
  EXPECT_EQ(kindSelected, -1);
  EXPECT_NE(transcript().find("参数不能为空!"), std::string::npos) << transcript();
  EXPECT_EQ(afterBlock, (std::vector<CString>{L"点", L"线", L"面", L"注记"}));
  EXPECT_EQ(afterImage, (std::vector<CString>{L"图像"}));
  EXPECT_EQ(afterText, (std::vector<CString>{L"点", L"注记"}));
  EXPECT_STREQ(dialog.m_objectKey, L"ALLLINE");
  EXPECT_STREQ(dialog.m_cadLayer, L"ALLLINE") << "a typed layer is accepted";
  EXPECT_DOUBLE_EQ(dialog.m_minScale, 2000);
}

TEST_F(LayerEditor, ModifyingACircleMappingShowsItsValuesAndTakesTheTablesKey) {
  colouredLayer(drawing.db, L"dl-zx");
  colouredLayer(drawing.db, L"自有图层");
  CSetLayerDlg dialog;
  dialog.m_objectType = L"圆";
  // Differs from the table's key for 圆, so the CIRCLE read back must come from the object type
  // table.
  dialog.m_objectKey = L"OLDKEY";
  dialog.m_layerKind = L"面";
  dialog.m_name = L"圆";
  dialog.m_cadLayer = L"DL-ZX";
  dialog.m_gisLayer = L"CIRCLES";
  dialog.m_alias = L"别名";
  dialog.m_sortNumber = 7;
  std::vector<CString> kinds, layers;
  CString kind;
  actions.beforeAnswer = [&](size_t next) {
    if (next != 0) return;
    kinds = kindsShown(dialog);
    dialog.m_layerKindBox.GetLBText(dialog.m_layerKindBox.GetCurSel(), kind);
    for (int i = 0; i < dialog.m_cadLayerBox.GetCount(); ++i) {
      CString layer;
      dialog.m_cadLayerBox.GetLBText(i, layer);
      layers.push_back(layer);
    }
  };
  play({L"click ok"});
  EXPECT_EQ(dialog.DoModal(), IDOK) << transcript();
  EXPECT_EQ(kinds, (std::vector<CString>{L"线", L"面"}));
  EXPECT_STREQ(kind, L"面");
  EXPECT_STREQ(dialog.m_objectKey, L"CIRCLE");
  EXPECT_STREQ(dialog.m_alias, L"别名");
  EXPECT_EQ(dialog.m_sortNumber, 7);
  // 自有图层 stands only in the drawing and 用地代码 only in the file, so the two finds show that both
  // sources are listed.
  EXPECT_NE(std::find(layers.begin(), layers.end(), CString(L"自有图层")), layers.end());
  EXPECT_NE(std::find(layers.begin(), layers.end(), CString(L"用地代码")), layers.end());
  int roads = 0;
  // Each match adds 1; comparing without case counts dl-zx and DL-ZX alike, so a doubled entry
  // would give 2.
  for (const CString& layer : layers) roads += layer.CompareNoCase(L"DL-ZX") == 0;
  EXPECT_EQ(roads, 1) << "a file layer also in the drawing is listed once";
}

}  // namespace
