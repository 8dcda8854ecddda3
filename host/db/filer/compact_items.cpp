/*
 * Turns filer items into untagged bytes and back. Points, vectors and scales are split into
 * doubles, each led by a byte naming its coding; single bytes are copied; other integers become
 * variable-length numbers, signed ones folded first so that small negatives stay short. Nothing in
 * the bytes tells an item's type, so the reader must pass the type and size the writer used. The
 * readers advance pos as they go and do not put it back on failure.
 */
#include "host/db/filer/compact_items.h"

#include <bit>
#include <cmath>
#include <cstring>

namespace {

// How a double is kept: the first byte says which coding follows.
enum DoubleCoding : unsigned char { kZero = 0, kOne = 1, kInteger = 2, kFloat = 3, kFull = 4 };

// Below this size every whole number has its own double, so the trip through int64 loses nothing.
constexpr double kLargestExactInteger = 9007199254740992.0;  // 2^53

// Folds the sign into the lowest bit: 0, -1, 1, -2 become 0, 1, 2, 3. Unfolded, -1 would have all
// 64 bits set and take ten bytes. The right shift spreads the sign, giving all ones for a negative
// number.
std::uint64_t zigzag(std::int64_t v) {
  return (static_cast<std::uint64_t>(v) << 1) ^ static_cast<std::uint64_t>(v >> 63);
}
std::int64_t unzigzag(std::uint64_t v) {
  // The negated low bit is 0 or all ones, so an odd number has its bits flipped: 3 gives 1 ^ -1 =
  // -2.
  return static_cast<std::int64_t>(v >> 1) ^ -static_cast<std::int64_t>(v & 1);
}

// Tries the codings in turn and takes the first that gives the value back exactly: 3.0 takes two
// bytes, 0.5 five as a float, 0.1 all nine. A NaN equals nothing, so it ends in the full coding
// with its bits kept.
void putDouble(std::vector<unsigned char>& out, double value) {
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
  // Compares bits, not values, because -0.0 == 0.0 would lose the sign.
  if (bits == 0) return out.push_back(kZero);
  if (value == 1.0) return out.push_back(kOne);
  // -0.0 is no integer here: it keeps its sign as a float.
  if (value != 0 && value == std::trunc(value) && std::fabs(value) < kLargestExactInteger) {
    out.push_back(kInteger);
    return acdbPutVarUInt(out, zigzag(static_cast<std::int64_t>(value)));
  }
  const float narrow = static_cast<float>(value);
  // Widening back proves the float exact; 0.1 fails here.
  if (static_cast<double>(narrow) == value) {
    out.push_back(kFloat);
    const auto b = std::bit_cast<std::uint32_t>(narrow);
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>(b >> (8 * i)));
    return;
  }
  out.push_back(kFull);
  for (int i = 0; i < 8; ++i) out.push_back(static_cast<unsigned char>(bits >> (8 * i)));
}

// Reads count bytes, low first, or none if fewer remain. The subtraction needs pos <= end, which
// getDouble ensures by its own check.
bool getLittleEndian(const unsigned char* bytes, std::size_t end, std::size_t& pos, int count,
                     std::uint64_t& value) {
  if (end - pos < static_cast<std::size_t>(count)) return false;
  value = 0;
  for (int i = 0; i < count; ++i) value |= std::uint64_t{bytes[pos + i]} << (8 * i);
  pos += static_cast<std::size_t>(count);
  return true;
}

bool getDouble(const unsigned char* bytes, std::size_t end, std::size_t& pos, double& value) {
  if (pos >= end) return false;
  std::uint64_t raw = 0;
  switch (bytes[pos++]) {
    case kZero: value = 0.0; return true;
    case kOne: value = 1.0; return true;
    case kInteger:
      if (!acdbGetVarUInt(bytes, end, pos, raw)) return false;
      value = static_cast<double>(unzigzag(raw));
      return true;
    case kFloat:
      if (!getLittleEndian(bytes, end, pos, 4, raw)) return false;
      value = std::bit_cast<float>(static_cast<std::uint32_t>(raw));
      return true;
    case kFull:
      if (!getLittleEndian(bytes, end, pos, 8, raw)) return false;
      value = std::bit_cast<double>(raw);
      return true;
    // An unknown coding byte has no known length, so reading cannot go on past it.
    default: return false;
  }
}

// Writer and reader both ask this, so folding and unfolding agree. Int8 is absent because single
// bytes are copied as they are.
bool isSigned(AcDbDwgItemType type) {
  return type == AcDbDwgItemType::kInt16 || type == AcDbDwgItemType::kInt32 ||
         type == AcDbDwgItemType::kInt64;
}

