// The shrub set: 22 properties of AcdbPxaxgShrub in three categories.
#include <array>

#include "property/framework/choice_rows.h"
#include "property/framework/colour_forms.h"
#include "property/framework/dialog_procedures.h"
#include "property/sets/landscape_set_members.h"

namespace property {
namespace {

using Shrub = AcdbPxaxgShrub;
using ShrubLists = ShrubSet::Lists;
using ShrubRows = Rows<Shrub, ShrubLists>;

using ShrubStartColour = PackedColour<&Shrub::hatchColor1, &Shrub::setHatchColor1>;
using ShrubEndColour = PackedColour<&Shrub::hatchColor2, &Shrub::setHatchColor2>;
using ShrubShadowColour = PackedColour<&Shrub::shdwcolor, &Shrub::setShdwcolor>;

// Unlike the tree's, the elevation write moves nothing. The pattern scale above 0 and the
// shadow's length at least 0, as the shrub's setters keep them.
std::vector<ShrubSet::Row> shrubRows() {
  // Position is the property index, and the trailing numbers only record it. Entry 8 here, entry 8
  // of kDescriptors and case 8 of dialogProc all concern the start colour, so a row added or moved
  // here has to be moved in step there and in the three index constants at the end of
  // LandscapeTables.
  return {
      ShrubRows::text(&Shrub::name, &Shrub::setName),                               // 0
      ShrubRows::real(&Shrub::elev, &Shrub::setElev),                               // 1
      ShrubRows::real(&Shrub::height, &Shrub::setHeight),                           // 2
      ShrubRows::real(&Shrub::cost, &Shrub::setCost),                               // 3
      ShrubRows::text(&Shrub::remark, &Shrub::setRemark),                           // 4
      ShrubRows::text(&Shrub::patnm, &Shrub::setPatnm),                             // 5
      ShrubRows::degrees(&Shrub::patang, &Shrub::setPatang),                        // 6
      ShrubRows::real(&Shrub::patscale, &Shrub::setPatscale, kLeastShownPositive),  // 7
      colourTextRow<ShrubStartColour, Shrub, ShrubLists>(),                         // 8
      colourTextRow<ShrubEndColour, Shrub, ShrubLists>(),                           // 9
      ShrubRows::integer(&Shrub::gradientnm, &Shrub::setGradientnm),                // 10
      ShrubRows::degrees(&Shrub::colorang, &Shrub::setColorang),                    // 11
      colourTextRow<ShrubShadowColour, Shrub, ShrubLists>(),                        // 12
      ShrubRows::degrees(&Shrub::shdwang, &Shrub::setShdwang),                      // 13
      ShrubRows::real(&Shrub::shdwdist, &Shrub::setShdwdist, 0),                    // 14
      imageChoice<Shrub, ShrubLists>(&ShrubLists::images),                          // 15
      materialChoice<Shrub, ShrubLists>(&ShrubLists::materials, &Shrub::materialId,
                                        &Shrub::setMaterialId),          // 16
      ShrubRows::flag(&Shrub::viewsoildflg, &Shrub::setViewsoildflg),    // 17
      ShrubRows::flag(&Shrub::viewhatchflg, &Shrub::setViewhatchflg),    // 18
      ShrubRows::flag(&Shrub::viewlineflg, &Shrub::setViewlineflg),      // 19
      ShrubRows::flag(&Shrub::viewimageflg, &Shrub::setViewimageflg),    // 20
      ShrubRows::flag(&Shrub::viewshadowflg, &Shrub::setViewshadowflg),  // 21
  };
}

}  // namespace

// Holds everything that is particular to the shrub, for use by the shared LandscapeSet template.
// It has to stand ahead of the explicit instantiation below, because a specialisation must be
// declared before the first use that would otherwise instantiate the primary template.
template <>
struct LandscapeTables<Shrub> {
  // The first number of each descriptor selects one of these captions, counted from 0.
  static constexpr std::array<const wchar_t*, 3> kCategories{L"树丛属性", L"树丛材质", L"树丛显示"};
  // Entries 0 to 15 fall in the first category, 16 in the second and 17 to 21 in the third. The
  // size is written out, so a surplus entry fails to compile, while a missing one compiles and
  // leaves a zeroed descriptor at the end; change the 22 together with the entries.
  static constexpr std::array<ProDesc, 22> kDescriptors{{
      {0, L"树丛名称", L"修改树丛的名称", VT_BSTR, kPlain},          // 0
      {0, L"树丛标高", L"修改树丛标高", VT_R8, kPlain},              // 1
      {0, L"树丛高度", L"修改树丛高度", VT_R8, kPlain},              // 2
      {0, L"树丛造价", L"修改每平米造价(元)", VT_R8, kPlain},        // 3
      {0, L"树丛备注", L"修改树丛备注", VT_BSTR, kPlain},            // 4
      {0, L"图案名称", L"修改图案名称", VT_BSTR, kPlain},            // 5
      {0, L"图案角度", L"修改图案角度", VT_R8, kPlain},              // 6
      {0, L"图案比例", L"修改图案比例", VT_R8, kPlain},              // 7
      {0, L"起始颜色", L"修改起始颜色", VT_BSTR, kDialog},           // 8
      {0, L"终止颜色", L"修改终止颜色", VT_BSTR, kDialog},           // 9
      {0, L"渐变类型", L"修改颜色渐变类型", VT_I4, kEnumerated},     // 10
      {0, L"渐变角度", L"修改颜色渐变角度", VT_R8, kPlain},          // 11
      {0, L"阴影颜色", L"修改阴影颜色", VT_BSTR, kDialog},           // 12
      {0, L"阴影角度", L"修改阴影角度", VT_R8, kPlain},              // 13
      {0, L"阴影长度", L"修改阴影长度", VT_R8, kPlain},              // 14
      {0, L"光栅图像", L"修改光栅图像", VT_I4, kEnumerated},         // 15
      {1, L"树丛材质", L"修改树丛材质贴图", VT_I4, kEnumerated},     // 16
      {2, L"显示底色", L"修改是否显示底色", VT_BOOL, kPlain},        // 17
      {2, L"显示图案", L"修改是否显示图案", VT_BOOL, kPlain},        // 18
      {2, L"显示边界", L"修改是否显示平面边界线", VT_BOOL, kPlain},  // 19
      {2, L"显示光栅", L"修改是否显示光栅图像", VT_BOOL, kPlain},    // 20
      {2, L"显示阴影", L"修改是否显示阴影", VT_BOOL, kPlain},        // 21
  }};

