// Rebuilding hatch loops as entities, on the loop converter of the hatch boundaries.
#include "rgix/lines/hatches/hatch_outlines.h"

#include "host/db/polyline.h"
#include "plandb/helpers/entity_creation.h"
#include "plandb/helpers/hatch_boundaries.h"
#include "plandb/helpers/layers.h"

namespace rgix {
namespace {

constexpr Adesk::Int32 kSkippedLoops =
    AcDbHatch::kTextIsland | AcDbHatch::kTextbox | AcDbHatch::kNotClosed;
constexpr Adesk::UInt16 kRed = 1;

CString layerOf(const AcDbHatch* hatch, int mode) {
  if (mode == kHatchLayer) return M_GetEntLayer(hatch);
  if (mode == kFrameLayer) return M_GetFrameLayer(M_GetEntLayer(hatch));
  // An empty name tells the caller to set no layer, which leaves the outline where its defaults
  // put it.
  return L"";
}

}  // namespace

CString M_GetFrameLayer(const CString& hatchLayer) {
  // The first three characters go whatever they are: "YD-R2" leads to "YL-R2", while "AB" leaves
  // nothing and leads to "YL-0".
  CString code = M_GetOldLayerText(hatchLayer).Mid(3);
  if (code.IsEmpty()) code = L"0";
  return M_GetLayerText(L"YL-" + code, 1);
}

void M_HatchToOutlines(const AcDbHatch* hatch, int mode) {
  const CString layer = layerOf(hatch, mode);
  for (int i = 0; i < hatch->numLoops(); ++i) {
    const Adesk::Int32 type = hatch->loopTypeAt(i);
    if (type & kSkippedLoops) continue;
    const bool hole = (type & AcDbHatch::kOutermost) != 0;
    plandb::hatchLoopOutlines(*hatch, i, 1, [&](std::unique_ptr<AcDbCurve> outline, bool loop) {
      if (loop) {
        // The loop flag is what makes this static cast valid; curves built from closed edges skip
        // the block and are not coloured red.
        auto* polyline = static_cast<AcDbPolyline*>(outline.get());
        polyline->setElevation(0);
        polyline->setDatabaseDefaults();
        polyline->setConstantWidth(0);
        if (hole) polyline->setColorIndex(kRed);
      }
      if (!layer.IsEmpty()) outline->setLayer(layer.GetString());
      // The pointer is released only after a successful append, so a curve that was not added is
      // still deleted by its unique_ptr.
      if (M_Append(outline.get())) outline.release()->close();
    });
  }
}

}  // namespace rgix
