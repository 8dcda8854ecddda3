// InstBlkRgix: the facility symbols an index block's 配套公建 names placed below it, or the
// parcels whose blocks name a facility.
#include <memory>

#include "host/db/blockreference.h"
#include "host/db/opened.h"
#include "host/ed/ssfilter.h"
#include "host/rx/print.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/layers.h"
#include "rgix/common/data_folder.h"
#include "rgix/common/parcel_selection.h"
#include "rgix/lines/index_block_tools/facility_symbols.h"
#include "rgix/lines/index_block_tools/index_block_tools_commands.h"
#include "rgix/lines/index_block_tools/index_block_tools_memory.h"
#include "rgix/lines/index_block_tools/index_block_values.h"
#include "rgix/parcels/facilities/symbol_library.h"

namespace rgix {
namespace {

resbuf* indexBlockFilter() {
  // The layer name is matched as a wildcard pattern in a selection filter, so its special
  // characters are escaped to stand for themselves.
  return acutBuildList(RTDXF0, L"insert", 8,
                       pxaEscapeWildcards(M_GetLayerText(L"KZ-KZB", 0)).c_str(), 0);
}

void queryFacility() {
  // A reference into the remembered state: the answer goes to a separate string first, so a
  // cancelled prompt leaves the last name as it was.
  CString& name = indexBlockToolsMemory().facilityName;
  CString asked;
  if (!M_GetStr(kFacilityName, name, asked, 0)) return;
  name = asked;
  AcDbObjectIdArray blocks;
  // A selection that fails or finds nothing empties the list, and the command still prints its
  // heading with no numbers.
  if (pickEntities(nullptr, false, indexBlockFilter(), blocks) != RTNORM)
    blocks.setLogicalLength(0);
  CStringArray numbers;
  for (AcDbObjectId block : blocks) {
    IndexValues values;
    if (!M_ReadIndexBlockValues(block, values)) continue;
    // A plain substring search with case counted: asking for "厕所" also finds a parcel listing
    // "公共厕所".
    if (values[kFacilitiesCaption].Find(name) >= 0) numbers.Add(values[kNumberCaption]);
  }
  M_SortNoCase(numbers);
  CString list;
  for (int i = 0; i < numbers.GetSize(); ++i) list += (i ? L";" : L"") + numbers[i];
  acutPrintf(L"\n以下地块包含\"%s\"设施:\n%s", name.GetString(), list.GetString());
}

void insertSymbols() {
  CString library;
  CStringArray names;
  // The library is read before the layer and the selection, so without a usable library the
  // command ends before asking for blocks.
  if (!M_GetDataFilePath(kSymbolLibrary, library) || !libraryBlockNames(library, names) ||
      names.IsEmpty())
    return;
  const CString layer = M_GetLayerText(L"KZ-ZBF", 1);
  AcDbObjectIdArray blocks;
  if (pickEntities(kPickIndexBlocks, false, indexBlockFilter(), blocks) != RTNORM) return;
  for (AcDbObjectId block : blocks) {
    IndexValues values;
    // A block whose values cannot be read is passed over and the rest still get their symbols.
    if (!M_ReadIndexBlockValues(block, values)) continue;
    M_InsertFacilityBlocks(block, values[kFacilitiesCaption], library, layer, names);
  }
}

}  // namespace

void InstBlkRgix() {
  int& last = indexBlockToolsMemory().facilityChoice;
  int answer = last;
  if (!M_GetInt(kChooseFacilityAction, last, answer, 0)) return;
  // Stored only once the prompt has succeeded, so a cancel keeps the earlier choice as the next
  // default.
  last = answer;
  if (answer == 1) queryFacility();
  if (answer == 0) insertSymbols();
}

}  // namespace rgix
