// The water set: 22 properties of AcdbPxaxgWater in three categories.
#include <array>

#include "property/framework/choice_rows.h"
#include "property/framework/colour_forms.h"
#include "property/framework/dialog_procedures.h"
#include "property/sets/landscape_set_members.h"

namespace property {
namespace {

using WaterArea = AcdbPxaxgWater;
using WaterLists = WaterSet::Lists;
using WaterRows = Rows<WaterArea, WaterLists>;

using WaterStartColour =
    ComponentColour<&WaterArea::red1, &WaterArea::green1, &WaterArea::blue1, &WaterArea::setRed1,
                    &WaterArea::setGreen1, &WaterArea::setBlue1>;
using WaterEndColour =
    ComponentColour<&WaterArea::red2, &WaterArea::green2, &WaterArea::blue2, &WaterArea::setRed2,
                    &WaterArea::setGreen2, &WaterArea::setBlue2>;

// The type as its 16 bits, the pattern scale and line width at least 0, as the water's setters
// keep them.
std::vector<WaterSet::Row> waterRows() {
  // Binds the properties of a water entity to its getters and setters and supplies the matching
  // tables to LandscapeSet. Row, descriptor and index constant are tied together by position
  // alone, so a property is added or moved in all of them at once. Unlike a packed colour, each of
  // the two colours here is made of separate red, green and blue members, and the colour type
  // joins its six functions for both the text row and the dialog. The type row is given the range
  // 0 to 65535, while the elevation, offset distance and cost rows are given no bounds.
  return {
      WaterRows::text(&WaterArea::name, &WaterArea::setName),                 // 0
      WaterRows::integer(&WaterArea::type, &WaterArea::setType, 0, 0xFFFF),   // 1
      WaterRows::real(&WaterArea::elev, &WaterArea::setElev),                 // 2
      WaterRows::text(&WaterArea::remark, &WaterArea::setRemark),             // 3
      WaterRows::text(&WaterArea::patnm, &WaterArea::setPatnm),               // 4
      WaterRows::degrees(&WaterArea::patang, &WaterArea::setPatang),          // 5
      WaterRows::real(&WaterArea::patscale, &WaterArea::setPatscale, 0),      // 6
      colourTextRow<WaterStartColour, WaterArea, WaterLists>(),               // 7
      colourTextRow<WaterEndColour, WaterArea, WaterLists>(),                 // 8
      WaterRows::integer(&WaterArea::gradientnm, &WaterArea::setGradientnm),  // 9
      WaterRows::degrees(&WaterArea::colorangle, &WaterArea::setColorangle),  // 10
      imageChoice<WaterArea, WaterLists>(&WaterLists::images),                // 11
      WaterRows::real(&WaterArea::offdist, &WaterArea::setOffdist),           // 12
      WaterRows::real(&WaterArea::lineWid, &WaterArea::setLineWid, 0),        // 13
      WaterRows::real(&WaterArea::cost, &WaterArea::setCost),                 // 14
      materialChoice<WaterArea, WaterLists>(&WaterLists::materials, &WaterArea::materialId,
                                            &WaterArea::setMaterialId),  // 15
      materialChoice<WaterArea, WaterLists>(&WaterLists::materials, &WaterArea::borderId,
                                            &WaterArea::setBorderId),          // 16
      WaterRows::flag(&WaterArea::viewsoildflg, &WaterArea::setViewsoildflg),  // 17
      WaterRows::flag(&WaterArea::viewBordflg, &WaterArea::setViewBordflg),    // 18
      WaterRows::flag(&WaterArea::viewPatflg, &WaterArea::setViewPatflg),      // 19
      WaterRows::flag(&WaterArea::viewlineflg, &WaterArea::setViewlineflg),    // 20
      WaterRows::flag(&WaterArea::viewimageflg, &WaterArea::setViewimageflg),  // 21
  };
}

}  // namespace

// The specialization is what ties the generic landscape set to the water entity. It must be seen
// before LandscapeSet is instantiated for that entity at the end.
template <>
struct LandscapeTables<WaterArea> {
  // The order matters, as descriptors refer to these names by number: 0 for indexes 0 to 14, 1 for
  // the materials at 15 and 16, and 2 for the switches from 17 to 21.
  static constexpr std::array<const wchar_t*, 3> kCategories{L"水面属性", L"水面材质", L"水面显示"};
  // The fixed size of 22 rejects a surplus entry at compile time, but a missing one would leave an
  // empty descriptor at the end. The pattern name at 4 is plain, so it is typed and has no dialog,
  // while the type at 1 is a plain number without a list of choices.
  static constexpr std::array<ProDesc, 22> kDescriptors{{
      {0, L"水面名称", L"修改水面名称", VT_BSTR, kPlain},              // 0
      {0, L"水面类型", L"修改水面类型", VT_I4, kPlain},                // 1
      {0, L"水面标高", L"修改水面标高", VT_R8, kPlain},                // 2
      {0, L"水面备注", L"修改水面备注", VT_BSTR, kPlain},              // 3
      {0, L"图案名称", L"修改图案名称", VT_BSTR, kPlain},              // 4
      {0, L"图案角度", L"修改图案角度", VT_R8, kPlain},                // 5
      {0, L"图案比例", L"修改图案比例", VT_R8, kPlain},                // 6
      {0, L"起始颜色", L"修改起始颜色", VT_BSTR, kDialog},             // 7
      {0, L"终止颜色", L"修改终止颜色", VT_BSTR, kDialog},             // 8
      {0, L"渐变类型", L"修改颜色渐变类型", VT_I4, kEnumerated},       // 9
      {0, L"渐变角度", L"修改颜色渐变角度", VT_R8, kPlain},            // 10
      {0, L"光栅图像", L"修改光栅图像", VT_I4, kEnumerated},           // 11
      {0, L"偏移距离", L"修改偏移距离", VT_R8, kPlain},                // 12
      {0, L"粗线线宽", L"修改粗线宽度", VT_R8, kPlain},                // 13
      {0, L"水面造价", L"修改每平米造价(元)", VT_R8, kPlain},          // 14
      {1, L"水面材质", L"修改水面材质", VT_I4, kEnumerated},           // 15
      {1, L"边缘材质", L"修改水面边缘材质", VT_I4, kEnumerated},       // 16
      {2, L"显示底色", L"修改是否显示水面渐变底色", VT_BOOL, kPlain},  // 17
      {2, L"显示边缘", L"修改是否显示水面边缘", VT_BOOL, kPlain},      // 18
      {2, L"显示图案", L"修改是否显示水面图案", VT_BOOL, kPlain},      // 19
      {2, L"显示内线", L"修改是否显示水面内线", VT_BOOL, kPlain},      // 20
      {2, L"显示光栅", L"修改是否显示光栅图像", VT_BOOL, kPlain},      // 21
  }};

