/*
 * Adds parcel areas up a tree of land codes and writes the sums and percentages into the tables of
 * a template block. M_GetLandAreaStats feeds the parcels to a CodeTableSums, whose read() must
 * succeed first because the climbs need the table's parents and the root. The resulting codes,
 * areas and percents are matched by index. M_MakeAreaPlaceholders turns them into pairs of
 * placeholder and value, which M_FillTableBlock puts into the table texts.
 */
#include "rgix/indexes/reports/balance.h"

#include <algorithm>
#include <cwchar>
#include <memory>
#include <vector>

#include "host/db/blockreference.h"
#include "host/db/opened.h"
#include "host/db/table.h"
#include "plandb/entities/land/land.h"
#include "plandb/helpers/land_codes/land_codes.h"
#include "rgix/common/data_folder.h"
#include "rgix/common/parcel_selection.h"
#include "rgix/indexes/reports/template_pieces.h"

namespace rgix {
namespace {

// Statistics categories of the codes the balance needs.
enum Category { kRoad = 3, kGreen = 19, kRoot = 23, kConstruction = 24 };

using plandb::LandCodeTable;

CString codeOfCategory(const LandCodeTable& table, int category) {
  for (int row = 0; row < table.rows(); ++row)
    if (std::wcstol(table.text(row, plandb::kCategoryColumn).GetString(), nullptr, 10) == category)
      return table.text(row, plandb::kCodeColumn);
  return CString();
}

// The parent of a code by the first row of that code from the table's second row on; "" when
// there is no such row.
CString parentOf(const LandCodeTable& table, const CString& code) {
  for (int row = 1; row < table.rows(); ++row)
    if (table.text(row, plandb::kCodeColumn).CompareNoCase(code) == 0)
      return table.text(row, plandb::kParentColumn);
  return CString();
}

bool contains(const std::vector<CString>& codes, const CString& code) {
  return std::any_of(codes.begin(), codes.end(),
                     [&](const CString& c) { return c.CompareNoCase(code) == 0; });
}

int indexOf(const CStringArray& codes, const CString& code) {
  for (int i = 0; i < codes.GetSize(); ++i)
    if (codes[i].CompareNoCase(code) == 0) return i;
  return -1;
}

// Whether `ancestor` lies above the code, climbing parent by parent.
bool isBelow(const LandCodeTable& table, CString code, const CString& ancestor) {
  // Remembering the codes passed ends the climb when parents form a loop. An empty ancestor would
  // match at the top, where the parent is empty, so share() and inConstruction() rely on read()
  // having refused an empty construction code.
  std::vector<CString> met;
  while (!code.IsEmpty() && !contains(met, code)) {
    met.push_back(code);
    code = parentOf(table, code);
    if (code.CompareNoCase(ancestor) == 0) return true;
  }
  return false;
}

void replaceAll(CString& text, const CStringArray& placeholders, const CStringArray& values) {
  for (int i = 0; i < placeholders.GetSize() && i < values.GetSize(); ++i)
    text.Replace(placeholders[i], values[i]);
}

void fillTable(AcDbTable& table, double height, const CStringArray& placeholders,
               const CStringArray& values) {
  for (int r = 0; r < table.numRows(); ++r)
    for (int c = 0; c < table.numColumns(); ++c) {
      CString text = table.textString(r, c).c_str();
      replaceAll(text, placeholders, values);
      table.setTextString(r, c, text);
      // The first row gets larger text: a height of 2 gives 3 there.
      table.setTextHeight(r, c, r == 0 ? 1.5 * height : height);
    }
}

}  // namespace

bool CodeTableSums::read(CString& why) {
  if (!table_.read()) {
    why = table_.error;
    return false;
  }
  road_ = codeOfCategory(table_, kRoad);
  root_ = codeOfCategory(table_, kRoot);
  construction_ = codeOfCategory(table_, kConstruction);
  green_ = codeOfCategory(table_, kGreen);
  // The green code may be missing, and addGreen then adds nothing. The others are needed as bases
  // of the percentages and as the target of road area.
  if (road_.IsEmpty() || root_.IsEmpty() || construction_.IsEmpty()) {
    why = L"LandCode.dat: 用地代码表中缺少类别为3、23或24的用地代码";
    return false;
  }
  return true;
}

// A climb that meets a code again (a table whose codes repeat) stops there.
void CodeTableSums::add(CString code, double area) {
  // Adds the area to the code and to each code above it up to the root, so a sum includes the
  // codes below it. With R2 under R under the root, 100 on R2 adds 100 to all three. A code the
  // table doesn't have has no parent, so its area doesn't reach the root.
  std::vector<CString> met;
  while (!code.IsEmpty() && !contains(met, code)) {
    met.push_back(code);
    const int at = indexOf(codes, code);
    if (at >= 0) {
      areas[at] += area;
    } else {
      codes.Add(code);
      areas.append(area);
    }
    if (code.CompareNoCase(root_) == 0) return;
    code = parentOf(table_, code);
  }
}

void CodeTableSums::addRoad(double area) { add(road_, area); }

void CodeTableSums::addGreen(double area) {
  if (!green_.IsEmpty()) add(green_, area);
}

double CodeTableSums::areaOf(const CString& code) const {
  const int at = indexOf(codes, code);
  return at >= 0 ? areas[at] : 0;
}

bool CodeTableSums::hasShareBases() const {
  return areaOf(root_) > 0 && areaOf(construction_) > 0;
}

double CodeTableSums::share(int i) const {
  // Codes below construction are measured against it, construction itself and codes outside it
  // against the root. With a root of 200 and construction of 160, a code of 40 below construction
  // gives 40 * 100 / 160 = 25, and construction gives 80.
  const double base = isBelow(table_, codes[i], construction_) ? areaOf(construction_)
                                                                 : areaOf(root_);
  return base > 0 ? areas[i] * 100 / base : 0;
}

CStringArray CodeTableSums::absentCodes() const {
  CStringArray absent;
  for (int row = 0; row < table_.rows(); ++row) {
    const CString code = table_.text(row, plandb::kCodeColumn);
    if (indexOf(codes, code) < 0) absent.Add(code);
  }
  return absent;
}

CString CodeTableSums::unknownCodesMessage() const {
  CString lines;
  double total = 0;
  for (int i = 0; i < codes.GetSize(); ++i) {
    // An unknown code has no parent to climb to, so these areas don't overlap and can be added up.
    if (table_.find(codes[i]) >= 0) continue;
    CString line;
    line.Format(L"\n用地代号：%s  用地面积：%.3f", codes[i].GetString(), areas[i]);
    lines += line;
    total += areas[i];
  }
  if (lines.IsEmpty()) return lines;
  CString message;
  message.Format(
      L"\n---------------------------------%s\n总计:%.3f\n---------------------------------"
      L"\n以上用地代号不符合标准，生成结果可能有错!",
      lines.GetString(), total);
  return message;
}

// Gives indexes into codes, not table rows. A code the table lists twice is taken once, at its
// first row, and codes the table lacks are left out.
std::vector<int> CodeTableSums::inTableOrder() const {
  std::vector<int> order;
  for (int row = 0; row < table_.rows(); ++row) {
    const int at = indexOf(codes, table_.text(row, plandb::kCodeColumn));
    if (at >= 0 && std::find(order.begin(), order.end(), at) == order.end()) order.push_back(at);
  }
  return order;
}

CString CodeTableSums::nameOf(const CString& code) const {
  const int row = table_.find(code);
  return row >= 0 ? table_.text(row, plandb::kNameColumn) : CString();
}

bool CodeTableSums::isRoot(int i) const { return codes[i].CompareNoCase(root_) == 0; }

bool CodeTableSums::isMajorClass(int i) const {
  return parentOf(table_, codes[i]).CompareNoCase(construction_) == 0;
}

bool CodeTableSums::inConstruction(int i) const {
  // Construction is tested separately because isBelow starts comparing at the parent.
  return codes[i].CompareNoCase(construction_) == 0 || isBelow(table_, codes[i], construction_);
}

double CodeTableSums::constructionShare(int i) const {
  // Unlike share(), this also measures codes outside construction against it.
  const double base = areaOf(construction_);
  return base > 0 ? areas[i] * 100 / base : 0;
}

int M_GetLandAreaStats(CStringArray& codes, AcGeDoubleArray& areas, AcGeDoubleArray& percents,
                       CStringArray& absentCodes, CString& message, CString* why) {
  // Emptied first, so that a return of 0 leaves no results of an earlier call.
  codes.RemoveAll();
  areas.setLogicalLength(0);
  percents.setLogicalLength(0);
  absentCodes.RemoveAll();
  message.Empty();
  AcDbObjectIdArray ids;
  if (!M_SelectLandsOrAll(ids)) return 0;
  CodeTableSums sums;
  CString failure;
  if (!sums.read(failure)) {
    if (why) *why = failure;
    return 0;
  }
  for (int i = 0; i < ids.length(); ++i) {
    Opened<AcdbPxaLand> land(ids[i], AcDb::kForRead);
    if (!land) continue;
    CString code, second;
    double share = 0, gross = 0, net = 0;
    land->landCode(code);
    land->secondCode(second);
    land->landScale(share);
    land->totalArea(gross);
    land->landArea(net);
    // A share strictly between 0 and 1 splits the parcel over two codes: a net area of 1000 with
    // 0.3 gives 700 to the first and 300 to the second.
    if (share > 0 && share < 1) {
      sums.add(code, net * (1 - share));
      sums.add(second, net * share);
    } else {
      sums.add(code, net);
    }
    // What the gross area has beyond the net counts as road. The floor of 0 keeps a net area above
    // the gross from reducing the road sum.
    sums.addRoad(std::max(gross - net, 0.0));
  }
  codes.Copy(sums.codes);
  areas = sums.areas;
  message = sums.unknownCodesMessage();
  // Codes, areas and message are set by now, so a caller can still show the unknown codes when a
  // missing base makes this return 0.
  if (!sums.hasShareBases()) return 0;
  for (int i = 0; i < codes.GetSize(); ++i) percents.append(sums.share(i));
  absentCodes.Copy(sums.absentCodes());
  return 1;
}

void M_MakeAreaPlaceholders(const CStringArray& codes, const CStringArray& absentCodes,
                            const AcGeDoubleArray& areas, const AcGeDoubleArray& percents,
                            CStringArray& placeholders, CStringArray& values) {
  // Arrays of different lengths leave the output as it was, not emptied.
  if (codes.GetSize() != areas.length() || codes.GetSize() != percents.length()) return;
  placeholders.RemoveAll();
  values.RemoveAll();
  // Each code gives two placeholders, square brackets for the area and angle brackets for the
  // percentage. The closing bracket keeps the placeholder of R from matching inside that of R2.
  auto add = [&](const CString& code, const CString& area, const CString& percent) {
    CString text;
    text.Format(L"_[%s]_", code.GetString());
    placeholders.Add(text);
    values.Add(area);
    text.Format(L"_<%s>_", code.GetString());
    placeholders.Add(text);
    values.Add(percent);
  };
  for (int i = 0; i < codes.GetSize(); ++i) {
    CString area, percent;
    area.Format(L"%.2f", areas[i] * 0.0001);
    percent.Format(L"%.2f", percents[i]);
    add(codes[i], area, percent);
  }
  // Codes without area get zeros, or their placeholders would stay visible in the table.
  for (int i = 0; i < absentCodes.GetSize(); ++i) add(absentCodes[i], L"0.00", L"0.00");
}

int M_LoadTemplateBlock(CString blockName, AcDbObjectId& id, CString* why) {
  return M_InsertDataBlock(blockName + L".dwg", blockName, id, why);
}

int M_FillTableBlock(const AcDbBlockReference& reference, double height,
                     const CStringArray& placeholders, const CStringArray& values,
                     ads_name selection) {
  AcDbVoidPtrArray pieces;
  const Acad::ErrorStatus exploded = reference.explode(pieces);
  std::vector<std::unique_ptr<AcDbEntity>> parts;
  // explode() hands over new entities that the caller owns. Taking them into unique_ptr before the
  // status is tested frees them on the early return too.
  for (void* piece : pieces) parts.emplace_back(static_cast<AcDbEntity*>(piece));
  if (exploded != Acad::eOk) return 0;
  // The cast gives null for pieces that aren't tables, and those are appended unchanged.
  for (std::unique_ptr<AcDbEntity>& part : parts)
    if (auto* table = AcDbTable::cast(part.get())) fillTable(*table, height, placeholders, values);
  return M_AppendPieces(parts, selection);
}

}  // namespace rgix
