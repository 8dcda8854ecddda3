// The text module's font tools at scale. ttfpline on 2,000 texts of 10 characters: aim below
// 2 s. ShxToPln on 100,000 characters: aim below 2 s. Fan2Jian mode 0 over 100,000 double-byte
// characters: aim below 1 s. A bundle of 2,000 files and 200 MB saved, and restored: aim below
// 5 s each.
#include <benchmark/benchmark.h>
#include <memory>
#include <string>
#include <vector>

#include "bench/working_drawing.h"
#include "host/base/file_writer.h"
#include "host/base/filesearch.h"
#include "host/base/paths.h"
#include "host/db/opened.h"
#include "host/db/symbolrecords.h"
#include "host/db/text.h"
#include "host/rx/print.h"
#include "plandb/helpers/entity_creation.h"
#include "text/tools/chinese_conversion/chinese_conversion.h"
#include "text/tools/parameter_bundle/parameter_bundle.h"
#include "text/tools/shape_fonts/shx_text.h"
#include "text/tools/ttf_outlines/ttf_outlines.h"

namespace {

// Times text conversions and the saving and restoring of a parameter bundle, on input built off
// the clock. The three text benchmarks share one path: a fresh WorkingDrawing, a style where one
// is needed, texts from addTexts, then the conversion alone under the clock. The new drawing keeps
// a pass from starting on texts that an earlier pass converted. The bundle benchmark works on
// folders instead, and its argument picks saving (0) or restoring (1).
AcDbObjectId addStyle(AcDbDatabase& db, const wchar_t* name, const wchar_t* file,
                      const wchar_t* face) {
  auto* style = new AcDbTextStyleTableRecord;
  style->setName(name);
  style->setFileName(file);
  if (face) style->setFont(face, false, false, 134, 49);
  Opened<AcDbTextStyleTable> table(db.textStyleTableId(), AcDb::kForWrite);
  AcDbObjectId id;
  table->add(id, style);
  style->close();
  return id;
}

// The texts stand 5 apart up the y axis, so text 3 lies at y = 15. M_Append is given no database
// here, so callers make their WorkingDrawing first. The ids come back in order of creation and
// outlive the closed text pointers.
std::vector<AcDbObjectId> addTexts(AcDbDatabase&, int count, const wchar_t* string,
                                   AcDbObjectId style) {
  std::vector<AcDbObjectId> ids;
  for (int i = 0; i < count; ++i) {
    auto* text = new AcDbText(AcGePoint3d(0, 5.0 * i, 0), string, style, 2.5, 0);
    AcDbObjectId id;
    M_Append(text, id);
    text->close();
    ids.push_back(id);
  }
  return ids;
}

void BM_TtfplineOnTwoThousandTextsOfTenCharacters(benchmark::State& state) {
  std::unique_ptr<WorkingDrawing> drawing;
  for (auto _ : state) {
    state.PauseTiming();
    // Drops the old drawing first: assigning straight from make_unique would construct the new one
    // while the old still exists.
    drawing.reset();
    drawing = std::make_unique<WorkingDrawing>();
    const AcDbObjectId style = addStyle(drawing->db, L"TT", L"", L"黑体");
    const auto ids = addTexts(drawing->db, 2000, L"规划路Road12", style);
    state.ResumeTiming();
    for (AcDbObjectId id : ids) text::TtfTextToPlines(id);
  }
  drawing.reset();
}
BENCHMARK(BM_TtfplineOnTwoThousandTextsOfTenCharacters)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// A shapes file of the letters A to Z, each a few strokes.
std::string shapesFile() {
  std::string s = "AutoCAD-86 shapes 1.0\r\n\x1a";
  // The signature is 24 bytes long, so four zeros pad it and the count lands at offset 28.
  s.resize(28, '\0');
  // The explicit length is needed because the data holds zero bytes, the first at its very start,
  // where a plain C string would end.
  const std::string strokes("\0\x01\x84\x40\x4C\x48\x02\x22\x01\x44\x02\x00", 12);
  // The 26 letters and the entry numbered 0, which comes first in both index and data.
  const int count = 27;
  s += char(count), s += '\0';
  s += '\0', s += '\0', s += '\3', s += '\0';
  // The length's high byte is fixed at zero, so the strokes must stay below 256 bytes. The index
  // holds lengths but no offsets, so the data below has to follow in the same order.
  for (int c = 'A'; c <= 'Z'; ++c) s += char(c), s += '\0', s += char(strokes.size()), s += '\0';
  s += std::string("\0\x0A\0", 3);
  for (int c = 'A'; c <= 'Z'; ++c) s += strokes;
  return s;
}

void BM_ShxToPlnOnOneHundredThousandCharacters(benchmark::State& state) {
  TemporaryFolder fonts(L"bench-shx");
  writeFileAtomically(joinPath(fonts.path(), L"bench57.shx"), shapesFile());
  // The style names the font by its bare file name, so the folder is registered before any style
  // is made.
  pxaAddSupportFolder(std::wstring(fonts.path().GetString()));
  std::unique_ptr<WorkingDrawing> drawing;
  for (auto _ : state) {
    state.PauseTiming();
    drawing.reset();
    drawing = std::make_unique<WorkingDrawing>();
    const AcDbObjectId style = addStyle(drawing->db, L"SHX", L"bench57.shx", nullptr);
    const auto ids = addTexts(drawing->db, 10000, L"ABCDEFGHIJ", style);
    state.ResumeTiming();
    for (AcDbObjectId id : ids) {
      Opened<AcDbEntity> entity(id, AcDb::kForRead);
      text::ShxTextToPlines(L"0", entity.get());
    }
  }
  drawing.reset();
}
BENCHMARK(BM_ShxToPlnOnOneHundredThousandCharacters)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_Fan2JianSimplifiedToTraditionalOverOneHundredThousandCharacters(benchmark::State& state) {
  std::unique_ptr<WorkingDrawing> drawing;
  for (auto _ : state) {
    state.PauseTiming();
    drawing.reset();
    drawing = std::make_unique<WorkingDrawing>();
    addTexts(drawing->db, 10000, L"道路与绿地规划用地范围", AcDbObjectId());
    state.ResumeTiming();
    text::ConvertAllTexts(text::kSimplifiedToTraditional);
  }
  drawing.reset();
}
BENCHMARK(BM_Fan2JianSimplifiedToTraditionalOverOneHundredThousandCharacters)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// An installation of 2,000 files of 100 kB below data/ and lib/.
struct Installation {
  TemporaryFolder folder{L"bench-bundle"};
  Installation() {
    const std::string bytes(100 * 1000, 'p');
    for (int i = 0; i < 2000; ++i) {
      // Odd files go below data/ and even ones below lib/: file 23 becomes data/3/f23.dat.
      const CString below = CString(i % 2 ? L"data/" : L"lib/") +
                            CString(std::to_wstring(i % 20).c_str()) + L"/f" +
                            CString(std::to_wstring(i).c_str()) + L".dat";
      const CString path = joinPath(folder.path(), below);
      makeFolders(folderOf(path));
      writeFileAtomically(path, bytes);
    }
  }
  CString root() const { return folder.path() + L"/"; }
};

void BM_BundleOfTwoThousandFilesSavedAndRestored(benchmark::State& state) {
  // Both trees hold the same relative paths, so a restore meets existing files. The bundle lies
  // outside the saved tree, which keeps it out of its own file list.
  Installation from, into;
  const CString bundle = joinPath(into.folder.path(), L"user.prm");
  CapturedOutput quiet;
  for (auto _ : state) {
    const bool save = state.range(0) == 0;
    if (!save) {
      state.PauseTiming();
      text::saveParameterBundle(from.root(), text::listParameterFiles(from.root()), bundle);
      state.ResumeTiming();
    }
    if (save)
      text::saveParameterBundle(from.root(), text::listParameterFiles(from.root()), bundle);
    else
      text::restoreParameterBundle(into.root(), bundle);
  }
}
BENCHMARK(BM_BundleOfTwoThousandFilesSavedAndRestored)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
