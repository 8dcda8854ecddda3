/*
 * Turns the exchange's header, blocks and reply into fixed-size byte arrays and reads their fields
 * back. Numbers are put together byte by byte with shifts, so the layout does not depend on the
 * machine's byte order. Header and reply share one layout, which lets the reply be made from a
 * copy of the received header. Nothing here keeps state or reports an error: overlong input is
 * cut, and judging a decoded size or count is left to the caller.
 */
#include "object/tools/exchange/wire.h"

#include <algorithm>
#include <cstring>

#include "host/base/codepage.h"
#include "host/win/tcp.h"

namespace object::exchange {
namespace {

void putU32(std::uint8_t* at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) at[i] = std::uint8_t(value >> (8 * i));
}

// Each byte is widened to unsigned before the shift; as a plain int, a top byte of 0x80 or more
// would be shifted into the sign bit.
std::uint32_t getU32(const std::uint8_t* at) {
  return std::uint32_t(at[0]) | std::uint32_t(at[1]) << 8 | std::uint32_t(at[2]) << 16 |
         std::uint32_t(at[3]) << 24;
}

constexpr std::size_t kSizeAt = 164;  // of the size in the header, the status in the reply

}  // namespace

HeaderBytes encodeHeader(const CString& sender, std::uint32_t size) {
  HeaderBytes bytes{};
  std::u16string units = wideToUtf16(std::wstring_view(sender.GetString(), sender.GetLength()));
  // Only ever shortens. With at most 79 units written, bytes 158 and 159 keep the zero from the
  // initialisation and end the text.
  units.resize(std::min(units.size(), kSenderUnits));
  for (std::size_t i = 0; i < units.size(); ++i) {
    bytes[2 * i] = std::uint8_t(units[i]);
    bytes[2 * i + 1] = std::uint8_t(units[i] >> 8);
  }
  putU32(&bytes[kSizeAt], size);
  return bytes;
}

Header decodeHeader(const HeaderBytes& bytes) {
  std::u16string units;
  for (std::size_t i = 0; i < kSenderUnits; ++i) {
    const char16_t unit = char16_t(bytes[2 * i] | bytes[2 * i + 1] << 8);
    // The loop's bound also ends a text that has no terminator, after 79 units.
    if (unit == 0) break;
    units.push_back(unit);
  }
  std::wstring text;
  // A text that does not convert gives an empty sender, while the size is still returned.
  if (!utf16ToWide(units, text)) text.clear();
  return {CString(text.c_str()), getU32(&bytes[kSizeAt])};
}

void encodeBlock(BlockBytes& block, std::string_view bytes) {
  const std::size_t n = std::min<std::size_t>(bytes.size(), kBlockData);
  putU32(block.data(), std::uint32_t(n));
  std::memcpy(block.data() + 4, bytes.data(), n);
  // sendTransfer reuses one block, so without this a short last block would carry bytes of the
  // block before it.
  std::fill(block.begin() + 4 + n, block.end(), 0);
}

// The count as it came, with no check: compare it with kBlockData before using it as a length.
std::uint32_t blockCount(const BlockBytes& block) { return getU32(block.data()); }

ReplyBytes encodeReply(const HeaderBytes& received, std::int32_t status) {
  ReplyBytes reply = received;
  reply[0] = reply[1] = 0;
  putU32(&reply[kSizeAt], std::uint32_t(status));
  return reply;
}

std::int32_t replyStatus(const ReplyBytes& reply) { return std::int32_t(getU32(&reply[kSizeAt])); }

CString senderText(const CString& hostName, const PxaIPv4& address) {
  CString text;
  text.Format(L"%s[%d.%d.%d.%d]", hostName.GetString(), int(address.bytes[0]),
              int(address.bytes[1]), int(address.bytes[2]), int(address.bytes[3]));
  return text;
}

}  // namespace object::exchange
