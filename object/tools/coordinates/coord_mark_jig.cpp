/*
 * Drags the label of a new coordinate mark and adds the mark to the drawing. place builds the mark
 * and starts the drag, during which sampler reads the cursor and update moves the label there.
 * mark_ and cursor_ carry the state between these calls.
 */
#include "object/tools/coordinates/coord_mark_jig.h"

#include "host/db/opened.h"
#include "object/tools/coordinates/coordinates_commands.h"
#include "plandb/entities/drafting/coordinate_marker.h"

namespace object {

AcdbPxaZbJig::AcdbPxaZbJig(const CoordMarkSettings& settings, double height, bool millimetres,
                           const CString& style, const CString& layer)
    : settings(settings), height(height), millimetres_(millimetres), style_(style), layer_(layer) {}

// Frees a mark left over from a failed append; after a success or a cancel the pointer is null.
AcdbPxaZbJig::~AcdbPxaZbJig() { delete mark_; }

AcEdJig::DragStatus AcdbPxaZbJig::sampler() {
  AcGePoint3d p;
  const DragStatus status = acquirePoint(p);
  if (status != kNormal) return status;
  if (p.isEqualTo(cursor_)) return kNoChange;
  cursor_ = p;
  return kNormal;
}

bool AcdbPxaZbJig::update() {
  mark_->setVertex(cursor_);
  return true;
}

AcDbEntity* AcdbPxaZbJig::entity() const { return mark_; }

bool AcdbPxaZbJig::place(const AcGePoint3d& point) {
  delete mark_;
  mark_ = new AcdbPxaZb();
  mark_->setDatabaseDefaults();
  mark_->SetParm(style_, static_cast<unsigned char>(settings.separator), point, point, point,
                 height, static_cast<short>(settings.precision), millimetres_ ? 1 : 0,
                 settings.survey, settings.follow, 0);
  mark_->SetSingleParm(8, L"", settings.angle, 0);
  mark_->setLayer(layer_.GetString());
  // The label starts at the point itself, so a first sample there counts as no change.
  cursor_ = point;
  setDispPrompt(kCoordLabelPoint);
  if (drag() == kCancel) {
    delete mark_;
    mark_ = nullptr;
    return false;
  }
  if (append().isNull()) return false;
  // The database owns the mark now; clearing the pointer keeps the next place and the destructor
  // from deleting it.
  mark_->close();
  mark_ = nullptr;
  return true;
}

}  // namespace object
