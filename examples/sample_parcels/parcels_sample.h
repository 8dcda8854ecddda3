// The parcels sample: three parcels with their index blocks, a street block over them, a land-use
// hatch that keeps its code text in step through a reactor, and a paper layout for each theme
// the demo shows.
#pragma once

class AcDbDatabase;

namespace parcels_sample {

// Adds the sample to the drawing, which must be the working database.
void addAll(AcDbDatabase& db);

}  // namespace parcels_sample
