/*
 * Creates, fills and frees chains of result buffers. One table maps a type or group code to the
 * kind of value it carries; acutBuildList uses the kind to choose what to read from its variable
 * arguments, and acutRelRb to decide which memory an item owns. Since restype alone tells which
 * union member is in use, it must not change to another kind once the value is set. Strings are
 * freed with delete[], so they have to come from new[], as acutNewString makes them.
 */
#include "host/rx/resbuf.h"

#include <array>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <new>

namespace {

// Both ends belong to the range. A code in no range, such as 80 or 1072, has the kind None.
struct KindRange {
  int first, last;
  ResbufValueKind kind;
};

// Type codes and DXF group code ranges, in ascending order.
constexpr KindRange kKinds[] = {
    {-5, -5, ResbufValueKind::None},    // reactor chain start
    {-4, -4, ResbufValueKind::String},  // selection filter operator "<AND" ...
    {-3, -3, ResbufValueKind::None},    // extended data sentinel
    {-2, -1, ResbufValueKind::Name},
    {0, 9, ResbufValueKind::String},
    {10, 37, ResbufValueKind::Point},
    {38, 59, ResbufValueKind::Real},  // 38 elevation and 39 thickness are single reals
    {60, 79, ResbufValueKind::Short},
    {90, 99, ResbufValueKind::Long},
    {100, 105, ResbufValueKind::String},
    {110, 139, ResbufValueKind::Point},
    {140, 149, ResbufValueKind::Real},
    {160, 169, ResbufValueKind::Int64},
    {170, 179, ResbufValueKind::Short},
    {210, 219, ResbufValueKind::Point},
    {220, 239, ResbufValueKind::Real},
    {270, 299, ResbufValueKind::Short},
    {300, 309, ResbufValueKind::String},
    {310, 319, ResbufValueKind::Binary},
    {320, 329, ResbufValueKind::String},
    {330, 369, ResbufValueKind::Name},
    {370, 389, ResbufValueKind::Short},
    {390, 399, ResbufValueKind::Name},
    {400, 409, ResbufValueKind::Short},
    {410, 419, ResbufValueKind::String},
    {420, 429, ResbufValueKind::Long},
    {430, 439, ResbufValueKind::String},
    {440, 459, ResbufValueKind::Long},
    {460, 469, ResbufValueKind::Real},
    {470, 479, ResbufValueKind::String},
    {480, 481, ResbufValueKind::Name},
    {999, 1003, ResbufValueKind::String},
    {1004, 1004, ResbufValueKind::Binary},
    {1005, 1009, ResbufValueKind::String},
    {1010, 1039, ResbufValueKind::Point},
    {1040, 1059, ResbufValueKind::Real},
    {1060, 1070, ResbufValueKind::Short},
    {1071, 1071, ResbufValueKind::Long},
    {RTREAL, RTREAL, ResbufValueKind::Real},
    {RTPOINT, RTPOINT, ResbufValueKind::Point},
    {RTSHORT, RTSHORT, ResbufValueKind::Short},
    {RTANG, RTANG, ResbufValueKind::Real},
    {RTSTR, RTSTR, ResbufValueKind::String},
    {RTENAME, RTPICKS, ResbufValueKind::Name},
    {RTORINT, RTORINT, ResbufValueKind::Real},
    {RT3DPOINT, RT3DPOINT, ResbufValueKind::Point},
    {RTLONG, RTLONG, ResbufValueKind::Long},
    {RTDXF0, RTDXF0, ResbufValueKind::String},
};

// The kind None covers both types that carry nothing and codes that are unknown. This list
// separates them: acutBuildList accepts these without a value and fails on the rest.
bool takesNoValue(int restype) {
  switch (restype) {
    case RTLB:
    case RTLE:
    case RTDOTE:
    case RTNIL:
    case RTT:
    case RTVOID:
    case RTNONE:
    case -3: return true;
    default: return false;
  }
}

ResbufValueKind kindInRanges(int restype) {
  for (const KindRange& r : kKinds)
    if (restype >= r.first && restype <= r.last) return r.kind;
  return ResbufValueKind::None;
}

// The group codes' kinds looked up once: every group a file reads or writes asks.
constexpr int kFirstGroupCode = -5, kLastGroupCode = 1071;

}  // namespace

