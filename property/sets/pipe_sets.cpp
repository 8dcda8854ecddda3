/*
 * Describes four kinds of pipe run to the property palette with one template. What they have in
 * common is a single descriptor table and a single list of rows; what differs sits in
 * kPipeSetKinds, which pipeSetKind looks up by the pipe's class. buildChoices fills an object's
 * lists from the drawing or the catalogue, choiceList then points into them, and the rows use the
 * same lists to turn a choice into a value. The material row therefore depends on its list having
 * been built first.
 */
#include "property/sets/pipe_sets.h"

#include <array>
#include <cmath>
#include <vector>

#include "plandb/entities/pipes/pipe_fields.h"
#include "property/framework/choice_rows.h"

namespace property {
namespace {

// What differs between the four sets.
struct PipeSetKind {
  std::array<const wchar_t*, 3> categories;
  const wchar_t* name;         // index 0
  const wchar_t* description;  // index 0
  ProKind typeKind;            // index 10: a list of shapes, or the plain number
  bool hazenWilliams;          // a chosen material's roughness: Hazen-Williams, else Manning
  double leastTextHeight;      // index 8: what the run's setter keeps at least (-inf: any)
};

// The order is fixed by the kPipeSetRow numbers below: combined, sewage, rainwater, supply. Only
// the supply run shows its type as a plain number and takes the Hazen-Williams roughness. The
// sewage run uses the combined run's least text height.
const std::array<PipeSetKind, 4> kPipeSetKinds{{
    {{L"合流管属性", L"合流管材质", L"合流管显示"},
     L"合流管名",
     L"修改雨污合流管名称",
     kEnumerated,
     false,
     plandb::pipes::kDrain.minTextHeight},
    {{L"污水管属性", L"污水管材质", L"污水管显示"},
     L"污水管名",
     L"修改污水管名称",
     kEnumerated,
     false,
     plandb::pipes::kDrain.minTextHeight},
    {{L"雨水管属性", L"雨水管材质", L"雨水管显示"},
     L"雨水管名",
     L"修改雨水管名称",
     kEnumerated,
     false,
     plandb::pipes::kRain.minTextHeight},
    {{L"给水管属性", L"给水管材质", L"给水管显示"},
     L"给水管名",
     L"修改给水管名称",
     kPlain,
     true,
     plandb::pipes::kSupwt.minTextHeight},
}};

// The -1 marks a class without a set and is no usable position. A further pipe class needs its own
// specialisation here and an entry at that position in kPipeSetKinds before pipeSetKind can be
// used with it.
template <class Pipe>
constexpr int kPipeSetRow = -1;
template <>
constexpr int kPipeSetRow<AcdbPxaxgDrain> = 0;
template <>
constexpr int kPipeSetRow<AcdbPxaxgSewage> = 1;
template <>
constexpr int kPipeSetRow<AcdbPxaxgRain> = 2;
template <>
constexpr int kPipeSetRow<AcdbPxaxgSupwt> = 3;

template <class Pipe>
const PipeSetKind& pipeSetKind() {
  return kPipeSetKinds[kPipeSetRow<Pipe>];
}

// Indexes 0 and the kind of 10 are the set's own.
constexpr std::array<ProDesc, 18> kPipeDescriptors{{
    {0, nullptr, nullptr, VT_BSTR, kPlain},                    // 0
    {0, L"管线编号", L"修改管线编号", VT_BSTR, kPlain},        // 1
    {0, L"管线备注", L"修改管线备注", VT_BSTR, kPlain},        // 2
    {0, L"标注字串", L"修改标注字串", VT_BSTR, kPlain},        // 3
    {0, L"起始桩号", L"修改起始桩号", VT_R8, kPlain},          // 4
    {0, L"粗糙系数", L"修改粗糙系数", VT_R8, kPlain},          // 5
    {0, L"线条宽度", L"修改线条宽度", VT_R8, kPlain},          // 6
    {0, L"线型比例", L"修改线型比例", VT_R8, kPlain},          // 7
    {0, L"文字高度", L"修改文字高度", VT_R8, kPlain},          // 8
    {0, L"线路造价", L"修改每米造价(元)", VT_R8, kPlain},      // 9
    {0, L"管线类型", L"修改管线类型", VT_I4, kEnumerated},     // 10
    {0, L"管线线型", L"修改管线线型", VT_I4, kEnumerated},     // 11
    {0, L"管线材料", L"修改管线材料", VT_I4, kEnumerated},     // 12
    {1, L"贴图材质", L"修改贴图材质", VT_I4, kEnumerated},     // 13
    {2, L"是否现状", L"修改是否为现状", VT_BOOL, kPlain},      // 14
    {2, L"显示井号", L"修改是否显示井号", VT_BOOL, kPlain},    // 15
    {2, L"显示标注", L"修改是否显示标注", VT_BOOL, kPlain},    // 16
    {2, L"显示纵断", L"修改是否显示纵断面", VT_BOOL, kPlain},  // 17
}};

// Works on a copy, because the common table is shared by the four sets and its entry 0 has null
// texts until a kind supplies them.
std::array<ProDesc, 18> pipeDescriptorsOf(const PipeSetKind& kind) {
  std::array<ProDesc, 18> table = kPipeDescriptors;
  table[0].name = kind.name;
  table[0].description = kind.description;
  table[10].kind = kind.typeKind;
  return table;
}

// Row 10 passes the stored number through without any mapping, so the order of these names gives
// the numbers their meaning and must not change.
const NameList kPipeShapes{L"圆形", L"方形", L"圆形和方形"};

// Compares without regard to case and returns the first match, so of two names differing only in
// case the later one is never reported. The result is -1 for a name not in the list, and also
// while the list is still empty.
int pipeMaterialPosition(const CString& name, const NameList& names) {
  for (std::size_t i = 0; i < names.size(); ++i)
    if (names[i].CompareNoCase(name) == 0) return int(i);
  return -1;
}

// The material's name, rows, dimension text and roughness, from the object's copy of the
// catalogue; a position outside it changes nothing.
template <class Pipe>
void writePipeMaterial(Pipe& pipe, const PipeMaterialLists& m, std::int32_t p) {
  if (p < 0 || p >= std::int32_t(m.names.size())) return;
  // The span limits the copy to this material's part of the common row list: (4, 2) copies rows 4
  // and 5. For (0, 0) the loop does not run and the pipe receives an empty diameter list.
  const auto [first, count] = m.spans[p];
  AcGePoint3dArray rows;
  for (std::int32_t i = first; i < first + count; ++i) rows.append(m.rows[i]);
  pipe.setPipemat(m.names[p]);
  pipe.setDialist(rows);
  pipe.setDimtxt(m.dimensionTexts[p]);
  const AcGePoint3d& coefficients = m.coefficients[p];
  // x is the Hazen-Williams and z the Manning coefficient. This setter and setDimtxt above are the
  // ones behind rows 5 and 3, so choosing a material also replaces a roughness or dimension text
  // typed there earlier.
  pipe.setRoughness(pipeSetKind<Pipe>().hazenWilliams ? coefficients.x : coefficients.z);
}

template <class Pipe>
typename PipeSet<Pipe>::Row pipeMaterialRow() {
  using Lists = typename PipeSet<Pipe>::Lists;
  // The pipe stores the material's name while the palette deals in positions, so reading searches
  // the name and writing looks the position up. An unknown name reads as -1, and writing -1 back
  // leaves the pipe unchanged.
  return {Accepts::kNumber,
          [](const Pipe& pipe, Lists& lists, VARIANT& out) {
            CString name;
            pipe.pipemat(name);
            putInteger(out, pipeMaterialPosition(name, lists.materials.names));
          },
          [](Pipe& pipe, Lists& lists, const VARIANT& in) {
            writePipeMaterial(pipe, lists.materials, integerOf(in));
          }};
}

// The label height takes only what the run's setter keeps as it is.
template <class Pipe>
typename PipeSet<Pipe>::Row textHeightRow() {
  using R = Rows<Pipe, typename PipeSet<Pipe>::Lists>;
  const double least = pipeSetKind<Pipe>().leastTextHeight;
  auto row = R::real(&Pipe::texthgt, &Pipe::setTexthgt);
  // A least height of minus infinity means no limit, and the row is then returned as it is; only a
  // finite one is wrapped in a check.
  return std::isfinite(least) ? R::within(row, least) : row;
}

template <class Pipe>
std::vector<typename PipeSet<Pipe>::Row> pipeRows() {
  using P = Pipe;
  using Lists = typename PipeSet<Pipe>::Lists;
  using R = Rows<P, Lists>;
  // The order must match kPipeDescriptors. Rows 11, 12 and 13 are the ones that need the object's
  // lists; the others use the pipe alone.
  return {
      R::text(&P::name, &P::setName),                                                    // 0
      R::text(&P::code, &P::setCode),                                                    // 1
      R::text(&P::remark, &P::setRemark),                                                // 2
      R::text(&P::dimtxt, &P::setDimtxt),                                                // 3
      R::real(&P::stakenum, &P::setStakenum),                                            // 4
      R::real(&P::roughness, &P::setRoughness),                                          // 5
      R::real(&P::linewith, &P::setLinewith),                                            // 6
      R::real(&P::lnscale, &P::setLnscale),                                              // 7
      textHeightRow<P>(),                                                                // 8
      R::real(&P::cost, &P::setCost),                                                    // 9
      R::u16(&P::type, &P::setType),                                                     // 10
      recordChoice<P, Lists>(kLinetypes, &Lists::linetypes, &P::lntype, &P::setLntype),  // 11
      pipeMaterialRow<P>(),                                                              // 12
      materialChoice<P, Lists>(&Lists::textures, &P::materialId, &P::setMaterialId),     // 13
      R::flag(&P::isoldflg, &P::setIsoldflg),                                            // 14
      R::flag(&P::viewcodeflg, &P::setViewcodeflg),                                      // 15
      R::flag(&P::viewtextflg, &P::setViewtextflg),                                      // 16
      R::flag(&P::viewsectflg, &P::setViewsectflg),                                      // 17
  };
}

}  // namespace

template <class Pipe>
std::span<const wchar_t* const> PipeSet<Pipe>::categories() {
  return pipeSetKind<Pipe>().categories;
}

template <class Pipe>
std::span<const ProDesc> PipeSet<Pipe>::descriptors() {
  // Each pipe class gets its own table, built on the first call and kept afterwards, so the
  // returned span never refers to a temporary.
  static const std::array<ProDesc, 18> table = pipeDescriptorsOf(pipeSetKind<Pipe>());
  return table;
}

template <class Pipe>
const typename PipeSet<Pipe>::Row& PipeSet<Pipe>::row(int index) {
  static const std::vector<Row> rows = pipeRows<Pipe>();
  return rows.at(index);
}

template <class Pipe>
const NameList* PipeSet<Pipe>::choiceList(int index, Lists& lists) {
  switch (index) {
    // The same typeKind also sets the descriptor's kind, so a set has a shape list exactly when
    // its type is shown as enumerated. The supply run gets null here.
    case 10: return pipeSetKind<Pipe>().typeKind == kEnumerated ? &kPipeShapes : nullptr;
    // This pointer and the two below lead into the caller's lists and are valid only as long as
    // that object.
    case 11: return &lists.linetypes;
    case 12: return &lists.materials.names;
    case 13: return &lists.textures;
    default: return nullptr;
  }
}

template <class Pipe>
void PipeSet<Pipe>::buildChoices(int index, Lists& lists) {
  // Index 10 needs no case, because its shape names are constant.
  switch (index) {
    case 11: FillRecordNames(kLinetypes, lists.linetypes); break;
    case 12: GetPipeMaterials(lists.materials); break;
    case 13: FillMaterialNames(lists.textures); break;
    default: break;
  }
}

// The member bodies are visible only in this source, so the four classes are instantiated here for
// the rest of the program to link to. The lines must stay below the definitions.
template struct PipeSet<AcdbPxaxgDrain>;
template struct PipeSet<AcdbPxaxgSewage>;
template struct PipeSet<AcdbPxaxgRain>;
template struct PipeSet<AcdbPxaxgSupwt>;

PXA_PROPERTY_SET_ROUTINES(xgDrain, DrainSet)
PXA_PROPERTY_SET_ROUTINES(xgSewage, SewageSet)
PXA_PROPERTY_SET_ROUTINES(xgRain, RainSet)
PXA_PROPERTY_SET_ROUTINES(xgSupwt, SupwtSet)

}  // namespace property
