// Selecting parcels and the few other entities that parcel commands ask for. Each fills the id
// list in selection order, frees its selection set, and answers 1 when ids were taken.
#pragma once

#include "host/db/objectid.h"
#include "host/rx/resbuf.h"

namespace rgix {

// The prompts the selections ask, which the rows of the commands that use them name.
inline constexpr const wchar_t* kPickLands = L"\n选择地块对象:";
inline constexpr const wchar_t* kPickLandsOrAll = L"\n选择地块对象[回车全选]:";
inline constexpr const wchar_t* kPickDivideCurve = L"\n选择分割界线:";
inline constexpr const wchar_t* kPickTexts = L"\n选择文字:";
// The rows of commands that ask for parcels and nothing more on the command line.
inline constexpr const wchar_t* kPickLandsPrompts[] = {kPickLands};
inline constexpr const wchar_t* kPickLandsOrAllPrompts[] = {kPickLandsOrAll};

// Any number of parcels.
int M_SelectLands(AcDbObjectIdArray& ids);
// One parcel; anything else, or a cancel, prints why.
int M_SelectOneLand(AcDbObjectIdArray& ids);
// Every parcel of the drawing; with warn 1 an empty drawing prints how to make one.
int M_SelectAllLands(AcDbObjectIdArray& ids, int warn);
// Any number of parcels, or every parcel of the drawing after Enter or an empty selection.
int M_SelectLandsOrAll(AcDbObjectIdArray& ids);
// One dividing curve: line, arc, circle, polyline, spline or ellipse.
int M_SelectDivideCurve(AcDbObjectIdArray& ids);
// Any number of texts and multiline texts.
int M_SelectTexts(AcDbObjectIdArray& ids);

// One entity (single) or any number passing the filter, which the call releases: RTNORM with
// their ids, RTCAN when cancelled, RTERROR for nothing selected. Prints nothing.
int pickEntities(const wchar_t* prompt, bool single, resbuf* filter, AcDbObjectIdArray& ids);

}  // namespace rgix
