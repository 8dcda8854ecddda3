/*
 * Makes the side lines of a curve. The two-sided functions open the curve by name and run one
 * signed offset for each side, or copy the curve when both distances are 0. Every new curve is
 * owned by a unique_ptr until the drawing takes it.
 */
#include "object/tools/shared_helpers/side_offsets.h"

#include <memory>

#include "host/db/curve.h"
#include "host/db/opened.h"
#include "plandb/helpers/curve_editing.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/xdata.h"

namespace object {
namespace {

// Appends the new curve with the layer and tag as given; deleted when it cannot be appended.
void appendCurve(std::unique_ptr<AcDbCurve> line, const CString& layer, const CString& application,
                 const CString& tag) {
  // Empty strings switch the layer and the data off; the modes are carried out by passing them.
  if (!layer.IsEmpty()) line->setLayer(layer.GetString());
  if (!application.IsEmpty()) M_AddXdata(line.get(), application, tag);
  // After a failed append the unique_ptr deletes the line; after a successful one the drawing owns
  // it, so it is released and closed instead.
  if (!M_Append(line.get())) return;
  line.release()->close();
}

}  // namespace

void M_OffsetCurveToLayer(const AcDbCurve* curve, double distance, const CString& layer,
                          const CString& application, const CString& tag, int mode) {
  AcDbVoidPtrArray offsets;
  if (!M_GetOffsetCurves(curve, distance, offsets)) return;
  const CString none;
  // One offset can yield several curves, each handed over as a raw pointer to be owned here.
  for (void* offset : offsets) {
    std::unique_ptr<AcDbCurve> line(static_cast<AcDbCurve*>(offset));
    line->setDatabaseDefaults();
    if (mode == kLayerAndTag)
      appendCurve(std::move(line), layer, application, tag);
    else
      appendCurve(std::move(line), mode == kLayerOnly ? layer : none, none, none);
  }
}

void M_OffsetBothSidesTags(const ads_name curveName, double toRight, double toLeft,
                           const CString& layer, const CString& application,
                           const CString& rightTag, const CString& leftTag, int mode) {
  AcDbObjectId id;
  if (acdbGetObjectId(id, curveName) != Acad::eOk) return;
  Opened<AcDbCurve> curve(id, AcDb::kForRead);
  if (!curve) return;
  if (toRight == 0 && toLeft == 0) {
    std::unique_ptr<AcRxObject> copy(curve->clone());
    // Tested before the release, so a clone that is no curve is still deleted.
    if (AcDbCurve::cast(copy.get()))
      appendCurve(std::unique_ptr<AcDbCurve>(static_cast<AcDbCurve*>(copy.release())), layer,
                  application, rightTag + L"-1");
    return;
  }
  M_OffsetCurveToLayer(curve.get(), toRight, layer, application, rightTag + L"-1", mode);
  // With 7 and 5 the calls offset by +7 and -5.
  M_OffsetCurveToLayer(curve.get(), -toLeft, layer, application, leftTag + L"-2", mode);
}

void M_OffsetBothSides(const ads_name curve, double toRight, double toLeft, const CString& layer,
                       const CString& application, const CString& tag, int mode) {
  M_OffsetBothSidesTags(curve, toRight, toLeft, layer, application, tag, tag, mode);
}

}  // namespace object
