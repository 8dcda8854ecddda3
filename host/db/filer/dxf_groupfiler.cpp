/*
 * Turns the decoded groups of one object into resbuf items, one call at a time. DxfGroupFiler
 * keeps two positions: the next group to read and the start of the item read last, which serves
 * for stepping back and for counting a point's coordinates. Plain groups go through
 * dxfGroupToResbuf, while groups that name objects have their handle replaced by that of the
 * object made. Strings and binary data are allocated here with new[], and releaseValue frees them
 * by the same division into kinds.
 */
#include "host/db/filer/dxf_groupfiler.h"

#include <algorithm>
#include <charconv>
#include <cwchar>

namespace {

wchar_t* copyOf(const std::wstring& text) {
  auto* copy = new wchar_t[text.size() + 1];
  std::wmemcpy(copy, text.c_str(), text.size() + 1);
  return copy;
}

// The coordinate of a point that follows its x group: y at code + 10, z at code + 20.
bool coordinateAt(std::span<const DxfGroup> groups, std::size_t at, int code, double& value) {
  if (at >= groups.size() || groups[at].code != code) return false;
  value = groups[at].real;
  return true;
}

// A character that is no hexadecimal digit counts as 0, so bad binary text still gives a byte.
int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return 0;
}

}  // namespace

// The kinds must match those dxfGroupToResbuf allocates for: numbers and points own nothing, and
// what is not listed is a string. Clearing the value lets an item be released twice.
void AcDbDxfFiler::releaseValue(resbuf& item) {
  switch (acutResbufValueKind(item.restype)) {
    case ResbufValueKind::Point:
    case ResbufValueKind::Real:
    case ResbufValueKind::Short:
    case ResbufValueKind::Long:
    case ResbufValueKind::Int64: break;
    case ResbufValueKind::Binary: delete[] item.resval.rbinary.buf; break;
    default: delete[] item.resval.rstring; break;
  }
  item.resval = {};
}

// `at` must lie inside `groups`. The result is the position of the next item.
std::size_t dxfGroupToResbuf(std::span<const DxfGroup> groups, std::size_t at,
                             const DxfTextCodec& codec, resbuf& item) {
  const DxfGroup& group = groups[at++];
  item = resbuf{};
  item.restype = static_cast<short>(group.code);
  switch (acutResbufValueKind(group.code)) {
    case ResbufValueKind::Point:
      item.resval.rpoint[0] = group.real;
      // A point at code 10 takes y from a 20 group and z from a 30 group directly behind it; a
      // missing one stays 0 and uses up no group.
      if (coordinateAt(groups, at, group.code + 10, item.resval.rpoint[1])) ++at;
      if (coordinateAt(groups, at, group.code + 20, item.resval.rpoint[2])) ++at;
      break;
    case ResbufValueKind::Real: item.resval.rreal = group.real; break;
    case ResbufValueKind::Short: item.resval.rint = static_cast<short>(group.integer); break;
    case ResbufValueKind::Long: item.resval.rlong = static_cast<std::int32_t>(group.integer); break;
    case ResbufValueKind::Int64: item.resval.mnInt64 = group.integer; break;
    case ResbufValueKind::Binary: {
      // The length must fit the short `clen`, so longer data is cut at 32767 bytes. An odd last
      // digit is dropped.
      std::size_t size = std::min<std::size_t>(group.text.size() / 2, 32767);
      item.resval.rbinary.clen = static_cast<short>(size);
      item.resval.rbinary.buf = new char[size ? size : 1];
      for (std::size_t i = 0; i < size; ++i)
        item.resval.rbinary.buf[i] =
            static_cast<char>(hexDigit(group.text[2 * i]) * 16 + hexDigit(group.text[2 * i + 1]));
      break;
    }
    default: item.resval.rstring = codec.decodeCopy(group.text); break;
  }
  return at;
}

std::uint64_t dxfHandleValue(std::string_view text) {
  while (!text.empty() && (text.back() == ' ' || text.back() == '\r')) text.remove_suffix(1);
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  std::uint64_t value = 0;
  // The whole text must be digits: "1F" gives 31, while "1G", an empty text or more than 64 bits
  // gives 0.
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
  return ec == std::errc() && end == text.data() + text.size() ? value : 0;
}

Acad::ErrorStatus DxfGroupFiler::readResBuf(resbuf* item) {
  namedNothing_ = false;
  if (at_ >= groups_.size()) return Acad::eEndOfObject;
  // Set before the position moves, so that pushBackItem can return to the x group of a point.
  last_ = at_;
  const DxfGroup& group = groups_[at_];
  bool handle = handles_ && (group.code == 5 || (group.code >= 320 && group.code <= 369));
  if (!handle) {
    at_ = dxfGroupToResbuf(groups_, at_, codec_, *item);
    return Acad::eOk;
  }
  ++at_;
  const std::uint64_t named = dxfHandleValue(group.text);
  const AcDbObjectId made = handles_->find(named);
  // A handle of 0 names nothing on purpose and is not reported as missing.
  namedNothing_ = named != 0 && made.isNull();
  *item = resbuf{};
  item->restype = static_cast<short>(group.code);
  item->resval.rstring = copyOf(made.isNull() ? L"0" : made.handle().text());
  return Acad::eOk;
}

// Looks ahead without moving the read position. Group 5 is not looked at, though readResBuf maps
// it.
bool DxfGroupFiler::namesObjectNotMade() const {
  if (!handles_) return false;
  for (std::size_t at = at_; at < groups_.size(); ++at) {
    const DxfGroup& group = groups_[at];
    if (group.code < 320 || group.code > 369) continue;
    const std::uint64_t named = dxfHandleValue(group.text);
    if (named != 0 && handles_->find(named).isNull()) return true;
  }
  return false;
}

Acad::ErrorStatus DxfGroupFiler::pushBackItem() {
  at_ = last_;
  return Acad::eOk;
}
