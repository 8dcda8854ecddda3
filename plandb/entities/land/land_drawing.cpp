// The parcel's drawing: its layers run in the theme of the draw, the host's drawing and explode
// entries, and the prism of shaded views.
#include "host/gi/draw.h"
#include "plandb/entities/land/land.h"

namespace {

constexpr int kLandUseTheme = 2;

// Regenerations that draw the layers; hidden and shaded ones ask for the viewport drawing.
bool drawsLayers(AcGiRegenType type) {
  return type == kAcGiStandardDisplay || type == kAcGiForExplode ||
         type == kAcGiSaveWorldDrawForProxy;
}
bool drawsPrism(AcGiRegenType type) {
  return type == kAcGiHideOrShadeCommand || type == kAcGiShadedDisplay;
}

}  // namespace

int AcdbPxaLand::M_DrawPxaEnt(AcGiWorldDraw* draw, AcDbVoidPtrArray& pieces) const {
  return drawLayers(draw, pieces, true);
}

int AcdbPxaLand::drawLayers(AcGiWorldDraw* draw, AcDbVoidPtrArray& pieces, bool areas) const {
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
  if (areas) {
    M_DrawLandSolid(t, draw, pieces);
    M_DrawLandHatch(t, draw, pieces);
  }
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
  if (drawsLayers(mode->regenType())) {
    AcDbVoidPtrArray none;  // with a context the layers draw and append nothing
    M_DrawPxaEnt(mode, none);
  }
  return !drawsPrism(mode->regenType());
}

void AcdbPxaLand::subViewportDraw(AcGiViewportDraw* mode) {
  assertReadEnabled();
  if (mode) M_ViewbyHeight(mode, prismHeight());
}

Acad::ErrorStatus AcdbPxaLand::subExplode(AcDbVoidPtrArray& entities) const {
  assertReadEnabled();
  if (m_explodeflg) M_DrawPxaEnt(nullptr, entities);
  return Acad::eOk;
}
