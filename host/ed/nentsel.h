// Nested picks: the innermost entity under the pick, inside block references.
#pragma once

#include "host/rx/resbuf.h"

// Asks for one entity as acedEntSel does (with pickflag non-zero, ptres is the pick and nothing
// is asked) and goes down into the block references under the pick to the innermost entity
// there; a visible attribute under the pick is taken in place of the block's entities (its
// matrix that of its reference's space). RTNORM with that entity, the pick point, its
// model-to-world matrix (the identity when it is not nested) and, in *refstkres when asked for, the
// references that hold it as RTENAMEs, innermost first (null when it is not nested; the caller
// frees the list). An entity named by its handle is not looked into. RTERROR for Enter or a pick of
// nothing; RTCAN for Escape.
int acedNEntSelP(const wchar_t* str, ads_name entres, ads_point ptres, int pickflag,
                 ads_matrix xformres, resbuf** refstkres);
// The same with the matrix as four rows: the images of the x, y and z axes, then the translation.
int acedNEntSel(const wchar_t* str, ads_name entres, ads_point ptres, ads_point xformres[4],
                resbuf** refstkres);
