// The housekeeping commands of the main module, named as in the command table.
#pragma once

namespace pxa {

void ld();
void uld();
// mnu and pxa.
void mnu();
void pxahlp();
void guifan();
void mytitle();
void pxaabout();

}  // namespace pxa
