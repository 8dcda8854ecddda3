// The MIRROR command run by name: selected objects reflected in a line, the source kept or
// erased; with MIRRTEXT at 0 texts stay readable.
#include <cmath>

#include "host/commands/editing/editing_commands.h"
#include "host/db/blocktable.h"
#include "host/db/opened.h"
#include "host/db/text.h"
#include "host/ed/cmdutil.h"
#include "host/ed/prompts.h"
#include "host/ed/sysvars.h"
#include "host/ge/plane.h"
#include "host/rx/print.h"

namespace {

AcDb::TextHorzMode otherSide(AcDb::TextHorzMode mode) {
  return mode == AcDb::kTextLeft    ? AcDb::kTextRight
         : mode == AcDb::kTextRight ? AcDb::kTextLeft
                                    : mode;
}

AcDb::TextVertMode otherSide(AcDb::TextVertMode mode) {
  return mode == AcDb::kTextTop       ? AcDb::kTextBase
         : mode == AcDb::kTextVertMid ? mode
                                      : AcDb::kTextTop;
}

// A reflected text reads along the reflected direction with its letters on the wrong side of
// the baseline. It is made readable in the reflected box: turned half round with its
// justification swapped left for right when that keeps it nearer its old direction, else with
// top and bottom swapped.
void keepReadable(AcDbText* text, double rotationBefore) {
  const bool wasDefault = text->isDefaultAlignment();
  const AcGePoint3d position = text->position(), alignment = text->alignmentPoint();
  const AcDb::TextHorzMode horizontal = text->horizontalMode();
  const double facing = std::cos(text->rotation() - rotationBefore);
  if (facing < 0) {
    text->setRotation(text->rotation() + M_PI);
    if (horizontal == AcDb::kTextAlign || horizontal == AcDb::kTextFit) {
      text->setPosition(alignment);
      text->setAlignmentPoint(position);
      return;
    }
    text->setHorizontalMode(otherSide(horizontal));
  } else {
    text->setVerticalMode(otherSide(text->verticalMode()));
  }
  if (wasDefault) text->setAlignmentPoint(position);
}

bool keepTextsReadable() {
  resbuf rb{};
  return acedGetVar(L"MIRRTEXT", &rb) != RTNORM || rb.resval.rint == 0;
}

// Reflects one entity in place, or adds a reflected copy beside it; false when the copy cannot
// be added (the command failed).
bool mirrorEntity(AcDbObjectId id, const AcGeMatrix3d& m, bool eraseSource, bool readable) {
  AcDbEntity* copy = nullptr;
  AcDbObjectId owner;
  {
    Opened<AcDbEntity> entity(id, AcDb::kForWrite);
    if (!entity) return true;
    auto* text = AcDbText::cast(entity.get());
    double rotation = text ? text->rotation() : 0;
    if (eraseSource) {
      if (entity->transformBy(m) == Acad::eOk && text && readable) keepReadable(text, rotation);
      return true;
    }
    if (entity->getTransformedCopy(m, copy) != Acad::eOk || !copy) return true;
    if (auto* copied = AcDbText::cast(copy); copied && readable) keepReadable(copied, rotation);
    owner = entity->blockId();
  }
  return !pxaAppendToBlock(owner, copy).isNull();
}

}  // namespace

namespace hostcmd {

void mirrorCommand() {
  SelectionSetGuard ss;
  AcDbObjectIdArray ids;
  ads_point first, second;
  if (!pxaSelectForCommand(ss, ids) ||
      acedGetPoint(nullptr, L"\nSpecify first point of mirror line: ", first) != RTNORM ||
      acedGetPoint(first, L"\nSpecify second point of mirror line: ", second) != RTNORM)
    return;
  AcGeVector3d along(second[0] - first[0], second[1] - first[1], 0);
  if (along.isZeroLength()) {
    acutPrintf(L"\n*Invalid*");
    return;
  }
  wchar_t kw[8];
  acedInitGet(0, L"Yes No");
  int rc = acedGetKword(L"\nErase source objects? [Yes/No] <N>: ", kw);
  if (rc == RTCAN) return;
  const bool eraseSource = rc == RTNORM && kw[0] == L'Y';
  const AcGeMatrix3d m =
      AcGeMatrix3d::mirroring(AcGePlane(pxaToPoint(first), AcGeVector3d(-along.y, along.x, 0)));
  const bool readable = keepTextsReadable();
  for (const AcDbObjectId& id : ids)
    if (!mirrorEntity(id, m, eraseSource, readable)) return;
}

}  // namespace hostcmd
