// The green-land set: 21 properties of AcdbPxaxgGreen in three categories.
#include <array>

#include "property/framework/choice_rows.h"
#include "property/framework/colour_forms.h"
#include "property/framework/dialog_procedures.h"
#include "property/sets/landscape_set_members.h"

namespace property {
namespace {

using GreenLand = AcdbPxaxgGreen;
using GreenLists = GreenSet::Lists;
using GreenRows = Rows<GreenLand, GreenLists>;

using GreenStartColour =
    ComponentColour<&GreenLand::red1, &GreenLand::green1, &GreenLand::blue1, &GreenLand::setRed1,
                    &GreenLand::setGreen1, &GreenLand::setBlue1>;
using GreenEndColour =
    ComponentColour<&GreenLand::red2, &GreenLand::green2, &GreenLand::blue2, &GreenLand::setRed2,
                    &GreenLand::setGreen2, &GreenLand::setBlue2>;

// "显示密疏" is on when the entity's flat fill is off.
GreenSet::Row denseFillRow() {
  // The inversion is done in both directions, so a value written here reads back the same: on
  // stores flat 0, and flat 0 reads as on.
  return {Accepts::kNumber,
          [](const GreenLand& green, GreenLists&, VARIANT& out) {
            int flat = 0;
            green.viewFlatflg(flat);
            // Any nonzero flat value reads as 0, not just 1.
            putInteger(out, flat == 0 ? 1 : 0);
          },
          [](GreenLand& green, GreenLists&, const VARIANT& in) {
            // Only the low byte decides: 1 stores flat 0, while 0 stores flat 1, and so does 256,
            // whose low byte is 0.
            green.setViewFlatflg(lowByteOf(in) == 0 ? 1 : 0);
          }};
}

// The type as its 8 bits, as the green land's setter keeps it.
std::vector<GreenSet::Row> greenRows() {
  // Listed in the order of kDescriptors, which is the only link between a row and its name. The
  // type is bounded to 0 to 255. Rows 13 and 14 share the one material list, each with its own
  // getter and setter, while row 12 draws on the image list.
  return {
      GreenRows::text(&GreenLand::name, &GreenLand::setName),                 // 0
      GreenRows::integer(&GreenLand::type, &GreenLand::setType, 0, 0xFF),     // 1
      GreenRows::real(&GreenLand::elev, &GreenLand::setElev),                 // 2
      GreenRows::real(&GreenLand::cost, &GreenLand::setCost),                 // 3
      GreenRows::text(&GreenLand::remark, &GreenLand::setRemark),             // 4
      GreenRows::text(&GreenLand::patnm, &GreenLand::setPatnm),               // 5
      GreenRows::degrees(&GreenLand::patang, &GreenLand::setPatang),          // 6
      GreenRows::real(&GreenLand::patscale, &GreenLand::setPatscale),         // 7
      colourTextRow<GreenStartColour, GreenLand, GreenLists>(),               // 8
      colourTextRow<GreenEndColour, GreenLand, GreenLists>(),                 // 9
      GreenRows::integer(&GreenLand::gradientnm, &GreenLand::setGradientnm),  // 10
      GreenRows::degrees(&GreenLand::colorangle, &GreenLand::setColorangle),  // 11
      imageChoice<GreenLand, GreenLists>(&GreenLists::images),                // 12
      materialChoice<GreenLand, GreenLists>(&GreenLists::materials, &GreenLand::materialId,
                                            &GreenLand::setMaterialId),  // 13
      materialChoice<GreenLand, GreenLists>(&GreenLists::materials, &GreenLand::borderId,
                                            &GreenLand::setBorderId),          // 14
      GreenRows::flag(&GreenLand::viewsoildflg, &GreenLand::setViewsoildflg),  // 15
      GreenRows::flag(&GreenLand::viewBordflg, &GreenLand::setViewBordflg),    // 16
      GreenRows::flag(&GreenLand::viewsandflg, &GreenLand::setViewsandflg),    // 17
      GreenRows::flag(&GreenLand::viewlineflg, &GreenLand::setViewlineflg),    // 18
      GreenRows::flag(&GreenLand::viewimageflg, &GreenLand::setViewimageflg),  // 19
      denseFillRow(),                                                          // 20
  };
}

}  // namespace

// Gives LandscapeSet the tables and special indexes of the green land. The specialization has to
// stand before the explicit instantiation below, which would otherwise be built on the general
// template.
template <>
struct LandscapeTables<GreenLand> {
  static constexpr std::array<const wchar_t*, 3> kCategories{L"绿地属性", L"绿地材质", L"绿地显示"};
  // The first field picks from kCategories: 0 for rows 0 to 12, 1 for 13 and 14, 2 for the
  // switches 15 to 20. A row's position is its property index, so inserting one means updating
  // greenRows, dialogProc and the index constants below.
  static constexpr std::array<ProDesc, 21> kDescriptors{{
      {0, L"绿地名称", L"修改绿地名称", VT_BSTR, kPlain},              // 0
      {0, L"绿地类型", L"修改绿地类型", VT_I4, kPlain},                // 1
      {0, L"绿地标高", L"修改绿地标高", VT_R8, kPlain},                // 2
      {0, L"绿地造价", L"修改每平米造价(元)", VT_R8, kPlain},          // 3
      {0, L"绿地备注", L"修改绿地备注", VT_BSTR, kPlain},              // 4
      {0, L"图案名称", L"修改图案名称", VT_BSTR, kPlain},              // 5
      {0, L"图案角度", L"修改图案角度", VT_R8, kPlain},                // 6
      {0, L"图案比例", L"修改图案比例", VT_R8, kPlain},                // 7
      {0, L"起始颜色", L"修改起始颜色", VT_BSTR, kDialog},             // 8
      {0, L"终止颜色", L"修改终止颜色", VT_BSTR, kDialog},             // 9
      {0, L"渐变类型", L"修改颜色渐变类型", VT_I4, kEnumerated},       // 10
      {0, L"渐变角度", L"修改颜色渐变角度", VT_R8, kPlain},            // 11
      {0, L"光栅图像", L"修改光栅图像", VT_I4, kEnumerated},           // 12
      {1, L"绿地材质", L"修改绿地材质", VT_I4, kEnumerated},           // 13
      {1, L"边缘材质", L"修改边缘材质", VT_I4, kEnumerated},           // 14
      {2, L"显示底色", L"修改是否显示渐变底色", VT_BOOL, kPlain},      // 15
      {2, L"显示边缘石", L"修改是否显示绿地边缘石", VT_BOOL, kPlain},  // 16
      {2, L"显示图案", L"修改是否显示图案", VT_BOOL, kPlain},          // 17
      {2, L"显示边界", L"修改是否显示平面边界线", VT_BOOL, kPlain},    // 18
      {2, L"显示光栅", L"修改是否显示光栅图像", VT_BOOL, kPlain},      // 19
      {2, L"显示密疏", L"修改是否使用由密到疏填充", VT_BOOL, kPlain},  // 20
  }};

  // Builds a new vector on each call, so a caller that hands out references to rows has to keep
  // the result.
  static std::vector<GreenSet::Row> rows() { return greenRows(); }

  static OPMDIALOGPROC dialogProc(int index) {
    // Just the two colours are marked kDialog. The pattern name in row 5 is plain here and is
    // typed in, unlike the green region's, which opens a dialog.
    switch (index) {
      case 8: return &colourFormDialogProc<GreenLand, GreenStartColour>;
      case 9: return &colourFormDialogProc<GreenLand, GreenEndColour>;
      default: return nullptr;
    }
  }

  // This and the next two constants cover the four rows marked kEnumerated: 10, 12, 13 and 14.
  // They must move with the table, or a row would be offered the wrong list or none.
  static constexpr int kGradientIndex = 10;
  static constexpr int kImageIndex = 12;
  // Both materials, the land's own and its border's, choose from the same list of names.
  static constexpr std::array<int, 2> kMaterialIndexes{13, 14};
};

// Instantiated here because GreenLand's tables are defined in this file and nowhere in a header.
template struct LandscapeSet<AcdbPxaxgGreen>;

PXA_PROPERTY_SET_ROUTINES(xgGreen, GreenSet)

}  // namespace property
