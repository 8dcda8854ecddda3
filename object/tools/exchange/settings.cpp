/*
 * Builds the exchange settings by laying the registry's values over the defaults. A value is
 * parsed aside and stored only when it is wholly good; otherwise the default stays and a sentence
 * is appended to `problem`, several being joined by "; ". Address ranges are kept as a masked
 * first address and a bit count, so testing a peer is one mask and one comparison for each range.
 */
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

// A shift of a 32-bit value by 32 is undefined, so 0 bits is answered apart. For 12 bits the shift
// is 20 and the mask 0xFFF00000.
std::uint32_t maskOf(int bits) { return bits == 0 ? 0 : ~std::uint32_t(0) << (32 - bits); }

bool parseRange(const std::string& text, AddressRange& range) {
  const auto slash = text.find('/');
  PxaIPv4 address;
  if (slash == std::string::npos || !pxaLookupIPv4(text.substr(0, slash), true, address))
    return false;
  const std::string bits = text.substr(slash + 1);
  // One or two digits only, so std::stoi cannot throw; "33" passes here and fails the range check
  // below.
  if (bits.empty() || bits.size() > 2 || bits.find_first_not_of("0123456789") != std::string::npos)
    return false;
  range.bits = std::stoi(bits);
  if (range.bits > 32) return false;
  range.first = address.value() & maskOf(range.bits);
  return true;
}

// Tells a value of the registry that cannot be read.
void tellUnread(CString& problem, const wchar_t* name, const CString& text, const wchar_t* wanted) {
  CString told;
  told.Format(L"设置%s的值\"%s\"无法识别(%s)", name, text.GetString(), wanted);
  problem += (problem.IsEmpty() ? L"" : L"; ") + told;
}

// A whole positive number within the limit, when the value is there; a value that is not such a
// number is told.
void readNumber(const wchar_t* name, unsigned long long most, unsigned long long& value,
                CString& problem) {
  CString text;
  if (!M_GetPxaReg(kSubkey, name, text)) return;
  wchar_t* end = nullptr;
  const unsigned long long parsed = std::wcstoull(text, &end, 10);
  // wcstoull takes "-5" and wraps it to a huge number, hence the look at the sign. A number too
  // long for it comes back as the largest value, which is above the limits passed below.
  if (text.IsEmpty() || *end != 0 || text[0] == L'-' || parsed == 0 || parsed > most) {
    CString wanted;
    wanted.Format(L"应为1至%llu的整数", most);
    tellUnread(problem, name, text, wanted);
    return;
  }
  value = parsed;
}

}  // namespace

bool AddressRange::holds(const PxaIPv4& address) const {
  return (address.value() & maskOf(bits)) == first;
}

// `ranges` is replaced only when every piece parsed; on false it keeps what it held. Empty pieces
// are skipped, so "; " separates like ";".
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
  if (M_GetPxaReg(kSubkey, L"AllowFrom", allow) && !parseAddressRanges(allow, settings.allowFrom))
    tellUnread(settings.problem, L"AllowFrom", allow, L"应为以逗号分隔的a.b.c.d/位数");
  // The limits passed to readNumber fit the fields, so the casts below lose nothing.
  unsigned long long maxBytes = settings.maxBytes, idle = settings.idleSeconds,
                     connections = settings.maxConnections, port = settings.port;
  readNumber(L"MaxBytes", 0xFFFFFFFFull, maxBytes, settings.problem);
  readNumber(L"IdleSeconds", 86400, idle, settings.problem);
  readNumber(L"MaxConnections", 1024, connections, settings.problem);
  readNumber(L"Port", 65535, port, settings.problem);
  settings.maxBytes = std::uint32_t(maxBytes);
  settings.idleSeconds = int(idle);
  settings.maxConnections = int(connections);
  settings.port = std::uint16_t(port);
  return settings;
}

}  // namespace object::exchange
