/*
 * Builds the property tables of five kinds of sports court from one template. Each court supplies
 * a CourtTable with two category names and its dimension rows; courtDescriptors and courtRows both
 * walk those dimensions in order and then append the same six common rows. The two results
 * therefore line up by index without numbered tables. They are built on first use and kept for
 * each court type.
 */
#include "property/sets/court_sets.h"

#include <array>
#include <vector>

namespace property {
namespace {

// Each court's category names and dimension rows.
struct CourtTable {
  std::array<const wchar_t*, 2> categories;
  // A view, not a copy: it points at the constexpr arrays below, which last as long as the
  // program.
  std::span<const CourtDimension> dimensions;
};

// The last field is the court's parameter index, not the row's position: row 2 here passes 4,
// while rows 5 and 6 pass 2 and 3. Display order can change freely as long as each row keeps its
// number.
constexpr std::array<CourtDimension, 7> kBadmintonDimensions{{
    {L"球场宽度", L"修改球场宽度", 0},
    {L"球场长度", L"修改球场长度", 1},
    {L"单打边线距离", L"修改单打边线距离", 4},
    {L"后发球线距离", L"修改后发球线距离", 5},
    {L"前发球线距离", L"修改前发球线距离", 6},
    {L"端线半距", L"修改端线半距", 2},
    {L"边线半距", L"修改边线半距", 3},
}};

// The parameters start at 1 here, so row 0 passes 1 and row 9 passes 10.
constexpr std::array<CourtDimension, 10> kBasketballDimensions{{
    {L"球场宽度", L"修改球场宽度", 1},
    {L"球场长度", L"修改球场长度", 2},
    {L"3分篮区距离", L"修改3分篮区距离", 3},
    {L"3分篮区半径", L"修改3分篮区半径", 4},
    {L"3秒底线半距", L"修改3秒底线半距", 5},
    {L"罚球圈半径", L"修改罚球圈半径", 6},
    {L"罚球线距离", L"修改罚球线距离", 7},
    {L"中圈半径", L"修改中圈半径", 8},
    {L"端线半距", L"修改端线半距", 9},
    {L"边线半距", L"修改边线半距", 10},
}};

// The one table where the parameter index equals the row's position throughout, 0 to 13.
constexpr std::array<CourtDimension, 14> kTrackDimensions{{
    {L"起点缓冲长", L"修改起点缓冲长", 0},
    {L"直线段长", L"修改直段长", 1},
    {L"终点缓冲长", L"修改终点缓冲长", 2},
    {L"跑道宽度", L"修改跑道宽度", 3},
    {L"圆弧段半径", L"修改圆弧段半径", 4},
    {L"足球场长度", L"修改足球场长度", 5},
    {L"足球场宽度", L"修改足球场宽度", 6},
    {L"罚球区长度", L"修改罚球区长度", 7},
    {L"罚球区宽度", L"修改罚球区宽度", 8},
    {L"球门区长度", L"修改球门区长度", 9},
    {L"球门区宽度", L"修改球门区宽度", 10},
    {L"中圈半径", L"修改中圈半径", 11},
    {L"罚球弧半径", L"修改罚球弧半径", 12},
    {L"罚球点距离", L"修改罚球点距离", 13},
}};

// Numbered from 1, as for basketball: row 0 passes 1 and row 6 passes 7.
constexpr std::array<CourtDimension, 7> kTennisDimensions{{
    {L"球场宽度", L"修改球场宽度", 1},
    {L"球场长度", L"修改球场长度", 2},
    {L"单打边线距离", L"修改单打边线距离", 3},
    {L"发球线距离", L"修改发球线距离", 4},
    {L"网柱间距", L"修改网柱间距", 5},
    {L"端线半距", L"修改端线半距", 6},
    {L"边线半距", L"修改边线半距", 7},
}};

constexpr std::array<CourtDimension, 5> kVolleyballDimensions{{
    {L"球场宽度", L"修改球场宽度", 1},
    {L"球场长度", L"修改球场长度", 2},
    {L"前场区宽度", L"修改前场区宽度", 3},
    {L"端线半距", L"修改端线半距", 4},
    {L"边线半距", L"修改边线半距", 5},
}};

// The rows every court has after its dimensions.
const std::array<ProDesc, 6> kCommonCourtDescriptors{{
    {0, L"球场造价", L"修改球场总造价(元)", VT_R8, kPlain},
    {0, L"旋转角度", L"修改旋转角度", VT_R8, kPlain},
    {0, L"标高", L"修改标高", VT_R8, kPlain},
    {1, L"界外材质", L"修改界外材质", VT_I4, kEnumerated},
    {1, L"球场材质", L"修改球场材质", VT_I4, kEnumerated},
    {1, L"白线材质", L"修改白线材质", VT_I4, kEnumerated},
}};

// The primary template is empty, with null category names and no dimensions, so each court type
// needs a specialization of its own below.
template <class Court>
constexpr CourtTable kCourtTable{};
template <>
constexpr CourtTable kCourtTable<AcdbPxaxgBdBall>{{L"羽毛球场属性", L"羽毛球场材质"},
                                                  kBadmintonDimensions};
template <>
constexpr CourtTable kCourtTable<AcdbPxaxgBkBall>{{L"篮球场属性", L"篮球场材质"},
                                                  kBasketballDimensions};
template <>
constexpr CourtTable kCourtTable<AcdbPxaxgFtBall>{{L"田径场属性", L"田径场材质"}, kTrackDimensions};
template <>
constexpr CourtTable kCourtTable<AcdbPxaxgTnBall>{{L"网球场属性", L"网球场材质"},
                                                  kTennisDimensions};
template <>
constexpr CourtTable kCourtTable<AcdbPxaxgVlBall>{{L"排球场属性", L"排球场材质"},
                                                  kVolleyballDimensions};

// The dimension rows as plain reals in the first category, then the common rows.
std::vector<ProDesc> courtDescriptors(std::span<const CourtDimension> dimensions) {
  std::vector<ProDesc> table;
  for (const CourtDimension& d : dimensions)
    table.push_back({0, d.name, d.description, VT_R8, kPlain});
  // The common rows start right after the dimensions. Badminton's 7 dimensions put the cost at 7,
  // the rotation at 8 and the materials at 10 to 12; the track's 14 put the cost at 14.
  table.insert(table.end(), kCommonCourtDescriptors.begin(), kCommonCourtDescriptors.end());
  return table;
}

template <class Court>
using CourtRow = typename CourtSet<Court>::Row;

// A dimension reaching the court's parameter `parm`; the court ignores a negative value, so the
// palette takes none.
template <class Court>
CourtRow<Court> dimensionRow(int parm) {
  using Lists = typename CourtSet<Court>::Lists;
  return {Accepts::kNumber,
          [parm](const Court& court, Lists&, VARIANT& out) {
            // Starts at 0 so that the value is defined even if getParm leaves it unset.
            double value = 0;
            court.getParm(parm, value);
            putReal(out, value);
          },
          [parm](Court& court, Lists&, const VARIANT& in) { court.setParm(parm, realOf(in)); }};
}

template <class Court>
std::vector<CourtRow<Court>> courtRows(std::span<const CourtDimension> dimensions) {
  using Set = CourtSet<Court>;
  using CourtRows = Rows<Court, typename Set::Lists>;
  std::vector<CourtRow<Court>> rows;
  // The same order as in courtDescriptors, so index i means the same dimension in both. The 0 is
  // the lower bound that keeps negative input out.
  for (const CourtDimension& d : dimensions)
    rows.push_back(CourtRows::within(dimensionRow<Court>(d.parm), 0));
  // These six must stay in the order of kCommonCourtDescriptors, since only the position links a
  // row to its descriptor.
  rows.push_back(CourtRows::real(&Court::cost, &Court::setCost));
  rows.push_back(CourtRows::degrees(&Court::ang, &Court::setAng));
  rows.push_back(CourtRows::real(&Court::elev, &Court::setElev));
  rows.push_back(Set::material(&Court::materialId, &Court::setMaterialId));
  rows.push_back(Set::material(&Court::grassId, &Court::setGrassId));
  rows.push_back(Set::material(&Court::whiteLineId, &Court::setWhiteLineId));
  return rows;
}

}  // namespace

template <class Court>
std::span<const wchar_t* const> CourtSet<Court>::categories() {
  return kCourtTable<Court>.categories;
}

template <class Court>
std::span<const CourtDimension> CourtSet<Court>::dimensions() {
  return kCourtTable<Court>.dimensions;
}

template <class Court>
std::span<const ProDesc> CourtSet<Court>::descriptors() {
  // Static because the returned span points into the vector; a plain local would leave it
  // dangling. Each court type gets its own table.
  static const std::vector<ProDesc> table = courtDescriptors(dimensions());
  return table;
}

template <class Court>
const typename CourtSet<Court>::Row& CourtSet<Court>::row(int index) {
  static const std::vector<Row> rows = courtRows<Court>(dimensions());
  // An index past the court's last row throws std::out_of_range: for volleyball, with 5 dimensions
  // and 6 common rows, anything above 10.
  return rows.at(index);
}

// The matching definitions for the extern template declarations in the header, which stop other
// files from instantiating these classes themselves. A new court type needs a line in both places.
template struct CourtSet<AcdbPxaxgBdBall>;
template struct CourtSet<AcdbPxaxgBkBall>;
template struct CourtSet<AcdbPxaxgFtBall>;
template struct CourtSet<AcdbPxaxgTnBall>;
template struct CourtSet<AcdbPxaxgVlBall>;

PXA_PROPERTY_SET_ROUTINES(xgBdBall, BadmintonSet)
PXA_PROPERTY_SET_ROUTINES(xgBkBall, BasketballSet)
PXA_PROPERTY_SET_ROUTINES(xgFtBall, TrackSet)
PXA_PROPERTY_SET_ROUTINES(xgTnBall, TennisSet)
PXA_PROPERTY_SET_ROUTINES(xgVlBall, VolleyballSet)

}  // namespace property
