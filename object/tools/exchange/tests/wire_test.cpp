// The exchange's units on the wire and one transfer through them: encode and decode, the
// sender's recorded byte stream for the block boundaries, and the receiver's limits.
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "host/base/paths.h"
#include "host/win/tcp.h"
#include "object/tools/exchange/transfer.h"
#include "object/tools/exchange/wire.h"

using namespace object::exchange;

namespace {

// Copies the four bytes instead of casting the pointer, so the read needs no alignment and does
// not go through the codec under test.
std::uint32_t u32At(const std::uint8_t* at) {
  std::uint32_t v = 0;
  std::memcpy(&v, at, 4);  // the test machine is little-endian like the wire
  return v;
}

// The byte at i depends on i alone, so a shorter file is a prefix of a longer one. The receiver
// tests rely on this: what is kept of 11000 sent bytes must equal fileOf(10000).
std::string fileOf(std::size_t size) {
  std::string bytes(size, '\0');
  for (std::size_t i = 0; i < size; ++i) bytes[i] = char(i * 31 + 7);
  return bytes;
}

// The bytes a sender writes for a file.
std::vector<std::uint8_t> recorded(const std::string& file, const CString& sender) {
  std::vector<std::uint8_t> out;
  // The sink accepts every write, so sendTransfer runs through to its final block; a false here
  // would end it early.
  EXPECT_TRUE(sendTransfer(file, sender, [&](const void* data, std::size_t size) {
    auto* bytes = static_cast<const std::uint8_t*>(data);
    out.insert(out.end(), bytes, bytes + size);
    return true;
  }));
  return out;
}

// A stream read back from recorded bytes; false once they run out.
ReadBytes reading(const std::vector<std::uint8_t>& stream) {
  // ReadBytes is a std::function and may be copied, so the position is shared and all copies go on
  // from the same place. The stream itself is held by reference and must outlive the reader.
  auto at = std::make_shared<std::size_t>(0);
  return [&stream, at](void* buffer, std::size_t size) {
    // All or nothing, as ReadBytes requires: when fewer bytes remain than asked for, the buffer
    // and the position stay as they were.
    if (stream.size() - *at < size) return false;
    std::memcpy(buffer, stream.data() + *at, size);
    *at += size;
    return true;
  };
}

// A stream of a header announcing `announced` and blocks carrying `sent` bytes in all.
std::vector<std::uint8_t> streamOf(std::uint32_t announced, std::size_t sent) {
  std::vector<std::uint8_t> out;
  const HeaderBytes header = encodeHeader(L"peer[10.0.0.2]", announced);
  out.insert(out.end(), header.begin(), header.end());
  const std::string file = fileOf(sent);
  // The test for the end comes after the append, so the empty block is written too: 10000 bytes
  // give blocks of 7680, 2320 and 0, and 0 bytes give the empty block alone.
  for (std::string_view rest = file;;) {
    BlockBytes block{};
    encodeBlock(block, rest.substr(0, kBlockData));
    out.insert(out.end(), block.begin(), block.end());
    if (rest.empty()) break;
    rest.remove_prefix(std::min<std::size_t>(rest.size(), kBlockData));
  }
  return out;
}

// A missing file reads as empty, so a case that expects 0 kept bytes holds whether the receiver
// made no file or left an empty one.
std::string keptBytes(const CString& path) {
  std::string bytes;
  if (std::FILE* f = std::fopen(nativePath(path).c_str(), "rb")) {
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) bytes.append(buffer, n);
    std::fclose(f);
  }
  return bytes;
}

}  // namespace

