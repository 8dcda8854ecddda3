// The land-use class table and the sums of land area by class: the built-in classes (total
// land ZZ and city construction land ZC first) with the classes of other codes placed after
// their alphabetical neighbour, and per class its area in hectares and its share.
#pragma once

#include <vector>

#include "host/win/arrays.h"

namespace rgix {

// Adds the class of a code the table lacks (named the code followed by "用地", order key 1001):
// 1 when added, 0 when present (ignoring case).
int M_AddLandClass(const CString& code, std::vector<CString>& codes, std::vector<CString>& names,
                   std::vector<double>& keys);
// The built-in classes and those of the input codes (each whole and cut to 1 and 2 characters)
// in table order, each with a sum of 0: 1, or 0 for no input code.
int M_BuildLandClassTable(const std::vector<CString>& inputCodes, std::vector<CString>& codes,
                          std::vector<CString>& names, std::vector<double>& sums);
// The classes of non-zero area in table order: code, name, hectares and share in percent (of the
// total land for ZZ and E classes, else of the city construction land), both "%.2f". Appends;
// 1 when a class row was made.
int M_SumLandByClass(const std::vector<CString>& inputCodes, const std::vector<double>& areas,
                     CStringArray& codes, CStringArray& names, CStringArray& areaTexts,
                     CStringArray& shareTexts);

}  // namespace rgix
