// The small handlers: the arc-length dimension, the north arrow and the tree labels started with
// their jigs, the two panels shown, the hatch gap set and a definition list printed.
#include <algorithm>

#include "host/db/database.h"
#include "host/db/hostappservices.h"
#include "host/ed/entity_lists.h"
#include "host/ed/entsel.h"
#include "plandb/helpers/command_input.h"
#include "plandb/helpers/drawing_settings.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/text_styles.h"
#include "pxa/checks/drafting/drafting_dialogs.h"
#include "pxa/checks/drafting/drafting_jigs.h"
#include "pxa/core/small_handlers/resbuf_printing.h"
#include "pxa/core/small_handlers/small_handlers_commands.h"
#include "pxa/core/small_handlers/small_handlers_memory.h"
#include "pxa/sunlight/rizhao/rizhao_dialog.h"

namespace pxa {
namespace {

constexpr double kDefaultGap = 0.5;
constexpr double kLargestGap = 5000;

}  // namespace

// The text height and decimals chosen last stay for the next run while the module is loaded.
void DimArcLen() {
  SmallHandlersMemory& memory = smallHandlersMemory();
  if (memory.arcTextHeight == 0.0) M_GetTextHgt(memory.arcTextHeight);
  DimArcLenJig jig;
  jig.m_textHeight = memory.arcTextHeight;
  jig.m_precision = memory.arcPrecision;
  jig.run();
  memory.arcTextHeight = jig.m_textHeight;
  memory.arcPrecision = jig.m_precision;
}

void DrwCompass() {
  CompassJig jig;
  jig.run();
}

void RiZhao() { ShowRizhaoDlg(); }

void SetEntData() { ShowSetEntDataDlg(); }

// Tree labels one after another until no tree block is picked.
void TextDim() {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (!db) return;
  const double height = db->textsize();
  const CString layer = M_GetLayerText(L"TX-TXT", 1);
  AcDbObjectId style;
  M_MakePxaStyle(1, style);
  for (int goOn = 1; goOn;) {
    TxtDimJig jig;
    jig.m_style = style;
    jig.m_layer = layer;
    jig.m_height = height;
    jig.run();
    goOn = jig.m_goOn;
  }
}

// HPGAPTOL asked with its value as default, kept within 0 to 5000.
void SetBhatch() {
  double gap = kDefaultGap;
  M_GetSysVar(L"HPGAPTOL", gap);
  if (!M_GetDist(kHatchGap, gap, gap, 0)) return;
  M_SetSysVar(L"HPGAPTOL", std::clamp(gap, 0.0, kLargestGap));
}

void llll() {
  ads_name entity;
  ads_point pick;
  if (acedEntSel(kPickToList, entity, pick) != RTNORM) return;
  ResbufChain list(acdbEntGet(entity));
  PrintResbufList(list.get());
}

}  // namespace pxa
