/*
 * Builds a text entity ready for appending, which the caller then owns.
 */
#include "text/terrain/common/terrain_texts.h"

#include "host/db/database.h"
#include "plandb/helpers/working_database.h"

namespace text {

AcDbText* NewTerrainText(const CString& layer, const AcGePoint3d& at, const CString& string,
                         double height, double rotation) {
  auto* text = new AcDbText;
  text->setDatabaseDefaults();
  // Without a working database the style from setDatabaseDefaults stays; likewise, an empty layer
  // name keeps the default layer.
  if (AcDbDatabase* db = plandb::workingDatabase()) text->setTextStyle(db->textstyle());
  if (!layer.IsEmpty()) text->setLayer(layer.GetString());
  text->setPosition(at);
  text->setTextString(string.GetString());
  text->setHeight(height);
  text->setRotation(rotation);
  return text;
}

}  // namespace text
