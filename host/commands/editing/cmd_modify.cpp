// Editing commands run by name: ERASE, MOVE, COPY, ROTATE, SCALE, SELECT.
#include <cmath>

#include "host/commands/editing/editing_commands.h"
#include "host/db/blocktable.h"
#include "host/db/entity.h"
#include "host/db/opened.h"
#include "host/ed/cmdutil.h"
#include "host/ed/prompts.h"
#include "host/ed/ssget.h"
#include "host/ed/undo.h"
#include "host/rx/print.h"

namespace {

// Each command collects its selection and its points first, then applies one matrix to all the
// selected entities, so a cancelled prompt leaves the drawing untouched. transformAll changes
// entities in place, while copyAll adds transformed copies; ROTATE and SCALE choose between them
// by a flag that their prompt helpers set. The ask functions turn answers into an offset, angle or
// factor and return false to stop the command. ERASE needs no matrix and opens the entities
// itself.
void transformAll(const AcDbObjectIdArray& ids, const AcGeMatrix3d& m) {
  for (const AcDbObjectId& id : ids) {
    Opened<AcDbEntity> entity(id, AcDb::kForWrite);
    if (entity) entity->transformBy(m);
  }
}

// Adds a copy of each entity beside it; false (the command failed) when one cannot be added.
bool copyAll(const AcDbObjectIdArray& ids, const AcGeMatrix3d& m) {
  for (const AcDbObjectId& id : ids) {
    AcDbEntity* copy = nullptr;
    AcDbObjectId owner;
    {
      Opened<AcDbEntity> entity(id, AcDb::kForRead);
      // An entity that cannot be opened or copied is skipped and the rest go on; only a failed
      // append stops the loop.
      if (!entity || entity->getTransformedCopy(m, copy) != Acad::eOk || !copy) continue;
      owner = entity->blockId();
    }
    // Runs after the inner scope, so the source is no longer held open while its block is changed.
    if (pxaAppendToBlock(owner, copy).isNull()) return false;
  }
  return true;
}

AcGeVector3d between(const ads_point a, const ads_point b) {
  return AcGeVector3d(b[0] - a[0], b[1] - a[1], b[2] - a[2]);
}

// Base point and second point of MOVE and COPY: Enter at the second takes the first as the
// displacement. false when nothing is to be done.
bool askDisplacement(const ads_point base, AcGeVector3d& offset) {
  ads_point second;
  int rc =
      acedGetPoint(base, L"\nSpecify second point or <use first point as displacement>: ", second);
  // With base (3,4,0), Enter moves by (3,4,0); a second point (10,4,0) moves by (7,0,0) instead.
  if (rc == RTNONE) {
    offset = AcGeVector3d(base[0], base[1], base[2]);
    return true;
  }
  if (rc != RTNORM) return false;
  offset = between(base, second);
  return true;
}

// The angle of ROTATE, typed or by Reference; false when cancelled. copy is set by "Copy".
bool askRotation(const ads_point base, double& angle, bool& copy) {
  for (;;) {
    // Repeated on every pass because the keywords set here hold for the next input call only.
    acedInitGet(0, L"Copy Reference");
    int rc = acedGetAngle(base, L"\nSpecify rotation angle or [Copy/Reference] <0>: ", &angle);
    if (rc == RTNONE) {
      // Enter takes the default 0, which still counts as an answer: after Copy it adds copies in
      // place.
      angle = 0;
      return true;
    }
    if (rc == RTNORM) return true;
    if (rc != RTKWORD) return false;
    wchar_t kw[32];
    acedGetInput(kw);
    // The first letter is enough to tell the two keywords apart. Copy only sets the flag, and the
    // loop asks for the angle again.
    if (kw[0] == L'C') {
      copy = true;
      continue;
    }
    double reference = 0, target = 0;
    // Enter leaves the initial 0, so only a cancel stops the command.
    if (acedGetAngle(base, L"\nSpecify the reference angle <0>: ", &reference) == RTCAN)
      return false;
    if (acedGetAngle(base, L"\nSpecify the new angle <0>: ", &target) == RTCAN) return false;
    // Turns the reference direction onto the new one: reference 30 and new angle 90 degrees give
    // 60.
    angle = target - reference;
    return true;
  }
}

// The factor of SCALE, typed or by Reference lengths; false when cancelled.
bool askScale(const ads_point base, double& factor, bool& copy) {
  for (;;) {
    // Enter is refused because no default factor is offered; zero and negative factors are refused
    // too.
    acedInitGet(RSG_NONULL | RSG_NOZERO | RSG_NONEG, L"Copy Reference");
    int rc = acedGetDist(base, L"\nSpecify scale factor or [Copy/Reference]: ", &factor);
    if (rc == RTNORM) return true;
    if (rc != RTKWORD) return false;
    wchar_t kw[32];
    acedGetInput(kw);
    if (kw[0] == L'C') {
      copy = true;
      continue;
    }
    double reference = 1, target = 1;
    // The earlier limits are used up by the call above. Refusing zero here keeps the division
    // below defined, and Enter keeps the length 1.
    acedInitGet(RSG_NOZERO | RSG_NONEG, nullptr);
    if (acedGetDist(nullptr, L"\nSpecify reference length <1>: ", &reference) == RTCAN)
      return false;
    acedInitGet(RSG_NOZERO | RSG_NONEG, nullptr);
    if (acedGetDist(nullptr, L"\nSpecify new length <1>: ", &target) == RTCAN) return false;
    // Reference length 2 and new length 5 give a factor of 2.5.
    factor = target / reference;
    return true;
  }
}

}  // namespace

