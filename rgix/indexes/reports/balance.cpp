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

// Statistics categories of the three codes the balance needs.
enum Category { kRoad = 3, kRoot = 23, kConstruction = 24 };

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

class AreaSums {
 public:
  AreaSums(const LandCodeTable& table, CString root, CStringArray& codes, AcGeDoubleArray& areas)
      : table_(table), root_(std::move(root)), codes_(codes), areas_(areas) {}

  // Adds the area to the code and to every code above it up to the root. A climb that meets a
  // code again (a table whose codes repeat) stops there.
  void add(CString code, double area) {
    std::vector<CString> met;
    while (!code.IsEmpty() && !contains(met, code)) {
      met.push_back(code);
      const int at = indexOf(codes_, code);
      if (at >= 0) {
        areas_[at] += area;
      } else {
        codes_.Add(code);
        areas_.append(area);
      }
      if (code.CompareNoCase(root_) == 0) return;
      code = parentOf(table_, code);
    }
  }

 private:
  const LandCodeTable& table_;
  CString root_;
  CStringArray& codes_;
  AcGeDoubleArray& areas_;
};

// Whether `ancestor` lies above the code, climbing parent by parent.
bool isBelow(const LandCodeTable& table, CString code, const CString& ancestor) {
  std::vector<CString> met;
  while (!code.IsEmpty() && !contains(met, code)) {
    met.push_back(code);
    code = parentOf(table, code);
    if (code.CompareNoCase(ancestor) == 0) return true;
  }
  return false;
}

CString unknownCodesMessage(const LandCodeTable& table, const CStringArray& codes,
                            const AcGeDoubleArray& areas) {
  CString lines;
  double total = 0;
  for (int i = 0; i < codes.GetSize(); ++i) {
    if (table.find(codes[i]) >= 0) continue;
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
      table.setTextHeight(r, c, r == 0 ? 1.5 * height : height);
    }
}

}  // namespace

int M_GetLandAreaStats(CStringArray& codes, AcGeDoubleArray& areas, AcGeDoubleArray& percents,
                       CStringArray& absentCodes, CString& message, CString* why) {
  codes.RemoveAll();
  areas.setLogicalLength(0);
  percents.setLogicalLength(0);
  absentCodes.RemoveAll();
  message.Empty();
  AcDbObjectIdArray ids;
  if (!M_SelectLandsOrAll(ids)) return 0;
  LandCodeTable table;
  if (!table.read()) {
    if (why) *why = table.error;
    return 0;
  }
  const CString road = codeOfCategory(table, kRoad), root = codeOfCategory(table, kRoot),
                construction = codeOfCategory(table, kConstruction);
  if (road.IsEmpty() || root.IsEmpty() || construction.IsEmpty()) {
    if (why) *why = L"LandCode.dat: the code table lacks a code of the categories 3, 23 or 24";
    return 0;
  }

  AreaSums sums(table, root, codes, areas);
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
    if (share > 0 && share < 1) {
      sums.add(code, net * (1 - share));
      sums.add(second, net * share);
    } else {
      sums.add(code, net);
    }
    sums.add(road, std::max(gross - net, 0.0));
  }
  message = unknownCodesMessage(table, codes, areas);

  const int rootAt = indexOf(codes, root), constructionAt = indexOf(codes, construction);
  if (rootAt < 0 || constructionAt < 0 || areas[rootAt] <= 0 || areas[constructionAt] <= 0)
    return 0;
  for (int i = 0; i < codes.GetSize(); ++i) {
    const double base =
        isBelow(table, codes[i], construction) ? areas[constructionAt] : areas[rootAt];
    percents.append(areas[i] * 100 / base);
  }
  for (int row = 0; row < table.rows(); ++row) {
    const CString code = table.text(row, plandb::kCodeColumn);
    if (indexOf(codes, code) < 0) absentCodes.Add(code);
  }
  return 1;
}

void M_MakeAreaPlaceholders(const CStringArray& codes, const CStringArray& absentCodes,
                            const AcGeDoubleArray& areas, const AcGeDoubleArray& percents,
                            CStringArray& placeholders, CStringArray& values) {
  if (codes.GetSize() != areas.length() || codes.GetSize() != percents.length()) return;
  placeholders.RemoveAll();
  values.RemoveAll();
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
  for (int i = 0; i < absentCodes.GetSize(); ++i) add(absentCodes[i], L"0.00", L"0.00");
}

int M_LoadTemplateBlock(CString blockName, AcDbObjectId& id) {
  return M_InsertDataBlock(blockName + L".dwg", blockName, id);
}

int M_FillTableBlock(const AcDbBlockReference& reference, double height,
                     const CStringArray& placeholders, const CStringArray& values,
                     ads_name selection) {
  AcDbVoidPtrArray pieces;
  const Acad::ErrorStatus exploded = reference.explode(pieces);
  std::vector<std::unique_ptr<AcDbEntity>> parts;
  for (void* piece : pieces) parts.emplace_back(static_cast<AcDbEntity*>(piece));
  if (exploded != Acad::eOk) return 0;
  for (std::unique_ptr<AcDbEntity>& part : parts)
    if (auto* table = AcDbTable::cast(part.get())) fillTable(*table, height, placeholders, values);
  return M_AppendPieces(parts, selection);
}

}  // namespace rgix
