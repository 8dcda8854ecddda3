// write_image_sample FILE PICTURE: a drawing holding the picture as a raster image 100 by 100
// drawing units at the origin, for the image-clipping scripts and the demo.
#include <cstdio>
#include <string>

#include "host/base/codepage.h"
#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/dictionary.h"
#include "host/db/opened.h"
#include "host/db/rasterimage.h"
#include "host/rx/rxclass.h"
#include "plandb/helpers/class_table.h"

// Exits with 2 for a wrong number of arguments, 1 when a step fails and 0 once the drawing is
// saved.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: write_image_sample FILE PICTURE\n");
    return 2;
  }
  // Classes must be registered and the hierarchy built before the first database object is
  // created.
  plandb::registerClasses(plandb::classTable());
  acrxBuildClassHierarchy();
  AcDbDatabase db;
  AcDbObjectId dictionaryId, definitionId;
  AcDbRasterImageDef::createImageDictionary(&db, dictionaryId);
  {
    Opened<AcDbDictionary> dictionary(dictionaryId, AcDb::kForWrite);
    auto* definition = new AcDbRasterImageDef;
    if (dictionary->setAt(L"aerial", definition, definitionId) != Acad::eOk) {
      // The dictionary did not take the definition, so it still belongs to this function.
      delete definition;
      return 1;
    }
    definition->setSourceFileName(utf8ToWideLenient(argv[2]).c_str());
    // The status is kept so that the definition is closed before a failed load returns.
    const Acad::ErrorStatus loaded = definition->load();
    definition->close();
    if (loaded != Acad::eOk) {
      std::fprintf(stderr, "write_image_sample: %s: cannot be read\n", argv[2]);
      return 1;
    }
  }
  auto* image = new AcDbRasterImage;
  image->setDatabaseDefaults(&db);
  image->setImageDefId(definitionId);
  image->setOrientation({0, 0, 0}, {100, 0, 0}, {0, 100, 0});
  {
    Opened<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForWrite);
    if (space->appendAcDbEntity(image) != Acad::eOk) {
      // An image that was not appended has no owner in the database and must be deleted here; an
      // appended one is only closed.
      delete image;
      return 1;
    }
  }
  image->close();
  // By now the definition, the model space and the image are all closed, so nothing is still open
  // for writing during the save.
  const Acad::ErrorStatus saved = db.saveAs(utf8ToWideLenient(argv[1]).c_str());
  if (saved != Acad::eOk) {
    std::fprintf(stderr, "write_image_sample: %s: %ls\n", argv[1], db.fileErrorMessage().c_str());
    return 1;
  }
  return 0;
}
