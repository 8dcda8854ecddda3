/*
 * Reads the attribute values of index blocks, either from one block of the open drawing or from
 * all blocks on the index layer of another drawing file. Both ways go through IndexAttributes,
 * which turns a block's attributes into a list in caption order, so callers address values by
 * caption index. The file reader returns points, values and codes as parallel arrays. A case-blind
 * sort and the chooser for the plan file serve the commands built on these readers.
 */
#include "rgix/lines/index_block_tools/index_block_values.h"

#include <memory>

#include "host/db/blockreference.h"
#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/opened.h"
#include "host/win/file_chooser.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/failures.h"
#include "plandb/helpers/layers.h"
#include "rgix/common/attribute_captions.h"
#include "rgix/common/index_attributes.h"
#include "rgix/indexes/index_editor/index_block_kinds.h"

namespace rgix {

int M_ReadIndexBlockValues(AcDbObjectId entity, IndexValues& values) {
  Opened<AcDbBlockReference> reference(entity, AcDb::kForRead);
  if (!reference) return 0;
  IndexAttributes attributes(attributeCaptions());
  // Reading goes into a copy, so the caller's values stay unchanged when the block cannot be read.
  std::vector<CString> read(values.begin(), values.end());
  if (!attributes.read(*reference.get(), read)) return 0;
  for (int i = 0; i < kIndexCaptions; ++i) values[std::size_t(i)] = read[std::size_t(i)];
  return 1;
}

int M_ReadIndexBlocksFromDwg(const CString& path, int field, AcGePoint3dArray& points,
                             CStringArray& values, CStringArray& codes, CString* why) {
  // Made without default contents, as readDwgFile requires, and without a document. It is declared
  // before the opened records, so they are closed before the database is deleted.
  auto side = std::make_unique<AcDbDatabase>(false, true);
  if (side->readDwgFile(path.GetString()) != Acad::eOk) {
    if (why) *why = M_FileReason(path, side->fileErrorMessage().c_str());
    return 0;
  }
  const CString indexLayer = M_GetLayerText(L"KZ-KZB", 0);
  // The reason is set in advance to "no index block on the layer" and cleared at the end once a
  // block was taken.
  if (why) *why = M_FileReason(path, L"图层" + indexLayer + L"上没有指标块");
  CStringArray tags;
  M_GetLandAttTags(tags);
  IndexAttributes attributes(tags);
  Opened<AcDbBlockTableRecord> space(side->modelSpaceId(), AcDb::kForRead);
  if (!space) return 0;
  int taken = 0;
  for (AcDbObjectId id : space->entityIds()) {
    Opened<AcDbBlockReference> reference(id, AcDb::kForRead);
    if (!reference || indexLayer.CompareNoCase(reference->layerName().c_str()) != 0) continue;
    std::vector<CString> found;
    if (!attributes.read(*reference.get(), found)) continue;
    points.append(reference->position());
    // A field out of range adds an empty string instead of nothing, which keeps the values in step
    // with the points and codes.
    values.Add(field >= 0 && field < attributes.size() ? found[std::size_t(field)] : CString());
    codes.Add(found[kCodeCaption]);
    taken = 1;
  }
  if (taken && why) why->Empty();
  return taken;
}

void M_SortNoCase(CStringArray& texts) {
  const int n = int(texts.GetSize());
  for (int i = 0; i < n; ++i) {
    // Selection sort: each pass finds the smallest remaining text and swaps it into place i, so
    // everything before i is already in order.
    int smallest = i;
    for (int j = i + 1; j < n; ++j)
      if (texts[j].CompareNoCase(texts[smallest]) < 0) smallest = j;
    if (smallest != i) {
      const CString kept = texts[i];
      texts[i] = texts[smallest];
      texts[smallest] = kept;
    }
  }
}

bool M_ChooseIndexPlanFile(CString& path) {
  CString folder;
  M_GetSysVar(L"DWGPREFIX", folder);
  // An unnamed drawing has no folder: the name then stands alone, in the current folder.
  if (!folder.IsEmpty() && folder.Right(1) != L"\\" && folder.Right(1) != L"/") folder += L"\\";
  // Suggests the plan's usual name in the drawing's own folder and accepts only a file that
  // exists.
  CFileDialog chooser(TRUE, L"*.dwg", (folder + L"控制指标规划图.dwg").GetString(),
                      OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST,
                      L"图形(*.DWG)|*.dwg|所有文件(*.*)|*.*||");
  if (chooser.DoModal() != IDOK) return false;
  path = chooser.GetPathName();
  return true;
}

}  // namespace rgix
