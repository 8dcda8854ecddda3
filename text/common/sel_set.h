// The holder of one host selection set: filled by a selection, freed when filled again and when
// the holder ends, so that no way out of a command leaves the set behind.
#pragma once

#include "host/db/objectid.h"
#include "host/ed/ssget.h"
#include "host/rx/resbuf.h"

namespace text {

class CSelSet {
 public:
  CSelSet() = default;
  ~CSelSet() { Free(); }
  CSelSet(const CSelSet&) = delete;
  CSelSet& operator=(const CSelSet&) = delete;

  // acedSSGet into the holder (a set it owns is freed first): the host's result; the holder owns
  // the new set on RTNORM.
  int Select(const wchar_t* mode, const void* pt1, const void* pt2, const resbuf* filter);
  // Frees the set when the holder owns it.
  void Free();

  bool owned() const { return owned_; }
  const long* name() const { return name_; }
  // The members' ids in selection order (empty when the holder holds no set).
  AcDbObjectIdArray ids() const;
  int length() const;

 private:
  ads_name name_ = {0, 0};
  bool owned_ = false;
};

}  // namespace text