  // Builds a new vector on each call, so a reference to a row lasts only as long as the vector the
  // caller keeps.
  static std::vector<ShrubSet::Row> rows() { return shrubRows(); }

  // The indexes here are the ones marked kDialog in kDescriptors. The pattern name at 5 is kPlain
  // and its row has a setter, so it gets null like the other plain properties.
  static OPMDIALOGPROC dialogProc(int index) {
    switch (index) {
      // Takes the same PackedColour type as row 8, so the text shown and the colour the dialog
      // works on come from one field.
      case 8: return &colourFormDialogProc<Shrub, ShrubStartColour>;
      case 9: return &colourFormDialogProc<Shrub, ShrubEndColour>;
      case 12: return &colourFormDialogProc<Shrub, ShrubShadowColour>;
      default: return nullptr;
    }
  }

  // These three constants name the kEnumerated entries 10, 15 and 16, and must follow them if the
  // tables are renumbered.
  static constexpr int kGradientIndex = 10;
  static constexpr int kImageIndex = 15;
  static constexpr std::array<int, 1> kMaterialIndexes{16};
};

// Generates the template's members in this file, where the tables above are visible.
template struct LandscapeSet<AcdbPxaxgShrub>;

PXA_PROPERTY_SET_ROUTINES(xgShrub, ShrubSet)

}  // namespace property
