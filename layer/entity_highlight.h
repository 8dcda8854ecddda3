// An entity highlighted for a scope.
#pragma once

#include "host/ed/grread.h"

namespace layer {

class Highlight {
 public:
  explicit Highlight(const ads_name entity) : entity_{entity[0], entity[1]} {
    acedRedraw(entity_, 3);
  }
  ~Highlight() { acedRedraw(entity_, 4); }
  Highlight(const Highlight&) = delete;
  Highlight& operator=(const Highlight&) = delete;

 private:
  ads_name entity_;
};

}  // namespace layer
