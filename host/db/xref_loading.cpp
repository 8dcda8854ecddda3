/*
 * Counts the living scopes per thread, so nested ones add up.
 */
#include "host/db/xref_loading.h"

namespace {
thread_local int scopes = 0;
}

AcDbXrefLoadingOff::AcDbXrefLoadingOff() { ++scopes; }
AcDbXrefLoadingOff::~AcDbXrefLoadingOff() { --scopes; }
bool acdbXrefLoadingOn() { return scopes == 0; }
