// The profile switches.
#pragma once

namespace pipeline {

// Asks for each selected pipe of the kind whether its profile is shown; Enter toggles it.
void ViewDrainSect();
void ViewRainSect();
void ViewSewgSect();
void ViewSupwtSect();

}  // namespace pipeline
