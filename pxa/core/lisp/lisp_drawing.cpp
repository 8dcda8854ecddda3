// The LISP functions that draw: lines, texts and polylines appended to the current space, and
// library blocks brought into the drawing.
#include <memory>

#include "host/db/line.h"
#include "host/db/polyline.h"
#include "host/db/text.h"
#include "host/ed/entity_lists.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/library_blocks.h"
#include "plandb/helpers/registry_folders.h"
#include "pxa/core/lisp/lisp_arguments.h"
#include "pxa/core/lisp/lisp_functions.h"

namespace pxa {
namespace {

// Appends a new entity to the current space and closes it; false (the entity deleted) when the
// host refuses it.
bool appendNew(std::unique_ptr<AcDbEntity> entity) {
  if (!M_Append(entity.get())) return false;
  entity.release()->close();
  return true;
}

}  // namespace

// GetPxaDir: the installation folder with its separator at the end, or "" when unknown.
void lispInstallationFolder() {
  CString folder;
  if (!M_GetPxaStrFromFile(folder)) folder.Empty();
  returnString(folder);
}

// &&LI a b: a line from a to b on layer "0".
void lispLine() {
  LispArgs args;
  AcGePoint3d a, b;
  if (!args.point(a) || !args.point(b)) return returnNil();
  const ads_point start = {a.x, a.y, 0}, end = {b.x, b.y, 0};
  ads_name made;
  M_MakLine(start, end, L"0", made);
  returnNil();
}

// &&DT p h s: a text of height h at p; T when it was appended.
void lispText() {
  LispArgs args;
  AcGePoint3d p;
  double height = 0;
  CString text;
  if (!args.point(p) || !args.real(height) || !args.string(text)) return returnNil();
  auto entity = std::make_unique<AcDbText>();
  entity->setDatabaseDefaults();
  entity->setPosition(p);
  entity->setHeight(height);
  entity->setTextString(text.GetString());
  appendNew(std::move(entity)) ? returnTrue() : returnNil();
}

// mkline a b s: a line with the extended data of PXA holding the one string s.
void lispMarkedLine() {
  LispArgs args;
  AcGePoint3d a, b;
  CString value;
  if (!args.point(a) || !args.point(b) || !args.string(value)) return returnNil();
  acdbRegApp(L"PXA");
  auto line = std::make_unique<AcDbLine>(a, b);
  line->setDatabaseDefaults();
  ResbufChain xdata(acutBuildList(1001, L"PXA", 1000, value.GetString(), 0));
  line->setXData(xdata.get());
  appendNew(std::move(line));
  returnNil();
}

// &&lip a b w: a two-vertex polyline of constant width w with linetype generation on; T.
void lispWidePolyline() {
  LispArgs args;
  AcGePoint3d a, b;
  double width = 0;
  if (!args.point(a) || !args.point(b) || !args.real(width)) return returnNil();
  auto polyline = std::make_unique<AcDbPolyline>();
  polyline->addVertexAt(0, AcGePoint2d(a.x, a.y));
  polyline->addVertexAt(1, AcGePoint2d(b.x, b.y));
  polyline->setElevation(0);
  polyline->setDatabaseDefaults();
  polyline->setConstantWidth(width);
  polyline->setPlinegen(true);
  appendNew(std::move(polyline));
  returnTrue();
}

// insblk name: T when the block is in the drawing, found there or copied from the library
// drawing "system" of the data folder.
void lispLibraryBlock() {
  LispArgs args;
  CString name;
  AcDbObjectId id;
  if (!args.string(name) || !M_GetLibBlock(L"system", name, id)) return returnNil();
  returnTrue();
}

}  // namespace pxa
