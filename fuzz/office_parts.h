// Office packages as fuzz inputs, for the workbook and document targets: the first byte picks
// what the rest is, the whole package or one part (kind 1, 2, ...) put into an otherwise sound
// sample package, so that the fuzzer reaches the XML behind the zip's checksums.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "host/office/package.h"

// The parts a kind names; parts[0] stands for the whole package and is not used.
using OfficeParts = std::vector<const char*>;

// Writes a seed of each kind from the sample, named "<name>-<kind>".
inline void writeOfficeSeeds(const std::string& folder, const std::string& name,
                             const std::string& sample, const OfficeParts& parts) {
  OfficePackage package;
  if (!package.openBytes(sample)) return;
  for (std::size_t kind = 0; kind < parts.size(); ++kind) {
    std::string payload = sample;
    if (kind > 0 && !package.read(parts[kind], payload)) return;
    writeFuzzSeed(folder, name + "-" + std::to_string(kind), static_cast<char>(kind) + payload);
  }
}

// The package the input stands for; false when it cannot be made.
inline bool officePackageOf(const std::uint8_t* data, std::size_t size, const std::string& sample,
                            const OfficeParts& parts, std::string& bytes) {
  if (size == 0) return false;
  bytes.assign(reinterpret_cast<const char*>(data) + 1, size - 1);
  const std::size_t kind = data[0] % parts.size();
  if (kind == 0) return true;
  // The sample's other parts are copied as they are; only this one is compressed anew.
  OfficePackage package;
  if (!package.openBytes(sample)) return false;
  package.put(parts[kind], std::move(bytes));
  return package.saveBytes(bytes);
}
