// Writes the placement dialog's button pictures from data/button_pictures.txt as PNG files into
// the installation's image folder: write_button_pictures <data folder> <installation folder>.
// The PNGs are stored uncompressed (zlib's stored blocks), which needs no library.
#include <array>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "host/base/codepage.h"
#include "host/base/file_writer.h"
#include "host/base/paths.h"

namespace {

constexpr int kSide = 16;

// Bitwise form of the reflected CRC-32 that PNG uses. The mask 0 - (crc & 1) is all ones when the
// lowest bit is set and zero otherwise, so the polynomial is mixed in only for a set bit, without
// a branch.
std::uint32_t crc32(const std::string& bytes) {
  std::uint32_t crc = 0xFFFFFFFF;
  for (unsigned char byte : bytes) {
    crc ^= byte;
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
  }
  return ~crc;
}

void bigEndian(std::string& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out += char((value >> shift) & 0xFF);
}

// The length counts the data alone, while the checksum covers the four type letters as well;
// readers reject a chunk that mixes these up.
void chunk(std::string& png, const char* type, const std::string& data) {
  bigEndian(png, std::uint32_t(data.size()));
  const std::string typed = std::string(type) + data;
  png += typed;
  bigEndian(png, crc32(typed));
}

// An 8-bit RGBA image of kSide rows, each "filter 0" and kSide pixels.
std::string pngOf(const std::vector<std::string>& rows) {
  static const std::map<char, std::array<unsigned char, 4>> colours = {
      {'.', {192, 192, 192, 255}}, {'#', {0, 0, 0, 255}},       {'r', {220, 30, 30, 255}},
      {'b', {30, 60, 200, 255}},   {'w', {255, 255, 255, 255}}, {'g', {96, 96, 96, 255}}};
  std::string raw;
  for (const std::string& row : rows) {
    raw += char(0);
    // A character without a colour makes at() throw, so no picture is written with a guessed
    // pixel.
    for (char pixel : row)
      for (unsigned char channel : colours.at(pixel)) raw += char(channel);
  }
  // One stored deflate block (the image is far below 65535 bytes) with its Adler-32.
  std::string zlib = "\x78\x01";
  // The 1 marks the final block, of stored type. Its length follows low byte first, then the
  // complement: 16 rows of 65 bytes are 1040, or 0x0410, giving 10 04 EF FB.
  zlib += char(1);
  zlib += char(raw.size() & 0xFF);
  zlib += char(raw.size() >> 8);
  zlib += char(~raw.size() & 0xFF);
  zlib += char((~raw.size() >> 8) & 0xFF);
  zlib += raw;
  std::uint32_t a = 1, b = 0;
  for (unsigned char byte : raw) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  // Unlike the block length above, the checksum goes high byte first.
  bigEndian(zlib, (b << 16) | a);
  std::string header;
  bigEndian(header, kSide);
  bigEndian(header, kSide);
  // The explicit count of 5 keeps the zero bytes, at which a plain literal would end.
  header += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA
  std::string png = "\x89PNG\r\n\x1a\n";
  chunk(png, "IHDR", header);
  chunk(png, "IDAT", zlib);
  chunk(png, "IEND", "");
  return png;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: write_button_pictures <data folder> <installation folder>\n");
    return 2;
  }
  std::ifstream in(std::string(argv[1]) + "/button_pictures.txt");
  const std::wstring wideFolder = utf8ToWideLenient(argv[2]) + L"/image/building";
  makeFolders(wideFolder.c_str());
  std::string line;
  int bitmap = 0;
  std::vector<std::string> rows;
  int written = 0;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    // No colour character is a digit, so a number line cannot be mistaken for a pixel row. It
    // names the next file and drops unfinished rows.
    if (std::isdigit(static_cast<unsigned char>(line[0]))) {
      bitmap = std::stoi(line);
      rows.clear();
      continue;
    }
    rows.push_back(line);
    // Writing happens exactly at the sixteenth row; surplus rows before the next number are
    // ignored.
    if (int(rows.size()) != kSide) continue;
    const std::wstring path = wideFolder + L"/" + std::to_wstring(bitmap) + L".png";
    std::wstring why;
    if (!writeFileAtomically(path.c_str(), pngOf(rows), &why)) {
      std::fprintf(stderr, "write_button_pictures: %ls: %ls\n", path.c_str(), why.c_str());
      return 1;
    }
    ++written;
  }
  // An unreadable input file yields no lines and so also ends with 1.
  return written == 6 ? 0 : 1;
}
