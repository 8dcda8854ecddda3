/*
 * Defines the one shared default tolerance, initially 1e-10 for both distances.
 */
#include "host/ge/tol.h"

AcGeTol AcGeContext::gTol;
