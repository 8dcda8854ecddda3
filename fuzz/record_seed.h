// The seeds of the entity record fuzz targets: an entity's record after its host base class's
// own data, which is the part of the record those targets vary.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "fuzz_support.h"
#include "host/db/filer/bufferfiler.h"

// Writes the entity's record after what `Base` files, when a seed folder is named.
template <class Base, class Entity>
void writeRecordSeed(const std::string& name, const Entity& entity) {
  const std::string folder = fuzzSeedFolder();
  if (folder.empty()) return;
  RecordingDwgFiler base, all;
  entity.Base::dwgOutFields(&base);
  entity.dwgOutFields(&all);
  const std::vector<unsigned char>& bytes = all.bytes();
  const std::size_t skip = base.bytes().size();
  writeFuzzSeed(folder, name,
                std::string_view(reinterpret_cast<const char*>(bytes.data()) + skip,
                                 bytes.size() - skip));
}
