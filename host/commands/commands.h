// The host's own command tables: added once when the host starts, before any module loads.
#pragma once

#include <span>

#include "host/ed/command_tables.h"

// The tables in the order the host adds them.
std::span<const PxaCommandTable> pxaHostCommandTables();
// Adds every table; false when a name was refused (each refusal is printed).
bool pxaAddHostCommandTables();
// Takes them all away again (a test's clean host).
void pxaRemoveHostCommandTables();
