// Slides: a 1 MB slide drawn at icon and preview size (aims below 20 ms and 50 ms), a library of
// 1,000 slides listed in the slide library window with an icon each (aim below 1 s) and written, 30 MB (aim below 1 s).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "host/base/codepage.h"
#include "host/gi/slide_records.h"
#include "vexo/furniture/slides/dialogs/slide_window.h"
#include "vexo/furniture/slides/slide_library.h"
#include "vexo/furniture/slides/slide_render.h"

namespace {

namespace fs = std::filesystem;

void putWord(std::string& bytes, int w) {
  bytes += static_cast<char>(w & 0xFF);
  bytes += static_cast<char>((w >> 8) & 0xFF);
}

// A slide of about `size` bytes: colour changes and vectors across a 1000 x 800 space.
std::string slideOf(std::size_t size) {
  std::string bytes(kAcGiSlideIdentification);
  bytes.resize(17, '\0');
  bytes += '\x56';
  bytes += '\x02';
  putWord(bytes, 1000);
  putWord(bytes, 800);
  bytes.resize(kAcGiSlideHeaderSize, '\0');
  for (int i = 0; bytes.size() + 10 < size; ++i) {
    if (i % 100 == 0) putWord(bytes, 0xFF00 | (i / 100 % 255 + 1));
    putWord(bytes, i * 7 % 1000);
    putWord(bytes, i * 13 % 800);
    putWord(bytes, i * 11 % 1000);
    putWord(bytes, i * 17 % 800);
  }
  putWord(bytes, 0xFC00);
  return bytes;
}

class Folder {
 public:
  Folder() : path_(fs::temp_directory_path() / ("vexo_slides_bench_" + std::to_string(::getpid()))) {
    fs::create_directories(path_);
  }
  ~Folder() { fs::remove_all(path_); }
  CString file(const std::string& name) const {
    return CString(utf8ToWideLenient((path_ / name).string()).c_str());
  }

 private:
  fs::path path_;
};

void BM_RenderSlideOfOneMegabyte(benchmark::State& state) {
  const std::string text = slideOf(1 << 20);
  const std::vector<std::uint8_t> bytes(text.begin(), text.end());
  for (auto _ : state) benchmark::DoNotOptimize(vexo::RenderSlide(bytes, int(state.range(0))));
}
BENCHMARK(BM_RenderSlideOfOneMegabyte)->Arg(32)->Arg(300)->Unit(benchmark::kMillisecond);

// 1,000 slide files of 30 kB, written as one library.
std::vector<vexo::SlideEntry> slideFiles(const Folder& folder) {
  const std::string text = slideOf(30 * 1024);
  std::vector<vexo::SlideEntry> slides;
  for (int i = 0; i < 1000; ++i) {
    const CString name = CString(L"slide") + CString(std::to_wstring(i).c_str());
    const CString path = folder.file("s" + std::to_string(i) + ".sld");
    std::ofstream(wideToUtf8(path.str()), std::ios::binary) << text;
    slides.push_back({name, path, 0, std::int32_t(text.size())});
  }
  return slides;
}

void BM_SaveSlideLibraryOf1000Slides(benchmark::State& state) {
  const Folder folder;
  const std::vector<vexo::SlideEntry> slides = slideFiles(folder);
  std::vector<const vexo::SlideEntry*> listed;
  for (const vexo::SlideEntry& slide : slides) listed.push_back(&slide);
  for (auto _ : state) vexo::SaveSlideLibrary(folder.file("all.slb"), listed);
}
BENCHMARK(BM_SaveSlideLibraryOf1000Slides)->Unit(benchmark::kMillisecond);

// Read as the slide library window reads it: the directory and every slide checked whole, then
// each slide listed with its icon.
void BM_LoadSlideLibraryOf1000SlidesWithIcons(benchmark::State& state) {
  const Folder folder;
  const std::vector<vexo::SlideEntry> slides = slideFiles(folder);
  std::vector<const vexo::SlideEntry*> listed;
  for (const vexo::SlideEntry& slide : slides) listed.push_back(&slide);
  vexo::SaveSlideLibrary(folder.file("all.slb"), listed);
  vexo::CSlide window;
  window.createWindow();
  window.OnInitDialog();
  for (auto _ : state) {
    window.m_list.DeleteAllItems();
    window.m_slides.clear();
    CString why;
    if (!vexo::LoadSlideLibrary(folder.file("all.slb"), window.m_slides, why))
      state.SkipWithError("the library was refused");
    for (std::size_t record = 0; record < window.m_slides.size(); ++record)
      window.AddSlideItem(int(record));
  }
  state.counters["items"] = window.m_list.GetItemCount();
}
BENCHMARK(BM_LoadSlideLibraryOf1000SlidesWithIcons)->Unit(benchmark::kMillisecond);

}  // namespace
