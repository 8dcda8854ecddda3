/*
 * Describes power lines and telecom lines to the property palette, 20 properties each. Each line
 * has its own categories, descriptors, rows and choice lists, gathered in a specialisation of
 * PoleLineTables, and the PoleLineSet template simply forwards to the one for its class. The
 * linetype and material lists belong to the caller's Lists object: buildChoices fills them, after
 * which choiceList points to them and the rows can use them. The voltage names are a fixed list
 * shared by all callers.
 */
#include "property/sets/pole_line_sets.h"

#include <array>
#include <vector>

#include "property/framework/choice_rows.h"

namespace property {
namespace {

using Power = AcdbPxaxgPower;
using Telec = AcdbPxaxgTelec;
using PowerLists = PowerSet::Lists;
using TelecLists = TelecSet::Lists;

constexpr std::array<const wchar_t*, 3> kPowerCategories{L"电力属性", L"电力材质", L"电力显示"};
constexpr std::array<const wchar_t*, 3> kTelecCategories{L"电讯属性", L"电讯材质", L"电讯显示"};

// Position is the key shared with powerRows and with the cases of choiceList. The linetype (12)
// stands in category 0 and the material (13) in category 1. The voltage (11) is enumerated here,
// unlike the telecom line's, which is a plain number.
constexpr std::array<ProDesc, 20> kPowerDescriptors{{
    {0, L"线路名称", L"修改电力线路名称", VT_BSTR, kPlain},      // 0
    {0, L"线路类型", L"修改电力线路类型", VT_BSTR, kPlain},      // 1
    {0, L"线路编号", L"修改电力线路编号", VT_BSTR, kPlain},      // 2
    {0, L"线路备注", L"修改电力线路备注", VT_BSTR, kPlain},      // 3
    {0, L"标注字串", L"修改标注字串", VT_BSTR, kPlain},          // 4
    {0, L"走廊宽度", L"修改走廊宽度", VT_R8, kPlain},            // 5
    {0, L"线条宽度", L"修改线条宽度", VT_R8, kPlain},            // 6
    {0, L"线型比例", L"修改线型比例", VT_R8, kPlain},            // 7
    {0, L"文字高度", L"修改文字高度", VT_R8, kPlain},            // 8
    {0, L"线路造价", L"修改每米造价(元)", VT_R8, kPlain},        // 9
    {0, L"线路回数", L"修改线路回数", VT_I4, kPlain},            // 10
    {0, L"电压等级", L"修改电压等级", VT_I4, kEnumerated},       // 11
    {0, L"电力线型", L"修改电力线型", VT_I4, kEnumerated},       // 12
    {1, L"线路材质", L"修改线路材质", VT_I4, kEnumerated},       // 13
    {2, L"是否电缆", L"修改是否为电缆", VT_BOOL, kPlain},        // 14
    {2, L"是否现状", L"修改是否为现状", VT_BOOL, kPlain},        // 15
    {2, L"显示编号", L"修改是否显示编号", VT_BOOL, kPlain},      // 16
    {2, L"显示标注", L"修改是否显示标注", VT_BOOL, kPlain},      // 17
    {2, L"显示走廊", L"修改是否显示电力走廊", VT_BOOL, kPlain},  // 18
    {2, L"显示纵断", L"修改是否显示纵断面", VT_BOOL, kPlain},    // 19
}};

// The order is not that of the power table: code and type are swapped at 1 and 2, material and
// linetype at 12 and 13, and both of the latter stand in category 1. An index taken from one
// line's table is therefore wrong for the other.
constexpr std::array<ProDesc, 20> kTelecDescriptors{{
    {0, L"管线名称", L"修改电讯管线名称", VT_BSTR, kPlain},          // 0
    {0, L"管线代码", L"修改电讯管线代码", VT_BSTR, kPlain},          // 1
    {0, L"管线类型", L"修改电讯管线类型", VT_BSTR, kPlain},          // 2
    {0, L"标注字串", L"修改电讯管线标注字串", VT_BSTR, kPlain},      // 3
    {0, L"备注信息", L"修改电讯管线备注信息", VT_BSTR, kPlain},      // 4
    {0, L"管孔数量", L"修改电讯管线的管孔数量", VT_I4, kPlain},      // 5
    {0, L"电压等级", L"修改电讯管线的电压等级", VT_I4, kPlain},      // 6
    {0, L"文字高度", L"修改字体高度", VT_R8, kPlain},                // 7
    {0, L"线条宽度", L"修改线条宽度", VT_R8, kPlain},                // 8
    {0, L"线型比例", L"修改线型比例", VT_R8, kPlain},                // 9
    {0, L"造价参数", L"修改电讯管线没米造价（元）", VT_R8, kPlain},  // 10
    {0, L"通道宽度", L"修改微波通道的宽度", VT_R8, kPlain},          // 11
    {1, L"贴图材质", L"修改贴图材质", VT_I4, kEnumerated},           // 12
    {1, L"电讯线型", L"修改管线线型", VT_I4, kEnumerated},           // 13
    {2, L"是否电缆", L"修改是否为电缆管线", VT_BOOL, kPlain},        // 14
    {2, L"是否现状", L"修改是否为现状管线", VT_BOOL, kPlain},        // 15
    {2, L"显示编号", L"修改是否显示编号", VT_BOOL, kPlain},          // 16
    {2, L"显示标注", L"修改是否显示标注字串", VT_BOOL, kPlain},      // 17
    {2, L"显示通道", L"修改是否显示微波通道", VT_BOOL, kPlain},      // 18
    {2, L"显示纵断", L"修改是否显示纵断面", VT_BOOL, kPlain},        // 19
}};

// The clamps are the entities' own: the power line's setters raise (a corridor width to 0, a
// linetype scale and label height to 0.001), and the palette takes only what they keep; the
// telecom line's keep any number.
constexpr double kLeastPowerSize = 0.001;

// Builds the rows in the order of kPowerDescriptors. Indexes 5, 7 and 8 carry a least value: a
// label height of 0.0005 is below 0.001, which the setter would raise, so the palette does not
// take it. The line width (6) and the cost (9) have no limit.
std::vector<PowerSet::Row> powerRows() {
  using P = Power;
  using R = Rows<P, PowerLists>;
  return {
      R::text(&P::name, &P::setName),                         // 0
      R::text(&P::type, &P::setType),                         // 1
      R::text(&P::code, &P::setCode),                         // 2
      R::text(&P::remark, &P::setRemark),                     // 3
      R::text(&P::dimtxt, &P::setDimtxt),                     // 4
      R::real(&P::waywidth, &P::setWaywidth, 0),              // 5
      R::real(&P::linewith, &P::setLinewith),                 // 6
      R::real(&P::lnscale, &P::setLnscale, kLeastPowerSize),  // 7
      R::real(&P::texthgt, &P::setTexthgt, kLeastPowerSize),  // 8
      R::real(&P::cost, &P::setCost),                         // 9
      R::u16(&P::loopnum, &P::setLoopnum),                    // 10
      R::u16(&P::volrat, &P::setVolrat),                      // 11
      recordChoice<P, PowerLists>(kLinetypes, &PowerLists::linetypes, &P::lntype,
                                  &P::setLntype),  // 12
      materialChoice<P, PowerLists>(&PowerLists::materials, &P::materialId,
                                    &P::setMaterialId),  // 13
      R::flag(&P::underflg, &P::setUnderflg),            // 14
      R::flag(&P::isoldflg, &P::setIsoldflg),            // 15
      R::flag(&P::viewcodeflg, &P::setViewcodeflg),      // 16
      R::flag(&P::viewtextflg, &P::setViewtextflg),      // 17
      R::flag(&P::viewWayflg, &P::setViewWayflg),        // 18
      R::flag(&P::viewsectflg, &P::setViewsectflg),      // 19
  };
}

// Same form as powerRows but in the order of kTelecDescriptors, and without least values. Swapping
// two rows of the same type, such as code and type at 1 and 2, would still compile and would put
// each text under the other's label.
std::vector<TelecSet::Row> telecRows() {
  using T = Telec;
  using R = Rows<T, TelecLists>;
  return {
      R::text(&T::name, &T::setName),          // 0
      R::text(&T::code, &T::setCode),          // 1
      R::text(&T::type, &T::setType),          // 2
      R::text(&T::dimtxt, &T::setDimtxt),      // 3
      R::text(&T::remark, &T::setRemark),      // 4
      R::u16(&T::holenum, &T::setHolenum),     // 5
      R::u16(&T::volrat, &T::setVolrat),       // 6
      R::real(&T::texthgt, &T::setTexthgt),    // 7
      R::real(&T::linewith, &T::setLinewith),  // 8
      R::real(&T::lnscale, &T::setLnscale),    // 9
      R::real(&T::cost, &T::setCost),          // 10
      R::real(&T::waywidth, &T::setWaywidth),  // 11
      materialChoice<T, TelecLists>(&TelecLists::materials, &T::materialId,
                                    &T::setMaterialId),  // 12
      recordChoice<T, TelecLists>(kLinetypes, &TelecLists::linetypes, &T::lntype,
                                  &T::setLntype),    // 13
      R::flag(&T::underflg, &T::setUnderflg),        // 14
      R::flag(&T::isoldflg, &T::setIsoldflg),        // 15
      R::flag(&T::viewcodeflg, &T::setViewcodeflg),  // 16
      R::flag(&T::viewtextflg, &T::setViewtextflg),  // 17
      R::flag(&T::viewWayflg, &T::setViewWayflg),    // 18
      R::flag(&T::viewsectflg, &T::setViewsectflg),  // 19
  };
}

// Row 11 passes the stored voltage number through unmapped, so a name's place in this list is what
// ties it to the number in the drawing.
const NameList& voltageChoices() {
  // The names are copied once, on the first call, and the static keeps the pointer given out by
  // choiceList valid. The range comes from two separate calls, which have to refer to the same
  // sequence.
  static const NameList names(Power::voltageNames().begin(), Power::voltageNames().end());
  return names;
}

// The two sets' own tables.
template <class Line>
struct PoleLineTables;

// The general template is only declared, so using PoleLineSet with a line class that has no
// specialisation fails to compile.
template <>
struct PoleLineTables<Power> {
  // References avoid copying the tables, and the spans made from them point at the constant arrays
  // themselves.
  static constexpr const auto& kCategories = kPowerCategories;
  static constexpr const auto& kDescriptors = kPowerDescriptors;
  static std::vector<PowerSet::Row> rows() { return powerRows(); }
  static const NameList* choiceList(int index, PowerLists& lists) {
    // The cases repeat the positions of the enumerated descriptors; an enumerated property without
    // a case here would get null and so no choices.
    switch (index) {
      case 11: return &voltageChoices();
      case 12: return &lists.linetypes;
      case 13: return &lists.materials;
      default: return nullptr;
    }
  }
};

template <>
struct PoleLineTables<Telec> {
  static constexpr const auto& kCategories = kTelecCategories;
  static constexpr const auto& kDescriptors = kTelecDescriptors;
  static std::vector<TelecSet::Row> rows() { return telecRows(); }
  static const NameList* choiceList(int index, TelecLists& lists) {
    // Material comes before linetype here, the reverse of the power line. There is no voltage
    // case, since the telecom voltage is typed as a number.
    switch (index) {
      case 12: return &lists.materials;
      case 13: return &lists.linetypes;
      default: return nullptr;
    }
  }
};

}  // namespace

template <class Line>
std::span<const wchar_t* const> PoleLineSet<Line>::categories() {
  return PoleLineTables<Line>::kCategories;
}

template <class Line>
std::span<const ProDesc> PoleLineSet<Line>::descriptors() {
  return PoleLineTables<Line>::kDescriptors;
}

template <class Line>
const typename PoleLineSet<Line>::Row& PoleLineSet<Line>::row(int index) {
  // One table for each line class, built on the first call, so returned references stay valid.
  // at() throws std::out_of_range outside 0 to 19.
  static const std::vector<Row> rows = PoleLineTables<Line>::rows();
  return rows.at(index);
}

template <class Line>
const NameList* PoleLineSet<Line>::choiceList(int index, Lists& lists) {
  return PoleLineTables<Line>::choiceList(index, lists);
}

// Both lists are rebuilt by any enumerated index's count.
template <class Line>
void PoleLineSet<Line>::buildChoices(int, Lists& lists) {
  // Ignoring the index also spares this method from knowing that 12 and 13 change places between
  // the two lines. Pointers returned earlier by choiceList lead to these same lists and see the
  // new contents.
  FillMaterialNames(lists.materials);
  FillRecordNames(kLinetypes, lists.linetypes);
}

// Instantiated here because the member bodies and both PoleLineTables specialisations are visible
// only in this source. A further line class needs its tables above and a line here.
template struct PoleLineSet<AcdbPxaxgPower>;
template struct PoleLineSet<AcdbPxaxgTelec>;

PXA_PROPERTY_SET_ROUTINES(xgPower, PowerSet)
PXA_PROPERTY_SET_ROUTINES(xgTelec, TelecSet)

}  // namespace property
