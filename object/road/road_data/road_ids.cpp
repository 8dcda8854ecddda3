/*
 * Packs a local time into a short text, extends it with a discriminator into a road id, and cuts
 * side tags back to that id. No state is kept, so equal times and discriminators give equal ids.
 */
#include "object/road/road_data/road_ids.h"

#include <cstdint>

namespace object {

CString roadIdPrefix(const PxaLocalTime& time) {
  const std::uint32_t packed = (static_cast<std::uint32_t>(time.year % 64) << 26) |
                               (static_cast<std::uint32_t>(time.month & 0xF) << 22) |
                               (static_cast<std::uint32_t>(time.day & 0x1F) << 17) |
                               (static_cast<std::uint32_t>(time.hour & 0x1F) << 12) |
                               (static_cast<std::uint32_t>(time.minute & 0x3F) << 6) |
                               static_cast<std::uint32_t>(time.second & 0x3F);
  CString prefix;
  // A byte below 0x10 prints as one digit: 0x00440045 gives "044045", not eight digits.
  prefix.Format(L"%x%x%x%x", packed >> 24, (packed >> 16) & 0xFF, (packed >> 8) & 0xFF,
                packed & 0xFF);
  return prefix;
}

void M_GetRoadIdPrefix(CString& prefix) { prefix = roadIdPrefix(pxaLocalTime()); }

CString roadIdText(const CString& prefix, unsigned discriminator) {
  CString text;
  text.Format(L"%s%x", prefix.GetString(), discriminator);
  return text;
}

CString roadIdOfSideTag(const CString& tag) {
  // A tag shorter than the two-character suffix gives an empty text, which keeps the count passed
  // to Left from going negative.
  return tag.GetLength() < 2 ? CString() : tag.Left(tag.GetLength() - 2);
}

}  // namespace object
