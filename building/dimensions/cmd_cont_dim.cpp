// ContDim: two points, the dimension line placed by dragging, then further points taken onto
// the line through the first two, all one chain dimension on the layer of "DM-DIM".
#include "building/dimensions/dimension_jig.h"
#include "building/dimensions/dimensions_commands.h"
#include "building/dimensions/dimensions_memory.h"
#include "host/ed/prompts.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/library_blocks.h"
#include "plandb/helpers/points.h"
#include "plandb/helpers/text_styles.h"

namespace building {
namespace {

// Endpoint, intersection, perpendicular and nearest.
constexpr int kChainSnaps = 673;

bool askTwoPoints(AcGePoint3d& first, AcGePoint3d& second) {
  ads_point a, b;
  if (acedGetPoint(nullptr, kFirstPoint, a) != RTNORM) return false;
  if (acedGetPoint(a, kSecondPoint, b) != RTNORM) return false;
  M_ads_pt(a, first);
  M_ads_pt(b, second);
  return true;
}

// The drag loop; true when it ended with Enter (the chain to be appended).
bool dragChain(CPxaDimJig& jig) {
  jig.setDispPrompt(kDimensionLinePlace);
  for (;;) {
    const AcEdJig::DragStatus status = jig.drag();
    if (status == AcEdJig::kNull) return true;
    if (status == AcEdJig::kCancel) return false;
    if (status == AcEdJig::kKW1) {
      jig.undoPoint();
    } else if (status == AcEdJig::kKW2) {
      if (!M_GetInt(kDecimals, jig.m_decimals, jig.m_decimals, 0)) return false;
      jig.dimension().setUnit(jig.m_decimals);
    } else if (status == AcEdJig::kNormal) {
      jig.placePoint();
    } else {
      return false;
    }
    jig.setDispPrompt(kNextPoint);
  }
}

}  // namespace

void ContDim() {
  plandb::SavedModes modes;
  M_SetSysVar(L"blipmode", 0);
  M_SetSysVar(L"osmode", kChainSnaps);
  double height = 0;
  M_GetTextHgt(height);
  const CString layer = M_GetLayerText(L"DM-DIM", 1);
  AcDbObjectId style, block;
  if (!M_MakePxaStyle(0, style) || !M_GetLibBlock(L"system", L"尺寸线", block)) return;
  AcGePoint3d first, second;
  if (!askTwoPoints(first, second)) return;

  int& remembered = dimensionsMemory().decimals;
  CPxaDimJig jig(first, second);
  jig.m_decimals = remembered;
  AcdbPxaDim& dimension = jig.dimension();
  dimension.setHgt(height);
  dimension.setUnit(jig.m_decimals);
  dimension.setVertexs(jig.vertices());
  dimension.setBlkId(block);
  dimension.setStyId(style);
  const bool entered = dragChain(jig);
  remembered = jig.m_decimals;
  if (entered) jig.appendChain(layer);
}

}  // namespace building
