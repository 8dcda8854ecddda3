// The units of the drawing exchange on the wire, all little-endian with UTF-16LE text: the
// 168-byte header the sender opens with, the 7688-byte blocks that carry the file, and the
// 168-byte reply.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "host/base/cstring.h"

struct PxaIPv4;

namespace object::exchange {

inline constexpr std::size_t kHeaderSize = 168;
inline constexpr std::size_t kReplySize = 168;
inline constexpr std::size_t kBlockSize = 7688;
inline constexpr std::uint32_t kBlockData = 7680;  // file bytes a block carries at most
inline constexpr std::size_t kSenderUnits = 79;    // sender text units before the terminator

using HeaderBytes = std::array<std::uint8_t, kHeaderSize>;
using ReplyBytes = std::array<std::uint8_t, kReplySize>;
using BlockBytes = std::array<std::uint8_t, kBlockSize>;

struct Header {
  CString sender;          // up to the terminator
  std::uint32_t size = 0;  // the file's bytes
};

// The header for a sender text (cut to 79 units) and the file's size; a header read takes at most
// 79 units of it.
HeaderBytes encodeHeader(const CString& sender, std::uint32_t size);
Header decodeHeader(const HeaderBytes& bytes);

// Fills the block with n (at most 7680) and the next n bytes; the rest of the block is zero.
void encodeBlock(BlockBytes& block, std::string_view bytes);
std::uint32_t blockCount(const BlockBytes& block);

// The reply: the header as received with its first unit 0, and the status.
ReplyBytes encodeReply(const HeaderBytes& received, std::int32_t status);
std::int32_t replyStatus(const ReplyBytes& reply);

// "name[a.b.c.d]": the sending computer's host name and its first IPv4 address.
CString senderText(const CString& hostName, const PxaIPv4& address);

}  // namespace object::exchange
