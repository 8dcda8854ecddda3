// The paving set: 17 properties of AcdbPxaxgGround in three categories.
#include <array>

#include "property/framework/choice_rows.h"
#include "property/framework/colour_forms.h"
#include "property/framework/dialog_procedures.h"
#include "property/sets/landscape_set_members.h"

namespace property {
namespace {

using Paving = AcdbPxaxgGround;
using GroundLists = GroundSet::Lists;
using GroundRows = Rows<Paving, GroundLists>;

using GroundStartColour = PackedColour<&Paving::hatchColor1, &Paving::setHatchColor1>;
using GroundEndColour = PackedColour<&Paving::hatchColor2, &Paving::setHatchColor2>;

// The pattern scale above 0, as the paving's setter keeps it.
std::vector<GroundSet::Row> groundRows() {
  // Entry n serves property n and has to line up with entry n of kDescriptors, because
  // LandscapeSet::row() indexes this list directly. Inserting a row shifts the later ones, so the
  // descriptors, the cases of dialogProc and the index constants below must move with it.
  return {
      GroundRows::text(&Paving::name, &Paving::setName),                               // 0
      GroundRows::text(&Paving::remark, &Paving::setRemark),                           // 1
      GroundRows::real(&Paving::elev, &Paving::setElev),                               // 2
      GroundRows::real(&Paving::cost, &Paving::setCost),                               // 3
      GroundRows::text(&Paving::patnm, &Paving::setPatnm),                             // 4
      GroundRows::degrees(&Paving::patang, &Paving::setPatang),                        // 5
      GroundRows::real(&Paving::patscale, &Paving::setPatscale, kLeastShownPositive),  // 6
      colourTextRow<GroundStartColour, Paving, GroundLists>(),                         // 7
      colourTextRow<GroundEndColour, Paving, GroundLists>(),                           // 8
      GroundRows::u16(&Paving::gradientnm, &Paving::setGradientnm),                    // 9
      GroundRows::degrees(&Paving::colorang, &Paving::setColorang),                    // 10
      imageChoice<Paving, GroundLists>(&GroundLists::images),                          // 11
      materialChoice<Paving, GroundLists>(&GroundLists::materials, &Paving::materialId,
                                          &Paving::setMaterialId),        // 12
      GroundRows::flag(&Paving::viewsoildflg, &Paving::setViewsoildflg),  // 13
      GroundRows::flag(&Paving::viewhatchflg, &Paving::setViewhatchflg),  // 14
      GroundRows::flag(&Paving::viewlineflg, &Paving::setViewlineflg),    // 15
      GroundRows::flag(&Paving::viewimageflg, &Paving::setViewimageflg),  // 16
  };
}

}  // namespace

// The members in landscape_set_members.h take their tables from this specialization, so it has to
// be complete before the set is instantiated below.
template <>
struct LandscapeTables<Paving> {
  // The first number of a descriptor is a position in this array: 0 for the paving's own data, 1
  // for its material and 2 for the display switches.
  static constexpr std::array<const wchar_t*, 3> kCategories{L"铺地属性", L"铺地材质", L"铺地显示"};
  // The size is fixed at 17. A surplus entry fails to compile, but a missing one leaves an empty
  // descriptor at the end without an error.
  static constexpr std::array<ProDesc, 17> kDescriptors{{
      {0, L"铺地名称", L"修改铺地名称", VT_BSTR, kPlain},              // 0
      {0, L"铺地备注", L"修改铺地备注", VT_BSTR, kPlain},              // 1
      {0, L"铺地标高", L"修改铺地标高", VT_R8, kPlain},                // 2
      {0, L"铺地造价", L"修改每平米造价(元)", VT_R8, kPlain},          // 3
      {0, L"图案名称", L"修改图案名称", VT_BSTR, kPlain},              // 4
      {0, L"图案角度", L"修改图案角度", VT_R8, kPlain},                // 5
      {0, L"图案比例", L"修改图案比例", VT_R8, kPlain},                // 6
      {0, L"起始颜色", L"修改起始颜色", VT_BSTR, kDialog},             // 7
      {0, L"终止颜色", L"修改终止颜色", VT_BSTR, kDialog},             // 8
      {0, L"渐变类型", L"修改颜色渐变类型", VT_I4, kEnumerated},       // 9
      {0, L"渐变角度", L"修改颜色渐变角度", VT_R8, kPlain},            // 10
      {0, L"光栅图像", L"修改光栅图像", VT_I4, kEnumerated},           // 11
      {1, L"铺地材质", L"修改铺地材质", VT_I4, kEnumerated},           // 12
      {2, L"显示底色", L"修改是否显示铺地渐变底色", VT_BOOL, kPlain},  // 13
      {2, L"显示图案", L"修改是否显示铺地图案", VT_BOOL, kPlain},      // 14
      {2, L"显示边界", L"修改是否显示铺地边界", VT_BOOL, kPlain},      // 15
      {2, L"显示光栅", L"修改是否显示光栅图像", VT_BOOL, kPlain},      // 16
  }};

  static std::vector<GroundSet::Row> rows() { return groundRows(); }

  // Covers the two properties marked kDialog. Each case uses the same colour type as its text row,
  // so the dialog and the shown text work on the same pair of paving functions.
  static OPMDIALOGPROC dialogProc(int index) {
    switch (index) {
      case 7: return &colourFormDialogProc<Paving, GroundStartColour>;
      case 8: return &colourFormDialogProc<Paving, GroundEndColour>;
      default: return nullptr;
    }
  }

  // These three constants match the entries marked kEnumerated. For 12, choiceList returns the
  // object's material list and buildChoices refills it; for 9 it returns the fixed gradient names
  // and nothing is refilled.
  static constexpr int kGradientIndex = 9;
  static constexpr int kImageIndex = 11;
  static constexpr std::array<int, 1> kMaterialIndexes{12};
};

// Generates the set's members here, since landscape_sets.h just declares them and files that
// include it alone have no bodies to instantiate.
template struct LandscapeSet<AcdbPxaxgGround>;

PXA_PROPERTY_SET_ROUTINES(xgGround, GroundSet)

}  // namespace property
