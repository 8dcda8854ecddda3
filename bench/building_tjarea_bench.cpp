// The area statistics: the sums of 20,000 buildings gathered and the index table worked out
// (aim below 0.5 s), an XML spreadsheet of 20,000 rows of 5 texts saved (aim below 1 s), and the
// 34-row table drawn with its title (aim below 0.2 s).
#include <benchmark/benchmark.h>

#include "bench/working_drawing.h"
#include "building/statistics/index_drawing.h"
#include "building/statistics/index_table.h"
#include "building/statistics/site_values.h"
#include "host/base/paths.h"
#include "host/db/opened.h"
#include "host/win/controls_grid.h"
#include "host/win/dialog.h"
#include "plandb/entities/building/building.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/grid_exchange/xml_spreadsheet.h"

namespace {

// The same 20 by 12 outlines at 30-unit steps, here 150 to a row: building 151 stands at x = 30, y
// = 30, and 20,000 of them reach into a 134th row.
AcDbObjectIdArray makeBuildings(int count) {
  AcDbObjectIdArray ids;
  for (int i = 0; i < count; ++i) {
    auto* b = new AcDbPxaBuild;
    const double x = (i % 150) * 30.0, y = (i / 150) * 30.0;
    AcGePoint2dArray outline;
    for (auto [dx, dy] : {std::pair{0.0, 0.0}, {20.0, 0.0}, {20.0, 12.0}, {0.0, 12.0}})
      outline.append(AcGePoint2d(x + dx, y + dy));
    AcGeDoubleArray bulges;
    for (int k = 0; k < 4; ++k) bulges.append(0.0);
    b->addPline(outline, bulges);
    AcGeDoubleArray floors;
    // From 3 to 17 floors, each 3.0 high.
    for (int f = 0; f < 3 + i % 15; ++f) floors.append(3.0);
    b->setFloorhgts(floors);
    // Every fourth building gets type 2 and the rest type 0, so 20,000 buildings give 5,000 and
    // 15,000.
    b->setBudtype(static_cast<Adesk::UInt16>(i % 4 == 3 ? 2 : 0));
    b->setTotalHomes(static_cast<Adesk::UInt16>(12 + i % 30));
    b->setTotalParks(static_cast<Adesk::UInt16>(i % 10));
    AcDbObjectId id;
    M_Append(b, id);
    b->close();
    ids.append(id);
  }
  return ids;
}

void BM_SumsOf20000BuildingsAndTheTable(benchmark::State& state) {
  WorkingDrawing drawing;
  const AcDbObjectIdArray ids = makeBuildings(20000);
  // One site object serves all rounds, so the households counter shows what the last round left in
  // it.
  building::SiteQuantities site;
  site.siteArea = 4.0e6;
  for (auto _ : state) {
    building::gatherBuildingSums(ids, site);
    building::IndexTable table = building::indexTableTemplate();
    building::computeIndexTable(site, table);
    benchmark::DoNotOptimize(table);
  }
  state.counters["households"] = site.households;
}

void BM_XmlSpreadsheetOf20000Rows(benchmark::State& state) {
  TemporaryFolder folder(L"pxa-tjarea-bench");
  const CString path = joinPath(folder.path(), L"rows.xml");
  CStringArray heads, cells;
  for (const wchar_t* head : {L"序号", L"名称", L"层数", L"面积", L"备注"}) heads.Add(head);
  // The cells form one flat list, row after row, with five texts for the five heads: 100,000 in
  // all. Row r begins at cell 5r, so a row with one text more or less would shift all that follow.
  for (int r = 0; r < 20000; ++r) {
    CString number, name, area;
    number.Format(L"%d", r + 1);
    name.Format(L"%d号楼", r + 1);
    area.Format(L"%.2f", 1000 + r * 0.37);
    // The last text holds an ampersand and angle brackets, which must be escaped in XML, so every
    // row takes that path too.
    for (const CString& text : {number, name, CString(L"18"), area, CString(L"R&D <新建>")})
      cells.Add(text);
  }
  for (auto _ : state)
    if (SaveXmlSpreadsheet(path, heads, cells) != 1) state.SkipWithError("not saved");
}

const DialogTemplate kWindow{104, L"生成技术经济指标表", {}};

void BM_DrawTheIndexTableWithItsTitle(benchmark::State& state) {
  WorkingDrawing drawing;
  CDialog dialog(kWindow);
  dialog.createWindow();
  CGridCtrl grid;
  grid.Create(CRect{}, &dialog, 100);
  building::IndexTable table = building::indexTableTemplate();
  building::SiteQuantities site;
  site.siteArea = 24000;
  building::computeIndexTable(site, table);
  // The grid gets its size before the texts go in, and AutoSize comes after them because it fits
  // the cells to what they hold. All of this is done once; the loop times only the drawing of the
  // finished grid.
  grid.SetRowCount(building::kIndexRows);
  grid.SetColumnCount(building::kIndexColumns);
  grid.SetFixedRowCount(1);
  for (int r = 0; r < building::kIndexRows; ++r)
    for (int c = 0; c < building::kIndexColumns; ++c) grid.SetItemText(r, c, table[r][c]);
  grid.AutoSize();
  for (auto _ : state) {
    AcDbObjectId drawn, title;
    if (!building::MakeIndexTable(grid, drawn, title)) state.SkipWithError("not drawn");
    state.PauseTiming();
    // Both drawn entities are erased with the clock stopped, so that tables do not pile up from
    // round to round. The test on e passes over an id that could not be opened.
    for (AcDbObjectId id : {drawn, title})
      if (Opened<AcDbEntity> e(id, AcDb::kForWrite); e) e->erase();
    state.ResumeTiming();
  }
}

}  // namespace

BENCHMARK(BM_SumsOf20000BuildingsAndTheTable)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_XmlSpreadsheetOf20000Rows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawTheIndexTableWithItsTitle)->Unit(benchmark::kMillisecond);
