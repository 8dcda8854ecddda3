/*
 * Runs jig drags and selection-set drags over the same supply of cursor motions. drag() calls
 * sampler(), whose acquire methods either take a waiting motion or prompt for the answer; update()
 * and the preview follow, and the loop goes on while motions are what was sampled. The prompting
 * paths meet in acquire(), which turns the jig's controls and keywords into acedInitGet settings
 * and the prompt's return code into a DragStatus. The preview is one list shared by all jigs, so
 * it holds just the latest picture.
 */
#include "host/ed/jig.h"

#include <cstdarg>

#include "host/base/format.h"
#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/entity.h"
#include "host/db/hostappservices.h"
#include "host/db/opened.h"
#include "host/ed/cmdline.h"
#include "host/ed/keywords.h"
#include "host/ed/prompt_state.h"
#include "host/ed/prompts.h"
#include "host/ed/ssget.h"
#include "host/ed/sysvars.h"
#include "host/ge/adsgeom.h"
#include "host/gi/capture.h"

namespace {

// Keeps LASTPOINT as it was for the life of a scope.
class LastPointKept {
 public:
  explicit LastPointKept(bool keep) : keep_(keep) {
    // When the variable cannot be read, keep_ is dropped so that the destructor does not write
    // back a value that was never fetched.
    if (keep_ && acedGetVar(L"LASTPOINT", &saved_) != RTNORM) keep_ = false;
  }
  ~LastPointKept() {
    if (keep_) pxaSetSysVarInternal(L"LASTPOINT", &saved_);
  }
  LastPointKept(const LastPointKept&) = delete;
  LastPointKept& operator=(const LastPointKept&) = delete;

 private:
  bool keep_;
  resbuf saved_{};
};

// The null flag is inverted: a prompt refuses Enter unless the jig accepts it. Controls of 0 give
// RSG_NONULL, while kNullResponseAccepted with kNoZeroResponseAccepted gives RSG_NOZERO alone.
int promptFlags(int controls) {
  int flags = 0;
  if (!(controls & AcEdJig::kNullResponseAccepted)) flags |= RSG_NONULL;
  if (controls & AcEdJig::kNoZeroResponseAccepted) flags |= RSG_NOZERO;
  if (controls & AcEdJig::kNoNegativeResponseAccepted) flags |= RSG_NONEG;
  if (controls & AcEdJig::kAcceptOtherInputString) flags |= RSG_OTHER;
  return flags;
}

// kKW1 for the first keyword of the list, and so on; kOther for any other text.
AcEdJig::DragStatus keywordStatus(const std::wstring& keywordList) {
  wchar_t answer[512];
  // Fetches the keyword that the prompt just finished with, so no other prompt may come between.
  if (acedGetInput(answer) != RTNORM) return AcEdJig::kOther;
  PxaKeywords keywords = pxaParseKeywords(keywordList.c_str());
  // Compares global names, as acedGetInput returns those. With "Yes No _ Yes No" the answer "No"
  // is at index 1 and gives kKW2. The limit of 9 keeps the sum within kKW1 to kKW9.
  for (size_t i = 0; i < keywords.global.size() && i < 9; ++i)
    if (keywords.global[i] == answer) return static_cast<AcEdJig::DragStatus>(AcEdJig::kKW1 + i);
  return AcEdJig::kOther;
}

AcGiDisplayList& preview() {
  static AcGiDisplayList list;
  return list;
}

void showDragged(AcDbEntity* entity) {
  // Cleared before the null test, so a jig without an entity leaves an empty preview and not the
  // previous picture.
  preview().clear();
  if (!entity) return;
  AcGiCapture capture(preview());
  capture.setDatabase(acdbHostApplicationServices()->workingDatabase());
  capture.setDragging(true);
  capture.draw(entity);
}

// Gives the entity the drawing's current layer, linetype, colour, linetype scale and lineweight
// where it still holds what a new entity starts with, so that what the jig chose stays.
void takeCurrentSettings(AcDbEntity* entity, AcDbDatabase* db) {
  if (entity->layerId().isNull()) entity->setLayer(db->clayer());
  if (entity->linetypeId().isNull()) entity->setLinetype(db->celtype());
  if (entity->color() == AcCmColor()) entity->setColor(db->cecolor());
  if (entity->linetypeScale() == 1.0) entity->setLinetypeScale(db->celtscale());
  if (entity->lineWeight() == AcDb::kLnWtByLayer) entity->setLineWeight(db->celweight());
}

void toAds(const AcGePoint3d& p, ads_point out) {
  out[0] = p.x;
  out[1] = p.y;
  out[2] = p.z;
}

}  // namespace

