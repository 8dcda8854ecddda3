/*
 * Presents a green region's pattern, gradient fill and display switches on the palette.
 * Descriptors and rows are matched by index, and the values that need more than typing go further:
 * the pattern name and the two colours open a dialog through dialogProc, and the gradient type
 * takes its names from choiceList. Each colour is put together from three separate components of
 * the entity.
 */
#include "property/sets/green_region_set.h"

#include <array>
#include <vector>

#include "property/framework/colour_forms.h"
#include "property/framework/dialog_procedures.h"
#include "property/sets/gradient_names.h"

namespace property {
namespace {

using GreenReg = AcdbPxaGreenReg;
using RegionRows = Rows<GreenReg, GreenRegionSet::Lists>;

constexpr std::array<const wchar_t*, 2> kGreenRegionCategories{L"绿地属性", L"绿地显示"};

// The kDialog rows 0, 5 and 6 must match the cases in dialogProc, and the kEnumerated row 3 the
// test in choiceList; moving a row means changing those too.
const std::array<ProDesc, 10> kGreenRegionDescriptors{{
    {0, L"图案名称", L"修改图案名称", VT_BSTR, kDialog},         // 0
    {0, L"图案角度", L"修改图案角度", VT_R8, kPlain},            // 1
    {0, L"图案比例", L"修改图案比例", VT_R8, kPlain},            // 2
    {0, L"渐变类型", L"修改渐变类型", VT_I4, kEnumerated},       // 3
    {0, L"渐变角度", L"修改渐变角度", VT_R8, kPlain},            // 4
    {0, L"起始色", L"修改起始色", VT_I4, kDialog},               // 5
    {0, L"终止色", L"修改终止色", VT_I4, kDialog},               // 6
    {1, L"是否显示图案", L"修改是否显示图案", VT_BOOL, kPlain},  // 7
    {1, L"是否显示底色", L"修改是否显示底色", VT_BOOL, kPlain},  // 8
    {1, L"是否显示边界", L"修改是否显示边界", VT_BOOL, kPlain},  // 9
}};

using RegionStartColour =
    ComponentColour<&GreenReg::red1, &GreenReg::green1, &GreenReg::blue1, &GreenReg::setRed1,
                    &GreenReg::setGreen1, &GreenReg::setBlue1>;
using RegionEndColour =
    ComponentColour<&GreenReg::red2, &GreenReg::green2, &GreenReg::blue2, &GreenReg::setRed2,
                    &GreenReg::setGreen2, &GreenReg::setBlue2>;

// Row 0 is given a getter but no setter; the pattern dialog is where setPatnm is used. In the
// switches, viewsandflg stands for the pattern and viewsoildflg for the base colour.
const std::vector<GreenRegionSet::Row> kGreenRegionRows{
    RegionRows::text(&GreenReg::patnm),                                     // 0
    RegionRows::degrees(&GreenReg::patang, &GreenReg::setPatang),           // 1
    RegionRows::real(&GreenReg::patscale, &GreenReg::setPatscale),          // 2
    RegionRows::integer(&GreenReg::gradientnm, &GreenReg::setGradientnm),   // 3
    RegionRows::degrees(&GreenReg::colorangle, &GreenReg::setColorangle),   // 4
    colourTextRow<RegionStartColour, GreenReg, GreenRegionSet::Lists>(),    // 5
    colourTextRow<RegionEndColour, GreenReg, GreenRegionSet::Lists>(),      // 6
    RegionRows::flag(&GreenReg::viewsandflg, &GreenReg::setViewsandflg),    // 7
    RegionRows::flag(&GreenReg::viewsoildflg, &GreenReg::setViewsoildflg),  // 8
    RegionRows::flag(&GreenReg::viewlineflg, &GreenReg::setViewlineflg),    // 9
};

}  // namespace

std::span<const wchar_t* const> GreenRegionSet::categories() { return kGreenRegionCategories; }

std::span<const ProDesc> GreenRegionSet::descriptors() { return kGreenRegionDescriptors; }

const GreenRegionSet::Row& GreenRegionSet::row(int index) { return kGreenRegionRows.at(index); }

OPMDIALOGPROC GreenRegionSet::dialogProc(int index) {
  // The procedures are template instances with the entity and its accessors fixed at compile time,
  // so a bare function pointer is enough. Colour cases use the same colour types as rows 5 and 6.
  switch (index) {
    case 0: return &patternDialogProc<GreenReg, &GreenReg::patnm, &GreenReg::setPatnm>;
    case 5: return &colourFormDialogProc<GreenReg, RegionStartColour>;
    case 6: return &colourFormDialogProc<GreenReg, RegionEndColour>;
    default: return nullptr;
  }
}

const NameList* GreenRegionSet::choiceList(int index, Lists&) {
  // The gradient list is shared with the building sets, so a change to it shows in both.
  return index == 3 ? &gradientNames() : nullptr;
}

PXA_PROPERTY_SET_ROUTINES(GreenReg, GreenRegionSet)

}  // namespace property
