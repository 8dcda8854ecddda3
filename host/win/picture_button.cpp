// The dialog side of the kit's bitmap buttons: a dialog's button taken over, its two bitmaps (one
// under the mouse) with their transparent colours, its tooltip.
#include "host/win/bitmap.h"
#include "host/win/control_bars.h"
#include "host/win/controls_basic.h"
#include "host/win/dialog.h"

BOOL CButtonST::SubclassDlgItem(UINT id, CDialog* parent) {
  WindowState* state = parent ? parent->control(int(id)) : nullptr;
  if (!state || state->kind != ControlKind::Button) return FALSE;
  attach(state);
  showBitmap();
  return TRUE;
}

DWORD CButtonST::SetBitmaps(UINT idIn, COLORREF transparentIn, UINT idOut,
                            COLORREF transparentOut) {
  inImage_ = pxaLoadResourceBitmap(idIn, transparentIn);
  outImage_ = pxaLoadResourceBitmap(idOut, transparentOut);
  inId_ = inImage_ ? idIn : 0;
  outId_ = outImage_ ? idOut : 0;
  showBitmap();
  return inImage_ && outImage_ ? 0 : 1;
}

void CButtonST::setMouseOver(bool over) {
  mouseOver_ = over;
  showBitmap();
}

// A dialog's button shows its bitmap as a picture frame does: one of the two resource bitmaps,
// else the picture set by name.
void CButtonST::showBitmap() {
  auto* state = dynamic_cast<BasicState*>(m_hWnd);
  if (!state) return;
  state->pictureName.Empty();
  if (shownBitmap()) {
    state->picture = shownBitmap();
    state->pictureName.Format(L"bitmap %u", shownBitmapId());
  } else {
    state->picture = bitmap_;
    if (bitmap_) state->pictureName = L"bitmap " + bitmapName_;
  }
}
