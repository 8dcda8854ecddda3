// The three workers of the parcel attribute commands: a value typed for every selected parcel, the
// facility dialog of one parcel, and a utility or household index typed or reset from the code
// table.
#pragma once

namespace rgix {

// Attribute 0 ... 21: asks for the value, the first parcel's as default, and writes it into every
// selected parcel.
void ChgLandAttr(int attr);
// Facility kind 0 ... 5: the facility dialog of one picked parcel.
void ChgLandShare(int kind);
// Item 0 ... 5: a value for every selected parcel, or R to reset each from the code table.
void ChgLandLoad(int item);

}  // namespace rgix
