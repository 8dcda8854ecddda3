// View commands run by name: ZOOM (window, extents, scale factors), PAN, REGEN.
#include <cwchar>
#include <cwctype>
#include <string>

#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/entity.h"
#include "host/db/hostappservices.h"
#include "host/db/opened.h"
#include "host/ed/cmdline.h"
#include "host/ed/grread.h"
#include "host/commands/view/view_commands.h"
#include "host/rx/print.h"
#include "host/ed/prompts.h"
#include "host/ed/view.h"

namespace {

// The extents of the live entities of the current space; false when there are none.
bool drawingExtents(AcDbExtents& all) {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (!db) return false;
  std::vector<AcDbObjectId> ids;
  {
    Opened<AcDbBlockTableRecord> space(db->currentSpaceId(), AcDb::kForRead);
    if (!space) return false;
    ids = space->entityIds();
  }
  bool any = false;
  for (const AcDbObjectId& id : ids) {
    if (id.isErased()) continue;
    Opened<AcDbEntity> entity(id, AcDb::kForRead);
    AcDbExtents ext;
    if (entity && entity->getGeomExtents(ext) == Acad::eOk) { all.addExt(ext); any = true; }
  }
  return any;
}

void zoomExtents() {
  AcDbExtents ext;
  if (!drawingExtents(ext)) return;
  PxaView& view = pxaCurrentView();
  double w = ext.maxPoint().x - ext.minPoint().x, h = ext.maxPoint().y - ext.minPoint().y;
  if (w <= 0 && h <= 0) {
    view.setCentre(ext.minPoint().x, ext.minPoint().y);
    return;
  }
  view.zoomWindow(ext.minPoint().x, ext.minPoint().y, ext.maxPoint().x, ext.maxPoint().y);
}

bool zoomWindowFrom(const ads_point first) {
  ads_point second;
  if (acedGetCorner(first, L"\nSpecify opposite corner: ", second) != RTNORM) return false;
  if (!pxaCurrentView().zoomWindow(first[0], first[1], second[0], second[1]))
    acutPrintf(L"\n*Invalid*");
  return true;
}

// "2", "2x" (relative to the current view) or "2xp": a scale factor.
bool zoomFactor(std::wstring text) {
  wchar_t* end = nullptr;
  double factor = std::wcstod(text.c_str(), &end);
  std::wstring rest = end;
  for (wchar_t& c : rest) c = static_cast<wchar_t>(std::towupper(c));
  if (end == text.c_str() || (rest != L"" && rest != L"X" && rest != L"XP") || factor <= 0)
    return false;
  return pxaCurrentView().zoomScale(factor);
}

}  // namespace

namespace hostcmd {

void panCommand() {
  ads_point base, second;
  if (acedGetPoint(nullptr, L"\nSpecify base point or displacement: ", base) != RTNORM) return;
  int rc = acedGetPoint(base, L"\nSpecify second point: ", second);
  if (rc == RTNONE) { pxaCurrentView().pan(-base[0], -base[1]); return; }
  if (rc == RTNORM) pxaCurrentView().pan(base[0] - second[0], base[1] - second[1]);
}

void redrawCommand() { pxaClearTemporaryVectors(); }

void regenCommand() { acutPrintf(L"\nRegenerating model."); }

void zoomCommand() {
  std::wstring answer;
  if (pxaReadAnswer(L"\nSpecify corner of window, enter a scale factor (nX or nXP), or\n"
                    L"[All/Center/Extents/Previous/Scale/Window] <real time>: ",
                    answer) != RTNORM || answer.empty())
    return;
  std::wstring key = answer;
  for (wchar_t& c : key) c = static_cast<wchar_t>(std::towupper(c));
  ads_point first;
  if (key == L"E" || key == L"EXTENTS" || key == L"A" || key == L"ALL") return zoomExtents();
  if (key == L"W" || key == L"WINDOW") {
    if (acedGetPoint(nullptr, L"\nSpecify first corner: ", first) == RTNORM) zoomWindowFrom(first);
    return;
  }
  if (zoomFactor(answer)) return;
  pxaUnreadLine(answer);  // a point: the first corner of a window
  if (acedGetPoint(nullptr, L"", first) == RTNORM) zoomWindowFrom(first);
}

}  // namespace hostcmd
