// What the fuzz targets of the modules' parameter files share: the input read through the
// file's loader as the modules read it, and the round trip through the file's writer.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "host/base/archive.h"
#include "plandb/helpers/parameter_file.h"

// Reads the bytes into a fresh value; true when they read whole.
template <class Value, class Load>
bool readWhole(std::span<const BYTE> bytes, Value& value, const Load& load) {
  return plandb::readParameterBytes(bytes, [&](CArchive& ar) { return load(ar, value); })
      .complete();
}

// The input is read as the modules read the file (within its bytes, to the end or to damage);
// when it reads whole, what the writer makes of it reads whole again and writes the same bytes.
template <class Value, class Load, class Store>
void readAndRoundTrip(const std::uint8_t* data, std::size_t size, const Load& load,
                      const Store& store) {
  const std::vector<BYTE> input(data, data + size);  // reads past the end are caught
  Value first;
  if (!readWhole(std::span<const BYTE>(input), first, load)) return;
  const std::vector<BYTE> written = store(first);
  Value second;
  if (!readWhole(std::span<const BYTE>(written), second, load)) __builtin_trap();
  if (store(second) != written) __builtin_trap();
}

// Writes the seed the writer makes of the value, when a seed folder is named.
template <class Bytes>
void writeParameterSeed(const std::string& name, const Bytes& bytes) {
  if (std::string folder = fuzzSeedFolder(); !folder.empty())
    writeFuzzSeed(folder, name,
                  std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}
