// The pipe-material lists of the pipe sets: the catalogue "pipemat.dat" read into five caches
// shared by the module, and copied out to each property object that asks.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "host/base/cstring.h"
#include "host/ge/gearrays.h"

namespace property {

// A material's first row in the row list and its row count; (0, 0) for a material without rows.
using PipeRowSpan = std::pair<std::int32_t, std::int32_t>;

// The catalogue as five lists: entry i of names, dimension texts, coefficients (x Hazen-Williams,
// y Colebrook, z Manning) and spans belongs to material i; the rows (x nominal diameter, y outer
// diameter, z wall thickness, millimetres) of every material follow each other in file order.
struct PipeMaterialLists {
  std::vector<CString> names;
  std::vector<CString> dimensionTexts;
  std::vector<AcGePoint3d> coefficients;
  AcGePoint3dArray rows;
  std::vector<PipeRowSpan> spans;
};

// Copies the caches into the five lists, reading the catalogue first while no material has been
// read (a missing, empty or damaged catalogue gives no materials, and is tried again next time).
// Always 0.
int GetPipeMaterials(std::vector<CString>& names, std::vector<CString>& dimensionTexts,
                     std::vector<AcGePoint3d>& coefficients, AcGePoint3dArray& rows,
                     std::vector<PipeRowSpan>& spans);
// The same into one object's lists.
int GetPipeMaterials(PipeMaterialLists& lists);

// Empties the caches, as on the module's unload.
void FreePipeMaterials();

}  // namespace property
