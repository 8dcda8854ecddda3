// A parameter file's record of plain values: 32-bit integers, then doubles, each a member of the
// record, in file order, little-endian, as the framework's archive writes them.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "host/base/archive.h"

namespace plandb {

template <class Record>
class PlainRecord {
 public:
  constexpr PlainRecord(std::span<int Record::* const> integers,
                        std::span<double Record::* const> reals)
      : integers_(integers), reals_(reals) {}

  constexpr std::size_t bytes() const { return integers_.size() * 4 + reals_.size() * 8; }

  // Loads every value, or none: false when the archive ran out.
  bool load(CArchive& ar, Record& record) const {
    Record read = record;
    for (int Record::*field : integers_) ar >> read.*field;
    for (double Record::*field : reals_) ar >> read.*field;
    if (!ar.ok()) return false;
    record = read;
    return true;
  }
  // The values as the file holds them.
  std::string written(const Record& record) const {
    CMemFile bytes;
    CArchive archive(&bytes, CArchive::store);
    for (int Record::*field : integers_) archive << record.*field;
    for (double Record::*field : reals_) archive << record.*field;
    archive.Close();
    const std::vector<BYTE>& out = bytes.bytes();
    return std::string(out.begin(), out.end());
  }

 private:
  std::span<int Record::* const> integers_;
  std::span<double Record::* const> reals_;
};

}  // namespace plandb
