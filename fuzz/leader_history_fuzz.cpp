// Fuzzes the reader of the leader text history "leader.dat": whatever the bytes, both lists are
// read or both stay empty, neither offers more than 50 texts, and what was read writes back as
// bytes that read the same.
#include <cstdint>
#include <vector>

#include "parameter_fuzz.h"
#include "text/tools/leaders/leader_history.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  text::LeaderHistory seed;
  seed.upper = {L"种植池", L"Road"};
  seed.lower = {L"", L"乔木"};
  writeParameterSeed("leader.dat", seed.bytes());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<BYTE> input(data, data + size);  // reads past the end are caught
  text::LeaderHistory first;
  const bool whole = first.loadBytes(input).complete();
  if (!whole && (!first.upper.empty() || !first.lower.empty())) __builtin_trap();
  if (first.upper.size() > text::LeaderHistory::kShown) __builtin_trap();
  if (first.lower.size() > text::LeaderHistory::kShown) __builtin_trap();
  if (!whole) return 0;
  const std::vector<BYTE> written = first.bytes();
  text::LeaderHistory second;
  if (!second.loadBytes(written).complete() || second.bytes() != written) __builtin_trap();
  return 0;
}
