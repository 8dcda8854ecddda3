// What the writers of one kind write into: the kind, its feature class, the insert cursor of the
// kind, the planning number of the run and the parcels the kind has written.
#pragma once

#include <set>
#include <string>

#include "host/base/cstring.h"
#include "host/db/objectid.h"
#include "host/gis/feature_class.h"

namespace gisexport::planning {

// The parcels a kind has written, by what tells them apart: a parcel met again as a hatch of its
// explode or as a copy of its index block is written once.
class ParcelsWritten {
 public:
  // True when the key is new (it is kept then); an empty key is always new.
  bool Claim(const CString& key) { return key.IsEmpty() || keys_.insert(key.str()).second; }

 private:
  std::set<std::wstring> keys_;
};

struct KindTarget {
  int kindId;
  GisFeatureClass& featureClass;
  GisInsertCursor& cursor;
  CString planningNumber;
  ParcelsWritten* parcels = nullptr;  // none: every parcel is new

  bool ClaimParcel(const CString& key) const { return !parcels || parcels->Claim(key); }
};

// A writer of one entity: 1 when it inserted at least one feature, else 0.
using KindWriter = int (*)(const KindTarget& target, AcDbObjectId entity);

}  // namespace gisexport::planning
