// Land-use statistics of the parcels: the area of every code met and of every code above it in
// the code table, its share in percent, and the placeholders of the balance templates that take
// them ("_[code]_" the area in hectares, "_<code>_" the percent).
#pragma once

#include <vector>

#include "host/base/cstring.h"
#include "host/db/objectid.h"
#include "host/ge/gearrays.h"
#include "host/rx/resbuf.h"
#include "host/win/arrays.h"
#include "plandb/helpers/land_codes/land_codes.h"

class AcDbBlockReference;

namespace rgix {

// Areas summed by the data folder's code table: each area adds to its code and to every code
// above it up to the root. The share of a code is of the construction land (category 24) when
// that lies above it, else of the root (category 23).
class CodeTableSums {
 public:
  CStringArray codes;  // in order of first appearance
  AcGeDoubleArray areas;

  // Reads the code table: false, with why ("FILE: reason"), when it cannot be read or lacks a
  // code of the categories 3, 23 or 24.
  bool read(CString& why);
  // Adds the area to the code and up the table; a code the table lacks adds to itself only.
  void add(CString code, double area);
  // Adds the area to the road code (category 3), or to the green code (the first of category 19;
  // nothing when the table has none).
  void addRoad(double area);
  void addGreen(double area);
  // Whether the root and the construction land both hold area, so that shares can be taken.
  bool hasShareBases() const;
  // The share of entry i in percent; 0 while its base holds no area.
  double share(int i) const;
  // Every code of the table, in table order, that no area reached.
  CStringArray absentCodes() const;
  // The report of the codes the table does not know, with their areas and total; "" when it
  // knows them all.
  CString unknownCodesMessage() const;
  // The entries of the codes the table knows, in table order; the root, the total of them all,
  // comes first.
  std::vector<int> inTableOrder() const;
  // The table's name of a code; "" for a code it lacks.
  CString nameOf(const CString& code) const;
  // Whether entry i is the root; whether it lies directly below the construction land; whether it
  // is that land or lies below it.
  bool isRoot(int i) const;
  bool isMajorClass(int i) const;
  bool inConstruction(int i) const;
  // The share of entry i in the construction land in percent; 0 while that holds no area.
  double constructionShare(int i) const;

 private:
  double areaOf(const CString& code) const;
  plandb::LandCodeTable table_;
  CString road_, root_, construction_, green_;
};

// Selects parcels (Enter takes all) and sums their areas by code: 1 when the percents were
// computed. The message lists the codes the table does not know (empty when it knows all).
// `why`, when given, says why the code table gave nothing ("FILE: reason").
int M_GetLandAreaStats(CStringArray& codes, AcGeDoubleArray& areas, AcGeDoubleArray& percents,
                       CStringArray& absentCodes, CString& message, CString* why = nullptr);
// The placeholders and their values: per code the area pair, then the percent pair; the codes
// of the result, then the absent codes with "0.00". Left empty unless the arrays match.
void M_MakeAreaPlaceholders(const CStringArray& codes, const CStringArray& absentCodes,
                            const AcGeDoubleArray& areas, const AcGeDoubleArray& percents,
                            CStringArray& placeholders, CStringArray& values);
// The block definition of the name, read from the data folder's drawing of that name when the
// drawing lacks it: 1 with its id, else 0 and, when asked, why.
int M_LoadTemplateBlock(CString blockName, AcDbObjectId& id, CString* why = nullptr);
// Explodes the reference and appends its parts to the current space and to the selection set,
// the placeholders in table cells replaced and their texts 1.5 × height in row 0 and height
// below. 1 when a part was appended.
int M_FillTableBlock(const AcDbBlockReference& reference, double height,
                     const CStringArray& placeholders, const CStringArray& values,
                     ads_name selection);

}  // namespace rgix
