// pxazb: coordinate marks placed at picked intersections with a drag; chgzb: one setting of
// many marks changed.
#include <cwctype>

#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "host/db/opened.h"
#include "host/db/symbolrecords.h"
#include "host/ed/osnap.h"
#include "host/ed/prompts.h"
#include "host/ed/ssget.h"
#include "host/ge/pi.h"
#include "host/rx/print.h"
#include "object/road/road_layers/road_layers.h"
#include "object/tools/coordinates/coord_mark.h"
#include "object/tools/coordinates/coord_mark_jig.h"
#include "object/tools/coordinates/coordinates_commands.h"
#include "object/tools/coordinates/coordinates_memory.h"
#include "plandb/entities/drafting/coordinate_marker.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/points.h"
#include "plandb/helpers/text_styles.h"

namespace object {
namespace {

constexpr int kIntersectionSnap = 32;

AcDbDatabase* workingDrawing() { return acdbHostApplicationServices()->workingDatabase(); }

// The keyword answered, upper case; 0 for none.
wchar_t keywordAnswer() {
  wchar_t word[32] = {};
  if (acedGetInput(word, 32) != RTNORM) return 0;
  // Both cases of a letter are accepted at the prompt; the upper case lets askSetting do with one
  // case label each.
  return static_cast<wchar_t>(std::towupper(word[0]));
}

// The answer to a keyword of pxazb put into the settings; false when the question was cancelled.
bool askSetting(wchar_t word, AcdbPxaZbJig& jig) {
  // A reference into the jig, so an answer holds for the next mark and goes back to the module's
  // memory when pxazb ends.
  CoordMarkSettings& s = jig.settings;
  switch (word) {
    case L'P': return M_GetInt(kDecimals, s.precision, s.precision, 0);
    case L'A': return M_GetInt(kCoordKind, s.survey, s.survey, 0);
    case L'U': return M_GetInt(kCoordFollow, s.follow, s.follow, 0);
    case L'F': {
      int answer = 0;
      if (!M_GetInt(kCoordSeparator, 0, answer, 0)) return false;
      // The number answered is not the separator itself; it is translated first, here and in
      // askChange alike.
      s.separator = separatorOfAnswer(answer);
      return true;
    }
    case L'H': return M_GetDist(kFontHeight, jig.height, jig.height, 0);
    case L'D': {
      // Kept in radians but asked for in degrees: 90 is stored as pi / 2.
      double degrees = s.angle * 180 / kPi;
      if (!M_GetDist(kCoordAngle, degrees, degrees, 2)) return false;
      s.angle = degrees * kPi / 180;
      // The full turn itself is out of range. An answer of 400 or -10 is not wrapped round but set
      // to 0 with a message, and the command goes on.
      if (s.angle < 0 || s.angle >= 2 * kPi) {
        s.angle = 0;
        acutPrintf(L"\n角度范围是0到360。");
      }
      return true;
    }
    case L'C': {
      acedInitGet(0, L"Y y N n");
      wchar_t answer[32] = {};
      const int rc = acedGetKword(kMarkAnyPoint, answer);
      // A cancel ends the command, while a plain Enter counts as no, like any answer but Y.
      if (rc == RTCAN) return false;
      s.anyPoint = rc == RTNORM && std::towupper(answer[0]) == L'Y' ? 1 : 0;
      return true;
    }
    default:
      // A letter without a setting changes nothing, and the point is asked for again.
      return true;
  }
}

// The placement loop: marks until the planner answers anything but a point or a keyword.
void placeMarks(AcdbPxaZbJig& jig) {
  for (;;) {
    ads_point picked;
    int answer = 0;
    {
      // The braces limit the saved modes to this one prompt, so the intersection snap is not meant
      // for the settings questions or for placing the mark.
      plandb::SavedModes modes;
      M_SetOsMode(kIntersectionSnap);
      // Keywords hold for the next prompt alone, so they are set again in each round.
      acedInitGet(0, L"P p H h D d C c A a F f U u");
      answer = acedGetPoint(nullptr, kCoordPoint, picked);
    }
    if (answer == RTKWORD) {
      // A cancelled settings question ends the whole placement, not just the question.
      if (!askSetting(keywordAnswer(), jig)) return;
      continue;
    }
    if (answer != RTNORM) return;
    ads_point snapped;
    // The snap at the prompt does not force an intersection, so the picked point is tested again.
    // Without one the point is refused and asked for anew, unless any point is allowed; then the
    // pick itself is used.
    if (acedOsnap(picked, L"inters", snapped) != RTNORM) {
      if (jig.settings.anyPoint != 1) {
        acutPrintf(L" 没有交点!");
        continue;
      }
      snapped[0] = picked[0];
      snapped[1] = picked[1];
      snapped[2] = picked[2];
    }
    AcGePoint3d p;
    M_ads_pt(snapped, p);
    jig.place(p);
  }
}

// The current text style's name.
CString currentStyleName(AcDbDatabase* db) {
  Opened<AcDbTextStyleTableRecord> style(db->textstyle(), AcDb::kForRead);
  return style ? M_GetTableName(style.get()) : CString();
}

// The change of chgzb's choice: the kind of SetSingleParm with its text, real and integer;
// false when the question was cancelled.
struct MarkChange {
  // The number SetSingleParm is given, which is not the number of the user's choice; -1 stands
  // until askChange sets it.
  int kind = -1;
  CString text;
  double value = 0;
  int flag = 0;
};

// Translates the choice into a kind and asks for its value. The two numberings differ: choice 1 is
// kind 5, choice 3 is kind 1, choice 6 is kind 4. Each choice fills one of text, value and flag,
// and the others keep their defaults.
bool askChange(int choice, AcDbDatabase* db, MarkChange& change) {
  int answer = 0;
  switch (choice) {
    case 0: change.kind = 0; return M_GetDist(kFontHeight, db->textsize(), change.value, 0);
    case 1:
      // Nothing is asked here: the drawing's current text style is taken and its name shown.
      change.kind = 5;
      change.text = currentStyleName(db);
      acutPrintf(L"\n使用当前字体:\"%s\"", change.text.GetString());
      return true;
    case 2: change.kind = 2; return M_GetInt(kCoordUnit, 0, change.flag, 0);
    case 3: change.kind = 1; return M_GetInt(kDecimals, 3, change.flag, 0);
    case 4: change.kind = 3; return M_GetInt(kCoordKind, 1, change.flag, 0);
    case 5:
      change.kind = 6;
      if (!M_GetInt(kCoordSeparator, 0, answer, 0)) return false;
      change.flag = separatorOfAnswer(answer);
      return true;
    case 6: change.kind = 4; return M_GetInt(kCoordRefresh, 0, change.flag, 0);
    case 7: change.kind = 7; return M_GetInt(kCoordCross, 0, change.flag, 0);
    default:
      // A choice outside 0 to 7 ends chgzb before anything is selected.
      return false;
  }
}

}  // namespace

void pxazb() {
  AcDbDatabase* db = workingDrawing();
  if (!db) return;
  double h = db->textsize();
  const CString layer = M_GetLayerText(L"DM-ZB", 1);
  M_MakePxaStyle(0);
  int units = 1;
  M_GetPageUnit(units);
  CoordinatesMemory& memory = coordinatesMemory();
  AcdbPxaZbJig jig(memory.settings, h, units == 1000, L"DIMST", layer);
  placeMarks(jig);
  // placeMarks returns here however it was ended, so settings changed before a cancel are kept
  // too: a precision set to 2 is offered again next time.
  memory.settings = jig.settings;
  // The height becomes the drawing's text size, which is where the next pxazb starts from.
  db->setTextsize(jig.height);
}

void chgzb() {
  AcDbDatabase* db = workingDrawing();
  if (!db) return;
  int& choice = coordinatesMemory().change;
  if (!M_GetInt(kCoordChange, choice, choice, 0)) return;
  MarkChange change;
  // The value is asked for before the selection, so a cancel here leaves the marks as they were.
  if (!askChange(choice, db, change)) return;
  ResbufChain filter(roadFilter({{0, L"PXA_ZB"}}));
  const wchar_t* prompts[2] = {kSelectCoordsOrAll, L""};
  SelectionSetGuard marks;
  const int rc = acedSSGet(L":$", prompts, nullptr, filter.get(), marks.name());
  if (rc == RTCAN) return;
  // A cancel has already returned above. Any other answer without a selection, such as a plain
  // Enter, means all the marks in the drawing.
  if (rc != RTNORM && acedSSGet(L"X", nullptr, nullptr, filter.get(), marks.name()) != RTNORM)
    return;
  for (AcDbObjectId id : pxaSelectionSetIds(marks.name())) {
    Opened<AcdbPxaZb> mark(id, AcDb::kForWrite);
    // A mark that cannot be opened for writing is passed over and the rest are still changed.
    if (mark) mark->SetSingleParm(change.kind, change.text, change.value, change.flag);
  }
}

}  // namespace object
