/*
 * Compares md5Hex with known digests: the test suite of the MD5 RFC, and runs of one letter whose
 * lengths lie at the edges of the padding. The digest is expected as lower-case hex.
 */
#include "plandb/helpers/md5.h"

#include <gtest/gtest.h>
#include <string>

namespace {

TEST(Md5, RfcTestSuite) {
  struct Case {
    const char* text;
    const char* digest;
  };
  for (const Case& c : std::initializer_list<Case>{
           {"", "d41d8cd98f00b204e9800998ecf8427e"},
           {"a", "0cc175b9c0f1b6a831c399e269772661"},
           {"abc", "900150983cd24fb0d6963f7d28e17f72"},
           {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
           {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
           {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
            "d174ab98d277d9f5a5611c2c9f419d9f"},
           {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
            "57edf4a22be3c955ac49da2e2107b67a"},
       }) {
    const std::string text = c.text;
    EXPECT_EQ(plandb::md5Hex(text.data(), text.size()), c.digest) << '"' << c.text << '"';
  }
}

// Lengths around the padding boundaries: 55 and 56 bytes need one and two final blocks.
TEST(Md5, PaddingBoundaries) {
  struct Case {
    std::size_t length;
    const char* digest;
  };
  // The padding is one marker byte and an 8-byte length, filled up to 64: 55 + 9 = 64 just fits,
  // 56 + 9 = 65 spills into a second block, and 64 bytes fill a block so that the padding takes
  // one of its own.
  for (const Case& c : std::initializer_list<Case>{
           {55, "ef1772b6dff9a122358552954ad0df65"},
           {56, "3b0c8ac703f828b04c6c197006d17218"},
           {64, "014842d480b571495a4a0363793f7367"},
       }) {
    const std::string text(c.length, 'a');
    EXPECT_EQ(plandb::md5Hex(text.data(), text.size()), c.digest) << c.length;
  }
}

}  // namespace
