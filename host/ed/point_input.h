// Point answers with object snaps: typed coordinates, picks, and the overrides typed before a
// pick.
#pragma once

#include <string>

#include "host/ed/osnap.h"
#include "host/rx/resbuf.h"

enum class PxaPointRead { kPoint, kNotPoint, kRefused, kCancel };

// Reads a point answer. Typed coordinates ("x,y", "@dx,dy", "d<a") are taken as they are; a pick
// ("pick x,y", the cursor clicked there) moves to the snap point of the running modes of OSMODE
// within the aperture; an override (END, MID, CEN, NOD, QUA, INT, PER, TAN, NEA, INS, a list of
// them "END,MID", a module's own mode, NONe, or FROM) asks "of" for the point it applies to and
// snaps it whether typed or picked. base is the prompt's base point (null: LASTPOINT), from where
// perpendicular and tangent are found. kRefused when the override found nothing (said so).
PxaPointRead pxaReadPointText(const std::wstring& text, const ads_point base, ads_point out);

// The running snap of a pick: the modes of OSMODE, the running custom modes and the active modes
// of the custom object-snap manager, within the aperture; perpendicular and tangent taken from
// base (null: LASTPOINT). False when none snaps, none runs or OSMODE suspends them all.
bool pxaRunningSnap(const AcGePoint3d& pick, const ads_point base, PxaSnapResult& found);

// True for an answer that is an object snap override.
bool pxaIsSnapOverride(const std::wstring& text);