bool isDoubles(AcDbDwgItemType type) {
  switch (type) {
    case AcDbDwgItemType::kDouble:
    case AcDbDwgItemType::kPoint2d:
    case AcDbDwgItemType::kPoint3d:
    case AcDbDwgItemType::kVector2d:
    case AcDbDwgItemType::kVector3d:
    case AcDbDwgItemType::kScale3d: return true;
    default: return false;
  }
}

// The integer of `size` bytes at data, widened.
std::uint64_t widened(const void* data, std::size_t size, bool signedValue) {
  // Sizes here are 2, 4 or 8, as the caller deals with single bytes. The cast to the signed type
  // of the same width comes before widening: 0xFFFF as an Int16 is -1 and folds to 1, not to
  // 131070.
  switch (size) {
    case 2: {
      std::uint16_t v;
      std::memcpy(&v, data, 2);
      return signedValue ? zigzag(static_cast<std::int16_t>(v)) : v;
    }
    case 4: {
      std::uint32_t v;
      std::memcpy(&v, data, 4);
      return signedValue ? zigzag(static_cast<std::int32_t>(v)) : v;
    }
    default: {
      std::uint64_t v;
      std::memcpy(&v, data, 8);
      return signedValue ? zigzag(static_cast<std::int64_t>(v)) : v;
    }
  }
}

// Narrows a read integer back to `size` bytes; false when it does not fit.
bool narrowed(std::uint64_t raw, bool signedValue, void* data, std::size_t size) {
  if (signedValue) {
    const std::int64_t v = unzigzag(raw);
    // A value changed by the cast did not fit: 40000 is refused for an Int16 rather than turned
    // negative.
    if (size == 2 && v != static_cast<std::int16_t>(v)) return false;
    if (size == 4 && v != static_cast<std::int32_t>(v)) return false;
    raw = static_cast<std::uint64_t>(v);
  } else if (size < 8 && raw >> (8 * size) != 0) {
    return false;
  }
  std::memcpy(data, &raw, size);  // little-endian: the low bytes
  return true;
}

}  // namespace

// 300 becomes AC 02: its low seven bits, 2C, with the high bit set, then 300 >> 7 = 2. Zero still
// takes one byte.
void acdbPutVarUInt(std::vector<unsigned char>& out, std::uint64_t value) {
  while (value >= 0x80) {
    out.push_back(static_cast<unsigned char>(value | 0x80));
    value >>= 7;
  }
  out.push_back(static_cast<unsigned char>(value));
}

bool acdbGetVarUInt(const unsigned char* data, std::size_t size, std::size_t& pos,
                    std::uint64_t& value) {
  value = 0;
  for (int shift = 0; shift < 64; shift += 7) {
    if (pos >= size) return false;
    const unsigned char byte = data[pos++];
    // Nine bytes fill 63 bits, so the tenth may add only one more; a larger byte would overflow or
    // ask for an eleventh.
    if (shift == 63 && byte > 1) return false;
    value |= std::uint64_t{byte & 0x7Fu} << shift;
    if (!(byte & 0x80)) return true;
  }
  return false;
}

void acdbPutCompactItem(std::vector<unsigned char>& out, AcDbDwgItemType type, const void* data,
                        std::size_t size) {
  if (isDoubles(type)) {
    // Each coordinate picks its own coding, so a point at (0, 1, 0.5) takes 1 + 1 + 5 = 7 bytes
    // instead of 24.
    for (std::size_t at = 0; at + 8 <= size; at += 8) {
      double value;
      std::memcpy(&value, static_cast<const unsigned char*>(data) + at, 8);
      putDouble(out, value);
    }
    return;
  }
  if (size == 1) return out.push_back(*static_cast<const unsigned char*>(data));
  acdbPutVarUInt(out, widened(data, size, isSigned(type)));
}

bool acdbGetCompactItem(const unsigned char* bytes, std::size_t end, std::size_t& pos,
                        AcDbDwgItemType type, void* data, std::size_t size) {
  if (isDoubles(type)) {
    for (std::size_t at = 0; at + 8 <= size; at += 8) {
      double value;
      // Coordinates read before a failure are already in data, so the caller must not use it when
      // the answer is false.
      if (!getDouble(bytes, end, pos, value)) return false;
      std::memcpy(static_cast<unsigned char*>(data) + at, &value, 8);
    }
    return true;
  }
  if (size == 1) {
    if (pos >= end) return false;
    *static_cast<unsigned char*>(data) = bytes[pos++];
    return true;
  }
  std::uint64_t raw = 0;
  // The fit is checked only once the number has been read whole; data is untouched if either step
  // fails.
  return acdbGetVarUInt(bytes, end, pos, raw) && narrowed(raw, isSigned(type), data, size);
}
