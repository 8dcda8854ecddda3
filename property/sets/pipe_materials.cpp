/*
 * Keeps one copy of the pipe-material catalogue for the module, reads it on first demand and
 * copies it out to callers, so that freeing or refilling the caches does not disturb lists already
 * handed out.
 */
#include "property/sets/pipe_materials.h"

#include "plandb/helpers/pipe_materials/pipe_mat_table.h"

namespace property {
namespace {

PipeMaterialLists& pipeMaterialCaches() {
  static PipeMaterialLists caches;
  return caches;
}

// All or nothing: a catalogue that is not read whole leaves the caches empty.
void readPipeMaterialCatalogue(PipeMaterialLists& caches) {
  plandb::PipeMatTable table;
  if (!plandb::LoadPipeMatTable(table).complete()) return;
  for (const plandb::PipeMatEntry& material : table.materials) {
    caches.names.push_back(material.name);
    caches.dimensionTexts.push_back(material.label);
    caches.coefficients.push_back(AcGePoint3d(material.hazen, material.colebrook, material.manning));
    const auto count = std::int32_t(material.rows.size());
    // The span is taken before the rows are appended, while the length is still this material's
    // first row. Materials with 3, 0 and 2 rows get (0, 3), (0, 0) and (3, 2).
    caches.spans.push_back(count ? PipeRowSpan(caches.rows.length(), count) : PipeRowSpan(0, 0));
    for (const plandb::PipeDiaRow& row : material.rows)
      caches.rows.append(AcGePoint3d(row.nominal, row.outer, row.wall));
  }
}

}  // namespace

int GetPipeMaterials(std::vector<CString>& names, std::vector<CString>& dimensionTexts,
                     std::vector<AcGePoint3d>& coefficients, AcGePoint3dArray& rows,
                     std::vector<PipeRowSpan>& spans) {
  PipeMaterialLists& caches = pipeMaterialCaches();
  // Empty names stand for "not read yet", so a failed read is repeated at the next call.
  if (caches.names.empty()) readPipeMaterialCatalogue(caches);
  names = caches.names;
  dimensionTexts = caches.dimensionTexts;
  coefficients = caches.coefficients;
  rows = caches.rows;
  spans = caches.spans;
  return 0;
}

int GetPipeMaterials(PipeMaterialLists& lists) {
  return GetPipeMaterials(lists.names, lists.dimensionTexts, lists.coefficients, lists.rows,
                          lists.spans);
}

// Assigning a fresh object empties all five lists together, which keeps them in step.
void FreePipeMaterials() { pipeMaterialCaches() = PipeMaterialLists(); }

}  // namespace property
