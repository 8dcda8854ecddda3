/*
 * All output passes through write, which counts the bytes in offset_; those counts become the
 * object positions in the table and the stream lengths. A single deflater serves one stream after
 * another. Any failure clears ok_, after which write sends nothing more and finish returns false,
 * so callers need to check only at the end.
 */
#include "host/plot/pdf_file.h"

#include <cstdio>

namespace {

// Zlib's fastest level: content streams of large plots are most of the writing, and the next
// levels make them hardly smaller for much more time.
constexpr int kDeflateLevel = 1;
constexpr std::size_t kDeflatedChunk = 1 << 16;

}  // namespace

AcPlPdfFile::AcPlPdfFile(Sink sink) : sink_(std::move(sink)), deflated_(kDeflatedChunk) {
  // The binary comment tells readers that the file holds bytes past ASCII.
  write("%PDF-1.7\n%\xE2\xE3\xCF\xD3\n");
  deflaterReady_ = deflateInit(&deflater_, kDeflateLevel) == Z_OK;
  if (!deflaterReady_) ok_ = false;
}

AcPlPdfFile::~AcPlPdfFile() {
  if (deflaterReady_) deflateEnd(&deflater_);
}

void AcPlPdfFile::write(std::string_view bytes) {
  if (!ok_ || bytes.empty()) return;
  ok_ = sink_(bytes.data(), bytes.size());
  offset_ += bytes.size();
}

int AcPlPdfFile::reserve() {
  // Numbers start at 1, as object 0 belongs to the table's free list. The header is written before
  // any object, so a real offset is never 0 and 0 can mark an unwritten one.
  offsets_.push_back(0);
  return static_cast<int>(offsets_.size());
}

void AcPlPdfFile::beginObject(int number) {
  offsets_[number - 1] = offset_;
  write(std::to_string(number) + " 0 obj\n");
}

void AcPlPdfFile::object(int number, std::string_view body) {
  beginObject(number);
  write(body);
  write("\nendobj\n");
}

void AcPlPdfFile::stream(int number, std::string_view entries, std::string_view data) {
  beginStream(number, entries);
  streamData(data);
  endStream();
}

void AcPlPdfFile::beginStream(int number, std::string_view entries) {
  // The deflated size is unknown until the end, so /Length refers to an object that endStream
  // writes.
  streamLength_ = reserve();
  beginObject(number);
  write("<< ");
  write(entries);
  write(" /Filter /FlateDecode /Length " + std::to_string(streamLength_) + " 0 R >>\nstream\n");
  streamStart_ = offset_;
}

void AcPlPdfFile::streamData(std::string_view data) { deflateData(data, false); }

void AcPlPdfFile::endStream() {
  deflateData({}, true);
  deflateReset(&deflater_);
  // Taken before the line break ahead of endstream, which is not part of the data.
  const std::uint64_t length = offset_ - streamStart_;
  write("\nendstream\nendobj\n");
  object(streamLength_, std::to_string(length));
  streamLength_ = 0;
}

void AcPlPdfFile::deflateData(std::string_view data, bool last) {
  if (!deflaterReady_) return;
  deflater_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  deflater_.avail_in = static_cast<uInt>(data.size());
  const int flush = last ? Z_FINISH : Z_NO_FLUSH;
  int rc = Z_OK;
  do {
    deflater_.next_out = deflated_.data();
    deflater_.avail_out = static_cast<uInt>(deflated_.size());
    rc = deflate(&deflater_, flush);
    if (rc == Z_STREAM_ERROR) {
      ok_ = false;
      return;
    }
    write({reinterpret_cast<const char*>(deflated_.data()), deflated_.size() - deflater_.avail_out});
  } while (deflater_.avail_out == 0 || (last && rc != Z_STREAM_END));
}

bool AcPlPdfFile::finish(int catalog) {
  const std::uint64_t table = offset_;
  std::string text = "xref\n0 " + std::to_string(offsets_.size() + 1) + "\n0000000000 65535 f \n";
  char entry[24];
  for (std::uint64_t offset : offsets_) {
    // An object reserved and never written would leave the table wrong.
    if (offset == 0) ok_ = false;
    // Each entry must be exactly 20 bytes, space and line break included: offset 15 gives
    // 0000000015 00000 n.
    std::snprintf(entry, sizeof entry, "%010llu 00000 n \n",
                  static_cast<unsigned long long>(offset));
    text += entry;
  }
  text += "trailer\n<< /Size " + std::to_string(offsets_.size() + 1) + " /Root " +
          std::to_string(catalog) + " 0 R >>\nstartxref\n" +
          std::to_string(table) + "\n%%EOF\n";
  write(text);
  return ok_;
}
