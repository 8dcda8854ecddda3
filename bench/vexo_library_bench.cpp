// The block library: a library drawing of 1,000 blocks with icons opened and listed, each icon
// read into its picture (aim below 1 s), and one block stored into it with its icon and the
// library saved (aim below 1 s).
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

#include "bench/working_drawing.h"
#include "host/base/paths.h"
#include "host/commands/drawing/block_icons.h"
#include "host/db/blocktable.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/gi/block_icon.h"
#include "vexo/furniture/library/library_drawing.h"

namespace {

// Defines `count` blocks named from `stem`, each of four lines, with a description and an icon.
void defineBlocks(AcDbDatabase& db, const wchar_t* stem, int count) {
  std::vector<AcDbObjectId> made;
  Opened<AcDbBlockTable> table(db.blockTableId(), AcDb::kForWrite);
  for (int i = 0; i < count; ++i) {
    CString name;
    name.Format(L"%s%d", stem, i);
    auto record = std::make_unique<AcDbBlockTableRecord>();
    record->setName(name.GetString());
    record->setComments(L"标志:9;图层:绿地;注释:乔木;");
    AcDbObjectId id;
    if (table->add(id, record.get()) != Acad::eOk) continue;
    for (int k = 0; k < 4; ++k) {
      auto line = std::make_unique<AcDbLine>(AcGePoint3d(k, 0, 0), AcGePoint3d(k, 10, 0));
      line->setDatabaseDefaults(&db);
      if (record->appendAcDbEntity(line.get()) == Acad::eOk) line.release()->close();
    }
    record.release()->close();
    made.push_back(id);
  }
  table.close();
  for (AcDbObjectId id : made) {
    const AcDbPreviewIcon icon = pxaDrawBlockIcon(&db, id);
    Opened<AcDbBlockTableRecord> record(id, AcDb::kForWrite);
    if (record) acdbSetBlockPreviewIcon(record.get(), icon);
  }
}

struct Library1000 {
  TemporaryFolder folder{L"library-bench"};
  CString path = folder.path() + L"/树.dwg";
  Library1000() {
    AcDbDatabase db(true, true);
    defineBlocks(db, L"块", 1000);
    db.saveAs(path.GetString());
  }
};

void BM_ListLibraryOf1000Blocks(benchmark::State& state) {
  WorkingDrawing drawing;
  Library1000 library;
  for (auto _ : state) {
    vexo::LibraryDrawing open;
    open.open(library.path);
    for (const vexo::LibraryItem& item : vexo::ListLibraryItems(open.database(), false)) {
      AcGiIconPixels picture;
      benchmark::DoNotOptimize(acgiReadBlockIcon(item.icon, picture));
    }
  }
  state.counters["blocks"] = 1000;
}
BENCHMARK(BM_ListLibraryOf1000Blocks)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_StoreBlockInLibraryOf1000Blocks(benchmark::State& state) {
  WorkingDrawing drawing;
  defineBlocks(drawing.db, L"新块", 1);
  AcDbObjectId block;
  Opened<AcDbBlockTable>(drawing.db.blockTableId(), AcDb::kForRead)->getAt(L"新块0", block);
  Library1000 library;
  vexo::LibraryDrawing open;
  open.open(library.path);
  for (auto _ : state)
    benchmark::DoNotOptimize(vexo::StoreBlockInLibrary(open, &drawing.db, block));
  state.counters["blocks"] = 1000;
}
BENCHMARK(BM_StoreBlockInLibraryOf1000Blocks)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
