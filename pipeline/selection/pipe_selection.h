// Selecting pipes by kind: each routine takes only its entity types; single 1 ends the selection
// after one pick or one window.
#pragma once

#include "host/db/objectid.h"

namespace pipeline {

// The prompts of the selections below, one per kind.
inline constexpr const wchar_t* kSelectDrains = L"\n选择雨污合流管线:";
inline constexpr const wchar_t* kSelectRains = L"\n选择雨水管线:";
inline constexpr const wchar_t* kSelectSewages = L"\n选择污水管线:";
inline constexpr const wchar_t* kSelectSupwts = L"\n选择给水管线:";
inline constexpr const wchar_t* kSelectPipes = L"\n选择管线:";
inline constexpr const wchar_t* kSelectPowers = L"\n选择电力线:";
inline constexpr const wchar_t* kSelectTelecs = L"\n选择电讯线:";
// The prompts of the commands that ask nothing but their selection of one kind.
inline constexpr const wchar_t* kSelectDrainsPrompts[] = {kSelectDrains};
inline constexpr const wchar_t* kSelectRainsPrompts[] = {kSelectRains};
inline constexpr const wchar_t* kSelectSewagesPrompts[] = {kSelectSewages};
inline constexpr const wchar_t* kSelectSupwtsPrompts[] = {kSelectSupwts};
inline constexpr const wchar_t* kSelectPipesPrompts[] = {kSelectPipes};

// 1 when at least one accepted object was selected (its id appended), 0 on cancel or nothing.
int M_SelectDrains(int single, AcDbObjectIdArray& ids);
int M_SelectRains(int single, AcDbObjectIdArray& ids);
int M_SelectSewages(int single, AcDbObjectIdArray& ids);
int M_SelectSupwts(int single, AcDbObjectIdArray& ids);
// Pipes and lines of any kind: supply, rain, sewage, combined sewer, power and telecom.
int M_SelectPipes(int single, AcDbObjectIdArray& ids);

// Power (and street-lamp) lines, telecom lines: several at once.
int M_SelectPowers(AcDbObjectIdArray& ids);
int M_SelectTelecs(AcDbObjectIdArray& ids);

}  // namespace pipeline
