/*
 * Describes a pergola entity to the property palette. Descriptors and accessor rows are two
 * parallel tables of 15 entries, and an index picks the same property in both. The rows also carry
 * the limits on what may be typed, while the material rows and their choice lists come from the
 * shared material base. All of this is constant data, so the methods only hand out views of it or
 * one row.
 */
#include "property/sets/pergola_set.h"

#include <array>
#include <vector>

namespace property {
namespace {

using Pergola = AcdbPxaxgFrame;
using PergolaRows = Rows<Pergola, PergolaSet::Lists>;

constexpr std::array<const wchar_t*, 3> kPergolaCategories{L"花架属性", L"花架材质", L"花架显示"};

// Position is the key shared with kPergolaRows, so an entry is inserted, moved or removed in both
// tables together. Index 10 is offered as VT_I4 but stored through a 16-bit accessor, hence its
// row's upper limit of 0xFFFF: 65536 cut to 16 bits would become 0, below the least count of 1.
// Index 7 is a VT_R8 like the sizes, yet goes through a degrees row.
const std::array<ProDesc, 15> kPergolaDescriptors{{
    {0, L"花架标高", L"修改花架的标高", VT_R8, kPlain},           // 0
    {0, L"花架宽度", L"修改花架的宽度", VT_R8, kPlain},           // 1
    {0, L"花架高度", L"修改花架的高度", VT_R8, kPlain},           // 2
    {0, L"伸出长度", L"修改花架的伸出长度", VT_R8, kPlain},       // 3
    {0, L"衔条间距", L"修改花架衔条的间距", VT_R8, kPlain},       // 4
    {0, L"衔条宽度", L"修改花架衔条的宽度", VT_R8, kPlain},       // 5
    {0, L"衔条高度", L"修改花架衔条的高度", VT_R8, kPlain},       // 6
    {0, L"衔条角度", L"修改花架衔条的角度", VT_R8, kPlain},       // 7
    {0, L"纵条宽度", L"修改花架纵条的宽度", VT_R8, kPlain},       // 8
    {0, L"纵条高度", L"修改花架纵条的高度", VT_R8, kPlain},       // 9
    {0, L"柱间衔条", L"修改柱子之间衔条数量", VT_I4, kPlain},     // 10
    {1, L"花架材质", L"修改花架的材质", VT_I4, kEnumerated},      // 11
    {1, L"柱子材质", L"修改花架柱子的材质", VT_I4, kEnumerated},  // 12
    {2, L"显示单线", L"修改花架是否显示单线", VT_BOOL, kPlain},   // 13
    {2, L"显示单柱", L"修改花架是否显示单柱", VT_BOOL, kPlain},   // 14
}};

// The sizes and the count take only what the pergola's setters keep as they are: a width or
// height above 0, the other sizes and the angle at least 0, at least one cross piece.
const std::vector<PergolaSet::Row> kPergolaRows{
    PergolaRows::real(&Pergola::elev, &Pergola::setElev),                           // 0
    PergolaRows::real(&Pergola::width, &Pergola::setWidth, kLeastShownPositive),    // 1
    PergolaRows::real(&Pergola::height, &Pergola::setHeight, kLeastShownPositive),  // 2
    PergolaRows::real(&Pergola::outwid, &Pergola::setOutwid, 0),                    // 3
    PergolaRows::real(&Pergola::dist, &Pergola::setDist, 0),                        // 4
    PergolaRows::real(&Pergola::hwid, &Pergola::setHwid, 0),                        // 5
    PergolaRows::real(&Pergola::hhgt, &Pergola::setHhgt, 0),                        // 6
    PergolaRows::degrees(&Pergola::hang, &Pergola::setHang, 0),                     // 7
    PergolaRows::real(&Pergola::zwid, &Pergola::setZwid, 0),                        // 8
    PergolaRows::real(&Pergola::zhgt, &Pergola::setZhgt, 0),                        // 9
    PergolaRows::within(PergolaRows::u16(&Pergola::pillarNum, &Pergola::setPillarNum), 1,
                        0xFFFF),                                             // 10
    PergolaSet::material(&Pergola::materialId, &Pergola::setMaterialId),     // 11
    PergolaSet::material(&Pergola::borderId, &Pergola::setBorderId),         // 12
    PergolaRows::flag(&Pergola::viewSingleFlg, &Pergola::setViewSingleFlg),  // 13
    PergolaRows::flag(&Pergola::viewSpolarFlg, &Pergola::setViewSpolarFlg),  // 14
};

}  // namespace

std::span<const wchar_t* const> PergolaSet::categories() { return kPergolaCategories; }

std::span<const ProDesc> PergolaSet::descriptors() { return kPergolaDescriptors; }

// The reference points into the constant table and stays valid while the module is loaded. An
// index outside 0 to 14 throws std::out_of_range.
const PergolaSet::Row& PergolaSet::row(int index) { return kPergolaRows.at(index); }

PXA_PROPERTY_SET_ROUTINES(xgFrame, PergolaSet)

}  // namespace property