TEST(ExchangeWire, TheHeaderCarriesTheSenderCutAt79UnitsAndTheSizeLittleEndian) {
  const CString longName(L'名', 100);
  struct Case {
    CString sender;
    CString decoded;
  };
  const Case cases[] = {
      {L"vm[127.0.0.1]", L"vm[127.0.0.1]"},
      {L"", L""},
      {longName, longName.Left(79)},
  };
  for (const Case& c : cases) {
    const HeaderBytes bytes = encodeHeader(c.sender, 0x01020304);
    // 0x01020304 goes out as 04 03 02 01 from byte 164 on, so the lowest byte stands first and the
    // highest at 167.
    EXPECT_EQ(bytes[164], 4);
    EXPECT_EQ(bytes[167], 1);
    EXPECT_EQ(bytes[160] | bytes[161], 0);
    // The unit after the text is the terminator. For the cut name it lies at bytes 158 and 159,
    // right after 79 units of two bytes.
    EXPECT_EQ(bytes[2 * c.decoded.GetLength()] | bytes[2 * c.decoded.GetLength() + 1], 0);
    const Header back = decodeHeader(bytes);
    EXPECT_EQ(back.sender, c.decoded);
    EXPECT_EQ(back.size, 0x01020304u);
  }
  EXPECT_EQ(encodeHeader(L"A", 1)[0], 'A');
  EXPECT_EQ(encodeHeader(L"A", 1)[1], 0);
}

TEST(ExchangeWire, TheReplyEchoesTheHeaderWithItsFirstUnitZeroAndTheStatus) {
  HeaderBytes header = encodeHeader(L"vm[127.0.0.1]", 500);
  // encodeHeader leaves this byte zero and decodeHeader does not look at it. A value here shows
  // that the reply copies the received bytes rather than encoding the header anew.
  header[162] = 0xAB;
  for (std::int32_t status : {0, 1}) {
    const ReplyBytes reply = encodeReply(header, status);
    EXPECT_EQ(reply[0] | reply[1], 0);
    EXPECT_TRUE(std::equal(reply.begin() + 2, reply.begin() + 164, header.begin() + 2));
    EXPECT_EQ(replyStatus(reply), status);
  }
}

TEST(ExchangeWire, TheSenderTextIsTheHostNameAndItsAddressInBrackets) {
  EXPECT_EQ(senderText(L"plan-01", PxaIPv4{{192, 168, 1, 20}}), L"plan-01[192.168.1.20]");
}

TEST(ExchangeWire, TheRecordedStreamSendsWholeBlocksAndEndsWithAnEmptyOne) {
  struct Case {
    std::size_t size;
    std::vector<std::uint32_t> counts;
  };
  // A file that fills its block exactly still gets a separate empty block, and one byte more opens
  // a second data block.
  const Case cases[] = {
      {1, {1, 0}},
      {7680, {7680, 0}},
      {7681, {7680, 1, 0}},
  };
  for (const Case& c : cases) {
    const std::string file = fileOf(c.size);
    const std::vector<std::uint8_t> stream = recorded(file, L"vm[127.0.0.1]");
    // Asserted, not just expected, because the indexing below relies on this length. For 7681
    // bytes it is 168 + 3 * 7688 = 23232.
    ASSERT_EQ(stream.size(), kHeaderSize + c.counts.size() * kBlockSize) << c.size;
    EXPECT_EQ(u32At(&stream[164]), c.size);
    std::string carried;
    for (std::size_t b = 0; b < c.counts.size(); ++b) {
      const std::uint8_t* block = &stream[kHeaderSize + b * kBlockSize];
      EXPECT_EQ(u32At(block), c.counts[b]) << c.size << " block " << b;
      carried.append(reinterpret_cast<const char*>(block + 4), c.counts[b]);
    }
    EXPECT_EQ(carried, file);
  }
}

