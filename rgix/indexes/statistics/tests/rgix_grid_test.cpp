// outrgixl: the rows ordered by parcel number and handle, the table drawn into the block
// "RgixGrid" of the current drawing with its own style and layer, placed scaled by the text
// height; a cancelled selection keeps the block.
#include "rgix/indexes/statistics/rgix_grid.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

#include "host/base/codepage.h"
#include "host/db/blockreference.h"
#include "host/db/hostappservices.h"
#include "host/db/line.h"
#include "host/db/symbolrecords.h"
#include "host/db/text.h"
#include "host/ed/input.h"
#include "host/rx/print.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/text_styles.h"
#include "rgix/indexes/statistics/statistics_commands.h"
#include "rgix/indexes/statistics/tests/index_blocks_fixture.h"

namespace {

using RgixGrid = IndexBlocks;

AcDbObjectId idOf(AcDbDatabase& db, const CString& handle) {
  AcDbObjectId id;
  db.getAcDbObjectId(id, false, AcDbHandle(handle.GetString()));
  return id;
}

TEST_F(RgixGrid, RowsGoByParcelNumberThenHandleAndKeepTheirBlocks) {
  const CString b = addBlock({{L"地块编码", L"B-01"}});
  const CString a2 = addBlock({{L"地块编码", L"A-02"}, {L"容积率", L"2.0"}});
  const CString a1 = addBlock({{L"地块编码", L"A-01"}});
  const CString twin = addBlock({{L"地块编码", L"A-01"}});
  const CString unread = addBlock({{L"OTHER", L"x"}});
  // A parcel number longer than the key once held still finds its block.
  const CString longer = addBlock({{L"地块编码", L"C-0123456789012345678901234567"}});
  AcDbObjectIdArray ids;
  for (const CString& h : {b, a2, a1, twin, unread, longer}) ids.append(idOf(drawing_.db, h));
  const std::vector<rgix::RgixGridRow> rows = rgix::M_OrderRgixGridRows(ids);
  ASSERT_EQ(rows.size(), 6u);
  const CString expected[] = {unread, a1, twin, a2, b, longer};
  for (size_t i = 0; i < rows.size(); ++i)
    EXPECT_EQ(rows[i].block, idOf(drawing_.db, expected[i])) << i;
  EXPECT_TRUE(rows[0].key.IsEmpty());
  EXPECT_EQ(rows[3].values[3], L"2.0");
}

// The entities of the block "RgixGrid".
struct Drawn {
  std::vector<std::pair<CString, AcGePoint3d>> texts;
  std::vector<AcDbObjectId> styles, layers;
  double bottom = 0;  // the lowest horizontal line across the table
  int lines = 0;
};

AcDbObjectId blockId(const wchar_t* name) {
  Opened<AcDbBlockTable> blocks(acdbHostApplicationServices()->workingDatabase()->blockTableId(),
                                AcDb::kForRead);
  AcDbObjectId id;
  EXPECT_EQ(blocks->getAt(name, id), Acad::eOk);
  return id;
}

Drawn drawnGrid() {
  Drawn drawn;
  const AcDbObjectId id = blockId(L"RgixGrid");
  forEachEntityOf(id, [&](AcDbEntity* entity) {
    drawn.layers.push_back(entity->layerId());
    if (auto* text = AcDbText::cast(entity)) {
      drawn.texts.push_back({text->textStringCopy().str(), text->alignmentPoint()});
      drawn.styles.push_back(text->textStyle());
    } else if (auto* line = AcDbLine::cast(entity)) {
      ++drawn.lines;
      if (line->startPoint().y == line->endPoint().y)
        drawn.bottom = std::min(drawn.bottom, line->startPoint().y);
    }
  });
  return drawn;
}

TEST_F(RgixGrid, OutrgixlDefinesTheBlockAndPlacesItScaled) {
  const CString handles[] = {addBlock({{L"地块编码", L"A-02"}, {L"建筑限高", L"24"}}),
                             addBlock({{L"地块编码", L"A-01"}})};
  {
    CapturedOutput out;
    ScriptedAnswers answers{handles[0].str(), handles[1].str(), L"", L"10,20"};
    runCommand(L"outrgixl");
    EXPECT_NE(out.text().find(L"\n输入插入点:"), std::wstring::npos);
  }
  const Drawn drawn = drawnGrid();
  // Title, 51 captions, 23 texts per row and 总计; the header's 3 lines, a line per row, 24
  // verticals and the bottom line.
  EXPECT_EQ(drawn.texts.size(), 1u + 51 + 2 * 23 + 1);
  EXPECT_EQ(drawn.lines, 3 + 2 + 24 + 1);
  EXPECT_NEAR(drawn.bottom, -14.5456 - 1 * 1.78398058, 1e-9);
  auto at = [&](const wchar_t* text) {
    auto found = std::find_if(drawn.texts.begin(), drawn.texts.end(),
                              [&](const auto& t) { return t.first == text; });
    return found == drawn.texts.end() ? AcGePoint3d(1e9, 1e9, 0) : found->second;
  };
  EXPECT_NEAR(at(L"A-01").y, -12.585, 1e-9);
  EXPECT_NEAR(at(L"A-02").y, -12.585 - 1.78398058, 1e-9);
  EXPECT_NEAR(at(L"24").x, 23.9435, 1e-9);
  EXPECT_NEAR(at(L"总计").y, -12.585 - 2 * 1.78398058, 1e-9);
  // Style and layer are the current drawing's, matched by name.
  AcDbObjectId dimst, layer;
  ASSERT_TRUE(M_GetTextstyleId(L"DIMST", dimst));
  for (AcDbObjectId style : drawn.styles) EXPECT_EQ(style, dimst);
  {
    Opened<AcDbLayerTable> layers(drawing_.db.layerTableId(), AcDb::kForRead);
    ASSERT_EQ(layers->getAt(M_GetLayerText(L"TX-GID", 0), layer), Acad::eOk);
  }
  for (AcDbObjectId id : drawn.layers) EXPECT_EQ(id, layer);
  // The reference at the picked point, scaled by the text height and not turned.
  int placed = 0;
  forEachEntityOf(drawing_.db.modelSpaceId(), [&](AcDbEntity* entity) {
    auto* reference = AcDbBlockReference::cast(entity);
    if (!reference || reference->blockTableRecord() != blockId(L"RgixGrid")) return;
    ++placed;
    EXPECT_EQ(reference->position(), AcGePoint3d(10, 20, 0));
    EXPECT_DOUBLE_EQ(reference->scaleFactors().sx, 3.5);
    EXPECT_DOUBLE_EQ(reference->rotation(), 0);
  });
  EXPECT_EQ(placed, 1);

  // A cancelled selection keeps the table as it was.
  ScriptedAnswers cancelled{L"*cancel*"};
  runCommand(L"outrgixl");
  EXPECT_EQ(drawnGrid().texts.size(), drawn.texts.size());
}

}  // namespace
