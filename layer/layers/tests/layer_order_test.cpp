// The draw order by layer: orderParm.dat read and written, the dialog's moves and default order,
// OK stacking the drawing's layers and erasing empty texts.
#include "layer/layers/layer_order.h"

#include <gtest/gtest.h>

#include "host/base/file.h"
#include "host/base/paths.h"
#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/mtext.h"
#include "host/db/opened.h"
#include "host/db/sortentstable.h"
#include "host/db/text.h"
#include "host/rx/print.h"
#include "host/win/tests/runner_fixture.h"
#include "layer/layers/dialogs/lay_order.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/tests/damaged_file.h"
#include "plandb/helpers/tests/test_dist.h"
#include "plandb/helpers/tests/test_drawing.h"

namespace {

constexpr const wchar_t* kOrder = L"data/Code2011/orderParm.dat";

class LayerOrder : public RunnerTest {
 protected:
  TestDist dist;
  TestDrawing drawing;
  void SetUp() override { makeFolders(joinPath(dist.path(), L"data/Code2011")); }

  AcDbObjectId lineOn(const wchar_t* layer) {
    M_MakeLayer(layer, 1, false);
    M_MakeLine(layer, AcGePoint2d(0, 0), AcGePoint2d(1, 0));
    return lastEntity();
  }
  AcDbObjectId lastEntity() {
    Opened<AcDbBlockTableRecord> space(drawing.db.modelSpaceId(), AcDb::kForRead);
    return space->entityIds().back();
  }
  AcDbObjectId textOf(const wchar_t* contents, bool multiline) {
    AcDbEntity* entity = nullptr;
    if (multiline) {
      auto* mtext = new AcDbMText;
      mtext->setContents(contents);
      entity = mtext;
    } else {
      auto* text = new AcDbText(AcGePoint3d(0, 0, 0), contents);
      entity = text;
    }
    entity->setDatabaseDefaults();
    AcDbObjectId id;
    M_Append(entity, id);
    entity->close();
    return id;
  }
  std::vector<CString> listed(layer::CLayOrder& dialog, int list) {
    auto* l = static_cast<CListCtrl*>(dialog.GetDlgItem(list));
    std::vector<CString> rows;
    for (int row = 0; row < l->GetItemCount(); ++row) rows.push_back(l->GetItemText(row, 0));
    return rows;
  }
  std::vector<BYTE> fileBytes() {
    std::vector<BYTE> bytes;
    CFile file;
    if (file.Open(joinPath(dist.path(), kOrder), CFile::modeRead)) {
      bytes.resize(size_t(file.GetLength()));
      file.Read(bytes.data(), UINT(bytes.size()));
    }
    return bytes;
  }
};

// OK with an empty order: a count of 0 filed, empty texts erased, the others kept.
TEST_F(LayerOrder, OkWithAnEmptyOrderFilesCountZeroAndErasesEmptyTexts) {
  const AcDbObjectId empty = textOf(L"", false), blanks = textOf(L"   ", false),
                     leading = textOf(L"  a", false), emptyM = textOf(L" ", true),
                     words = textOf(L"\\Pb", true);
  play({L"click ok"});
  layer::CLayOrder dialog;
  EXPECT_EQ(dialog.DoModal(), IDOK) << transcript();
  EXPECT_EQ(fileBytes(), (std::vector<BYTE>{0, 0, 0, 0}));
  for (AcDbObjectId id : {empty, blanks, emptyM}) {
    Opened<AcDbEntity> gone(id, AcDb::kForRead);
    EXPECT_FALSE(gone);
  }
  for (AcDbObjectId id : {leading, words}) {
    Opened<AcDbEntity> kept(id, AcDb::kForRead);
    EXPECT_TRUE(kept);
  }
}

// Two selected layers go in front of the order's selected third row, in their order; a file
// written byte by byte is read; "<<" puts a name back in its sorted place.
TEST_F(LayerOrder, MovesKeepTheirOrderAndTheLayerListStaysSorted) {
  dist.write(kOrder, ArchiveBytes().int32(3).text(L"X1").text(L"X2").text(L"X3").bytes());
  lineOn(L"B");
  lineOn(L"A");
  lineOn(L"C");
  layer::CLayOrder dialog;
  std::vector<CString> order, layers;
  actions.beforeAnswer = [&](size_t at) {
    if (at == 3) {
      order = listed(dialog, layer::CLayOrder::kOrder);
      layers = listed(dialog, layer::CLayOrder::kLayers);
    }
    if (at != 0) return;
    EXPECT_EQ(listed(dialog, layer::CLayOrder::kLayers),
              (std::vector<CString>{L"0", L"A", L"B", L"C"}));
    auto* layers = static_cast<CListCtrl*>(dialog.GetDlgItem(layer::CLayOrder::kLayers));
    layers->SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
    layers->SetItemState(2, LVIS_SELECTED, LVIS_SELECTED);
    auto* order = static_cast<CListCtrl*>(dialog.GetDlgItem(layer::CLayOrder::kOrder));
    order->SetItemState(2, LVIS_SELECTED, LVIS_SELECTED);
  };
  play({L"click 1014", L"choose 1013 X1", L"click 1015", L"click cancel"});
  EXPECT_EQ(dialog.DoModal(), IDCANCEL) << transcript();
  EXPECT_EQ(order, (std::vector<CString>{L"X2", L"A", L"B", L"X3"}));
  EXPECT_EQ(layers, (std::vector<CString>{L"0", L"C", L"X1"}));
}

// The default order names the table's layers, keys where the table has none; a count beyond
// the file's bytes gives an empty order.
TEST_F(LayerOrder, TheDefaultOrderNamesTheTablesLayers) {
  dist.write(L"data/Code2011/layerParm.dat",
             ArchiveBytes().int32(1).row(L"DL-HX", L"道路红线", L"", 0xC3000001).bytes());
  plandb::resetLayerTable();
  dist.write(kOrder, ArchiveBytes().int32(5).text(L"X1").bytes());
  layer::CLayOrder dialog;
  std::vector<CString> order;
  actions.beforeAnswer = [&](size_t at) {
    if (at == 0) {
      EXPECT_TRUE(listed(dialog, layer::CLayOrder::kOrder).empty());
    }
    if (at == 1) order = listed(dialog, layer::CLayOrder::kOrder);
  };
  play({L"click 1026", L"click cancel"});
  dialog.DoModal();
  ASSERT_EQ(order.size(), 83u);
  EXPECT_EQ(order[0], L"DX-DIX");
  EXPECT_EQ(order[8], L"道路红线");
  EXPECT_EQ(order[82], L"YD-CODE");
  plandb::resetLayerTable();
}

// A damaged order file is told and kept; OK asks before replacing it, and No leaves it.
TEST_F(LayerOrder, ADamagedFileIsToldAndOkAsksBeforeReplacingIt) {
  dist.write(kOrder, ArchiveBytes().int32(3).text(L"X1").text(L"X2").text(L"X3").bytes());
  const DamagedFile damaged(joinPath(dist.path(), kOrder));
  CapturedOutput out;
  play({L"click ok", L"click no", L"click cancel"});
  layer::CLayOrder dialog;
  EXPECT_EQ(dialog.DoModal(), IDCANCEL) << transcript();
  EXPECT_NE(out.text().find(damaged.told()), std::wstring::npos) << out.text();
  EXPECT_NE(transcript().find("打开时已损坏"), std::string::npos) << transcript();
  damaged.expectLeftAndKept();
}

// Each listed layer in turn comes to the front: the first lies lowest, unlisted ones below all.
TEST_F(LayerOrder, TheOrderStacksTheLayers) {
  const AcDbObjectId top = lineOn(L"TOP"), low = lineOn(L"LOW"), other = lineOn(L"OTHER"),
                     mid = lineOn(L"M[X]");
  const AcDbObjectId midLike = lineOn(L"MX");  // not of the layer "M[X]"
  layer::applyLayerOrder({L"LOW", L"M[X]", L"NONE", L"TOP"});
  Opened<AcDbBlockTableRecord> space(drawing.db.modelSpaceId(), AcDb::kForRead);
  AcDbObjectIdArray order;
  pxaDrawOrderOf(space.get(), order);
  EXPECT_EQ(std::vector<AcDbObjectId>(order.begin(), order.end()),
            (std::vector<AcDbObjectId>{other, midLike, low, mid, top}));
}

// A file that cannot be written: one line says so, the drawing is ordered all the same.
TEST_F(LayerOrder, AnOrderThatCannotBeSavedIsSaidAndTheRestRuns) {
  ASSERT_TRUE(makeFolders(joinPath(dist.path(), kOrder)));  // a folder where the file would go
  const AcDbObjectId empty = textOf(L"", false);
  CapturedOutput out;
  play({L"click ok", L"click yes"});
  layer::CLayOrder dialog;
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_NE(out.text().find(L"\n图层显示顺序未能保存!"), std::wstring::npos);
  Opened<AcDbEntity> gone(empty, AcDb::kForRead);
  EXPECT_FALSE(gone);
}

}  // namespace