ResbufValueKind acutResbufValueKind(int restype) {
  // Filled on the first call. The index is the code plus 5, so group 0 sits at index 5.
  static const std::array<ResbufValueKind, kLastGroupCode - kFirstGroupCode + 1> kGroupKinds = [] {
    std::array<ResbufValueKind, kLastGroupCode - kFirstGroupCode + 1> kinds{};
    for (int code = kFirstGroupCode; code <= kLastGroupCode; ++code)
      kinds[static_cast<std::size_t>(code - kFirstGroupCode)] = kindInRanges(code);
    return kinds;
  }();
  // Keeps the index inside the array; the RT codes from 5001 up take this way and search the
  // ranges.
  if (restype < kFirstGroupCode || restype > kLastGroupCode) return kindInRanges(restype);
  return kGroupKinds[static_cast<std::size_t>(restype - kFirstGroupCode)];
}

resbuf* acutNewRb(int restype) {
  resbuf* rb = new (std::nothrow) resbuf{};
  if (rb) rb->restype = static_cast<short>(restype);
  return rb;
}

wchar_t* acutNewString(const wchar_t* text) {
  // Null becomes an empty string, so a null result can only mean that memory ran out.
  if (!text) text = L"";
  size_t n = std::wcslen(text) + 1;
  wchar_t* copy = new (std::nothrow) wchar_t[n];
  if (copy) std::wmemcpy(copy, text, n);
  return copy;
}

int acutRelRb(resbuf* chain) {
  while (chain) {
    // Read before the item is deleted, as the link goes with it.
    resbuf* next = chain->rbnext;
    switch (acutResbufValueKind(chain->restype)) {
      case ResbufValueKind::String: delete[] chain->resval.rstring; break;
      case ResbufValueKind::Binary: delete[] chain->resval.rbinary.buf; break;
      default: break;
    }
    delete chain;
    chain = next;
  }
  return RTNORM;
}

resbuf* acutBuildList(int restype, ...) {
  va_list args;
  va_start(args, restype);
  resbuf* head = nullptr;
  resbuf* tail = nullptr;
  bool failed = false;
  for (int type = restype; type != 0; type = va_arg(args, int)) {
    // 0 ends the list, so group 0 travels as RTDXF0.
    resbuf* rb = acutNewRb(type == RTDXF0 ? 0 : type);
    if (!rb) {
      failed = true;
      break;
    }
    // Linked before its value is read, so that a failed build can free everything from head, the
    // unfinished item included.
    if (tail)
      tail->rbnext = rb;
    else
      head = rb;
    tail = rb;
    if (takesNoValue(type)) continue;
    switch (acutResbufValueKind(type)) {
      // Nothing tells what the caller really passed, so it must have the type read here: 1 in
      // place of 1.0 for a real is undefined behaviour.
      case ResbufValueKind::Real: rb->resval.rreal = va_arg(args, double); break;
      case ResbufValueKind::Point: {
        const ads_real* p = va_arg(args, const ads_real*);
        if (!p) {
          failed = true;
          break;
        }
        // Copies three doubles even for RTPOINT, so a 2D point also needs an array of three.
        std::memcpy(rb->resval.rpoint, p, sizeof(ads_point));
        break;
      }
      // Larger values are cut to 16 bits: 70000 becomes 4464.
      case ResbufValueKind::Short: rb->resval.rint = static_cast<short>(va_arg(args, int)); break;
      case ResbufValueKind::Long: rb->resval.rlong = va_arg(args, int); break;
      case ResbufValueKind::Int64: rb->resval.mnInt64 = va_arg(args, long long); break;
      case ResbufValueKind::String:
        rb->resval.rstring = acutNewString(va_arg(args, const wchar_t*));
        if (!rb->resval.rstring) failed = true;
        break;
      case ResbufValueKind::Name: {
        const long* name = va_arg(args, const long*);
        if (!name) {
          failed = true;
          break;
        }
        rb->resval.rlname[0] = name[0];
        rb->resval.rlname[1] = name[1];
        break;
      }
      case ResbufValueKind::Binary:
      case ResbufValueKind::None: failed = true; break;  // no way to pass such a value
    }
    // The breaks above leave only the switch; this one ends the loop before more arguments are
    // read.
    if (failed) break;
  }
  va_end(args);
  if (failed) {
    acutRelRb(head);
    return nullptr;
  }
  return head;
}
