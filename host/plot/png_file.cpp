#include "host/plot/png_file.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <zlib.h>

namespace {

// Rows are compressed in parts of at least this many, one part a thread.
constexpr int kLeastRowsAPart = 64;
constexpr int kMostParts = 8;

void putBigEndian(std::string& out, std::uint32_t value) {
  for (int shift : {24, 16, 8, 0}) out += static_cast<char>((value >> shift) & 0xFF);
}

// A PNG chunk: its length, type, data and the check of type and data.
std::string chunk(const char* type, const std::string& data) {
  std::string out;
  putBigEndian(out, static_cast<std::uint32_t>(data.size()));
  out.append(type, 4);
  out += data;
  uLong check = crc32(0, reinterpret_cast<const Bytef*>(type), 4);
  check = crc32(check, reinterpret_cast<const Bytef*>(data.data()), static_cast<uInt>(data.size()));
  putBigEndian(out, static_cast<std::uint32_t>(check));
  return out;
}

// Some rows of the picture as deflate blocks that go on into the next part's (the last part's
// end the stream), with the Adler-32 check of the bytes they hold.
struct Part {
  int firstRow = 0, rows = 0;
  bool last = false;
  std::string deflated;
  uLong adler = 1;
  std::size_t length = 0;  // of the bytes before compression
  bool ok = false;
};

// Each row: filter type 0 (none), then red, green and blue of each pixel. The rows go to the
// compressor a few at a time, so that only its output grows with the picture.
void compress(const unsigned char* pixels, int width, int stride, Part& part) {
  constexpr int kRowsAtOnce = 16;
  z_stream stream{};
  // Raw deflate (no zlib header): the parts make one stream, whose header is written apart.
  if (deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) return;
  std::string raw;
  raw.reserve(kRowsAtOnce * (1 + 3 * std::size_t(width)));
  unsigned char out[1 << 16];
  const int end = part.firstRow + part.rows;
  bool ok = true, finished = false;
  for (int first = part.firstRow; ok && first < end; first += kRowsAtOnce) {
    raw.clear();
    for (int y = first; y < std::min(end, first + kRowsAtOnce); ++y) {
      raw += '\0';
      const auto* row = reinterpret_cast<const std::uint32_t*>(pixels + std::size_t(y) * stride);
      for (int x = 0; x < width; ++x) {
        raw += static_cast<char>(row[x] >> 16);
        raw += static_cast<char>(row[x] >> 8);
        raw += static_cast<char>(row[x]);
      }
    }
    part.length += raw.size();
    part.adler = adler32(part.adler, reinterpret_cast<const Bytef*>(raw.data()),
                         static_cast<uInt>(raw.size()));
    const bool lastRows = first + kRowsAtOnce >= end;
    const int flush = !lastRows ? Z_NO_FLUSH : part.last ? Z_FINISH : Z_SYNC_FLUSH;
    stream.next_in = reinterpret_cast<Bytef*>(raw.data());
    stream.avail_in = static_cast<uInt>(raw.size());
    do {
      stream.next_out = out;
      stream.avail_out = sizeof out;
      const int rc = deflate(&stream, flush);
      ok = rc == Z_OK || rc == Z_STREAM_END || rc == Z_BUF_ERROR;
      finished = rc == Z_STREAM_END;
      part.deflated.append(reinterpret_cast<const char*>(out), sizeof out - stream.avail_out);
    } while (ok && !finished && stream.avail_out == 0);
  }
  part.ok = ok && stream.avail_in == 0 && finished == part.last;
  deflateEnd(&stream);
}

}  // namespace

bool acplWritePng(const unsigned char* rows, int width, int height, int stride,
                  const std::function<bool(const unsigned char*, std::size_t)>& write) {
  if (!rows || width <= 0 || height <= 0) return false;
  const int count = std::clamp(std::min<int>(height / kLeastRowsAPart,
                                             static_cast<int>(std::thread::hardware_concurrency())),
                               1, kMostParts);
  std::vector<Part> parts(count);
  for (int i = 0; i < count; ++i) {
    parts[i].firstRow = int(long(height) * i / count);
    parts[i].rows = int(long(height) * (i + 1) / count) - parts[i].firstRow;
    parts[i].last = i + 1 == count;
  }
  {
    std::vector<std::jthread> threads;
    for (int i = 1; i < count; ++i)
      threads.emplace_back([&, i] { compress(rows, width, stride, parts[i]); });
    compress(rows, width, stride, parts[0]);
  }
  for (const Part& part : parts)
    if (!part.ok) return false;
  auto put = [&write](const std::string& bytes) {
    return write(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  };
  std::string header;
  putBigEndian(header, static_cast<std::uint32_t>(width));
  putBigEndian(header, static_cast<std::uint32_t>(height));
  header += std::string("\x08\x02\x00\x00\x00", 5);  // 8 bits, RGB, deflate, filters, no interlace
  if (!put(std::string("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header))) return false;
  // One data chunk a part: zlib's header (deflate, 32K window, fastest) before the first, the
  // check of all bytes after the last.
  uLong adler = 1;
  for (const Part& part : parts)
    adler = adler32_combine(adler, part.adler, static_cast<z_off_t>(part.length));
  for (const Part& part : parts) {
    std::string data = &part == &parts.front() ? std::string("\x78\x01", 2) : std::string();
    data += part.deflated;
    if (part.last) putBigEndian(data, static_cast<std::uint32_t>(adler));
    if (!put(chunk("IDAT", data))) return false;
  }
  return put(chunk("IEND", ""));
}
