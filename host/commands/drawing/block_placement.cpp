/*
 * Collects the insertion point, scale and rotation of a block from the user and builds a reference
 * from them. Options answered before the point are remembered, so that the later questions for
 * scale and rotation are asked only when still open. Cancelling a question ends the whole
 * placement before a reference is created.
 */
#include "host/commands/drawing/block_placement.h"

#include <string>

#include "host/db/blockreference.h"
#include "host/ed/cmdutil.h"
#include "host/ed/prompts.h"

namespace {

// A factor with a default; false when cancelled.
bool askFactor(const wchar_t* prompt, double& factor) {
  acedInitGet(RSG_NOZERO, nullptr);
  int rc = acedGetReal(prompt, &factor);
  // Enter gives RTNONE and leaves `factor` untouched, so the caller must set the default
  // beforehand.
  return rc == RTNORM || rc == RTNONE;
}

struct Placement {
  AcGePoint3d at;
  AcGePoint3d base;  // a point of the block, in its own coordinates, that lands on `at`
  double sx = 1, sy = 1, rotation = 0;
  bool baseGiven = false, scaleGiven = false, rotationGiven = false;
};

// The insertion point, with the base point, scale and rotation options given before it.
bool askPlacement(Placement& p) {
  for (;;) {
    ads_point pt;
    acedInitGet(0, L"Basepoint Scale X Y Rotate");
    int rc =
        acedGetPoint(nullptr, L"\nSpecify insertion point or [Basepoint/Scale/X/Y/Rotate]: ", pt);
    if (rc == RTNORM) {
      p.at = pxaToPoint(pt);
      return true;
    }
    if (rc != RTKWORD) return false;
    wchar_t kw[16];
    acedGetInput(kw);
    std::wstring option = kw;
    if (option == L"Basepoint") {
      if (acedGetPoint(nullptr, L"\nSpecify base point: ", pt) != RTNORM) return false;
      p.base = pxaToPoint(pt);
      p.baseGiven = true;
      continue;
    }
    if (option == L"Rotate") {
      if (acedGetAngle(nullptr, L"\nSpecify rotation angle <0>: ", &p.rotation) == RTCAN)
        return false;
      // Enter also counts as an answer here: the angle stays 0 and is not asked for again.
      p.rotationGiven = true;
      continue;
    }
    double factor = 1;
    if (!askFactor(option == L"Scale" ? L"\nSpecify scale factor for XYZ axes <1>: "
                   : option == L"X"   ? L"\nSpecify X scale factor <1>: "
                                      : L"\nSpecify Y scale factor <1>: ",
                   factor))
      return false;
    // Scale sets both factors, X and Y only their own. Scale 2 followed by Y 3 gives 2 in x and 3
    // in y.
    if (option != L"Y") p.sx = factor;
    if (option != L"X") p.sy = factor;
    p.scaleGiven = true;
  }
}

}  // namespace

AcDbBlockReference* pxaAskPlacedReference(AcDbObjectId block) {
  Placement p;
  if (!askPlacement(p)) return nullptr;
  if (!p.scaleGiven) {
    if (!askFactor(L"\nEnter X scale factor <1>: ", p.sx)) return nullptr;
    // Makes the X factor the default for Y, so 2 and then Enter gives 2 and 2.
    p.sy = p.sx;
    if (!askFactor(L"\nEnter Y scale factor <use X scale factor>: ", p.sy)) return nullptr;
  }
  ads_point at{p.at.x, p.at.y, p.at.z};
  if (!p.rotationGiven && acedGetAngle(at, L"\nSpecify rotation angle <0>: ", &p.rotation) == RTCAN)
    return nullptr;
  auto* ref = new AcDbBlockReference(p.at, block);
  // The z factor follows X, as no question asks for it.
  ref->setScaleFactors(AcGeScale3d(p.sx, p.sy, p.sx));
  ref->setRotation(p.rotation);
  if (p.baseGiven) {  // moved so that the base point given lands on the insertion point
    AcGePoint3d landed = p.base;
    landed.transformBy(ref->blockTransform());
    // Shifts by the distance the base point missed. With at = 10,0, scale 1 and a block origin of
    // 0,0, base 2,0 lands on 12,0, so the position becomes 8,0.
    ref->setPosition(p.at + (p.at - landed));
  }
  return ref;
}