AcEdJig::DragStatus AcEdJig::drag() {
  // Lives for the whole loop, so tracking is on during every sampler() call.
  PxaCursorTracking tracking;
  for (;;) {
    // Reset on each pass because takeCursorSample() only ever sets it; a stale true would keep the
    // loop going after the answer.
    cursorSampled_ = false;
    DragStatus status = sampler();
    if (status == kNormal) update();
    bool shown = status == kNormal || status == kNoChange;
    if (shown) showDragged(entity());
    // A cancel, keyword or null status ends the drag even if a motion was sampled. For the lines
    // ">1,0", ">2,0" and "3,0" a sampler that asks for one point runs three times, and the third
    // pass returns.
    if (!shown || !cursorSampled_) return status == kNoChange ? kNormal : status;
  }
}

// Leaves the cursor untouched when no motion is waiting; the caller then goes on to prompt.
bool AcEdJig::takeCursorSample(AcGePoint3d& cursor) {
  ads_point p;
  if (!pxaTakeMotion(p)) return false;
  cursor.set(p[0], p[1], p[2]);
  cursorSampled_ = true;
  return true;
}

// A jig that does not override this samples no cursor, so its drag ends after one pass.
AcEdJig::DragStatus AcEdJig::sampler() { return kNormal; }

bool AcEdJig::update() { return true; }

AcDbEntity* AcEdJig::entity() const { return nullptr; }

AcDbObjectId AcEdJig::append() {
  AcDbEntity* dragged = entity();
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (!dragged || !db) return {};
  // Closed again on return, while the appended entity stays open.
  Opened<AcDbBlockTableRecord> space(db->currentSpaceId(), AcDb::kForWrite);
  if (space) takeCurrentSettings(dragged, db);
  AcDbObjectId id;
  // On failure the entity still belongs to whoever held it, though it may already carry the
  // current settings.
  if (!space || space->appendAcDbEntity(id, dragged) != Acad::eOk) return {};
  return id;
}

void AcEdJig::setDispPrompt(const wchar_t* format, ...) {
  if (!format) {
    prompt_.clear();
    return;
  }
  va_list args;
  va_start(args, format);
  prompt_ = formatWideV(format, args);
  va_end(args);
}

// The guard must be built before the prompt runs, as answering a point prompt can move LASTPOINT;
// it restores on return. acedInitGet applies to the next prompt only, so it is repeated for each
// one. Codes without a case of their own end as kCancel.
template <class Ask>
AcEdJig::DragStatus AcEdJig::acquire(Ask ask) {
  LastPointKept lastPoint((controls_ & kDontUpdateLastPoint) != 0);
  acedInitGet(promptFlags(controls_), keywords_.c_str());
  switch (ask(prompt_.c_str())) {
    case RTNORM: return kNormal;
    case RTNONE: return kNull;
    case RTKWORD: return keywordStatus(keywords_);
    default: return kCancel;
  }
}

