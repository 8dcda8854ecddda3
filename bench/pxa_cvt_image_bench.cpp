// CvtImage's work: 20 pictures of 4000 x 3000 converted from PNG to JPEG (aim below 10 s).
#include <benchmark/benchmark.h>

#include "bench/as_cadhost.h"
#include "host/base/paths.h"
#include "host/gi/picture_file.h"
#include "pxa/core/images/image_conversion.h"

namespace {

// Writes one generated picture as 20 PNG files in a temporary folder, then times a single pass
// that converts each file. The target name passed on is the source path less its last four
// characters, so sheet3.png becomes sheet3.
void TwentyLargePicturesToJpeg(benchmark::State& state) {
  TemporaryFolder folder;
  AcGiPicture picture;
  picture.width = 4000;
  picture.height = 3000;
  picture.pixels.resize(std::size_t{4000} * 3000);
  // Pixel 4001 gets 1 * 64 + 1 = 65; the largest sum, 255,936 + 255, stays below the top byte,
  // which remains FF.
  for (std::size_t i = 0; i < picture.pixels.size(); ++i)
    picture.pixels[i] = 0xFF000000u | static_cast<std::uint32_t>((i % 4000) * 64 + (i / 4000) % 256);
  std::vector<CString> sources;
  for (int i = 0; i < 20; ++i) {
    CString name;
    name.Format(L"sheet%d.png", i);
    sources.push_back(joinPath(folder.path(), name));
    acgiWritePicture(sources.back().GetString(), picture, {AcGiPictureFormat::kPng});
  }
  for (auto _ : state) {
    int converted = 0;
    for (const CString& source : sources)
      converted += pxa::ConvertImageFile(source, source.Left(source.GetLength() - 4), 0);
    benchmark::DoNotOptimize(converted);
  }
}
BENCHMARK(TwentyLargePicturesToJpeg)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
