/*
 * Turns parallel lists of land-use codes and areas into class rows with hectares and shares.
 * M_SumLandByClass first has M_BuildLandClassTable merge the built-in classes with those of the
 * codes, then adds areas by row position. Rows 0 and 1 must therefore stay total and construction
 * land, which the order keys see to.
 */
#include "rgix/indexes/statistics/land_classes.h"

#include <algorithm>
#include <cwctype>
#include <numeric>

#include "plandb/helpers/land_codes/balance_classes.h"

namespace rgix {
namespace {

// Marks a row as added until its final place is known. Built-in rows have keys counting up from 1,
// so a key above 1000 tells an added row apart as long as that table is shorter.
constexpr double kAddedKey = 1001;
// Added classes that sort after the total land go after all others.
constexpr double kAfterTotalsKey = 2001;

// Compares ignoring case, character by character.
bool before(const CString& a, const CString& b) {
  // Stops at the first difference or at the end of a. A prefix sorts first, "R" before "R2",
  // because the terminating zero is less than a letter, and equal texts give false as the sort
  // requires.
  const wchar_t *x = a.GetString(), *y = b.GetString();
  for (; *x && std::towlower(*x) == std::towlower(*y); ++x, ++y) {}
  return std::towlower(*x) < std::towlower(*y);
}

// The rows of the three lists in the order given.
void reorder(std::vector<std::size_t> order, std::vector<CString>& codes,
             std::vector<CString>& names, std::vector<double>& keys) {
  // Copies are filled first and swapped in at the end, since the order refers to positions in the
  // old lists. The three lists must be equally long.
  std::vector<CString> c, n;
  std::vector<double> k;
  for (std::size_t i : order) {
    c.push_back(codes[i]);
    n.push_back(names[i]);
    k.push_back(keys[i]);
  }
  codes.swap(c);
  names.swap(n);
  keys.swap(k);
}

std::vector<std::size_t> indexes(std::size_t n) {
  std::vector<std::size_t> order(n);
  std::iota(order.begin(), order.end(), std::size_t(0));
  return order;
}

CString twoDecimalText(double value) {
  CString text;
  text.Format(L"%.2f", value);
  return text;
}

}  // namespace

int M_AddLandClass(const CString& code, std::vector<CString>& codes, std::vector<CString>& names,
                   std::vector<double>& keys) {
  for (const CString& present : codes)
    if (present.CompareNoCase(code) == 0) return 0;
  codes.push_back(code);
  names.push_back(code + L"用地");
  keys.push_back(kAddedKey);
  return 1;
}

int M_BuildLandClassTable(const std::vector<CString>& inputCodes, std::vector<CString>& codes,
                          std::vector<CString>& names, std::vector<double>& sums) {
  if (inputCodes.empty()) return 0;
  std::vector<CString> c, n;
  std::vector<double> keys;
  for (const plandb::BalanceClass& row : plandb::BalanceClassTable) {
    c.push_back(row.code);
    n.push_back(row.name);
    keys.push_back(double(keys.size() + 1));
  }
  // A code such as R21 brings in R21, R and R2, so its parent classes have rows too. Cuts already
  // present are left alone by M_AddLandClass.
  for (const CString& code : inputCodes)
    for (const CString& cut : {code, code.Left(1), code.Left(2)}) M_AddLandClass(cut, c, n, keys);
  std::vector<std::size_t> order = indexes(c.size());
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return before(c[a], c[b]); });
  reorder(order, c, n, keys);
  // An added class follows its alphabetical predecessor; one after the total land goes to the
  // end, so that ZZ and ZC stay the first two rows.
  for (std::size_t i = 1; i < c.size(); ++i)
    if (keys[i] > kAddedKey - 1)
      keys[i] = c[i - 1].CompareNoCase(L"ZZ") == 0 ? kAfterTotalsKey : keys[i - 1] + 0.01;
  // The pass above ran in alphabetical order and read keys it had just rewritten, so runs chain:
  // after a built-in R with key 7, added R11 and R12 get 7.01 and 7.02. Sorting by key then
  // restores the table order with these in between.
  order = indexes(c.size());
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
  reorder(order, c, n, keys);
  codes.insert(codes.end(), c.begin(), c.end());
  names.insert(names.end(), n.begin(), n.end());
  sums.insert(sums.end(), c.size(), 0.0);
  return 1;
}

int M_SumLandByClass(const std::vector<CString>& inputCodes, const std::vector<double>& areas,
                     CStringArray& codes, CStringArray& names, CStringArray& areaTexts,
                     CStringArray& shareTexts) {
  if (inputCodes.empty() || inputCodes.size() != areas.size()) return 0;
  std::vector<CString> classCodes, classNames;
  std::vector<double> sums;
  // The loop below writes to sums[0] and sums[1] directly, so two rows must exist.
  if (!M_BuildLandClassTable(inputCodes, classCodes, classNames, sums) || classCodes.size() < 2)
    return 0;
  for (std::size_t i = 0; i < inputCodes.size(); ++i) {
    const CString& code = inputCodes[i];
    if (!plandb::isOtherLand(code.Left(1))) sums[1] += areas[i];
    sums[0] += areas[i];
    // R21 adds its area to the rows R, R2 and R21. The cut to 3 characters lets R211 reach a row
    // R21 too, if the table or another input code brought one.
    for (std::size_t j = 2; j < classCodes.size(); ++j)
      for (const CString& cut : {code, code.Left(1), code.Left(2), code.Left(3)})
        if (classCodes[j].CompareNoCase(cut) == 0) {
          sums[j] += areas[i];
          // For a short code the cuts coincide ("R" gives R four times); leaving after the first
          // match counts the area once per row.
          break;
        }
  }
  int made = 0;
  for (std::size_t j = 0; j < classCodes.size(); ++j) {
    if (sums[j] == 0) continue;
    const double whole = j == 0 || plandb::isOtherLand(classCodes[j]) ? sums[0] : sums[1];
    codes.Add(classCodes[j]);
    names.Add(classNames[j]);
    // Square metres to hectares: 25000 gives "2.50", and with a whole of 100000 the share is
    // "25.00".
    areaTexts.Add(twoDecimalText(sums[j] * 0.0001));
    shareTexts.Add(twoDecimalText(whole != 0 ? sums[j] * 100 / whole : 0));
    made = 1;
  }
  return made;
}

}  // namespace rgix
