/*
 * Binds the palette's building properties to the accessors of the two building entities. One index
 * ties the tables together: the descriptor gives the category, texts and value type, row gives the
 * reader and writer, dialogProc the form of a colour property, and choiceList the names of an
 * enumerated one. Type and gradient names are fixed lists, while the material names sit in the
 * Lists object and come from buildChoices, which has to run before choiceList has any to offer.
 */
#include "property/sets/building_sets.h"

#include <array>
#include <vector>

#include "host/ge/gearrays.h"
#include "property/framework/choice_rows.h"
#include "property/framework/colour_forms.h"
#include "property/framework/dialog_procedures.h"
#include "property/sets/gradient_names.h"

namespace property {
namespace {

using Bldg = plandb::BuildingEntity;

// Indexed by the first field of a descriptor, so the order here is tied to the 0, 1 and 2 in the
// table below.
constexpr std::array<const wchar_t*, 3> kBuildingCategories{L"建筑属性", L"建筑材质", L"建筑显示"};

// A row's position is its property index, and buildingRows, dialogProc, choiceList and
// isBuildingMaterialIndex count on it. A row inserted at 5 would move the first two colours to 9
// and 10 and the materials to 26 to 31, and each of those places would have to follow.
const std::array<ProDesc, 40> kBuildingDescriptors{{
    {0, L"建筑名称", L"修改建筑名称", VT_BSTR, kPlain},              // 0
    {0, L"建筑类型", L"修改建筑实体类型", VT_I4, kEnumerated},       // 1
    {0, L"现状属性", L"修改是否为现状建筑", VT_BOOL, kPlain},        // 2
    {0, L"层数标注", L"修改建筑层数标注", VT_BSTR, kPlain},          // 3
    {0, L"建筑备注", L"修改建筑建筑备注", VT_BSTR, kPlain},          // 4
    {0, L"粗线线宽", L"修改粗线线宽", VT_R8, kPlain},                // 5
    {0, L"内线偏移", L"修改内线偏移距离", VT_R8, kPlain},            // 6
    {0, L"字体高度", L"修改层数标注文字的字体高度", VT_R8, kPlain},  // 7
    {0, L"起始颜色", L"修改填充的起始颜色", VT_BSTR, kDialog},       // 8
    {0, L"终止颜色", L"修改填充的终止颜色", VT_BSTR, kDialog},       // 9
    {0, L"渐变类型", L"修改颜色渐变类型", VT_I4, kEnumerated},       // 10
    {0, L"渐变角度", L"修改颜色渐变角度", VT_R8, kPlain},            // 11
    {0, L"阴影颜色", L"修改阴影颜色", VT_BSTR, kDialog},             // 12
    {0, L"阴影角度", L"修改阴影角度", VT_R8, kPlain},                // 13
    {0, L"阴影长度", L"修改阴影长度参数", VT_R8, kPlain},            // 14
    {0, L"总户数", L"修改总户数", VT_I4, kPlain},                    // 15
    {0, L"车位数", L"修改地下停车位个数", VT_I4, kPlain},            // 16
    {0, L"建筑造价", L"修改每平米造价(元)", VT_R8, kPlain},          // 17
    {0, L"建筑层数", L"修改建筑层数", VT_I4, kPlain},                // 18
    {0, L"建筑层高", L"修改建筑层高", VT_R8, kPlain},                // 19
    {0, L"建筑标高", L"修改建筑标高", VT_R8, kPlain},                // 20
    {0, L"底层高度", L"修改底层高度", VT_R8, kPlain},                // 21
    {0, L"女儿墙高", L"修改女儿墙高度", VT_R8, kPlain},              // 22
    {0, L"群楼层数", L"修改群楼层数", VT_I4, kPlain},                // 23
    {0, L"地下层数", L"修改地下层数", VT_I4, kPlain},                // 24
    {1, L"墙面材质", L"设置墙面材质", VT_I4, kEnumerated},           // 25
    {1, L"窗户材质", L"设置窗户材质", VT_I4, kEnumerated},           // 26
    {1, L"阳台材质", L"设置阳台材质", VT_I4, kEnumerated},           // 27
    {1, L"平屋顶材质", L"设置平屋顶材质", VT_I4, kEnumerated},       // 28
    {1, L"坡屋顶材质", L"设置坡屋顶材质", VT_I4, kEnumerated},       // 29
    {1, L"构件材质", L"设置屋顶构件材质", VT_I4, kEnumerated},       // 30
    {2, L"显示填充", L"修改是否显示填充", VT_BOOL, kPlain},          // 31
    {2, L"显示层数", L"修改是否显示层数", VT_BOOL, kPlain},          // 32
    {2, L"显示阴影", L"修改是否显示阴影", VT_BOOL, kPlain},          // 33
    {2, L"显示内线", L"修改是否显示内线", VT_BOOL, kPlain},          // 34
    {2, L"显示详图", L"修改是否显示详图", VT_BOOL, kPlain},          // 35
    {2, L"显示阳台", L"修改是否显示阳台", VT_BOOL, kPlain},          // 36
    {2, L"显示柱子", L"修改是否显示柱子", VT_BOOL, kPlain},          // 37
    {2, L"显示窗框", L"修改是否显示窗户框", VT_BOOL, kPlain},        // 38
    {2, L"单窗贴图", L"修改是否采用单窗贴图", VT_BOOL, kPlain},      // 39
}};

using BuildingHatch1 = PackedColour<&Bldg::hatchColor1, &Bldg::setHatchColor1>;
using BuildingHatch2 = PackedColour<&Bldg::hatchColor2, &Bldg::setHatchColor2>;
using BuildingShadow = PackedColour<&Bldg::shdwcolor, &Bldg::setShdwcolor>;

// The floor count (18): the length of the floor-height list; a write sets the number of floors.
template <class E, class Lists>
ValueRow<E, Lists> floorCountRow() {
  // Heights of 4.5, 3 and 3 read as 3, and an empty list reads as 0. The lower bound of 1 is not
  // set here but by R::within in buildingRows.
  return {Accepts::kNumber,
          [](const E& building, Lists&, VARIANT& out) {
            AcGeDoubleArray heights;
            building.floorhgts(heights);
            putInteger(out, heights.length());
          },
          [](E& building, Lists&, const VARIANT& in) { building.setFloors(integerOf(in)); }};
}

// The floor height (19): the bottom floor's; a write gives every floor the one height.
template <class E, class Lists>
ValueRow<E, Lists> floorHeightRow() {
  return {Accepts::kNumber,
          [](const E& building, Lists&, VARIANT& out) {
            AcGeDoubleArray heights;
            building.floorhgts(heights);
            // Without the test, a building with no floor heights would index an empty array.
            putReal(out, heights.isEmpty() ? 0.0 : heights[0]);
          },
          [](E& building, Lists&, const VARIANT& in) {
            AcGeDoubleArray heights;
            // The current list is read for its length, which the write keeps: 3.6 over 4.5, 3 and
            // 3 gives three entries of 3.6. An empty list goes back empty, as the loop then does
            // nothing.
            building.floorhgts(heights);
            for (int i = 0; i < heights.length(); ++i) heights[i] = realOf(in);
            building.setFloorhgts(heights);
          }};
}

// Builds the rows in descriptor order; the trailing numbers are the indexes and must match
// kBuildingDescriptors. The accessors are named through BuildingEntity, so one table text serves
// both classes.
template <class E>
std::vector<typename BuildingSet<E>::Row> buildingRows() {
  using Lists = typename BuildingSet<E>::Lists;
  using R = Rows<E, Lists>;
  auto material = [](auto get, auto set) {
    // Takes a pointer to the list member, not a list, because one row table serves the whole class
    // while each property object has its own Lists.
    return materialChoice<E, Lists>(&Lists::materials, get, set);
  };
  // The numbers with a bound take only those the building's setters keep as they are.
  return {
      R::text(&Bldg::budName, &Bldg::setBudName),                // 0
      R::u16(&Bldg::budtype, &Bldg::setBudtype),                 // 1
      R::flag(&Bldg::isOldBuildFlg, &Bldg::setIsOldBuildFlg),    // 2
      R::text(&Bldg::floortext, &Bldg::setFloortext),            // 3
      R::text(&Bldg::remark, &Bldg::setRemark),                  // 4
      R::real(&Bldg::linewidth, &Bldg::setLinewidth, 0),         // 5
      R::real(&Bldg::offdist, &Bldg::setOffdist, 0),             // 6
      R::real(&Bldg::txthgt, &Bldg::setTxthgt, 0),               // 7
      colourTextRow<BuildingHatch1, E, Lists>(),                 // 8
      colourTextRow<BuildingHatch2, E, Lists>(),                 // 9
      R::integer(&Bldg::gradientnm, &Bldg::setGradientnm),       // 10
      R::degrees(&Bldg::colorang, &Bldg::setColorang),           // 11
      colourTextRow<BuildingShadow, E, Lists>(),                 // 12
      R::degrees(&Bldg::shdwang, &Bldg::setShdwang),             // 13
      R::real(&Bldg::shdwdist, &Bldg::setShdwdist, 0),           // 14
      R::u16(&Bldg::totalHomes, &Bldg::setTotalHomes),           // 15
      R::u16(&Bldg::totalParks, &Bldg::setTotalParks),           // 16
      R::real(&Bldg::cost, &Bldg::setCost),                      // 17
      R::within(floorCountRow<E, Lists>(), 1),                   // 18
      R::within(floorHeightRow<E, Lists>(), 0),                  // 19
      R::real(&Bldg::elev, &Bldg::setElev),                      // 20
      R::real(&Bldg::parkhgt, &Bldg::setParkhgt, 0),             // 21
      R::real(&Bldg::topwallhgt, &Bldg::setTopwallhgt, 0),       // 22
      R::u16(&Bldg::blankfloors, &Bldg::setBlankfloors),         // 23
      R::u16(&Bldg::underfloors, &Bldg::setUnderfloors),         // 24
      material(&Bldg::materialId, &Bldg::setMaterialId),         // 25
      material(&Bldg::winMatId, &Bldg::setWinMatId),             // 26
      material(&Bldg::balMatId, &Bldg::setBalMatId),             // 27
      material(&Bldg::roofMatId, &Bldg::setRoofMatId),           // 28
      material(&Bldg::slopeMatId, &Bldg::setSlopeMatId),         // 29
      material(&Bldg::eaveMatId, &Bldg::setEaveMatId),           // 30
      R::flag(&Bldg::showSoildFlg, &Bldg::setShowSoildFlg),      // 31
      R::flag(&Bldg::showFloorFlg, &Bldg::setShowFloorFlg),      // 32
      R::flag(&Bldg::showShadowFlg, &Bldg::setShowShadowFlg),    // 33
      R::flag(&Bldg::showInnerFlg, &Bldg::setShowInnerFlg),      // 34
      R::flag(&Bldg::showXtlineFlg, &Bldg::setShowXtlineFlg),    // 35
      R::flag(&Bldg::showBalconyFlg, &Bldg::setShowBalconyFlg),  // 36
      R::flag(&Bldg::showPillarFlg, &Bldg::setShowPillarFlg),    // 37
      R::flag(&Bldg::winFrameFlg, &Bldg::setWinFrameFlg),        // 38
      R::flag(&Bldg::winTextureFlg, &Bldg::setWinTextureFlg),    // 39
  };
}

// The material rows form one unbroken run with both ends included; a material row placed outside
// it would get no names from choiceList or buildChoices.
bool isBuildingMaterialIndex(int index) { return index >= 25 && index <= 30; }

}  // namespace

template <class E>
std::span<const wchar_t* const> BuildingSet<E>::categories() {
  return kBuildingCategories;
}

template <class E>
std::span<const ProDesc> BuildingSet<E>::descriptors() {
  return kBuildingDescriptors;
}

template <class E>
const typename BuildingSet<E>::Row& BuildingSet<E>::row(int index) {
  // Built on the first call, once per entity class, and kept, so the returned reference stays
  // valid. An index outside 0 to 39 makes at throw std::out_of_range; a negative one converts to a
  // huge unsigned value and throws too.
  static const std::vector<Row> rows = buildingRows<E>();
  return rows.at(index);
}

template <class E>
OPMDIALOGPROC BuildingSet<E>::dialogProc(int index) {
  // The cases are the rows marked kDialog. Each names the same colour type as its row in
  // buildingRows, so the form and the text reach the same stored colour.
  switch (index) {
    case 8: return &colourFormDialogProc<E, BuildingHatch1>;
    case 9: return &colourFormDialogProc<E, BuildingHatch2>;
    case 12: return &colourFormDialogProc<E, BuildingShadow>;
    default: return nullptr;
  }
}

template <class E>
const NameList* BuildingSet<E>::choiceList(int index, Lists& lists) {
  // Every index marked kEnumerated needs a list here: 1, 10 and 25 to 30. Other indexes get null.
  if (index == 1) return &buildingTypeNames();
  if (index == 10) return &gradientNames();
  return isBuildingMaterialIndex(index) ? &lists.materials : nullptr;
}

template <class E>
void BuildingSet<E>::buildChoices(int index, Lists& lists) {
  // A call for one material row fills the list that all six share; the type and gradient lists are
  // fixed and need no filling.
  if (isBuildingMaterialIndex(index)) FillMaterialNames(lists.materials);
}

// The member templates are defined in this file, so both classes are instantiated here for other
// files to link against. An explicit instantiation covers only members already defined, so these
// lines stay below the definitions.
template struct BuildingSet<AcDbPxaBuild>;
template struct BuildingSet<AcdbPxaxgBuild>;

const NameList& buildingTypeNames() {
  // The position is the stored value, counted from 0: 6 is 学校 and 13 is 其它. Reordering the names
  // would relabel stored types, so a new one goes at the end.
  static const NameList names{L"住宅", L"商业", L"办公", L"文化", L"体育", L"医疗",     L"学校",
                              L"工业", L"仓储", L"站场", L"车库", L"市政", L"不算面积", L"其它"};
  return names;
}

PXA_PROPERTY_SET_ROUTINES(Build, PlanningBuildingSet)

PXA_PROPERTY_SET_ROUTINES(xgBuild, SitePlanBuildingSet)

}  // namespace property
