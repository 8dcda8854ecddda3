// The host's own functions that a LISP call typed on the command line may hold as arguments, so
// that scripts pass entity names and selection sets: (entlast), (entnext [e]), (handent "h") and
// (ssget ["X"|"L"]).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "host/rx/resbuf.h"

// The selection sets the calls made, freed when the call they were made for has returned.
class PxaLispCallSets {
 public:
  PxaLispCallSets() = default;
  ~PxaLispCallSets();
  PxaLispCallSets(const PxaLispCallSets&) = delete;
  PxaLispCallSets& operator=(const PxaLispCallSets&) = delete;
  void keep(const ads_name ss) { sets_.push_back({ss[0], ss[1]}); }

 private:
  std::vector<std::array<long, 2>> sets_;
};

// The value of one of those calls (null for nil), or null with `error` set for a function that
// is none of them or arguments it does not take.
resbuf* pxaHostLispValue(const std::wstring& name, const resbuf* args, std::wstring& error,
                         PxaLispCallSets& sets);
