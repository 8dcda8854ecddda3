// pipemat.dat written byte by byte, in an installation folder of the test's own (the enabler's
// fixture, shared with the property module's tests).
#pragma once

#include "plandb/helpers/pipe_materials/tests/catalogue_fixture.h"
