/*
 * Translates between an image definition's id and its position in a list of names, going through
 * the image dictionary by name in both directions. The list is filled from the working drawing,
 * whereas the two lookups use the database passed in, so a position stands for a name and not for
 * a place in that dictionary.
 */
#include "property/framework/image_choices.h"

#include <memory>
#include <string>

#include "host/db/database.h"
#include "host/db/dictionary.h"
#include "host/db/hostappservices.h"
#include "host/db/opened.h"
#include "host/db/rasterimage.h"

namespace property {
namespace {

// The drawing's image dictionary open for read, or closed when there is none.
Opened<AcDbDictionary> openImageDictionary(AcDbDatabase* database) {
  const AcDbObjectId id =
      database ? AcDbRasterImageDef::imageDictionary(database) : AcDbObjectId::kNull;
  return Opened<AcDbDictionary>(id, AcDb::kForRead);
}

}  // namespace

int FillImageNames(NameList& names) {
  AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
  if (!database) return int(names.size());
  names.clear();
  if (Opened<AcDbDictionary> dictionary = openImageDictionary(database)) {
    std::unique_ptr<AcDbDictionaryIterator> walk(dictionary->newIterator());
    for (; !walk->done(); walk->next()) names.push_back(CString(walk->name()));
  }
  return int(names.size());
}

int FindImageIndex(AcDbDatabase* database, AcDbObjectId definition, const NameList& names) {
  Opened<AcDbDictionary> dictionary = openImageDictionary(database);
  std::wstring name;
  if (!dictionary || dictionary->nameAt(definition, name) != Acad::eOk) return -1;
  // With the names Roof and Wall, a definition called WALL gives 1.
  for (std::size_t i = 0; i < names.size(); ++i)
    if (names[i].CompareNoCase(CString(name.c_str())) == 0) return int(i);
  return -1;
}

AcDbObjectId GetImageIdAt(AcDbDatabase* database, const NameList& names, int position) {
  // The -1 that FindImageIndex returns for an unlisted image ends here as the null id.
  if (position < 0 || position >= int(names.size())) return AcDbObjectId::kNull;
  Opened<AcDbDictionary> dictionary = openImageDictionary(database);
  AcDbObjectId id;
  if (!dictionary || dictionary->getAt(names[position], id) != Acad::eOk) return AcDbObjectId::kNull;
  return id;
}

}  // namespace property
