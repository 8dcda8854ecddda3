// The parcel kinds' areas from the system's own entities: each land parcel and street block one
// polygon of its outline with its holes, the parcel set's fields from its own record. A
// current-state parcel belongs to the current-state kind, every other parcel and the street
// blocks to the planning kind. A land-use hatch of a parcel's explode carries the parcel's
// values and is told apart the same way; a parcel is written once per kind.
#pragma once

#include "gisexport/common/parcel_records.h"
#include "gisexport/planning/classes/kind_target.h"
#include "host/db/hatch.h"

namespace gisexport::planning {

// The kinds of the current-state and of the planned parcels.
inline constexpr int kCurrentParcelKind = 1;
inline constexpr int kPlannedParcelKind = 18;

// True when the kind takes the parcel or street block: the current-state kind its current-state
// parcels, the planned kind the other parcels and the street blocks, the control-index kinds
// every one.
bool ParcelOfKind(int kindId, const AcDbEntity* entity);

// Kinds 1 and 18: a parcel or street block of the kind, else a land-use hatch (OutHatchArea).
int OutParcelArea(const KindTarget& target, AcDbObjectId entity);
// False for a land-use hatch of a parcel's explode that belongs to the other parcel kind or
// whose parcel the kind has written; true for any other hatch.
bool ClaimLandUseHatch(const KindTarget& target, const AcDbHatch* hatch);
// The values of a parcel's record that its explode left on a hatch as extended data, by the
// names the parcel set's fields take; none on another hatch.
NamedValues CarriedParcelValues(const AcDbHatch* hatch);
// The parcel set's fields from a parcel's (or street block's) values: those of the index-block
// captions, then those only the record has.
void SetParcelFields(const GisFields& fields, GisFeatureBuffer& buffer, const NamedValues& values);

}  // namespace gisexport::planning
