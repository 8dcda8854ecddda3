// MD5 message digest of a byte string (RFC 1321).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace plandb {

using Md5Digest = std::array<std::uint8_t, 16>;

// The 16-byte digest of `size` bytes at `data`.
Md5Digest md5(const void* data, std::size_t size);

// The digest as 32 lower-case hexadecimal digits.
std::string md5Hex(const void* data, std::size_t size);

}  // namespace plandb
