#include "object/tools/shared_helpers/side_offsets.h"

#include <memory>

#include "host/db/curve.h"
#include "host/db/opened.h"
#include "plandb/helpers/curve_editing.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/xdata.h"

namespace object {
namespace {

// Dresses a new curve and appends it; a curve that cannot be appended is deleted.
void appendSideLine(AcDbCurve* line, const CString& layer, const CString& application,
                    const CString& tag, int mode) {
  std::unique_ptr<AcDbCurve> owned(line);
  line->setDatabaseDefaults();
  line->setLayer(layer.GetString());
  if (mode == kLayerAndTag && !application.IsEmpty()) M_AddXdata(line, application, tag);
  if (!M_Append(line)) return;
  owned.release()->close();
}

// The offsets at the distance, each appended with the tag.
void appendOffsets(const AcDbCurve* curve, double distance, const CString& layer,
                   const CString& application, const CString& tag, int mode) {
  AcDbVoidPtrArray offsets;
  if (!M_GetOffsetCurves(curve, distance, offsets)) return;
  for (void* offset : offsets)
    appendSideLine(static_cast<AcDbCurve*>(offset), layer, application, tag, mode);
}

}  // namespace

void M_OffsetBothSidesTags(const ads_name curveName, double toRight, double toLeft,
                           const CString& layer, const CString& application,
                           const CString& rightTag, const CString& leftTag, int mode) {
  AcDbObjectId id;
  if (acdbGetObjectId(id, curveName) != Acad::eOk) return;
  Opened<AcDbCurve> curve(id, AcDb::kForRead);
  if (!curve) return;
  if (toRight == 0 && toLeft == 0) {
    std::unique_ptr<AcRxObject> copy(curve->clone());
    if (AcDbCurve* line = AcDbCurve::cast(copy.get())) {
      copy.release();
      appendSideLine(line, layer, application, rightTag + L"-1", mode);
    }
    return;
  }
  appendOffsets(curve.get(), toRight, layer, application, rightTag + L"-1", mode);
  appendOffsets(curve.get(), -toLeft, layer, application, leftTag + L"-2", mode);
}

void M_OffsetBothSides(const ads_name curve, double toRight, double toLeft, const CString& layer,
                       const CString& application, const CString& tag, int mode) {
  M_OffsetBothSidesTags(curve, toRight, toLeft, layer, application, tag, tag, mode);
}

}  // namespace object
