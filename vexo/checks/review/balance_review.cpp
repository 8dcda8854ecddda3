/*
 * Turns the land-use index blocks of a drawing into a land balance table and a list of findings.
 * Areas are first summed per land-use code, then rolled up into class rows with hectares and
 * percentages, then laid out as numbered list rows with remarks, from which the findings are read.
 * Each step takes the result of the one before. From the class rows on, figures travel as text
 * with two decimals, so per-capita values, remarks and the final share check work from rounded
 * numbers.
 */
#include "vexo/checks/review/balance_review.h"

#include <cmath>
#include <limits>

#include "plandb/helpers/land_codes/balance_classes.h"
#include "vexo/checks/audit/audit_reading.h"
#include "vexo/checks/review/index_blocks.h"

namespace vexo {
namespace {

using plandb::BalanceClass;
using plandb::BalanceClassTable;
using plandb::isOtherLand;

constexpr double kBalanceHectare = 10000;
// NaN marks a missing bound because it can never be mistaken for a real limit, not even 0.
constexpr double kNoBound = std::numeric_limits<double>::quiet_NaN();
constexpr const wchar_t* kTwoSpaces = L"\u3000\u3000";
constexpr const wchar_t* kFourSpaces = L"\u3000\u3000\u3000\u3000";
// Both ends are allowed: a sum of exactly 60 or 75 raises no finding.
constexpr double kLeastMainShare = 60, kMostMainShare = 75;

// A bound and the remark when the value passes it; no check where the bound is kNoBound.
struct Bound {
  double value;
  const wchar_t* remark;
};
// The order of the bounds matters, as the table fills them by position: per capita low and high,
// then share low and high.
struct ClassLimits {
  const wchar_t* code;
  Bound perCapitaBelow, perCapitaAbove, shareBelow, shareAbove;
};

// clang-format off
constexpr ClassLimits kClassLimits[] = {
    {L"G", {9, L"人均绿地指标偏低"}, {kNoBound, nullptr}, {8, L"绿地比例偏低"}, {15, L"绿地比例偏高"}},
    {L"G1", {7, L"人均公共绿地指标偏低"}, {kNoBound, nullptr}, {kNoBound, nullptr}, {kNoBound, nullptr}},
    {L"R", {18, L"人均居住用地指标偏低"}, {28, L"人均居住用地指标偏高"},
     {20, L"居住用地比例偏低"}, {32, L"居住用地比例偏高"}},
    {L"S", {7, L"人均道路广场用地指标偏低"}, {15, L"人均道路广场用地指标偏高"},
     {8, L"道路广场用地比例偏低"}, {15, L"道路广场用地比例偏高"}},
    {L"S1", {6, L"人均道路用地面积指标偏低"}, {13.5, L"人均道路用地面积指标偏高"},
     {kNoBound, nullptr}, {kNoBound, nullptr}},
    {L"S2", {0.2, L"人均广场面积指标偏低"}, {0.5, L"人均广场面积指标偏高"},
     {kNoBound, nullptr}, {kNoBound, nullptr}},
    {L"S3", {0.8, L"人均公共停车场面积指标偏低"}, {1, L"人均公共停车场面积指标偏高"},
     {kNoBound, nullptr}, {kNoBound, nullptr}},
    {L"M", {10, L"人均工业用地指标偏低"}, {25, L"人均工业用地指标偏高"},
     {15, L"工业用地比例偏低"}, {25, L"工业用地比例偏高"}},
};
// clang-format on

const wchar_t* below(const Bound& bound, double value) {
  // A value equal to its bound passes, so R at exactly 18 per head gets no remark.
  return !std::isnan(bound.value) && value < bound.value ? bound.remark : nullptr;
}
const wchar_t* above(const Bound& bound, double value) {
  return !std::isnan(bound.value) && value > bound.value ? bound.remark : nullptr;
}

// Gives at most one per-capita and one share remark. A per-capita value of 0 stands for an unknown
// population and skips that check, while the share is still tested. R with 17 per head and a share
// of 35 gets both remarks, joined by a comma. Codes without an entry, such as the empty code of
// the total rows, get none.
CString remarkOf(const CString& code, double perCapita, double share) {
  for (const ClassLimits& limits : kClassLimits) {
    if (code != limits.code) continue;
    const wchar_t* perCapitaRemark = nullptr;
    if (perCapita > 0) {
      perCapitaRemark = below(limits.perCapitaBelow, perCapita);
      if (!perCapitaRemark) perCapitaRemark = above(limits.perCapitaAbove, perCapita);
    }
    const wchar_t* shareRemark = below(limits.shareBelow, share);
    if (!shareRemark) shareRemark = above(limits.shareAbove, share);
    if (perCapitaRemark && shareRemark) return CString(perCapitaRemark) + L"，" + shareRemark;
    return perCapitaRemark ? perCapitaRemark : shareRemark ? shareRemark : L"";
  }
  return L"";
}

// R21 becomes R at level 0, R2 at level 1, and stays R21 at any other level.
CString cutToLevel(const CString& code, int level) {
  return level == 0 ? code.Left(1) : level == 1 ? code.Left(2) : code;
}

CString formatted(double value) {
  CString text;
  text.Format(L"%.2f", value);
  return text;
}

}  // namespace

// Returns 1 only when some block brings a code beyond the two groups set up in advance. The groups
// are emptied first, so results of an earlier call do not remain.
int CollectLandUseGroups(int level, std::vector<LandUseGroup>& groups) {
  groups.clear();
  const AcDbObjectIdArray blocks = IndexBlockIds();
  if (blocks.isEmpty()) return 0;
  // Road and green areas inside the blocks are added by index, so these two groups must stay at
  // positions 0 and 1. They are there even when their areas are 0.
  groups.push_back({level == 0 ? L"S" : L"S1", 0});
  groups.push_back({level == 0 ? L"G" : L"G2", 0});
  CString values[plandb::kAttributeSlots];
  for (AcDbObjectId id : blocks) {
    if (!ReadIndexBlock(id, values)) continue;
    groups[0].area += AuditLeadingNumber(values[kRoadArea]);
    groups[1].area += AuditLeadingNumber(values[kGreenArea]);
    const CString code = cutToLevel(values[kLandUse], level);
    const double area = AuditLeadingNumber(values[kLandArea]);
    // Looked up afresh for each block, because push_back may move the groups and leave an older
    // pointer dangling. The first match wins, so a block whose own code is S at level 0 adds to
    // the road group.
    LandUseGroup* found = nullptr;
    for (LandUseGroup& group : groups)
      if (group.code.CompareNoCase(code) == 0) found = found ? found : &group;
    if (found)
      found->area += area;
    else
      groups.push_back({code, area});
  }
  return groups.size() > 2 ? 1 : 0;
}

// Slots 0 and 1 hold the total and the built-up area, which leaves out other land; the classes
// start at slot 2. Returns 0 when no row has an area.
int BuildBalanceRows(const std::vector<LandUseGroup>& groups, std::vector<BalanceRow>& rows) {
  rows.clear();
  constexpr size_t kClasses = BalanceClassTable.size();
  std::vector<double> areas(kClasses, 0.0);
  double total = 0, builtUp = 0;
  for (const LandUseGroup& group : groups) {
    total += group.area;
    if (!isOtherLand(group.code)) builtUp += group.area;
  }
  areas[0] = total;
  areas[1] = builtUp;
  std::vector<LandUseGroup> unlisted;
  for (const LandUseGroup& group : groups) {
    bool listed = false;
    for (const BalanceClass& row : BalanceClassTable)
      if (group.code.CompareNoCase(row.code) == 0) listed = true;
    if (!listed) {
      unlisted.push_back(group);
      continue;
    }
    // A group counts in its own class and in the classes above it: R21 adds to R, R2 and R21. The
    // three tests form one condition, so a plain R, whose longer prefixes are also R, is added
    // only once.
    for (size_t i = 2; i < kClasses; ++i) {
      const wchar_t* code = BalanceClassTable[i].code;
      if (group.code.Left(1).CompareNoCase(code) == 0 ||
          group.code.Left(2).CompareNoCase(code) == 0 ||
          group.code.Left(3).CompareNoCase(code) == 0)
        areas[i] += group.area;
    }
  }
  // Rows without area are dropped, so a row's position does not tell its class. Other land is
  // measured against the total and the rest against the built-up area: 4000 of 16000 built-up
  // gives 0.40 and 25.00.
  auto produce = [&](const CString& code, const CString& name, double area, bool ofTotal) {
    if (area == 0) return;
    const double base = ofTotal || isOtherLand(code) ? total : builtUp;
    rows.push_back({code, name, formatted(area / kBalanceHectare),
                    formatted(base != 0 ? area * 100 / base : 0)});
  };
  for (size_t i = 0; i < kClasses; ++i)
    produce(BalanceClassTable[i].code, BalanceClassTable[i].name, areas[i], i == 0);
  for (const LandUseGroup& group : unlisted) produce(group.code, L"", group.area, false);
  return rows.empty() ? 0 : 1;
}

// Divides the hectares in the text by the population; if that is counted in ten thousands, the
// result is square metres per head. 200.00 with a population of 10 gives 20.00. Without an area
// text the per-capita cell stays empty instead of showing 0.00.
ReviewRow AddBalanceRow(const CString& number, const CString& name, const CString& code,
                        const CString& areaText, const CString& shareText, double population) {
  const double perCapita = population > 0 ? AuditLeadingNumber(areaText) / population : 0;
  const CString perCapitaText = areaText.IsEmpty() ? CString() : formatted(perCapita);
  const CString remark = remarkOf(code, perCapita, AuditLeadingNumber(shareText));
  return {number, name, code, areaText, shareText, perCapitaText, remark};
}

std::vector<ReviewRow> FillBalanceList(const std::vector<BalanceRow>& rows, double population) {
  std::vector<ReviewRow> list;
  if (rows.empty()) return list;
  // A position past the end gives a row with empty figures, so the list keeps its shape when only
  // one row exists.
  auto total = [&](const wchar_t* number, const CString& name, size_t k) {
    const BalanceRow none{};
    const BalanceRow& row = k < rows.size() ? rows[k] : none;
    list.push_back(AddBalanceRow(number, name, L"", row.areaText, row.shareText, population));
  };
  total(L"1", rows[0].name, 0);
  total(L"2", rows.size() > 1 ? rows[1].name : CString(), 1);
  // Other land goes above the blank row, and only down to two-character codes; longer ones are
  // left out.
  for (size_t k = 2; k < rows.size(); ++k) {
    const BalanceRow& row = rows[k];
    if (!isOtherLand(row.code) || row.code.GetLength() > 2) continue;
    const bool major = row.code.GetLength() == 1;
    list.push_back(AddBalanceRow(major ? L"3" : L"", major ? row.name : kTwoSpaces + row.name,
                                 row.code, row.areaText, row.shareText, population));
  }
  // The blank separator needs all seven cells, because BalanceFindings reads cells of every row by
  // index.
  list.push_back(ReviewRow(7));
  // Only one-letter classes take a number, and the closing row takes the next: after R, M, S and G
  // it is 5. That row repeats the figures of position 1.
  int classes = 0;
  for (size_t k = 2; k < rows.size(); ++k) {
    const BalanceRow& row = rows[k];
    if (isOtherLand(row.code)) continue;
    CString number, name;
    if (row.code.GetLength() == 1) {
      number.Format(L"%d", ++classes);
      name = row.name;
    } else {
      name = (row.code.GetLength() == 2 ? kTwoSpaces : kFourSpaces) + row.name;
    }
    list.push_back(AddBalanceRow(number, name, row.code, row.areaText, row.shareText, population));
  }
  CString closing;
  closing.Format(L"%d", classes + 1);
  total(closing.GetString(), L"总计", 1);
  return list;
}

// Only the one-letter rows enter the sum, since they already contain their subclasses. Shares of
// 30, 20, 10 and 12 give 72 and pass. An empty list sums to 0 and therefore still yields the
// finding on the main classes, numbered 1.
CString BalanceFindings(const std::vector<ReviewRow>& list) {
  double mainShares = 0;
  for (const ReviewRow& row : list)
    for (const wchar_t* main : {L"R", L"M", L"S", L"G"})
      if (row[kBalanceCode] == main) mainShares += AuditLeadingNumber(row[kBalanceShare]);
  CString findings;
  int number = 0;
  for (const ReviewRow& row : list)
    if (!row[kBalanceRemark].IsEmpty())
      findings.AppendFormat(L"\n\u3000\u3000%d) %s。", ++number, row[kBalanceRemark]);
  if (mainShares < kLeastMainShare || mainShares > kMostMainShare)
    findings.AppendFormat(L"\n\u3000\u3000%d) %s。", ++number,
                          L"居住、工业、道路广场和绿地四大类用地总和占总用地比例超标");
  return findings;
}

}  // namespace vexo