namespace hostcmd {

void copyCommand() {
  SelectionSetGuard ss;
  AcDbObjectIdArray ids;
  ads_point base, second;
  if (!pxaSelectForCommand(ss, ids) ||
      acedGetPoint(nullptr, L"\nSpecify base point: ", base) != RTNORM)
    return;
  // Every pass copies the original selection from the same base point, so offsets do not add up
  // from one copy to the next. Enter or Escape ends the loop and keeps the copies made.
  while (acedGetPoint(base, L"\nSpecify second point or <exit>: ", second) == RTNORM)
    if (!copyAll(ids, AcGeMatrix3d::translation(between(base, second)))) return;
}

void eraseCommand() {
  SelectionSetGuard ss;
  AcDbObjectIdArray ids;
  if (!pxaSelectForCommand(ss, ids)) return;
  std::vector<AcDbObjectId> erased;
  int refused = 0;
  for (const AcDbObjectId& id : ids) {
    Opened<AcDbEntity> entity(id, AcDb::kForWrite);
    // An entity that does not open is counted neither as erased nor as refused.
    if (!entity) continue;
    if (entity->erase() == Acad::eOk)
      erased.push_back(id);
    else
      ++refused;
  }
  // Gets only the ids whose erase succeeded, so refused entities are not noted as erased.
  pxaNoteErased(erased);
  if (refused) acutPrintf(L"\n%d object(s) could not be erased.", refused);
}

void moveCommand() {
  SelectionSetGuard ss;
  AcDbObjectIdArray ids;
  ads_point base;
  AcGeVector3d offset;
  if (!pxaSelectForCommand(ss, ids) ||
      acedGetPoint(nullptr, L"\nSpecify base point: ", base) != RTNORM ||
      !askDisplacement(base, offset))
    return;
  transformAll(ids, AcGeMatrix3d::translation(offset));
}

void rotateCommand() {
  SelectionSetGuard ss;
  AcDbObjectIdArray ids;
  ads_point base;
  double angle = 0;
  bool copy = false;
  if (!pxaSelectForCommand(ss, ids) ||
      acedGetPoint(nullptr, L"\nSpecify base point: ", base) != RTNORM ||
      !askRotation(base, angle, copy))
    return;
  // The axis is parallel to Z through the base point, which therefore stays where it is.
  AcGeMatrix3d m =
      AcGeMatrix3d::rotation(angle, AcGeVector3d::kZAxis, AcGePoint3d(base[0], base[1], base[2]));
  if (copy)
    copyAll(ids, m);
  else
    transformAll(ids, m);
}

void scaleCommand() {
  SelectionSetGuard ss;
  AcDbObjectIdArray ids;
  ads_point base;
  double factor = 1;
  bool copy = false;
  if (!pxaSelectForCommand(ss, ids) ||
      acedGetPoint(nullptr, L"\nSpecify base point: ", base) != RTNORM ||
      !askScale(base, factor, copy))
    return;
  // One factor serves all directions, so shapes keep their proportions and the base point stays
  // fixed.
  AcGeMatrix3d m = AcGeMatrix3d::scaling(factor, AcGePoint3d(base[0], base[1], base[2]));
  if (copy)
    copyAll(ids, m);
  else
    transformAll(ids, m);
}

void selectCommand() {
  SelectionSetGuard ss;
  pxaSelectObjects(ss.name());  // the selection becomes the previous one
}

}  // namespace hostcmd
