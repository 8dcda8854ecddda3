/*
 * Presents a terrain surface to the property palette through two parallel tables: one holds what
 * the palette shows, the other the getter and setter behind each property. The accessors at the
 * end only hand these tables out. A property's position must be the same in both, because the
 * index is all that ties them together.
 */
#include "property/sets/terrain_set.h"

#include <array>
#include <vector>

namespace property {
namespace {

using Terrain = AcdbPxaxgDixin;
using TerrainRows = Rows<Terrain, TerrainSet::Lists>;

constexpr std::array<const wchar_t*, 3> kTerrainCategories{L"地形属性", L"地形材质", L"地形显示"};

// The leading number is a position in kTerrainCategories, so both switches, with 2, appear under
// 地形显示.
const std::array<ProDesc, 4> kTerrainDescriptors{{
    {0, L"纵向比例", L"修改纵向比例", VT_R8, kPlain},            // 0
    {1, L"贴图材质", L"修改贴图材质", VT_I4, kEnumerated},       // 1
    {2, L"显示曲面", L"修改是否显示曲面", VT_BOOL, kPlain},      // 2
    {2, L"显示色彩", L"修改是否不同色彩显示", VT_BOOL, kPlain},  // 3
}};

// The vertical scale above 0, as the terrain's setter keeps it.
const std::vector<TerrainSet::Row> kTerrainRows{
    TerrainRows::real(&Terrain::scale, &Terrain::setScale, kLeastShownPositive),  // 0
    TerrainSet::material(&Terrain::materialId, &Terrain::setMaterialId),          // 1
    TerrainRows::flag(&Terrain::viewnurbsflg, &Terrain::setViewnurbsflg),         // 2
    TerrainRows::flag(&Terrain::viewcolorflg, &Terrain::setViewcolorflg),         // 3
};

}  // namespace

std::span<const wchar_t* const> TerrainSet::categories() { return kTerrainCategories; }

std::span<const ProDesc> TerrainSet::descriptors() { return kTerrainDescriptors; }

const TerrainSet::Row& TerrainSet::row(int index) { return kTerrainRows.at(index); }

PXA_PROPERTY_SET_ROUTINES(xgDixin, TerrainSet)

}  // namespace property
