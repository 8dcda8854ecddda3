/*
 * Measures a text that is described by a list of groups and not by an object in the drawing. The
 * list is read into a small description, the style's name is looked up in the working database,
 * and a text style is filled from that record. Height and width factor from the list then take the
 * place of the style's own, and the style measures the text.
 */
#include "host/ed/textbox.h"

#include <string>

#include "host/db/database.h"
#include "host/db/gitextstyle.h"
#include "host/db/hostappservices.h"
#include "host/db/symbolrecords.h"
#include "host/ge/point2d.h"

namespace {

struct TextDescription {
  const wchar_t* text = nullptr;
  const wchar_t* style = nullptr;
  double height = 0;       // 0: the style's
  double widthFactor = 0;  // 0: the style's
};

// The strings still belong to the list, so the description must not outlive it. Where a group
// comes twice the later one counts, and an empty list leaves the text null.
TextDescription describe(const resbuf* ent) {
  TextDescription d;
  for (const resbuf* rb = ent; rb; rb = rb->rbnext) {
    switch (rb->restype) {
      case 1: d.text = rb->resval.rstring; break;
      case 7: d.style = rb->resval.rstring; break;
      case 40: d.height = rb->resval.rreal; break;
      case 41: d.widthFactor = rb->resval.rreal; break;
      default: break;
    }
  }
  return d;
}

// Without a name the drawing's current text style is used. A null id tells the caller that no
// style was found.
AcDbObjectId styleId(AcDbDatabase* db, const wchar_t* name) {
  if (!name) return db->textstyle();
  AcDbTextStyleTable* table = nullptr;
  AcDbObjectId id;
  if (db->getTextStyleTable(table, AcDb::kForRead) != Acad::eOk) return id;
  table->getAt(name, id);
  table->close();
  return id;
}

}  // namespace

int acedTextBox(const resbuf* ent, ads_point p1, ads_point p2) {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  const TextDescription d = describe(ent);
  if (!db || !d.text || !p1 || !p2) return RTERROR;
  const AcDbObjectId id = styleId(db, d.style);
  AcGiTextStyle style(db);
  if (id.isNull() || fromAcDbTextStyle(style, id) != Acad::eOk) return RTERROR;
  // The group's height comes first, then the style's, and for a style without a fixed height the
  // drawing's TEXTSIZE.
  if (d.height > 0)
    style.setTextSize(d.height);
  else if (style.textSize() <= 0)
    style.setTextSize(db->textsize());
  if (d.widthFactor > 0) style.setXScale(d.widthFactor);
  // Size and width factor must be settled before the style is loaded and measures the text.
  style.loadStyleRec(db);
  const AcGePoint2d box = style.extents(d.text, true);
  p1[0] = p1[1] = p1[2] = 0;
  p2[0] = box.x;
  p2[1] = box.y;
  p2[2] = 0;
  return RTNORM;
}
