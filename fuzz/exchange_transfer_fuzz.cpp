// Fuzzes the receiving end of the drawing exchange between workstations: whatever a peer sends,
// the header and blocks are read within its bytes, nothing is read past the announced size, the
// file keeps at most that size, a transfer is whole only with exactly the announced bytes, and a
// header decoded and encoded again reads back the same.
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>

#include "fuzz_support.h"
#include "object/tools/exchange/transfer.h"
#include "object/tools/exchange/wire.h"

using namespace object::exchange;

namespace {

constexpr std::uint32_t kMostBytes = 1 << 20;

// The stream a sender writes for the file.
std::string streamOf(const std::string& file, const CString& sender) {
  std::string stream;
  sendTransfer(file, sender, [&](const void* data, std::size_t size) {
    stream.append(static_cast<const char*>(data), size);
    return true;
  });
  return stream;
}

std::string contentsOf(const std::wstring& path) {
  std::ifstream in(std::string(path.begin(), path.end()), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (std::string folder = fuzzSeedFolder(); !folder.empty()) {
    writeFuzzSeed(folder, "small.xfer", streamOf("a drawing of few bytes", L"plan-01[10.0.0.2]"));
    writeFuzzSeed(folder, "two-blocks.xfer", streamOf(std::string(7700, 'd'), L"规划[10.0.0.3]"));
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::size_t at = 0;
  const ReadBytes read = [&](void* buffer, std::size_t wanted) {
    if (size - at < wanted) return false;
    std::memcpy(buffer, data + at, wanted);
    at += wanted;
    return true;
  };
  MemoryFile file;
  const Received got = receiveTransfer(read, kMostBytes, CString(file.path().c_str()));
  if (at > size) fuzzBroken("exchange_transfer_fuzz", "read past the stream");
  if (got.outcome == Outcome::noHeader) return 0;
  const std::uint32_t announced = got.decoded.size;
  // The header, and at most the blocks the announced size and the one past it take.
  const std::size_t most = kHeaderSize + (std::size_t(announced) / kBlockData + 2) * kBlockSize;
  if (at > most) fuzzBroken("exchange_transfer_fuzz", "read past the announced size");
  const std::string kept = contentsOf(file.path());
  if (kept.size() > announced) fuzzBroken("exchange_transfer_fuzz", "kept more than announced");
  if (got.outcome == Outcome::whole && (got.total != announced || kept.size() != announced))
    fuzzBroken("exchange_transfer_fuzz", "whole without the announced bytes");
  const Header again = decodeHeader(encodeHeader(got.decoded.sender, announced));
  if (again.sender != got.decoded.sender || again.size != announced)
    fuzzBroken("exchange_transfer_fuzz", "a header does not read back");
  return 0;
}
