// DWGNAME, DWGPREFIX, DBMOD, the units the drawing keeps (INSUNITS, LUNITS, LUPREC, AUNITS,
// AUPREC), its geographic location (LATITUDE, LONGITUDE, TIMEZONE), the current layer, linetype
// and colour (CLAYER, CELTYPE, CECOLOR) and the view direction (VIEWDIR) follow the working
// drawing, XCLIPFRAME the clip boundaries' display; a drawing without a file gives "Drawing1.dwg"
// and no folder, no drawing keeps the table's. Reading them makes no drawing.
#include "host/base/paths.h"
#include "host/db/active_view.h"
#include "host/db/database.h"
#include "host/db/dictionary.h"
#include "host/db/hostappservices.h"
#include "host/db/opened.h"
#include "host/db/spatialfilter.h"
#include "host/db/symboltable.h"
#include "host/db/undo_history.h"
#include "host/db/visualstyle.h"
#include "host/db/xrecord.h"
#include "host/ed/property_text.h"
#include "host/ed/sysvars.h"
#include "host/rx/resbuf.h"

namespace {

AcDbDatabase* working() { return acdbHostApplicationServices()->workingDatabase(); }

std::wstring drawingFile() { return working() ? working()->originalFileName() : L""; }

bool giveText(resbuf& value, const std::wstring& text) {
  value.resval.rstring = acutNewString(text.c_str());
  return true;
}

// A short the drawing's header keeps, read and set through the database.
struct HeaderShort {
  const wchar_t* name;
  Adesk::Int16 (AcDbDatabase::*get)() const;
  Acad::ErrorStatus (AcDbDatabase::*set)(Adesk::Int16);
};

constexpr HeaderShort kHeaderShorts[] = {
    {L"INSUNITS", &AcDbDatabase::insunits, &AcDbDatabase::setInsunits},
    {L"LUNITS", &AcDbDatabase::lunits, &AcDbDatabase::setLunits},
    {L"LUPREC", &AcDbDatabase::luprec, &AcDbDatabase::setLuprec},
    {L"AUNITS", &AcDbDatabase::aunits, &AcDbDatabase::setAunits},
    {L"AUPREC", &AcDbDatabase::auprec, &AcDbDatabase::setAuprec},
};

void bindHeaderShort(const HeaderShort& var) {
  pxaBindSysVar(var.name,
                {[&var](resbuf& v) {
                   if (!working()) return false;
                   v.resval.rint = (working()->*var.get)();
                   return true;
                 },
                 [&var](const resbuf& v) {
                   return !working() || (working()->*var.set)(v.resval.rint) == Acad::eOk;
                 }},
                true);
}

// The drawing's geographic location (LATITUDE, LONGITUDE, TIMEZONE), kept in its named objects
// dictionary as the xrecord "PXA_GEOLOCATION" (40 latitude, 41 longitude, 70 time zone in
// thousandths of an hour), so that the drawing's file carries it; a drawing without it has the
// table's starting values.
constexpr wchar_t kPlaceRecord[] = L"PXA_GEOLOCATION";

struct DrawingPlace {
  double latitude = 39.9, longitude = 116.4;
  int timezone = 8000;
};

DrawingPlace readPlace(AcDbDatabase* db) {
  DrawingPlace place;
  Opened<AcDbDictionary> names(db->namedObjectsDictionaryId(), AcDb::kForRead);
  AcDbObjectId id;
  if (!names || names->getAt(kPlaceRecord, id) != Acad::eOk) return place;
  Opened<AcDbXrecord> record(id, AcDb::kForRead);
  resbuf* chain = nullptr;
  if (!record || record->rbChain(chain) != Acad::eOk) return place;
  for (const resbuf* rb = chain; rb; rb = rb->rbnext) {
    if (rb->restype == 40) place.latitude = rb->resval.rreal;
    if (rb->restype == 41) place.longitude = rb->resval.rreal;
    if (rb->restype == 70) place.timezone = rb->resval.rint;
  }
  acutRelRb(chain);
  return place;
}

bool writePlace(AcDbDatabase* db, const DrawingPlace& place) {
  Opened<AcDbDictionary> names(db->namedObjectsDictionaryId(), AcDb::kForWrite);
  if (!names) return false;
  resbuf* chain = acutBuildList(40, place.latitude, 41, place.longitude, 70, place.timezone, 0);
  AcDbObjectId id;
  Acad::ErrorStatus es = Acad::eOk;
  if (names->getAt(kPlaceRecord, id) == Acad::eOk) {
    Opened<AcDbXrecord> record(id, AcDb::kForWrite);
    es = record ? record->setFromRbChain(chain) : Acad::eNotOpenForWrite;
  } else {
    auto* record = new AcDbXrecord;
    es = names->setAt(kPlaceRecord, record, id);
    if (es == Acad::eOk) {
      es = record->setFromRbChain(chain);
      record->close();
    } else {
      delete record;
    }
  }
  acutRelRb(chain);
  return es == Acad::eOk;
}

struct PlaceValue {
  const wchar_t* name;
  double DrawingPlace::*real;  // null for the time zone
};

constexpr PlaceValue kPlaceValues[] = {
    {L"LATITUDE", &DrawingPlace::latitude},
    {L"LONGITUDE", &DrawingPlace::longitude},
    {L"TIMEZONE", nullptr},
};

void bindPlaceValue(const PlaceValue& var) {
  pxaBindSysVar(var.name,
                {[&var](resbuf& v) {
                   if (!working()) return false;
                   const DrawingPlace place = readPlace(working());
                   if (var.real)
                     v.resval.rreal = place.*var.real;
                   else
                     v.resval.rint = static_cast<short>(place.timezone);
                   return true;
                 },
                 [&var](const resbuf& v) {
                   if (!working()) return true;
                   DrawingPlace place = readPlace(working());
                   if (var.real)
                     place.*var.real = v.resval.rreal;
                   else
                     place.timezone = v.resval.rint;
                   return writePlace(working(), place);
                 }},
                true);
}

// A current record the drawing's header keeps (CLAYER, CELTYPE), set by its name in its table.
struct HeaderRecord {
  const wchar_t* name;
  AcDbObjectId (AcDbDatabase::*table)() const;
  AcDbObjectId (AcDbDatabase::*get)() const;
  Acad::ErrorStatus (AcDbDatabase::*set)(AcDbObjectId);
};

constexpr HeaderRecord kHeaderRecords[] = {
    {L"CLAYER", &AcDbDatabase::layerTableId, &AcDbDatabase::clayer, &AcDbDatabase::setClayer},
    {L"CELTYPE", &AcDbDatabase::linetypeTableId, &AcDbDatabase::celtype, &AcDbDatabase::setCeltype},
};

void bindHeaderRecord(const HeaderRecord& var) {
  pxaBindSysVar(var.name,
                {[&var](resbuf& v) {
                   return working() && giveText(v, acdbSymbolName((working()->*var.get)()));
                 },
                 [&var](const resbuf& v) {
                   if (!working()) return true;
                   Opened<AcDbSymbolTable> table((working()->*var.table)(), AcDb::kForRead);
                   AcDbObjectId id;
                   return table && table->getAt(v.resval.rstring, id) == Acad::eOk &&
                          (working()->*var.set)(id) == Acad::eOk;
                 }},
                true);
}

// CECOLOR: BYLAYER, BYBLOCK, an index or a true colour as the command line takes them.
void bindCurrentColor() {
  pxaBindSysVar(L"CECOLOR",
                {[](resbuf& v) {
                   if (!working()) return false;
                   AcCmColor color = working()->cecolor();
                   return giveText(v, color.isByACI() ? std::to_wstring(color.colorIndex())
                                                      : pxaColorText(color));
                 },
                 [](const resbuf& v) {
                   AcCmColor color;
                   if (!pxaParseColor(v.resval.rstring, color)) return false;
                   return !working() || working()->setCecolor(color) == Acad::eOk;
                 }},
                true);
}

// VIEWDIR: the direction of the drawing's view of model space (its viewport record "*Active").
void bindViewDirection() {
  pxaBindSysVar(L"VIEWDIR",
                {[](resbuf& v) {
                   if (!working()) return false;
                   const AcGeVector3d direction = acdbActiveView(working()).direction;
                   v.resval.rpoint[0] = direction.x;
                   v.resval.rpoint[1] = direction.y;
                   v.resval.rpoint[2] = direction.z;
                   return true;
                 },
                 [](const resbuf& v) {
                   if (!working()) return true;
                   AcDbActiveView view = acdbActiveView(working());
                   view.direction.set(v.resval.rpoint[0], v.resval.rpoint[1], v.resval.rpoint[2]);
                   return acdbSetActiveView(working(), view) == Acad::eOk;
                 }},
                true);
}

// TARGET, LENSLENGTH, VIEWTWIST and VIEWMODE (its perspective bit): the rest of the drawing's
// view, read-only as in the host.
template <class Fill>
void bindViewPart(const wchar_t* name, Fill fill) {
  pxaBindSysVar(name,
                {[fill](resbuf& v) {
                   if (!working()) return false;
                   fill(acdbActiveView(working()), v);
                   return true;
                 },
                 nullptr},
                true);
}

void bindViewParts() {
  bindViewPart(L"TARGET", [](const AcDbActiveView& view, resbuf& v) {
    v.resval.rpoint[0] = view.target.x;
    v.resval.rpoint[1] = view.target.y;
    v.resval.rpoint[2] = view.target.z;
  });
  bindViewPart(L"LENSLENGTH",
               [](const AcDbActiveView& view, resbuf& v) { v.resval.rreal = view.lensLength; });
  bindViewPart(L"VIEWTWIST",
               [](const AcDbActiveView& view, resbuf& v) { v.resval.rreal = view.twist; });
  bindViewPart(L"VIEWMODE", [](const AcDbActiveView& view, resbuf& v) {
    v.resval.rint = view.perspective ? 1 : 0;
  });
}

// PERSPECTIVE: whether the drawing's view of model space looks through its lens.
void bindPerspective() {
  pxaBindSysVar(L"PERSPECTIVE",
                {[](resbuf& v) {
                   if (!working()) return false;
                   v.resval.rint = acdbActiveView(working()).perspective ? 1 : 0;
                   return true;
                 },
                 [](const resbuf& v) {
                   if (!working()) return true;
                   AcDbActiveView view = acdbActiveView(working());
                   view.perspective = v.resval.rint != 0;
                   return acdbSetActiveView(working(), view) == Acad::eOk;
                 }},
                true);
}

// VSEDGES: whether the faces of the view's visual style show their edges (0 none); without a
// style the variable keeps its own value.
void bindVisualStyleEdges() {
  pxaBindSysVar(L"VSEDGES",
                {[](resbuf& v) {
                   if (!working()) return false;
                   Opened<AcDbVisualStyle> style(acdbActiveView(working()).visualStyle,
                                                 AcDb::kForRead);
                   if (!style) return false;
                   v.resval.rint = style->showsEdges() ? 1 : 0;
                   return true;
                 },
                 [](const resbuf& v) {
                   if (!working()) return true;
                   const AcDbObjectId id = acdbActiveView(working()).visualStyle;
                   if (id.isNull()) return true;
                   Opened<AcDbVisualStyle> style(id, AcDb::kForWrite);
                   return style && style->setShowsEdges(v.resval.rint != 0) == Acad::eOk;
                 }},
                true);
}

bool bindDrawingVariables() {
  bindViewDirection();
  bindViewParts();
  bindPerspective();
  bindVisualStyleEdges();
  for (const HeaderShort& var : kHeaderShorts) bindHeaderShort(var);
  for (const PlaceValue& var : kPlaceValues) bindPlaceValue(var);
  for (const HeaderRecord& var : kHeaderRecords) bindHeaderRecord(var);
  bindCurrentColor();
  // A drawing never saved gives the table's first values, not those of the last drawing read.
  pxaBindSysVar(L"DWGNAME",
                {[](resbuf& v) {
                   if (!working()) return false;
                   std::wstring file = drawingFile();
                   return giveText(v, file.empty() ? std::wstring(L"Drawing1.dwg")
                                                   : fileNameOf(file.c_str()).str());
                 },
                 {}},
                true);
  pxaBindSysVar(L"DWGPREFIX",
                {[](resbuf& v) {
                   if (!working()) return false;
                   std::wstring file = drawingFile();
                   if (file.empty()) return giveText(v, L"");
                   CString folder = folderOf(normalizePath(file.c_str()));
                   return giveText(v, folder.IsEmpty() ? L"" : withTrailingSeparator(folder).str());
                 },
                 {}},
                true);
  pxaBindSysVar(L"XCLIPFRAME",
                {[](resbuf& v) {
                   v.resval.rint = static_cast<short>(acdbXclipFrame());
                   return true;
                 },
                 [](const resbuf& v) {
                   acdbSetXclipFrame(v.resval.rint);
                   return true;
                 }},
                true);
  pxaBindSysVar(L"DBMOD",
                {[](resbuf& v) {
                   if (!working()) return false;
                   v.resval.rint = acdbDbmod(working());
                   return true;
                 },
                 {}},
                true);
  return true;
}

const bool gBound = bindDrawingVariables();

}  // namespace
