// What BREAK, TRIM, FILLET and PEDIT share: replacing a curve by pieces of it, parameters of
// picked points.
#pragma once

#include "host/db/curve.h"
#include "host/rx/resbuf.h"

// Puts the pieces (new curves, taken over) in the original's place: the first piece of the
// original's own class becomes the original's new shape (it keeps its handle, and so its links,
// groups and extended data; that piece is deleted), the others go into its block with its
// properties and extended data; without such a piece the original is erased. False (pieces
// deleted, original kept) when that cannot be done.
bool pxaReplaceCurve(AcDbObjectId original, AcDbVoidPtrArray& pieces);

// Adds a new entity to the block of an existing one with that one's properties; the new id, or
// null (the entity deleted, the failure said).
AcDbObjectId pxaAppendLike(const AcDbEntity* original, AcDbEntity* made);

// The parameter of the curve's point nearest to a point.
bool pxaParamNear(const AcDbCurve* curve, const AcGePoint3d& point, double& param);

// Deletes the curves of an array that nobody took.
void pxaDeleteCurves(AcDbVoidPtrArray& curves);

// The part of a closed curve from one parameter forward (over the start when needed) to
// another, as a new curve in kept; false when the curve cannot make it.
bool pxaKeepClosedPart(const AcDbCurve* curve, double from, double to, AcDbVoidPtrArray& kept);

// The point on an object named by handle (not picked), asked after it: RTNORM with the point,
// RTNONE for Enter, RTCAN for Escape. An object that a program named by its entity name
// (acedCommand's RTENAME) has none: RTNONE, nothing asked.
int pxaAskPointOnObject(ads_point pick);

// Asks a two-way mode kept in a short variable: the first keyword sets it to 1, the other to 0;
// the prompt shows the current one.
void pxaAskModeVariable(const wchar_t* variable, const wchar_t* keywords,
                        const wchar_t* promptWhenOn, const wchar_t* promptWhenOff);

// PEDIT's options on a 2D polyline, asked until eXit or Enter.
void pxaEdit2dPolyline(AcDbObjectId id);
