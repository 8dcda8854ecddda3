/*
 * Computes the MD5 digest of a buffer held whole in memory, and its hexadecimal form. md5 runs
 * transform over the full 64-byte blocks, then over one or two padded tail blocks, with the words
 * of State carried from block to block. Words are read and written byte by byte, low byte first,
 * so the result does not depend on the machine's byte order.
 */
#include "plandb/helpers/md5.h"

#include <cmath>
#include <cstring>

namespace plandb {
namespace {

using Word = std::uint32_t;

// Additive constants: the integer part of 2^32 * |sin(i + 1)|.
const std::array<Word, 64>& sineTable() {
  // Built once, on the first call.
  static const std::array<Word, 64> table = [] {
    std::array<Word, 64> t{};
    for (int i = 0; i < 64; ++i)
      t[i] = static_cast<Word>(std::floor(std::fabs(std::sin(i + 1.0)) * 4294967296.0));
    return t;
  }();
  return table;
}

constexpr int kShift[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

// `n` must lie between 1 and 31, since a shift by 32 is undefined; kShift holds 4 to 23.
Word rotateLeft(Word x, int n) { return (x << n) | (x >> (32 - n)); }

struct State {
  Word a = 0x67452301, b = 0xefcdab89, c = 0x98badcfe, d = 0x10325476;
};

void transform(State& s, const std::uint8_t block[64]) {
  Word x[16];
  for (int i = 0; i < 16; ++i)
    x[i] = Word(block[4 * i]) | Word(block[4 * i + 1]) << 8 | Word(block[4 * i + 2]) << 16 |
           Word(block[4 * i + 3]) << 24;

  const auto& t = sineTable();
  Word a = s.a, b = s.b, c = s.c, d = s.d;
  for (int i = 0; i < 64; ++i) {
    const int round = i / 16;
    Word f;
    int k;
    switch (round) {
      case 0:
        f = (b & c) | (~b & d);
        k = i;
        break;
      case 1:
        f = (b & d) | (c & ~d);
        // Each round reads all 16 words in its own order; here i = 16, 17, 18 gives words 1, 6,
        // 11.
        k = (5 * i + 1) % 16;
        break;
      case 2:
        f = b ^ c ^ d;
        k = (3 * i + 5) % 16;
        break;
      default:
        f = c ^ (b | ~d);
        k = (7 * i) % 16;
        break;
    }
    const Word next = b + rotateLeft(a + f + x[k] + t[i], kShift[round][i % 4]);
    a = d;
    d = c;
    c = b;
    b = next;
  }
  s.a += a;
  s.b += b;
  s.c += c;
  s.d += d;
}

void putWord(std::uint8_t* out, Word w) {
  for (int i = 0; i < 4; ++i) out[i] = static_cast<std::uint8_t>(w >> (8 * i));
}

}  // namespace

Md5Digest md5(const void* data, std::size_t size) {
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  State s;
  std::size_t done = 0;
  // `done` never passes `size`, so the unsigned subtraction cannot wrap.
  for (; size - done >= 64; done += 64) transform(s, bytes + done);

  // Padding: one bit, zeros up to 56 bytes mod 64, then the bit length (little-endian).
  std::uint8_t tail[128] = {};
  const std::size_t rest = size - done;
  // Skipped when nothing is left, which also keeps a null `data` of size 0 away from memcpy.
  if (rest) std::memcpy(tail, bytes + done, rest);
  tail[rest] = 0x80;
  // The 0x80 byte and the 8 length bytes must fit: 55 bytes left make exactly 64, while 56 need a
  // second block.
  const std::size_t tailSize = rest < 56 ? 64 : 128;
  const std::uint64_t bits = static_cast<std::uint64_t>(size) * 8;
  for (int i = 0; i < 8; ++i) tail[tailSize - 8 + i] = static_cast<std::uint8_t>(bits >> (8 * i));
  for (std::size_t off = 0; off < tailSize; off += 64) transform(s, tail + off);

  Md5Digest digest;
  putWord(&digest[0], s.a);
  putWord(&digest[4], s.b);
  putWord(&digest[8], s.c);
  putWord(&digest[12], s.d);
  return digest;
}

std::string md5Hex(const void* data, std::size_t size) {
  static const char kDigits[] = "0123456789abcdef";
  std::string hex;
  for (std::uint8_t byte : md5(data, size)) {
    hex += kDigits[byte >> 4];
    hex += kDigits[byte & 15];
  }
  return hex;
}

}  // namespace plandb
