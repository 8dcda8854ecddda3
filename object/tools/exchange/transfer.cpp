#include "object/tools/exchange/transfer.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "host/base/paths.h"

namespace object::exchange {
namespace {

struct CloseFile {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, CloseFile>;

// Reads blocks until n = 0 or the end, writing what lies below the announced size. Only the last
// data block is short of 7680 bytes: a block that goes past the size, or a short one that leaves
// the file unfinished, ends the reading at once, so that no sender goes on for ever.
Outcome readBlocks(const ReadBytes& read, std::FILE* out, std::uint32_t size,
                   std::uint64_t& total) {
  BlockBytes block{};
  for (;;) {
    if (!read(block.data(), block.size())) break;
    const std::uint32_t n = blockCount(block);
    if (n == 0) break;
    if (n > kBlockData) return Outcome::badBlock;
    const std::size_t kept = std::size_t(std::min<std::uint64_t>(n, size - total));
    if (kept > 0 && std::fwrite(block.data() + 4, 1, kept, out) != kept) return Outcome::fileFailed;
    total += n;
    if (total > size || (n < kBlockData && total != size)) return Outcome::lengthDiffers;
  }
  return total == size ? Outcome::whole : Outcome::lengthDiffers;
}

}  // namespace

bool sendTransfer(std::string_view file, const CString& sender, const WriteBytes& write) {
  const HeaderBytes header = encodeHeader(sender, std::uint32_t(file.size()));
  if (!write(header.data(), header.size())) return false;
  BlockBytes block{};
  for (;;) {
    const std::string_view part = file.substr(0, kBlockData);
    encodeBlock(block, part);
    if (!write(block.data(), block.size())) return false;
    if (part.empty()) return true;
    file.remove_prefix(part.size());
  }
}

Received receiveTransfer(const ReadBytes& read, std::uint32_t maxBytes, const CString& file) {
  Received got;
  if (!read(got.header.data(), got.header.size())) return got;
  got.decoded = decodeHeader(got.header);
  const std::uint32_t size = got.decoded.size;
  if (size == 0 || size > maxBytes) {
    got.outcome = Outcome::refusedSize;
    return got;
  }
  File out(std::fopen(nativePath(file).c_str(), "wb"));
  if (!out) {
    got.outcome = Outcome::fileFailed;
    return got;
  }
  got.outcome = readBlocks(read, out.get(), size, got.total);
  if (std::fflush(out.get()) != 0 && got.outcome == Outcome::whole)
    got.outcome = Outcome::fileFailed;
  return got;
}

}  // namespace object::exchange
