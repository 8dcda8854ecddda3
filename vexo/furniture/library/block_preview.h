// The live preview of the library's blocks: the selected block fitted into a preview control's
// view, and the six view modes of the browser's preview.
#pragma once

#include "host/base/cstring.h"
#include "host/db/visualstyle.h"
#include "host/plot/gs_preview.h"

class AcDbDatabase;

namespace vexo {

// One view mode of the browser's menu "视觉样式&T": its command, and the drawing's reserved style
// it looks up (mode 0 uses the in-memory basic style instead).
struct ViewModeRow {
  int mode;
  UINT command;
  const wchar_t* caption;
  AcDbVisualStyle::Type reserved;
};
inline constexpr ViewModeRow kViewModes[] = {
    {0, 40058, L"默认&A", AcDbVisualStyle::k2DWireframe},
    {1, 40059, L"二维线框&B", AcDbVisualStyle::k2DWireframe},
    {2, 40060, L"三维线框&C", AcDbVisualStyle::k3DWireframe},
    {3, 40061, L"三维隐藏&D", AcDbVisualStyle::kHidden},
    {4, 40062, L"概念&E", AcDbVisualStyle::kConceptual},
    {5, 40063, L"真实&F", AcDbVisualStyle::kRealistic},
};
inline constexpr const wchar_t* kViewModeValue = L"viewmode";

// Erases the view and draws the library's block of that name fitted whole, seen from `height`
// above the middle of its extents; a block the library lacks leaves the view empty. False when
// the block table does not open.
bool FitBlockInView(CGsPreviewCtrl& preview, AcDbDatabase* library, const CString& name,
                    double height);

// The browser's preview: a block is drawn once until another name is shown.
class BlockPreview {
 public:
  // Shows the block unless nothing is open, the name is empty or it is the one shown last
  // (letter case aside): true when the view was drawn.
  bool ShowBlockPreview(CGsPreviewCtrl& preview, AcDbDatabase* library, const CString& name);
  // Another library was loaded: a block of the same name there is drawn again.
  void forget() { last_.Empty(); }
  const CString& lastPreviewed() const { return last_; }

 private:
  CString last_;
};

// Gives the preview the visual style of the view mode: mode 0 the in-memory basic style (and the
// shared block-view flag 1), modes 1 to 5 the drawing's reserved style when it has one (else the
// view keeps its style); the view is redrawn, and with `store` the mode is kept in `viewmode`.
// Any other mode does nothing: false.
bool ApplyViewMode(CGsPreviewCtrl& preview, AcDbDatabase* drawing, int mode, bool store);

}  // namespace vexo
