/*
 * Describes a mesh model to the property palette through two tables read by one index, the
 * descriptor for label and editing kind and the row for reading and writing the entity.
 */
#include "property/sets/mesh_set.h"

#include <array>
#include <vector>

namespace property {
namespace {

using Mesh = AcdbPxaxgMesh;
using MeshRows = Rows<Mesh, MeshSet::Lists>;

constexpr std::array<const wchar_t*, 3> kMeshCategories{L"模型属性", L"模型材质", L"模型显示"};

const std::array<ProDesc, 3> kMeshDescriptors{{
    {0, L"模型名称", L"修改模型名称", VT_BSTR, kPlain},   // 0
    {0, L"模型备注", L"修改模型备注", VT_BSTR, kPlain},   // 1
    {1, L"主要材质", L"修改主材质", VT_I4, kEnumerated},  // 2
}};

// Must keep the order of kMeshDescriptors, since the two are matched by position alone; at()
// throws for an index outside 0 to 2.
const std::vector<MeshSet::Row> kMeshRows{
    MeshRows::text(&Mesh::nametxt, &Mesh::setNametxt),           // 0
    MeshRows::text(&Mesh::marktxt, &Mesh::setMarktxt),           // 1
    MeshSet::material(&Mesh::materialId, &Mesh::setMaterialId),  // 2
};

}  // namespace

std::span<const wchar_t* const> MeshSet::categories() { return kMeshCategories; }

std::span<const ProDesc> MeshSet::descriptors() { return kMeshDescriptors; }

const MeshSet::Row& MeshSet::row(int index) { return kMeshRows.at(index); }

PXA_PROPERTY_SET_ROUTINES(xgMesh, MeshSet)

}  // namespace property
