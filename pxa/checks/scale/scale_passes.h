// The thirteen passes of a scale change over the whole drawing, each a filtered selection whose
// entities one operation sizes for the scale 1:N.
#pragma once

namespace pxa {

// Runs every pass in order; a user break ends the pass it falls in, the next still runs.
void runScalePasses(double scale);

}  // namespace pxa
