// What the enabler exports besides its entry point: its classes and the M_ helpers carry
// PLANDB_API; everything else stays inside plandb.so.
#pragma once

#define PLANDB_API __attribute__((visibility("default")))
