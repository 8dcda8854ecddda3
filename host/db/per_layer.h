// What a drawing pass works out about a layer (shown, frozen, its colour), worked out on the
// layer's first entity and remembered for the rest of the pass.
#pragma once

#include <unordered_map>

#include "host/db/objectid.h"

template <class Value>
class PxaPerLayer {
 public:
  // The value for the layer: resolve(layer) the first time, the remembered value after.
  template <class Resolve>
  const Value& of(AcDbObjectId layer, Resolve resolve) {
    auto [at, isNew] = values_.try_emplace(layer);
    if (isNew) at->second = resolve(layer);
    return at->second;
  }

 private:
  std::unordered_map<AcDbObjectId, Value> values_;
};
