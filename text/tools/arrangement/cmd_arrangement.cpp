// The commands that split, join, turn, line up and space existing texts.
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/ed/command.h"
#include "host/ed/entsel.h"
#include "host/ed/grread.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/points.h"
#include "text/common/text_selection.h"
#include "text/tools/arrangement/arrange_texts.h"
#include "text/tools/arrangement/arrangement_commands.h"
#include "text/tools/texts/change_texts.h"

namespace text {
namespace {

constexpr int kHighlight = 3;
constexpr int kUnhighlight = 4;

// Asks one point and lines the selected texts and attribute definitions up on it.
void alignOnPoint(const wchar_t* label, int mode) {
  const ads_point none = {0, 0, 0};
  ads_point picked;
  // The point comes before the selection, and giving up at either prompt leaves the drawing
  // unchanged.
  if (!M_GetPt(label, none, picked, 1)) return;
  AcGePoint3d world;
  M_ads_pt(picked, world);
  AcDbObjectIdArray ids;
  if (selectTexts(kSelectTextsToChange, TextKinds::kTextsAndAttdefs, ids) != RTNORM) return;
  // A row needs the height of the point, the three column modes its x.
  alignTexts(ids, mode, mode == kAlignRow ? world.y : world.x);
}

// A multiline text is exploded by the host, with the drawing modes off meanwhile.
void explodeByHost(const ads_name entity) {
  // A named object, so that it lasts until the command has returned.
  plandb::SavedModes quiet;
  // The empty string is the Enter that ends the command's object selection.
  acedCommand(RTSTR, L"_.explode", RTENAME, entity, RTSTR, L"", RTNONE);
}

}  // namespace

void txtexp() {
  ads_name picked;
  ads_point where;
  if (acedEntSel(kPickTextToExplode, picked, where) != RTNORM) return;
  AcDbObjectId id;
  if (acdbGetObjectId(id, picked) != Acad::eOk) return;
  bool multiline = false;
  {
    // Closed at the end of this block, because either way of exploding needs the entity for
    // itself.
    Opened<AcDbEntity> entity(id, AcDb::kForRead);
    if (!entity) return;
    multiline = isClassNamed(entity.get(), L"AcDbMText");
  }
  if (multiline)
    explodeByHost(picked);
  else
    explodeText(id);
}

void txtlnk() {
  AcDbObjectIdArray ids;
  if (selectTexts(kSelectTextsToJoin, TextKinds::kTexts, ids) != RTNORM) return;
  // The result can go unused: when it is false, the selected texts are still in the drawing.
  joinTexts(ids);
}

void txtbyln() {
  ads_name picked;
  ads_point where;
  if (acedEntSel(kPickReferenceLine, picked, where) != RTNORM) return;
  // No path returns between here and the last line, so the highlight is taken off whatever was
  // picked.
  acedRedraw(picked, kHighlight);
  AcDbObjectId id;
  // Stays 0 for an entity that is not a line, so picking a circle turns the texts level; an entity
  // that cannot be opened changes nothing.
  double angle = 0;
  bool opened = false;
  if (acdbGetObjectId(id, picked) == Acad::eOk) {
    Opened<AcDbEntity> entity(id, AcDb::kForRead);
    opened = bool(entity);
    if (isClassNamed(entity.get(), L"AcDbLine")) {
      const auto* line = static_cast<const AcDbLine*>(entity.get());
      angle = M_Angle(line->startPoint(), line->endPoint());
    }
  }
  if (opened) ChangeTexts(kChangeRotation, readableAngle(angle), AcDbObjectId());
  acedRedraw(picked, kUnhighlight);
}

void txtlef() { alignOnPoint(kLeftAlignPoint, kAlignLeft); }
void txtcen() { alignOnPoint(kCentreAlignPoint, kAlignCentre); }
void txtrig() { alignOnPoint(kRightAlignPoint, kAlignRight); }
void txtline() { alignOnPoint(kRowAlignPoint, kAlignRow); }

void txteqd() {
  AcDbObjectIdArray ids;
  // Attribute definitions are not asked for, unlike in the alignment commands, because
  // spaceTextsEvenly moves only texts.
  if (selectTexts(kSelectTextsToChange, TextKinds::kTexts, ids) != RTNORM) return;
  spaceTextsEvenly(ids);
}

}  // namespace text
