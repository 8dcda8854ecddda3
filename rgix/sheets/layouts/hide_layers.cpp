// The layers each viewport kind of a sheet freezes: from the drawing's lists, else from
// TuzeLayer.dat of the data folder (a damaged file is told).
#include "host/db/database.h"
#include "host/db/opened.h"
#include "host/db/symbolrecords.h"
#include "host/db/xrecord.h"
#include "plandb/helpers/working_database.h"
#include "rgix/common/data_folder.h"
#include "rgix/sheets/layouts/layout.h"
#include "rgix/sheets/layouts/sheet_dictionary.h"
#include "rgix/sheets/layouts/tuze_layer_file.h"

namespace rgix {
namespace {

// The layer of that name in the working drawing; 0 when it has none.
int findLayer(const CString& name, AcDbObjectId& id) {
  AcDbDatabase* db = plandb::workingDatabase();
  if (!db) return 0;
  Opened<AcDbLayerTable> layers(db->layerTableId(), AcDb::kForRead);
  return layers && layers->getAt(name, id) == Acad::eOk ? 1 : 0;
}

}  // namespace

int CLayout::GetHideLayers(const CString& key, AcDbObjectIdArray& list) {
  const ResbufChain chain = readSheetXrecord(dictName, key);
  AcDbObjectIdArray found;
  for (const resbuf* rb = chain.get(); rb; rb = rb->rbnext)
    if (AcDbObjectId layer;
        rb->restype == 1 && rb->resval.rstring && findLayer(rb->resval.rstring, layer))
      found.append(layer);
  if (found.isEmpty()) return 0;  // names without layers leave the list as it was
  list = found;
  return 1;
}

int CLayout::GetVportLayers() {
  GetHideLayers(L"道路视口", roadHideLays);
  GetHideLayers(L"用地视口", landHideLays);
  GetHideLayers(L"文字视口", textHideLays);
  GetHideLayers(L"位置视口", placeHideLays);
  return roadHideLays.isEmpty() && landHideLays.isEmpty() && textHideLays.isEmpty() &&
                 placeHideLays.isEmpty()
             ? 0
             : 1;
}

int CLayout::ReadTuzeLayer() {
  CString path;
  if (!M_GetDataFilePath(kTuzeLayerFile, path)) return 0;
  AcDbObjectIdArray* lists[] = {&roadHideLays, &landHideLays, &textHideLays, &placeHideLays};
  for (AcDbObjectIdArray* list : lists) list->removeAll();

  CStringArray cells, names[kViewportKinds];
  int columns = 0;
  const plandb::ParameterFileRead read = readTuzeLayerFile(path, cells, columns);
  plandb::tellDamage(read);  // told; the caller goes on as without the file
  if (!read.complete() || !hiddenLayerNames(cells, columns, names)) return 0;
  int added = 0;
  for (int kind = 0; kind < kViewportKinds; ++kind)
    for (int i = 0; i < names[kind].GetSize(); ++i) {
      AcDbObjectId layer;
      if (!findLayer(names[kind][i], layer)) continue;
      lists[kind]->append(layer);
      ++added;
    }
  return added > 0 ? 1 : 0;
}

}  // namespace rgix
