// The EPS plotting commands.
#pragma once

namespace pxa {

// Opens the EPS plotting dialog once.
void EpsPlot();
// Carries out the operation the EPS plotting dialog posted: picks its plot window.
void M_EpsPlotParm();

}  // namespace pxa
