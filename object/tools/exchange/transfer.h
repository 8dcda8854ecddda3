// One drawing over one connection, without the sockets: the sender's stream of header, blocks and
// final block, and the receiver's reading of it into a local file within the limits it is given.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "host/base/cstring.h"
#include "object/tools/exchange/wire.h"

namespace object::exchange {

// Writes every byte or answers false.
using WriteBytes = std::function<bool(const void* data, std::size_t size)>;
// Fills the buffer whole or answers false (the connection ended, went silent or was closed).
using ReadBytes = std::function<bool(void* buffer, std::size_t size)>;

// Sends the header, the file in blocks of 7680 bytes and the final block with n = 0; false when
// a write failed.
bool sendTransfer(std::string_view file, const CString& sender, const WriteBytes& write);

enum class Outcome {
  whole,          // exactly the announced bytes arrived and are in the file
  noHeader,       // the connection ended before a whole header
  refusedSize,    // the announced size is 0 or above the limit: nothing was made
  lengthDiffers,  // the stream ended, or its n = 0 came, short of the announced size, or a block
                  // went beyond it or came short before it (nothing further is read then)
  badBlock,       // a block's n above 7680
  fileFailed,     // the local file could not be written
};

struct Received {
  HeaderBytes header{};  // as it came (zero when none did)
  Header decoded;
  Outcome outcome = Outcome::noHeader;
  std::uint64_t total = 0;  // file bytes the blocks announced
};

// Reads one transfer, keeping in `file` (an existing file of this user) only the bytes below the
// announced size; the file grows as blocks come. `maxBytes` bounds the announced size, and
// nothing is read past it.
Received receiveTransfer(const ReadBytes& read, std::uint32_t maxBytes, const CString& file);

}  // namespace object::exchange
