// The parcel's drawing: its layers run in the theme of the draw, the host's drawing and explode
// entries, and the prism of shaded views.
#include "host/gi/draw.h"
#include "plandb/entities/land/land.h"

namespace {

constexpr int kLandUseTheme = 2;

// Frees the entities of a drawing's throw-away entity set.
struct DiscardedPieces {
  AcDbVoidPtrArray pieces;
  ~DiscardedPieces() {
    for (void* piece : pieces) delete static_cast<AcDbEntity*>(piece);
  }
};

}  // namespace

int AcdbPxaLand::M_DrawPxaEnt(AcGiWorldDraw* draw, AcDbVoidPtrArray& pieces) const {
  assertReadEnabled();
  if (m_viewzareaflg) {
    M_DrawTempOutHatch(draw);
    M_DrawCodeText(kLandUseTheme, draw, pieces);
    return 1;
  }
  if (m_viewbackflg) {
    M_DrawOutPline(0, draw, pieces);
    M_DrawTempOutLine(draw);
    M_DrawBackLine(draw, pieces);
    return 1;
  }
  const int t = M_GetCurLayout();
  M_DrawLandSolid(t, draw, pieces);
  M_DrawLandHatch(t, draw, pieces);
  M_DrawOutPline(t, draw, pieces);
  M_DrawRgixBlock(t, draw, pieces);
  M_DrawRgixLinkLine(t, draw, pieces);
  M_DrawCodeText(t, draw, pieces);
  M_DrawNameText(t, draw, pieces);
  M_DrawShareBlock(t, draw, pieces);
  if (M_CheckTrueColors(t) && !m_viewoutlineflg[t] && !m_viewrgixflg[t] && !m_viewsolidflg[t] &&
      !m_viewcodflg[t] && !m_viewpatflg)
    M_DrawBackLine(draw, pieces);
  return 1;
}

bool AcdbPxaLand::subWorldDraw(AcGiWorldDraw* mode) {
  assertReadEnabled();
  if (!mode || mode->regenAbort()) return true;
  switch (mode->regenType()) {
    case kAcGiStandardDisplay:
    case kAcGiForExplode:
    case kAcGiSaveWorldDrawForProxy: {
      DiscardedPieces discarded;
      M_DrawPxaEnt(mode, discarded.pieces);
      return true;
    }
    case kAcGiHideOrShadeCommand:
    case kAcGiShadedDisplay: return false;
    default: return true;
  }
}

void AcdbPxaLand::subViewportDraw(AcGiViewportDraw* mode) {
  assertReadEnabled();
  if (mode) M_ViewbyHeight(mode, M_GetPrismHeight());
}

Acad::ErrorStatus AcdbPxaLand::subExplode(AcDbVoidPtrArray& entities) const {
  assertReadEnabled();
  if (m_explodeflg) M_DrawPxaEnt(nullptr, entities);
  return Acad::eOk;
}