  // Passes the rows out of the unnamed namespace, so the shared template can reach them without
  // knowing their function.
  static std::vector<WaterSet::Row> rows() { return waterRows(); }

  // Only the start colour at 7 and the end colour at 8 have a dialog, in line with their kDialog
  // descriptors. Any other index gives null. The colour type in each case has to be the one used
  // by the row of the same index, so that text and dialog change the same three components.
  static OPMDIALOGPROC dialogProc(int index) {
    switch (index) {
      case 7: return &colourFormDialogProc<WaterArea, WaterStartColour>;
      case 8: return &colourFormDialogProc<WaterArea, WaterEndColour>;
      default: return nullptr;
    }
  }

  // These must equal the positions of the enumerated descriptors: 9 for the gradient, 11 for the
  // image, 15 and 16 for the surface and border materials. The compiler does not compare them with
  // the tables, so a shifted row would go unnoticed here.
  static constexpr int kGradientIndex = 9;
  static constexpr int kImageIndex = 11;
  static constexpr std::array<int, 2> kMaterialIndexes{15, 16};
};

// Generates the water set's members in this file, after its tables are complete.
template struct LandscapeSet<AcdbPxaxgWater>;

PXA_PROPERTY_SET_ROUTINES(xgWater, WaterSet)

}  // namespace property
