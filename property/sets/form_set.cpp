/*
 * Describes the extruded component to the palette through two tables matched by index, four plain
 * numbers and one material choice. The accessors below only hand these tables out.
 */
#include "property/sets/form_set.h"

#include <array>
#include <vector>

namespace property {
namespace {

using Form = AcdbPxaxgForm;
using FormRows = Rows<Form, FormSet::Lists>;

constexpr std::array<const wchar_t*, 3> kFormCategories{L"构件属性", L"构件材质", L"构件显示"};

// The first field picks the category: rows 0 to 3 use the first and row 4 the second. Row order
// has to agree with kFormRows.
const std::array<ProDesc, 5> kFormDescriptors{{
    {0, L"构件标高", L"修改构件标高", VT_R8, kPlain},       // 0
    {0, L"构件高度", L"修改构件高度", VT_R8, kPlain},       // 1
    {0, L"X轴角度", L"修改X轴角度", VT_R8, kPlain},         // 2
    {0, L"Y轴角度", L"修改Y轴角度", VT_R8, kPlain},         // 3
    {1, L"贴图材质", L"修改贴图材质", VT_I4, kEnumerated},  // 4
}};

// The tilts pass in radians, as the component keeps them.
const std::vector<FormSet::Row> kFormRows{
    FormRows::real(&Form::elev, &Form::setElev),                 // 0
    FormRows::real(&Form::height, &Form::setHeight),             // 1
    FormRows::real(&Form::angx, &Form::setAngx),                 // 2
    FormRows::real(&Form::angy, &Form::setAngy),                 // 3
    FormSet::material(&Form::materialId, &Form::setMaterialId),  // 4
};

}  // namespace

std::span<const wchar_t* const> FormSet::categories() { return kFormCategories; }

std::span<const ProDesc> FormSet::descriptors() { return kFormDescriptors; }

// Throws std::out_of_range for an index outside 0 to 4.
const FormSet::Row& FormSet::row(int index) { return kFormRows.at(index); }

PXA_PROPERTY_SET_ROUTINES(xgForm, FormSet)

}  // namespace property
