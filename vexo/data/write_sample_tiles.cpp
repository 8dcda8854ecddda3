// Writes the sample image tiles of an installation, image/tiles/JPG<row>/a<row><column>.jpg for
// rows 0 and 1 and columns 0 to 3: one picture of a sky over green ground cut into square tiles,
// so that tiles attached side by side join up:
//   vexo_sample_tiles <data folder> <installation folder>
#include <cmath>
#include <cstdio>
#include <string>

#include "host/base/codepage.h"
#include "host/base/paths.h"
#include "host/gi/picture_file.h"

namespace {

constexpr int kRows = 2;
constexpr int kColumns = 4;
constexpr int kPixels = 64;  // a tile's side

// The colour of the whole picture at (x, y) from its lower left, in 0 to 1: a horizon with a
// hill, sky above, ground below.
std::uint32_t colourAt(double x, double y) {
  const double horizon = 0.45 + 0.12 * std::sin(x * 6.28318 * 0.75);
  const bool sky = y > horizon;
  const double shade = sky ? (y - horizon) / (1 - horizon) : y / horizon;
  const int r = sky ? int(120 + 80 * shade) : int(40 + 50 * shade);
  const int g = sky ? int(170 + 60 * shade) : int(110 + 80 * shade);
  const int b = sky ? 235 : int(40 + 20 * shade);
  return 0xFF000000u | std::uint32_t(r) << 16 | std::uint32_t(g) << 8 | std::uint32_t(b);
}

AcGiPicture tile(int row, int column) {
  AcGiPicture picture{kPixels, kPixels, std::vector<std::uint32_t>(kPixels * kPixels)};
  for (int py = 0; py < kPixels; ++py)
    for (int px = 0; px < kPixels; ++px) {
      const double x = (column * kPixels + px + 0.5) / (kColumns * kPixels);
      const double y = (row * kPixels + (kPixels - 1 - py) + 0.5) / (kRows * kPixels);
      picture.pixels[std::size_t(py) * kPixels + px] = colourAt(x, y);
    }
  return picture;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <data folder> <installation folder>\n", argv[0]);
    return 2;
  }
  const CString tiles = joinPath(CString(utf8ToWideLenient(argv[2]).c_str()), L"image/tiles");
  AcGiPictureEncoding jpeg;
  jpeg.format = AcGiPictureFormat::kJpeg;
  for (int row = 0; row < kRows; ++row)
    for (int column = 0; column < kColumns; ++column) {
      CString folder, name;
      folder.Format(L"JPG%03d", row);
      name.Format(L"a%03d%03d.jpg", row, column);
      const CString at = joinPath(tiles, folder);
      makeFolders(at);
      std::wstring why;
      if (!acgiWritePicture(joinPath(at, name), tile(row, column), jpeg, &why)) {
        std::fprintf(stderr, "cannot write %s: %s\n", wideToUtf8(joinPath(at, name).GetString()).c_str(),
                     wideToUtf8(why).c_str());
        return 1;
      }
    }
  return 0;
}
