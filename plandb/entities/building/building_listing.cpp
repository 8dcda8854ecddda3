// The building's listing (LIST): the host's lines, then 32 rows of two labelled columns.
#include <cmath>

#include "host/rx/print.h"
#include "plandb/entities/building/building.h"
#include "plandb/entities/building/building_fields.h"
#include "plandb/helpers/filing/list_texts.h"
#include "plandb/helpers/filing/print_list.h"

namespace plandb {

namespace {

using building::Shown;
using filing::quoted;
using filing::yesNo;

// Prints the building's properties as pairs of labelled texts, after the lines of the base entity.
// Small helpers turn numbers, colours and points into text, and subList gathers these into a table
// of rows that one loop prints. Labels and display forms of plain members come from the
// BuildingFields table, whereas computed values such as areas and counts carry their labels here.
// The areas are computed once at the start, as several rows draw on them.
CString format(const wchar_t* pattern, double value) {
  CString text;
  text.Format(pattern, value);
  return text;
}

CString real2(double value) { return format(L"%.2f", value); }
// Takes radians, so a value of half pi is shown as 90.00°.
CString degrees(double radians) { return format(L"%.2f°", radians * 180 / M_PI); }

// The long parameter matches %ld; a size passed straight to the variadic Format could have another
// width.
CString count(long value) {
  CString text;
  text.Format(L"%ld", value);
  return text;
}

// Red sits in the lowest byte, then green, then blue: 255 gives R:255 G:0 B:0 and 65280 gives R:0
// G:255 B:0. Bits above the third byte are ignored.
CString colourText(Adesk::UInt32 packed) {
  CString text;
  text.Format(L"R:%d G:%d B:%d", static_cast<int>(packed & 0xFF),
              static_cast<int>((packed >> 8) & 0xFF), static_cast<int>((packed >> 16) & 0xFF));
  return text;
}

CString position(const AcGePoint3d& p) {
  CString text;
  text.Format(L"X=%.2f Y=%.2f Z=%.2f", p.x, p.y, p.z);
  return text;
}

// One half of a row. The label is a bare pointer, so its text must outlive the cell, as a string
// literal does.
struct Cell {
  const wchar_t* label;
  CString text;
};

}  // namespace

void BuildingEntity::subList() const {
  assertReadEnabled();
  AcDbEntity::subList();
  const double height = getBudHeight();
  const double planArea = getPlanArea();
  double total = 0, balcony = 0, roof = 0, slope = 0;
  // Fills the four areas through its reference parameters; the total also feeds the cost row.
  getBuildArea(total, balcony, roof, slope);

  // A plain field's label from the table and its value in the listing's form.
  auto field = [this](auto member) {
    // The row gives the label and, for types with more than one form, which form to use.
    const building::FieldRow& row = BuildingFields::of(member);
    const auto& v = this->*member;
    using T = std::decay_t<decltype(v)>;
    // The member's type picks the form, and the table row settles the cases where one type has
    // two. An int is shown as yes or no, so a member holding a real count needs another type or a
    // branch of its own. The last branch takes the remaining types as object ids and prints a
    // material or style name. Branches that don't fit are discarded at compile time, which lets
    // each one call functions that accept just its own type.
    CString text;
    if constexpr (std::is_same_v<T, CString>)
      text = quoted(v);
    else if constexpr (std::is_same_v<T, Adesk::UInt16>)
      text = row.shown == Shown::kTypeName ? quoted(M_GetBudTypeStr(v)) : count(v);
    else if constexpr (std::is_same_v<T, double>)
      text = row.shown == Shown::kDegrees ? degrees(v) : real2(v);
    else if constexpr (std::is_same_v<T, int>)
      text = yesNo(v);
    else if constexpr (std::is_same_v<T, Adesk::UInt32>)
      text = colourText(v);
    else if constexpr (std::is_same_v<T, AcGePoint3d>)
      text = position(v);
    else
      text = row.shown == Shown::kMaterial ? M_GetMatName(v) : M_GetStyleName(v);
    return Cell{row.label, text};
  };
  auto faceCounts = [](const wchar_t* points, const wchar_t* faces, const building::FaceSet& s) {
    // The face count is the length of the face list, counts and indices together.
    return std::pair<Cell, Cell>{{points, count(s.points.length())},
                                 {faces, count(s.faces.length())}};
  };
  // A set holding one triangle has the face list 3, 0, 1, 2 and so shows 4 as its face figure.
  const auto slopeCounts = faceCounts(L"坡屋顶点数", L"坡屋顶面数", m_slopeFaces);
  const auto roofCounts = faceCounts(L"屋顶构件点数", L"屋顶构件面数", m_roofFaces);
  const auto wallCounts = faceCounts(L"屋顶墙点数", L"屋顶墙面数", m_roofWallFaces);
  const auto structCounts = faceCounts(L"普通构件点数", L"普通构件面数", m_structFaces);
  // There is one record per window and floor, so a window repeated on 6 floors counts 6 times.
  const long windows = static_cast<long>(m_holes.size());
  // The first outline is the outer one and the rest count as courtyards. The empty case is kept
  // apart, as it would otherwise give -1.
  const long courtyards = m_plines.empty() ? 0 : static_cast<long>(m_plines.size()) - 1;

  using B = BuildingEntity;
  struct Row {
    Cell left, right;
  };
  // The order here is the order printed. The total cost is the unit cost times the total area,
  // scaled to units of ten thousand: 2000 times 5000 times 0.0001 shows 1000.00. The floor text
  // has an empty cell beside it to fill its row.
  const Row rows[] = {
      {field(&B::m_budName), field(&B::m_budtype)},
      {{L"建筑高度", real2(height)}, field(&B::m_elev)},
      {field(&B::m_parkhgt), {L"建筑基底面积", real2(planArea)}},
      {{L"屋顶建筑面积", real2(roof)}, {L"坡屋顶面积", real2(slope)}},
      {{L"阳台建筑面积", real2(balcony)}, {L"总建筑面积", real2(total)}},
      {{L"建筑层数", count(m_floorhgts.length())}, field(&B::m_totalHomes)},
      {field(&B::m_underfloors), field(&B::m_blankfloors)},
      {{L"天井个数", count(courtyards)}, {L"窗洞个数", count(windows)}},
      {field(&B::m_shdwdist), field(&B::m_totalParks)},
      {field(&B::m_topwallhgt), field(&B::m_materialId)},
      {field(&B::m_roofMatId), field(&B::m_slopeMatId)},
      {field(&B::m_eaveMatId), field(&B::m_winMatId)},
      {field(&B::m_balMatId), field(&B::m_winTextureFlg)},
      {slopeCounts.first, slopeCounts.second},
      {{L"窗户个数", count(windows)}, {L"阳台个数", count(static_cast<long>(m_balconys.size()))}},
      {{L"详图线条数", count(static_cast<long>(m_xtPlines.size()))},
       {L"附建墙线数", count(static_cast<long>(m_roofPlines.size()))}},
      {roofCounts.first, roofCounts.second},
      {wallCounts.first, wallCounts.second},
      {structCounts.first, structCounts.second},
      {field(&B::m_winFrameFlg), field(&B::m_showBalconyFlg)},
      {field(&B::m_showSoildFlg), field(&B::m_showFloorFlg)},
      {field(&B::m_showShadowFlg), field(&B::m_showInnerFlg)},
      {field(&B::m_showXtlineFlg), field(&B::m_showHideLnFlg)},
      {field(&B::m_showPillarFlg), field(&B::m_isOldBuildFlg)},
      {field(&B::m_floortext), {L"", CString()}},
      {field(&B::m_txtpt), field(&B::m_txthgt)},
      {field(&B::m_linewidth), field(&B::m_offdist)},
      {field(&B::m_hatchColor1), field(&B::m_hatchColor2)},
      {field(&B::m_colorang), field(&B::m_gradientnm)},
      {field(&B::m_shdwcolor), field(&B::m_shdwang)},
      {field(&B::m_cost), {L"总造价(万元)", real2(m_cost * total * 0.0001)}},
      {field(&B::m_txtstyId), field(&B::m_remark)},
  };
  // Labels are wrapped in CString for the call, while the texts are already in that form.
  for (const Row& row : rows)
    M_PrintList(CString(row.left.label), row.left.text, CString(row.right.label), row.right.text);
  acutPrintf(L"\n");
}

}  // namespace plandb