// The caller's point changes only on kNormal, so after a keyword or cancel it keeps its last
// sample.
AcEdJig::DragStatus AcEdJig::acquirePoint(AcGePoint3d& point) {
  if (takeCursorSample(point)) return kNormal;
  ads_point answer;
  DragStatus status =
      acquire([&](const wchar_t* prompt) { return acedGetPoint(nullptr, prompt, answer); });
  if (status == kNormal) point.set(answer[0], answer[1], answer[2]);
  return status;
}

AcEdJig::DragStatus AcEdJig::acquirePoint(AcGePoint3d& point, const AcGePoint3d& basePoint) {
  if (takeCursorSample(point)) return kNormal;
  ads_point base, answer;
  toAds(basePoint, base);
  DragStatus status =
      acquire([&](const wchar_t* prompt) { return acedGetPoint(base, prompt, answer); });
  if (status == kNormal) point.set(answer[0], answer[1], answer[2]);
  return status;
}

// Without a base point there is nothing to measure a motion from, so this goes straight to the
// prompt.
AcEdJig::DragStatus AcEdJig::acquireDist(double& distance) {
  double answer = 0;
  DragStatus status =
      acquire([&](const wchar_t* prompt) { return acedGetDist(nullptr, prompt, &answer); });
  if (status == kNormal) distance = answer;
  return status;
}

AcEdJig::DragStatus AcEdJig::acquireDist(double& distance, const AcGePoint3d& basePoint) {
  AcGePoint3d cursor;
  if (takeCursorSample(cursor)) {
    // From a base of (0,0,0), a cursor at (3,4,0) gives 5.
    distance = basePoint.distanceTo(cursor);
    return kNormal;
  }
  ads_point base;
  toAds(basePoint, base);
  double answer = 0;
  DragStatus status =
      acquire([&](const wchar_t* prompt) { return acedGetDist(base, prompt, &answer); });
  if (status == kNormal) distance = answer;
  return status;
}

AcEdJig::DragStatus AcEdJig::acquireAngle(double& angle) {
  double answer = 0;
  DragStatus status =
      acquire([&](const wchar_t* prompt) { return acedGetAngle(nullptr, prompt, &answer); });
  if (status == kNormal) angle = answer;
  return status;
}

AcEdJig::DragStatus AcEdJig::acquireAngle(double& angle, const AcGePoint3d& basePoint) {
  AcGePoint3d cursor;
  if (takeCursorSample(cursor)) {
    ads_point from, to;
    toAds(basePoint, from);
    toAds(cursor, to);
    // From a base of (0,0), a cursor at (0,5) gives about 1.5708 radians.
    angle = acutAngle(from, to);
    return kNormal;
  }
  ads_point base;
  toAds(basePoint, base);
  double answer = 0;
  DragStatus status =
      acquire([&](const wchar_t* prompt) { return acedGetAngle(base, prompt, &answer); });
  if (status == kNormal) angle = answer;
  return status;
}

const AcGiDisplayList& pxaDragPreview() { return preview(); }

int acedDragGen(const ads_name ss, const wchar_t* pmt, int,
                int (*scnf)(ads_point pt, ads_matrix mt), ads_point p) {
  // Both checks come before any motion is consumed, so a bad call leaves the input as it was.
  if (!p || !pxaSelectionSetEntities(ss)) return RTERROR;
  auto sample = [scnf](ads_point cursor) {
    // Built afresh for each call, so changes the callback made for one sample do not carry into
    // the next.
    ads_matrix transform = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
    return scnf ? scnf(cursor, transform) : RTNORM;
  };
  ads_point answer;
  {
    // This scope ends tracking before the prompt below asks for the final point.
    PxaCursorTracking tracking;
    while (pxaTakeMotion(answer))
      if (sample(answer) == RTERROR) return RTERROR;
  }
  int rc = acedGetPoint(nullptr, pmt, answer);
  if (rc != RTNORM) return rc;
  // The final point goes through the callback too, and p is written only once that has passed.
  if (sample(answer) == RTERROR) return RTERROR;
  for (int i = 0; i < 3; ++i) p[i] = answer[i];
  return RTNORM;
}
