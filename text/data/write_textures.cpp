// Writes the stock textures of the terrain model into the installation's image folder through
// the host's picture writer: "草地/草地000.jpg", a grass of green blades on darker ground, and
// "其它/其它000.jpg", a light grey ground with a faint weave that colours by elevation cover.
// Both are drawn here from small integer hashes, so the same bytes come out on every build.
// Usage: text_texture_writer <text/data> <dist>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "host/base/codepage.h"
#include "host/gi/picture_file.h"

namespace fs = std::filesystem;

namespace {

constexpr std::uint32_t kSide = 128;

// A well-mixed 0 … 255 from a pixel's place.
int noise(std::uint32_t x, std::uint32_t y, std::uint32_t seed) {
  std::uint32_t h = x * 374761393u + y * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return int((h ^ (h >> 16)) & 0xFF);
}

std::uint32_t rgb(int r, int g, int b) {
  return 0xFF000000u | std::uint32_t(r) << 16 | std::uint32_t(g) << 8 | std::uint32_t(b);
}

std::uint32_t grass(std::uint32_t x, std::uint32_t y) {
  // Blades: short vertical streaks brighter than the ground between them.
  const bool blade = noise(x, y / 6, 1) > 150;
  const int shade = noise(x, y, 2) / 8;
  return blade ? rgb(70 + shade, 150 + shade, 40) : rgb(40 + shade, 100 + shade, 30);
}

std::uint32_t plain(std::uint32_t x, std::uint32_t y) {
  const int weave = ((x / 4 + y / 4) % 2) * 6 + noise(x, y, 3) / 32;
  return rgb(220 + weave, 220 + weave, 216 + weave);
}

// The picture into `folder`/`name` below the image folder (UTF-8), the folder made first.
bool write(const std::string& images, const char* folder, const char* name,
           const std::function<std::uint32_t(std::uint32_t, std::uint32_t)>& pixel) {
  AcGiPicture picture;
  picture.width = picture.height = kSide;
  for (std::uint32_t y = 0; y < kSide; ++y)
    for (std::uint32_t x = 0; x < kSide; ++x) picture.pixels.push_back(pixel(x, y));
  const std::string directory = images + "/" + folder;
  const std::string file = directory + "/" + name;
  std::error_code ec;
  fs::create_directories(fs::path(directory), ec);
  AcGiPictureEncoding jpeg;
  jpeg.format = AcGiPictureFormat::kJpeg;
  std::wstring why;
  if (acgiWritePicture(utf8ToWideLenient(file).c_str(), picture, jpeg, &why)) return true;
  std::fprintf(stderr, "cannot write %s: %s\n", file.c_str(), wideToUtf8(why).c_str());
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <text/data> <dist>\n", argv[0]);
    return 2;
  }
  const std::string images = std::string(argv[2]) + "/image";
  const bool written =
      write(images, "草地", "草地000.jpg", grass) && write(images, "其它", "其它000.jpg", plain);
  return written ? 0 : 1;
}
