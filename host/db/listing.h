// The rows of an entity listing (LIST) on the command line: a label right-aligned in 20
// characters, then its value. Every entity's subList prints through these.
#pragma once

#include <cstddef>
#include <string>

#include "host/ge/point3d.h"
#include "host/ge/vector3d.h"

class AcDbObjectId;

// "label X=...  Y=...  Z=..." with four decimals.
void acdbListPoint(const wchar_t* label, const AcGePoint3d& point);
void acdbListVector(const wchar_t* label, const AcGeVector3d& vector);
// A real with four decimals.
void acdbListReal(const wchar_t* label, double value);
// An angle given in radians, printed in degrees.
void acdbListAngle(const wchar_t* label, double radians);
void acdbListInt(const wchar_t* label, int value);
void acdbListText(const wchar_t* label, const std::wstring& value);
// The name of a symbol table record in double quotes.
void acdbListName(const wchar_t* label, AcDbObjectId record);
// The thickness when it is not 0 and the normal when it is not the z axis.
void acdbListThicknessAndNormal(double thickness, const AcGeVector3d& normal);
// The name at an index of a table of names; "?" outside it (a value read from a damaged file).
template <std::size_t N>
const wchar_t* acdbListNameAt(const wchar_t* const (&names)[N], int index) {
  return index >= 0 && static_cast<std::size_t>(index) < N ? names[index] : L"?";
}
