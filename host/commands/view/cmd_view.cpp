// View commands run by name: ZOOM (All, Center, Extents, Previous, Scale, Window, Object; in an
// active viewport its scale and extents; in a view from a direction what it shows), PAN, REGEN.
#include <cmath>
#include <cwchar>
#include <cwctype>
#include <string>
#include <vector>

#include "host/commands/view/view_commands.h"
#include "host/db/active_view.h"
#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/entity.h"
#include "host/db/hostappservices.h"
#include "host/db/opened.h"
#include "host/db/viewport.h"
#include "host/db/visualstyle.h"
#include "host/ed/aplayoutmanager.h"
#include "host/ed/cmdline.h"
#include "host/ed/cmdutil.h"
#include "host/ed/grread.h"
#include "host/ed/prompts.h"
#include "host/ed/sysvars.h"
#include "host/ed/view.h"
#include "host/plot/drawingpicture.h"
#include "host/rx/nocase.h"
#include "host/rx/print.h"

namespace {

// The extents (x and y) of the live entities of the current space; false when there are none.
bool drawingExtents(AcDbExtents& all) {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (!db) return false;
  std::vector<AcDbObjectId> ids;
  {
    Opened<AcDbBlockTableRecord> space(db->currentSpaceId(), AcDb::kForRead);
    if (!space || space->outermostEntities(ids) != Acad::eOk) return false;
  }
  bool any = false;
  for (const AcDbObjectId& id : ids) {
    if (id.isErased()) continue;
    Opened<AcDbEntity> entity(id, AcDb::kForRead);
    AcDbExtents ext;
    if (entity && entity->getGeomExtents(ext) == Acad::eOk) {
      all.addExt(ext);
      any = true;
    }
  }
  return any;
}

// In a view of model space that is not the plan view: the box of what it shows, in display
// coordinates; false in the plan view or when nothing shows.
bool seenExtents(AcDbExtents& seen) {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (!db || !db->tilemode() || acdbActiveView(db).isPlan()) return false;
  AcGePoint2d lo, hi;
  if (!AcPlDrawingPicture(db).extents(lo, hi)) return false;
  seen = AcDbExtents(AcGePoint3d(lo.x, lo.y, 0), AcGePoint3d(hi.x, hi.y, 0));
  return true;
}

// Extents are shown with this part of their size free at each side, so that wide lines and
// hatches at the edge are whole.
constexpr double kViewExtentsMargin = 0.03;

// The views that ZOOM Previous goes back to, the latest last.
struct SavedView {
  double x, y, height;
};
std::vector<SavedView>& previousViews() {
  static std::vector<SavedView> views;
  return views;
}

void rememberView() {
  const PxaView& view = pxaCurrentView();
  std::vector<SavedView>& views = previousViews();
  views.push_back({view.centreX(), view.centreY(), view.height()});
  if (views.size() > 10) views.erase(views.begin());
}

void zoomPrevious() {
  std::vector<SavedView>& views = previousViews();
  if (views.empty()) return (void)acutPrintf(L"\nNo previous view saved.");
  pxaCurrentView().setCentre(views.back().x, views.back().y);
  pxaCurrentView().setHeight(views.back().height);
  views.pop_back();
}

void zoomObjects() {
  SelectionSetGuard ss;
  AcDbObjectIdArray ids;
  if (!pxaSelectForCommand(ss, ids)) return;
  AcDbExtents all;
  bool any = false;
  for (const AcDbObjectId& id : ids) {
    Opened<AcDbEntity> entity(id, AcDb::kForRead);
    AcDbExtents ext;
    if (entity && entity->getGeomExtents(ext) == Acad::eOk) all.addExt(ext), any = true;
  }
  if (any) hostcmd::zoomToExtents(all);
}

void zoomCenter() {
  ads_point centre;
  if (acedGetPoint(nullptr, L"\nSpecify center point: ", centre) != RTNORM) return;
  PxaView& view = pxaCurrentView();
  wchar_t prompt[96];
  std::swprintf(prompt, 96, L"\nEnter magnification or height <%.4f>: ", view.height());
  std::wstring answer;
  if (pxaReadAnswer(prompt, answer) != RTNORM) return;
  view.setCentre(centre[0], centre[1]);
  if (answer.empty()) return;
  wchar_t* end = nullptr;
  double value = std::wcstod(answer.c_str(), &end);
  if (end == answer.c_str() || value <= 0) return (void)acutPrintf(L"\n*Invalid*");
  if (*end == L'x' || *end == L'X')
    view.zoomScale(value);
  else
    view.setHeight(value);
}

bool zoomWindowFrom(const ads_point first) {
  ads_point second;
  if (acedGetCorner(first, L"\nSpecify opposite corner: ", second) != RTNORM) return false;
  if (!pxaCurrentView().zoomWindow(first[0], first[1], second[0], second[1]))
    acutPrintf(L"\n*Invalid*");
  return true;
}

// "2", "2x" (relative to the current view) or "2xp": a scale factor. In an active viewport
// whose display is not locked, "2xp" gives it the scale 2 (paper units per model unit) and the
// others magnify its view.
bool zoomFactor(std::wstring text) {
  wchar_t* end = nullptr;
  double factor = std::wcstod(text.c_str(), &end);
  std::wstring rest = end;
  for (wchar_t& c : rest) c = static_cast<wchar_t>(std::towupper(c));
  if (end == text.c_str() || (rest != L"" && rest != L"X" && rest != L"XP") || factor <= 0)
    return false;
  if (Opened<AcDbViewport> viewport(acedGetCurViewportObjectId(), AcDb::kForWrite);
      viewport && !viewport->isLocked())
    return (rest == L"XP" ? viewport->setCustomScale(factor)
                          : viewport->setViewHeight(viewport->viewHeight() / factor)) == Acad::eOk;
  return pxaCurrentView().zoomScale(factor);
}

// Extents in an active viewport whose display is not locked fill it with model space.
bool zoomViewportExtents() {
  Opened<AcDbViewport> viewport(acedGetCurViewportObjectId(), AcDb::kForWrite);
  if (!viewport || viewport->isLocked()) return false;
  pxaShowModelExtents(acdbHostApplicationServices()->workingDatabase(), viewport.get());
  return true;
}

}  // namespace

