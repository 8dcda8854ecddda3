/*
 * Describes a road to the property framework through parallel tables that share one index, 0 to
 * 38. For an index, the descriptor gives caption, type and category, the row reads and writes the
 * field on the road, and choiceList or dialogProc supplies the names or the dialog where the
 * descriptor asks for one. Choices 1, 2 and 6 are fixed lists in this file; the others live in the
 * Lists object passed in. buildChoices fills those and choiceList only returns their address, so
 * for them buildChoices has to run before the names are read.
 */
#include "property/sets/site_road_set.h"

#include <array>
#include <vector>

#include "host/db/hostappservices.h"
#include "property/framework/choice_rows.h"
#include "property/framework/colour_forms.h"
#include "property/framework/dialog_procedures.h"

namespace property {
namespace {

using SRoad = AcdbPxaxgRoad;
using RoadLists = SiteRoadSet::Lists;
using RoadRows = Rows<SRoad, RoadLists>;

// Selected by the first number of each descriptor: 0 for properties 0 to 23, 1 for 24 to 30 and 2
// for 31 to 38.
constexpr std::array<const wchar_t*, 3> kSiteRoadCategories{L"道路属性", L"道路材质", L"道路显示"};

// The kinds tie this table to the functions below: the kDialog entries 13, 14 and 15 each need a
// case in dialogProc, and the kEnumerated entries 1, 2, 6 and 24 to 30 each need a list from
// choiceList. The size is fixed at 39, so a forgotten entry would not stop the build but leave a
// zeroed descriptor at the end.
const std::array<ProDesc, 39> kSiteRoadDescriptors{{
    {0, L"道路名称", L"修改道路名称", VT_BSTR, kPlain},           // 0
    {0, L"道路类型", L"修改道路类型", VT_I4, kEnumerated},        // 1
    {0, L"道路方向", L"修改道路方向", VT_I4, kEnumerated},        // 2
    {0, L"道路参数", L"修改道路参数", VT_BSTR, kPlain},           // 3
    {0, L"起讫位置", L"修改道路起讫位置点", VT_BSTR, kPlain},     // 4
    {0, L"文字高度", L"修改标注文字的高度", VT_R8, kPlain},       // 5
    {0, L"坡度式样", L"修改坡度标注式样", VT_I4, kEnumerated},    // 6
    {0, L"档边宽度", L"修改档边宽度", VT_R8, kPlain},             // 7
    {0, L"档边高度", L"修改档边高度", VT_R8, kPlain},             // 8
    {0, L"侧石高度", L"修改侧石高度", VT_R8, kPlain},             // 9
    {0, L"柱子宽度", L"修改柱子宽度", VT_R8, kPlain},             // 10
    {0, L"柱子间距", L"修改柱子间距", VT_R8, kPlain},             // 11
    {0, L"柱子底高", L"修改柱子底高", VT_R8, kPlain},             // 12
    {0, L"车道颜色", L"修改车道填充颜色", VT_BSTR, kDialog},      // 13
    {0, L"人道颜色", L"修改人行道填充颜色", VT_BSTR, kDialog},    // 14
    {0, L"图案名称", L"修改图案名称", VT_BSTR, kDialog},          // 15
    {0, L"图案角度", L"修改图案角度", VT_R8, kPlain},             // 16
    {0, L"图案比例", L"修改图案比例", VT_R8, kPlain},             // 17
    {0, L"道路造价", L"修改每平米道路造价(元)", VT_R8, kPlain},   // 18
    {0, L"外围道路", L"修改是否为外围道路", VT_BOOL, kPlain},     // 19
    {0, L"红线宽度", L"修改红线宽度", VT_R8, kPlain},             // 20
    {0, L"车道宽度", L"修改车道宽度", VT_R8, kPlain},             // 21
    {0, L"绿线宽度", L"修改绿线宽度", VT_R8, kPlain},             // 22
    {0, L"备注信息", L"修改道路备注信息", VT_BSTR, kPlain},       // 23
    {1, L"路面材质", L"修改路面材质", VT_I4, kEnumerated},        // 24
    {1, L"人道材质", L"修改人行道材质", VT_I4, kEnumerated},      // 25
    {1, L"侧面材质", L"修改道路侧面材质", VT_I4, kEnumerated},    // 26
    {1, L"标注字型", L"修改标注文字的字型", VT_I4, kEnumerated},  // 27
    {1, L"中线图层", L"修改道路中线图层", VT_I4, kEnumerated},    // 28
    {1, L"边线图层", L"修改道路边线图层", VT_I4, kEnumerated},    // 29
    {1, L"红线图层", L"修改道路红线图层", VT_I4, kEnumerated},    // 30
    {2, L"显示断面", L"修改是否显示纵断面", VT_BOOL, kPlain},     // 31
    {2, L"显示填充", L"修改是否显示填充", VT_BOOL, kPlain},       // 32
    {2, L"显示路名", L"修改是否显示路名", VT_BOOL, kPlain},       // 33
    {2, L"显示坡度", L"修改是否显示坡度", VT_BOOL, kPlain},       // 34
    {2, L"显示中线", L"修改是否显示中线", VT_BOOL, kPlain},       // 35
    {2, L"显示图案", L"修改是否显示图案", VT_BOOL, kPlain},       // 36
    {2, L"显示挡边", L"修改是否显示挡边", VT_BOOL, kPlain},       // 37
    {2, L"显示柱子", L"修改是否显示柱子", VT_BOOL, kPlain},       // 38
}};

// The choices of 1, 2 and 6, by the stored code.
const NameList kRoadTypes{L"快速路", L"主干道", L"次干道", L"支路"};
// A stored roaddir of 1 selects the second name, 东西向. Reordering any of these three lists would
// relabel roads that are already saved; a new name belongs at the end.
const NameList kRoadDirections{L"南北向", L"东西向"};
// Four names for the codes 0 to 3 of podusty: an odd code means two lines, and 2 or more means
// with a prefix.
const NameList kSlopeLabelStyles{L"单行无前缀", L"双行无前缀", L"单行加前缀", L"双行加前缀"};

using CarriagewayColour = PackedColour<&SRoad::colorzx, &SRoad::setColorzx>;
using SidewalkColour = PackedColour<&SRoad::colorbx, &SRoad::setColorbx>;

// Binds a material row to the shared materials list, so the three rows differ only in the field
// they reach. The list is the one buildChoices fills for 24 to 26.
template <class Get, class Set>
SiteRoadSet::Row roadMaterial(Get get, Set set) {
  return materialChoice<SRoad, RoadLists>(&RoadLists::materials, get, set);
}
// Pairs kLayers with lists.layers. buildChoices must fill that list from the same record table, or
// a chosen position would point to a different record.
template <class Get, class Set>
SiteRoadSet::Row roadLayer(Get get, Set set) {
  return recordChoice<SRoad, RoadLists>(kLayers, &RoadLists::layers, get, set);
}

// One row per descriptor, in the same order. Row 15 has a getter only, because the pattern name is
// written by its dialog, whereas rows 3, 20, 21 and 22 keep their setters and are held back by
// readOnly. The vector is filled during static initialisation, so row() must not be called from
// another file's static initialiser.
const std::vector<SiteRoadSet::Row> kSiteRoadRows{
    RoadRows::text(&SRoad::name, &SRoad::setName),              // 0
    RoadRows::u16(&SRoad::roadtype, &SRoad::setRoadtype),       // 1
    RoadRows::u16(&SRoad::roaddir, &SRoad::setRoaddir),         // 2
    RoadRows::text(&SRoad::roadpm, &SRoad::setRoadpm),          // 3
    RoadRows::text(&SRoad::endtxt, &SRoad::setEndtxt),          // 4
    RoadRows::real(&SRoad::texthgt, &SRoad::setTexthgt),        // 5
    RoadRows::u16(&SRoad::podusty, &SRoad::setPodusty),         // 6
    RoadRows::real(&SRoad::borderwid, &SRoad::setBorderwid),    // 7
    RoadRows::real(&SRoad::borderhgt, &SRoad::setBorderhgt),    // 8
    RoadRows::real(&SRoad::sidehgt, &SRoad::setSidehgt),        // 9
    RoadRows::real(&SRoad::pillarWid, &SRoad::setPillarWid),    // 10
    RoadRows::real(&SRoad::pillarDist, &SRoad::setPillarDist),  // 11
    RoadRows::real(&SRoad::pillarElv, &SRoad::setPillarElv),    // 12
    colourTextRow<CarriagewayColour, SRoad, RoadLists>(),       // 13
    colourTextRow<SidewalkColour, SRoad, RoadLists>(),          // 14
    RoadRows::text(&SRoad::patnm),                              // 15
    RoadRows::degrees(&SRoad::patang, &SRoad::setPatang),       // 16
    RoadRows::real(&SRoad::patscale, &SRoad::setPatscale),      // 17
    RoadRows::real(&SRoad::cost, &SRoad::setCost),              // 18
    RoadRows::flag(&SRoad::outerflg, &SRoad::setOuterflg),      // 19
    RoadRows::real(&SRoad::hxwidth, &SRoad::setHxwidth),        // 20
    RoadRows::real(&SRoad::cdwidth, &SRoad::setCdwidth),        // 21
    RoadRows::real(&SRoad::gnwidth, &SRoad::setGnwidth),        // 22
    RoadRows::text(&SRoad::remark, &SRoad::setRemark),          // 23
    roadMaterial(&SRoad::roadzxId, &SRoad::setRoadzxId),        // 24
    roadMaterial(&SRoad::roadbxId, &SRoad::setRoadbxId),        // 25
    roadMaterial(&SRoad::roadhxId, &SRoad::setRoadhxId),        // 26
    recordChoice<SRoad, RoadLists>(kTextStyles, &RoadLists::styles, &SRoad::textstyle,
                                   &SRoad::setTextstyle),             // 27
    roadLayer(&SRoad::layerzxId, &SRoad::setLayerzxId),               // 28
    roadLayer(&SRoad::layerbxId, &SRoad::setLayerbxId),               // 29
    roadLayer(&SRoad::layerhxId, &SRoad::setLayerhxId),               // 30
    RoadRows::flag(&SRoad::viewsectflg, &SRoad::setViewsectflg),      // 31
    RoadRows::flag(&SRoad::viewsoildflg, &SRoad::setViewsoildflg),    // 32
    RoadRows::flag(&SRoad::viewnameflg, &SRoad::setViewnameflg),      // 33
    RoadRows::flag(&SRoad::viewpoduflg, &SRoad::setViewpoduflg),      // 34
    RoadRows::flag(&SRoad::viewcenflg, &SRoad::setViewcenflg),        // 35
    RoadRows::flag(&SRoad::viewhatchflg, &SRoad::setViewhatchflg),    // 36
    RoadRows::flag(&SRoad::viewbordflg, &SRoad::setViewbordflg),      // 37
    RoadRows::flag(&SRoad::viewpillarflg, &SRoad::setViewpillarflg),  // 38
};

// Both ends are included. Index 27, the text style, lies between this range and the layer range
// and is handled by itself wherever the two tests are used.
bool isRoadMaterialIndex(int index) { return index >= 24 && index <= 26; }
bool isRoadLayerIndex(int index) { return index >= 28 && index <= 30; }

}  // namespace

std::span<const wchar_t* const> SiteRoadSet::categories() { return kSiteRoadCategories; }

std::span<const ProDesc> SiteRoadSet::descriptors() { return kSiteRoadDescriptors; }

// at() checks the range: 39 throws std::out_of_range, and so does -1, which turns into a huge
// unsigned position.
const SiteRoadSet::Row& SiteRoadSet::row(int index) { return kSiteRoadRows.at(index); }

// Covers the road parameters and the three widths: red line, carriageway and green line. Their
// rows still carry setters, so this answer is the one place in the set that marks them as not
// writable.
bool SiteRoadSet::readOnly(int index) {
  return index == 3 || index == 20 || index == 21 || index == 22;
}

// The colour cases use the same PackedColour types as rows 13 and 14, so display and dialog stay
// on one field. Case 15 is handed setPatnm directly, since its row has no setter to go through.
OPMDIALOGPROC SiteRoadSet::dialogProc(int index) {
  switch (index) {
    case 13: return &colourFormDialogProc<SRoad, CarriagewayColour>;
    case 14: return &colourFormDialogProc<SRoad, SidewalkColour>;
    case 15: return &patternDialogProc<SRoad, &SRoad::patnm, &SRoad::setPatnm>;
    default: return nullptr;
  }
}

// The fixed lists last as long as the program, but the others are members of the caller's lists,
// so the pointer is good only while that object lives. A property that is not enumerated gives
// null.
const NameList* SiteRoadSet::choiceList(int index, Lists& lists) {
  switch (index) {
    case 1: return &kRoadTypes;
    case 2: return &kRoadDirections;
    case 6: return &kSlopeLabelStyles;
    case 27: return &lists.styles;
    default:
      if (isRoadMaterialIndex(index)) return &lists.materials;
      if (isRoadLayerIndex(index)) return &lists.layers;
      return nullptr;
  }
}

// Works from the most special case to the most general: materials, lists read from the drawing,
// then fixed lists. The order matters, because each later step relies on the earlier ones having
// taken their indexes out.
int SiteRoadSet::buildChoices(int index, Lists& lists) {
  // Answered ahead of the drawing test, so the materials are listed even when no drawing is being
  // worked on.
  if (isRoadMaterialIndex(index)) return FillMaterialNames(lists.materials);
  const bool drawn = index == 27 || isRoadLayerIndex(index);
  // Returning here, before either fill, leaves names from an earlier call in the list; a caller
  // must go by the count and not by the list's own size.
  if (drawn && !acdbHostApplicationServices()->workingDatabase()) return 0;
  if (index == 27) return FillRecordNames(kTextStyles, lists.styles);
  if (isRoadLayerIndex(index)) return FillRecordNames(kLayers, lists.layers);
  // Nothing to fill for the fixed lists, only their size to report: 4 for index 1, 2 for index 2
  // and 4 for index 6. The index must be an enumerated one, as choiceList has no list for the
  // rest.
  return int(choiceList(index, lists)->size());
}

// The name and the set type have to match the PXA_PROPERTY_SET line in the header.
PXA_PROPERTY_SET_ROUTINES(xgRoad, SiteRoadSet)

}  // namespace property
