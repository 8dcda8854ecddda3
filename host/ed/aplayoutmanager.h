// AcApLayoutManager: the editor's layout manager: the database layout manager with the
// options that new layouts are made with, and the current layout of the working drawing
// behind the variables CTAB, TILEMODE and CVPORT.
#pragma once

#include "host/db/layoutmanager.h"

class AcApLayoutManager : public AcDbLayoutManager {
 public:
  // Activating a layout that holds nothing makes a viewport on its paper first when
  // createViewports is on.
  Acad::ErrorStatus setCurrentLayout(const wchar_t* name, AcDbDatabase* db = nullptr) override;

  // What a new layout shows and gets; the page-setup dialog is never shown by the host.
  bool showPageSetup() const { return showPageSetup_; }
  void setShowPageSetup(bool on) { showPageSetup_ = on; }
  bool createViewports() const { return createViewports_; }
  void setCreateViewports(bool on) { createViewports_ = on; }
  bool showPaperBackground() const { return showPaperBackground_; }
  void setShowPaperBackground(bool on) { showPaperBackground_ = on; }
  bool showPaperMargins() const { return showPaperMargins_; }
  void setShowPaperMargins(bool on) { showPaperMargins_ = on; }
  bool showPrintBorder() const { return showPrintBorder_; }
  void setShowPrintBorder(bool on) { showPrintBorder_ = on; }
  bool showTabs() const { return showTabs_; }
  void setShowTabs(bool on) { showTabs_ = on; }
  // Tells the front end that the tabs changed (no front end yet: nothing to do).
  void updateLayoutTabs() {}

 private:
  bool showPageSetup_ = false, createViewports_ = true, showPaperBackground_ = true;
  bool showPaperMargins_ = true, showPrintBorder_ = true, showTabs_ = true;
};

AcApLayoutManager* acedLayoutManager();
// The id of the current viewport of the working drawing (see acdbGetCurVportId).
AcDbObjectId acedGetCurViewportObjectId();
// Sets the viewport's view to the extents of model space with a small margin (its paper
// height when model space is empty).
class AcDbViewport;
void pxaShowModelExtents(AcDbDatabase* db, AcDbViewport* viewport);
// A viewport on the printable area of the layout's paper showing the model's extents, as a
// new layout gets; its id, or null.
AcDbObjectId pxaMakeLayoutViewport(AcDbDatabase* db, AcDbObjectId layoutId);