namespace hostcmd {

void zoomToExtents(const AcDbExtents& ext) {
  PxaView& view = pxaCurrentView();
  double w = ext.maxPoint().x - ext.minPoint().x, h = ext.maxPoint().y - ext.minPoint().y;
  if (w <= 0 && h <= 0) {
    view.setCentre(ext.minPoint().x, ext.minPoint().y);
    return;
  }
  const double margin = kViewExtentsMargin * std::fmax(w, h);
  view.zoomWindow(ext.minPoint().x - margin, ext.minPoint().y - margin, ext.maxPoint().x + margin,
                  ext.maxPoint().y + margin);
}

void zoomExtents() {
  AcDbExtents ext;
  if (!seenExtents(ext) && !drawingExtents(ext)) return;
  zoomToExtents(ext);
}

void panCommand() {
  ads_point base, second;
  if (acedGetPoint(nullptr, L"\nSpecify base point or displacement: ", base) != RTNORM) return;
  int rc = acedGetPoint(base, L"\nSpecify second point: ", second);
  if (rc == RTNONE) {
    pxaCurrentView().pan(-base[0], -base[1]);
    return;
  }
  if (rc == RTNORM) pxaCurrentView().pan(base[0] - second[0], base[1] - second[1]);
}

// The temporary vectors go and the display is brought up to date (the window paints now, also
// in a script).
void redrawCommand() {
  pxaClearTemporaryVectors();
  acedUpdateDisplay();
}

void regenCommand() { acutPrintf(L"\nRegenerating model."); }

// The shading of the view, kept in SHADEMODE: pictures show Hidden as hidden, Flat and Gouraud as
// flat, the wireframes as edges (the window draws wireframes whatever it holds).
void shademodeCommand() {
  acedInitGet(0, L"2D 3D Hidden Flat Gouraud");
  wchar_t mode[16] = L"2D";
  const int rc = acedGetKword(
      L"\nEnter an option [2D wireframe/3D wireframe/Hidden/Flat/Gouraud] <2D wireframe>: ", mode,
      16);
  if (rc != RTNORM && rc != RTNONE) return;
  if (rc == RTNONE) std::wcscpy(mode, L"2D");
  // A view given a visual style takes the style of the mode.
  AcDbVisualStyle::Type type = AcDbVisualStyle::kRealistic;
  if (rxEqualNoCase(mode, L"2D")) type = AcDbVisualStyle::k2DWireframe;
  if (rxEqualNoCase(mode, L"3D")) type = AcDbVisualStyle::k3DWireframe;
  if (rxEqualNoCase(mode, L"Hidden")) type = AcDbVisualStyle::kHidden;
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (db && !acdbActiveView(db).visualStyle.isNull() && setVisualStyle(db, type, mode)) return;
  resbuf value{};
  value.restype = RTSTR;
  value.resval.rstring = mode;
  pxaSetSysVarInternal(L"SHADEMODE", &value);
}

// Enter ends ZOOM (there is no real-time zoom without a screen).
void zoomCommand() {
  std::wstring answer;
  if (pxaReadAnswer(L"\nSpecify corner of window, enter a scale factor (nX or nXP), or\n"
                    L"[All/Center/Extents/Previous/Scale/Window/Object] <real time>: ",
                    answer) != RTNORM ||
      answer.empty())
    return;
  std::wstring key = answer;
  for (wchar_t& c : key) c = static_cast<wchar_t>(std::towupper(c));
  auto is = [&key](const wchar_t* shortest, const wchar_t* word) {
    return key.size() >= std::wcslen(shortest) && std::wstring(word).rfind(key, 0) == 0;
  };
  if (is(L"P", L"PREVIOUS")) return zoomPrevious();
  rememberView();
  ads_point first;
  if (is(L"E", L"EXTENTS") || is(L"A", L"ALL")) {
    if (!zoomViewportExtents()) zoomExtents();
    return;
  }
  if (is(L"C", L"CENTER")) return zoomCenter();
  if (is(L"O", L"OBJECT")) return zoomObjects();
  if (is(L"S", L"SCALE")) {
    std::wstring factor;
    if (pxaReadAnswer(L"\nEnter a scale factor (nX or nXP): ", factor) == RTNORM &&
        !zoomFactor(factor))
      acutPrintf(L"\nRequires a positive number, nX or nXP.");
    return;
  }
  if (is(L"W", L"WINDOW")) {
    if (acedGetPoint(nullptr, L"\nSpecify first corner: ", first) == RTNORM) zoomWindowFrom(first);
    return;
  }
  if (zoomFactor(answer)) return;
  double point[3];
  if (!pxaParsePointAnswer(answer.c_str(), point)) {
    previousViews().pop_back();
    acutPrintf(L"\nInvalid ZOOM option \"%ls\".", answer.c_str());
    return;
  }
  pxaUnreadLine(answer);  // a point: the first corner of a window
  if (acedGetPoint(nullptr, L"", first) == RTNORM) zoomWindowFrom(first);
}

}  // namespace hostcmd
