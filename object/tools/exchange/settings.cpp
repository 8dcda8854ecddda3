#include "object/tools/exchange/settings.h"

#include <cwchar>
#include <string>

#include "host/base/codepage.h"
#include "plandb/helpers/registry_folders.h"

namespace object::exchange {
namespace {

constexpr const wchar_t* kSubkey = L"exchange";
constexpr const wchar_t* kDefaultAllowFrom =
    L"127.0.0.0/8,10.0.0.0/8,172.16.0.0/12,192.168.0.0/16,169.254.0.0/16";

std::uint32_t maskOf(int bits) { return bits == 0 ? 0 : ~std::uint32_t(0) << (32 - bits); }

bool parseRange(const std::string& text, AddressRange& range) {
  const auto slash = text.find('/');
  PxaIPv4 address;
  if (slash == std::string::npos || !pxaLookupIPv4(text.substr(0, slash), true, address))
    return false;
  const std::string bits = text.substr(slash + 1);
  if (bits.empty() || bits.size() > 2 || bits.find_first_not_of("0123456789") != std::string::npos)
    return false;
  range.bits = std::stoi(bits);
  if (range.bits > 32) return false;
  range.first = address.value() & maskOf(range.bits);
  return true;
}

// A whole positive number within the limit; false otherwise.
bool readNumber(const wchar_t* name, unsigned long long most, unsigned long long& value) {
  CString text;
  if (!M_GetPxaReg(kSubkey, name, text)) return false;
  wchar_t* end = nullptr;
  const unsigned long long parsed = std::wcstoull(text, &end, 10);
  if (text.IsEmpty() || *end != 0 || text[0] == L'-' || parsed == 0 || parsed > most) return false;
  value = parsed;
  return true;
}

}  // namespace

bool AddressRange::holds(const PxaIPv4& address) const {
  return (address.value() & maskOf(bits)) == first;
}

bool parseAddressRanges(const CString& text, std::vector<AddressRange>& ranges) {
  const std::string all = wideToUtf8(std::wstring_view(text.GetString(), text.GetLength()));
  std::vector<AddressRange> parsed;
  std::size_t at = 0;
  while (at < all.size()) {
    const std::size_t end = std::min(all.find_first_of(",; ", at), all.size());
    if (end > at) {
      AddressRange range;
      if (!parseRange(all.substr(at, end - at), range)) return false;
      parsed.push_back(range);
    }
    at = end + 1;
  }
  ranges = std::move(parsed);
  return true;
}

ExchangeSettings::ExchangeSettings() { parseAddressRanges(kDefaultAllowFrom, allowFrom); }

bool ExchangeSettings::allows(const PxaIPv4& address) const {
  for (const AddressRange& range : allowFrom)
    if (range.holds(address)) return true;
  return false;
}

ExchangeSettings readExchangeSettings() {
  ExchangeSettings settings;
  CString allow;
  if (M_GetPxaReg(kSubkey, L"AllowFrom", allow)) parseAddressRanges(allow, settings.allowFrom);
  unsigned long long value = 0;
  if (readNumber(L"MaxBytes", 0xFFFFFFFFull, value)) settings.maxBytes = std::uint32_t(value);
  if (readNumber(L"IdleSeconds", 86400, value)) settings.idleSeconds = int(value);
  if (readNumber(L"MaxConnections", 1024, value)) settings.maxConnections = int(value);
  if (readNumber(L"Port", 65535, value)) settings.port = std::uint16_t(value);
  return settings;
}

}  // namespace object::exchange
