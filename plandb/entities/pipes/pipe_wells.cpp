/*
 * Finds a well's filed values by field code and converts them to and from plain numbers. The row
 * from fieldOfCode holds the member that valueOf and store take, so one pair of functions serves
 * each layout. No state is kept between calls.
 */
#include "plandb/entities/pipes/pipe_wells.h"

#include <cmath>
#include <cstdint>
#include <variant>

namespace plandb::pipes {

namespace {

// The value truncated toward zero and reduced modulo 2^bits (any finite value; 0 otherwise).
std::int64_t wrapped(double value, double modulus) {
  const double t = std::trunc(value);
  // fmod keeps the sign: -1 stays -1 and becomes 65535 only in store's unsigned cast, while 65537
  // gives 1.
  return std::isfinite(t) ? static_cast<std::int64_t>(std::fmod(t, modulus)) : 0;
}

}  // namespace

int numbersPerWell(const WellLayout& layout) {
  int n = 0;
  for (const WellField& f : layout.fields) n += f.item.filer == filing::Filer::kPoint3d ? 3 : 1;
  return n;
}

const WellField* fieldOfCode(const WellLayout& layout, int code) {
  // Without the code >= 0 test, -1 would match the position row. The layouts' groundCode has no
  // row either, so it yields null.
  for (const WellField& f : layout.fields)
    if (f.code == code && code >= 0) return &f;
  return nullptr;
}

double valueOf(const Well& well, const filing::Member<Well>& member) {
  return std::visit(
      [&](auto m) -> double {
        const auto& v = well.*m;
        using T = std::decay_t<decltype(v)>;
        // A point member has no single number and reads as 0.
        if constexpr (std::is_arithmetic_v<T>)
          return static_cast<double>(v);
        else
          return 0.0;
      },
      member);
}

void store(Well& well, const filing::Member<Well>& member, double value) {
  std::visit(
      [&](auto m) {
        auto& v = well.*m;
        using T = std::decay_t<decltype(v)>;
        // A point member matches no branch and stays unchanged.
        if constexpr (std::is_same_v<T, double>)
          v = value;
        else if constexpr (std::is_same_v<T, Adesk::UInt16>)
          v = static_cast<Adesk::UInt16>(wrapped(value, 65536.0));
        else if constexpr (std::is_same_v<T, int>)
          v = static_cast<int>(static_cast<std::uint32_t>(wrapped(value, 4294967296.0)));
      },
      member);
}

}  // namespace plandb::pipes
