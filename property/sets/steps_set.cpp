/*
 * Supplies the captions, types and field access for a flight of steps as two tables read by the
 * same index. The material choices of 8 and 9 come from the MaterialChoiceSet base, which is why
 * no list is built here.
 */
#include "property/sets/steps_set.h"

#include <array>
#include <vector>

namespace property {
namespace {

using Steps = AcdbPxaxgStep;
using StepsRows = Rows<Steps, StepsSet::Lists>;

constexpr std::array<const wchar_t*, 3> kStepsCategories{L"台阶属性", L"台阶材质", L"台阶显示"};

// Category 0 covers entries 0 to 7, category 1 the materials at 8 and 9, and category 2 the switch
// at 10. The two kEnumerated entries must stay at the positions of the StepsSet::material rows
// below.
const std::array<ProDesc, 11> kStepsDescriptors{{
    {0, L"台阶标高", L"修改台阶标高", VT_R8, kPlain},            // 0
    {0, L"台阶宽度", L"修改台阶宽度", VT_R8, kPlain},            // 1
    {0, L"扶手宽度", L"修改扶手宽度", VT_R8, kPlain},            // 2
    {0, L"扶手高度", L"修改扶手高度", VT_R8, kPlain},            // 3
    {0, L"踏步宽度", L"修改踏步宽度", VT_R8, kPlain},            // 4
    {0, L"踏步高度", L"修改踏步高度", VT_R8, kPlain},            // 5
    {0, L"休息步级数", L"修改休息步级数", VT_I4, kPlain},        // 6
    {0, L"休息步宽度", L"修改休息步宽度", VT_R8, kPlain},        // 7
    {1, L"踏步材质", L"修改踏步材质", VT_I4, kEnumerated},       // 8
    {1, L"阶边材质", L"修改阶边材质", VT_I4, kEnumerated},       // 9
    {2, L"显示挡墙", L"修改花架是否显示挡墙", VT_BOOL, kPlain},  // 10
}};

// The sizes take only what the steps' setters keep as they are: the width at least 0.001, the
// step's width at least 0.01, the other sizes at least 0.
const std::vector<StepsSet::Row> kStepsRows{
    StepsRows::real(&Steps::elev, &Steps::setElev),                 // 0
    StepsRows::real(&Steps::width, &Steps::setWidth, 0.001),        // 1
    StepsRows::real(&Steps::sidewid, &Steps::setSidewid, 0),        // 2
    StepsRows::real(&Steps::sidehgt, &Steps::setSidehgt, 0),        // 3
    StepsRows::real(&Steps::stepwid, &Steps::setStepwid, 0.01),     // 4
    StepsRows::real(&Steps::stephgt, &Steps::setStephgt, 0),        // 5
    StepsRows::u16(&Steps::numsteps, &Steps::setNumsteps),          // 6
    StepsRows::real(&Steps::numwid, &Steps::setNumwid, 0),          // 7
    StepsSet::material(&Steps::materialId, &Steps::setMaterialId),  // 8
    StepsSet::material(&Steps::sidestepId, &Steps::setSidestepId),  // 9
    StepsRows::flag(&Steps::solidwall, &Steps::setSolidwall),       // 10
};

}  // namespace

std::span<const wchar_t* const> StepsSet::categories() { return kStepsCategories; }

std::span<const ProDesc> StepsSet::descriptors() { return kStepsDescriptors; }

// An index outside 0 to 10 throws std::out_of_range instead of reading past the table.
const StepsSet::Row& StepsSet::row(int index) { return kStepsRows.at(index); }

// Must name the same class and set as the PXA_PROPERTY_SET line in the header.
PXA_PROPERTY_SET_ROUTINES(xgStep, StepsSet)

}  // namespace property
