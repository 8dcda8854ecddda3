// What a workstation accepts from its peers, under the product key's subkey "exchange": the
// addresses it takes connections from, the largest drawing, how long a peer may stay silent, how
// many connections run at once, and the port.
#pragma once

#include <cstdint>
#include <vector>

#include "host/base/cstring.h"
#include "host/win/tcp.h"

namespace object::exchange {

// An address range written "a.b.c.d/bits".
struct AddressRange {
  std::uint32_t first = 0;
  int bits = 32;
  bool holds(const PxaIPv4& address) const;
};

// Ranges separated by commas, semicolons or spaces; false when one is not a range.
bool parseAddressRanges(const CString& text, std::vector<AddressRange>& ranges);

struct ExchangeSettings {
  std::vector<AddressRange> allowFrom;  // loopback and the private networks
  std::uint32_t maxBytes = 268435456;
  int idleSeconds = 60;
  int maxConnections = 8;
  std::uint16_t port = 2004;
  // The values of the registry that cannot be read, each with its text; empty when all could.
  CString problem;

  ExchangeSettings();
  bool allows(const PxaIPv4& address) const;
};

// The settings with the registry's values over the defaults. A value that does not parse is told
// in `problem` (its default stays, but neither side runs on settings with a problem).
ExchangeSettings readExchangeSettings();

}  // namespace object::exchange
