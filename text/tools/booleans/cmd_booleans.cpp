// The Boolean tools: the questions, then the work of bool_curves and clip_entities.
#include <functional>
#include <memory>

#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/ed/prompts.h"
#include "host/ed/ssget.h"
#include "host/rx/resbuf.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/points.h"
#include "text/common/entity_picks.h"
#include "text/common/text_selection.h"
#include "text/tools/booleans/bool_curves.h"
#include "text/tools/booleans/booleans_commands.h"
#include "text/tools/booleans/clip_entities.h"

namespace text {
namespace {

// The clipping boundary: a picked curve that stays, or a rectangle of two corners appended for
// the command and erased at its end.
class ClipBoundary {
 public:
  // The questions are asked on construction; a cancelled or failed answer leaves the id null,
  // which clipSelected tests before doing any work.
  ClipBoundary() { ask(); }
  ~ClipBoundary() {
    // Set only once a rectangle has been appended, so a picked curve is left in the drawing.
    if (!temporary_) return;
    Opened<AcDbEntity> rectangle(id_, AcDb::kForWrite);
    if (rectangle) rectangle->erase();
  }
  ClipBoundary(const ClipBoundary&) = delete;
  ClipBoundary& operator=(const ClipBoundary&) = delete;
  AcDbObjectId id() const { return id_; }

 private:
  void ask() {
    ads_point first, second;
    // Lets the point prompt also accept the letter P, which comes back as RTKWORD instead of a
    // point.
    acedInitGet(0, L"P p");
    const int rc = acedGetPoint(nullptr, kClipFirstPoint, first);
    if (rc == RTKWORD) {
      wchar_t keyword[32] = {};
      acedGetInput(keyword, 32);
      if (keyword[0] != L'P' && keyword[0] != L'p') return;
      pickEntity(kPickClipBoundary, id_);
      return;
    }
    if (rc != RTNORM || acedGetCorner(first, kClipSecondPoint, second) != RTNORM) return;
    appendRectangle(first, second);
  }
  void appendRectangle(const ads_point first, const ads_point second) {
    AcGePoint2d a, b;
    // The corners are converted before the rectangle is laid out, so its sides run parallel to the
    // world axes even under a rotated UCS.
    M_ads_pt(first, a);
    M_ads_pt(second, b);
    auto rectangle = std::make_unique<AcDbPolyline>();
    rectangle->setDatabaseDefaults();
    // Goes round from a through the two mixed corners, so the two picked points may be opposite
    // corners in either order.
    const AcGePoint2d corners[] = {{a.x, a.y}, {b.x, a.y}, {b.x, b.y}, {a.x, b.y}};
    for (unsigned i = 0; i < 4; ++i) rectangle->addVertexAt(i, corners[i]);
    rectangle->setClosed(true);
    // On failure the polyline is deleted with its pointer, and temporary_ stays false so that the
    // destructor has nothing to erase.
    if (!M_Append(rectangle.get(), id_)) return;
    rectangle.release()->close();
    temporary_ = true;
  }

  AcDbObjectId id_;
  bool temporary_ = false;
};

// Asks for entities of the type, then the clipping boundary, and hands each entity that opens
// with the boundary curve to the work.
void clipSelected(const wchar_t* prompt, const wchar_t* type,
                  const std::function<void(AcDbEntity*, const AcDbCurve*)>& work) {
  const wchar_t* prompts[2] = {prompt, L""};
  // Only entities whose DXF type name (group 0) matches can be selected.
  const ResbufChain filter(acutBuildList(RTDXF0, type, 0));
  SelectionSetGuard selection;
  if (acedSSGet(L":$", prompts, nullptr, filter.get(), selection.name()) != RTNORM) return;
  // Asked for after the selection is complete, so a temporary rectangle cannot become part of it.
  // It lives until the function returns, past the last use of the clip in the loop.
  const ClipBoundary boundary;
  if (boundary.id().isNull()) return;
  Adesk::Int32 count = 0;
  acedSSLength(selection.name(), &count);
  for (Adesk::Int32 i = 0; i < count; ++i) {
    ads_name member;
    if (acedSSName(selection.name(), i, member) != RTNORM) continue;
    // Opened for reading only; ClipHatch and ClipImage upgrade the entity once they have something
    // to write.
    Opened<AcDbEntity> entity(idOfName(member), AcDb::kForRead);
    if (!entity) continue;
    // Opened anew for each entity and closed at the end of the pass, which leaves the boundary
    // free for the destructor to open for writing and erase.
    Opened<AcDbCurve> clip(boundary.id(), AcDb::kForRead);
    if (clip) work(entity.get(), clip.get());
  }
}

}  // namespace

void plinebool() {
  int answer = 0;
  if (!M_GetInt(kBooleanKind, 0, answer, 0)) return;
  // Any number other than 1 or 2 counts as union, so 7 and -1 behave like 0.
  const int operation = answer == 1 || answer == 2 ? answer : 0;
  AcDbObjectId firstId, secondId;
  if (pickEntity(kPickClosedCurve1, firstId) != RTNORM) return;
  setHighlighted(firstId, true);
  const int rc = pickEntity(kPickClosedCurve2, secondId);
  // The highlight is removed before the second pick is checked, so a cancelled pick does not leave
  // the first curve marked.
  setHighlighted(firstId, false);
  if (rc != RTNORM) return;
  AcDbObjectIdArray outlines;
  {
    Opened<AcDbCurve> first(firstId, AcDb::kForRead);
    Opened<AcDbCurve> second(secondId, AcDb::kForRead);
    // Without a result both source curves stay in the drawing.
    if (!first || !second || !BoolCurves(first.get(), second.get(), operation, outlines)) return;
  }
  // The scope above has closed both curves by now; erasing needs them open for writing.
  eraseEntities(AcDbObjectIdArray{firstId, secondId});
}

void htchbool() {
  clipSelected(kSelectHatchEntities, L"hatch", [](AcDbEntity* entity, const AcDbCurve* clip) {
    // The cast gives null for anything that is not a hatch, and such an entity is passed over.
    if (auto* hatch = AcDbHatch::cast(entity)) ClipHatch(hatch, clip);
  });
}

void imgBool() {
  clipSelected(kSelectImageEntities, L"image", [](AcDbEntity* entity, const AcDbCurve* clip) {
    if (isClassNamed(entity, L"AcDbRasterImage")) ClipImage(AcDbRasterImage::cast(entity), clip);
  });
}

}  // namespace text