TEST(ExchangeWire, TheReceiverKeepsOnlyTheAnnouncedBytesAndFailsOtherwise) {
  TemporaryFolder folder;
  const CString file = joinPath(folder.path(), L"PXAreceived");
  struct Case {
    const char* what;
    std::vector<std::uint8_t> stream;
    Outcome outcome;
    std::size_t kept;  // bytes left in the file
  };
  std::vector<std::uint8_t> oversize = streamOf(20000, 7680);
  // 7681 is 0x1E01, low byte first. It is one above what a block may carry but below the announced
  // 20000, so the block limit rejects it and not the announced size.
  oversize[kHeaderSize] = 0x01, oversize[kHeaderSize + 1] = 0x1E;  // n = 7681
  std::vector<std::uint8_t> cutHeader = streamOf(100, 100);
  cutHeader.resize(100);
  std::vector<std::uint8_t> noEnd = streamOf(10000, 10000);
  // Takes off the block with n = 0. The receiver's next read then fails with 10000 bytes already
  // counted, which is still a whole transfer.
  noEnd.resize(noEnd.size() - kBlockSize);
  // In "short" the second block carries 1320 bytes, which makes 9000 and is neither full nor the
  // end, so reading stops there. In "long" the second block carries 3320, of which only the 2320
  // below the announced size are written. The oversize block is refused after the file is opened
  // but before anything is written.
  const Case cases[] = {
      {"whole", streamOf(10000, 10000), Outcome::whole, 10000},
      {"short", streamOf(10000, 9000), Outcome::lengthDiffers, 9000},
      {"long", streamOf(10000, 11000), Outcome::lengthDiffers, 10000},
      {"whole without the final block", noEnd, Outcome::whole, 10000},
      {"oversize block", oversize, Outcome::badBlock, 0},
      {"size 0", streamOf(0, 0), Outcome::refusedSize, 0},
      {"above the limit", streamOf(1000001, 10), Outcome::refusedSize, 0},
      {"header cut short", cutHeader, Outcome::noHeader, 0},
  };
  for (const Case& c : cases) {
    // The refused sizes and the cut header return before the file is opened, so bytes left by an
    // earlier case would otherwise be counted as theirs.
    removeFile(file);
    const Received got = receiveTransfer(reading(c.stream), 1000000, file);
    EXPECT_EQ(got.outcome, c.outcome) << c.what;
    const std::string kept = keptBytes(file);
    EXPECT_EQ(kept.size(), c.kept) << c.what;
    EXPECT_EQ(kept, fileOf(std::max<std::size_t>(c.kept, 1)).substr(0, c.kept)) << c.what;
    // Without a whole header nothing is decoded. A refused size still leaves the sender's text
    // available.
    if (c.outcome != Outcome::noHeader) {
      EXPECT_EQ(got.decoded.sender, L"peer[10.0.0.2]") << c.what;
    }
  }
}

// Senders that would go on for ever: full blocks past the announced size, and blocks of one byte
// that would take as many blocks as the size has bytes. Neither is read further than the block
// that leaves the stream as no sender writes it.
TEST(ExchangeWire, TheReceiverReadsNothingPastTheAnnouncedSize) {
  TemporaryFolder folder;
  const CString file = joinPath(folder.path(), L"PXAendless");
  struct Case {
    const char* what;
    std::uint32_t announced;
    std::size_t carried;  // by each block
  };
  const Case cases[] = {
      {"full blocks after 100 bytes", 100, kBlockData},
      {"one byte a block", 1000000, 1},
  };
  for (const Case& c : cases) {
    const HeaderBytes header = encodeHeader(L"endless", c.announced);
    BlockBytes block{};
    encodeBlock(block, fileOf(c.carried));
    int reads = 0;  // 10,000 at most
    const ReadBytes endless = [&](void* buffer, std::size_t size) {
      // Stops a receiver that goes on reading, so that it fails the count below instead of hanging
      // the test.
      if (++reads > 10000) return false;
      // The copy relies on the receiver's order of reads: first the 168 header bytes, then whole
      // blocks of 7688. The same block is served each time.
      std::memcpy(buffer, reads == 1 ? header.data() : block.data(), size);
      return true;
    };
    const Received got = receiveTransfer(endless, 1000000, file);
    EXPECT_EQ(got.outcome, Outcome::lengthDiffers) << c.what;
    // The full block brings the total to 7680, past 100. The one-byte block is short while the
    // total is 1 of 1000000. Either ends the reading after the first block.
    EXPECT_EQ(reads, 2) << c.what << ": the header and the one block";
    // 100 bytes in the first case and 1 in the second. The receiver opens the file with "wb",
    // which empties it, so nothing of the first case remains in the second.
    const std::size_t kept = std::min<std::size_t>(c.announced, c.carried);
    EXPECT_EQ(keptBytes(file), fileOf(kept)) << c.what;
  }
}
