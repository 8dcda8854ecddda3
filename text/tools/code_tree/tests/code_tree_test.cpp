// The land-use code tree: empty, closed by each button, a right click offering the file menu,
// and nothing read or written.
#include <gtest/gtest.h>

#include "host/win/image_list.h"
#include "host/win/tests/runner_fixture.h"
#include "plandb/helpers/tests/test_drawing.h"
#include "plandb/helpers/tests/test_registry.h"
#include "text/tools/openers/openers_commands.h"
#include "text/tools/code_tree/dialogs/set_yd_code_dlg.h"

namespace {

class CodeTree : public RunnerTest {
 protected:
  TestDrawing drawing;
};

TEST_F(CodeTree, EachButtonClosesTheEmptyTreeAndNothingIsStored) {
  // Compared with the count after all the cases, to show that running the dialog adds no object to
  // the drawing.
  const std::size_t objects = drawing.db.approxNumObjects();
  struct Case {
    std::vector<const wchar_t*> lines;
    INT_PTR result;
  };
  // In the third case 3 is the defaults button and 1081 the tree. Neither the button nor the menu
  // choice may end the dialog, so it is the close that gives IDCANCEL.
  for (const Case& c : std::initializer_list<Case>{
           {{L"click ok"}, IDOK},
           {{L"click cancel"}, IDCANCEL},
           {{L"click 3", L"rclick 1081", L"menu 40002", L"close"}, IDCANCEL},
       }) {
    text::CSetYdCodeDlg dialog;
    // The script lines pile up over the cases, so the index of this case's first line marks the
    // moment to inspect the dialog, before any of its answers is played.
    const size_t first = actions.lines.size();
    // Starts at -1 so that a callback that never ran cannot pass for an empty tree.
    int items = -1;
    bool owned = false, imagesSet = false;
    actions.beforeAnswer = [&](size_t next) {
      if (next != first) return;
      items = int(dialog.m_tree.GetCount());
      owned = dialog.m_dropTarget.m_owner == &dialog && !dialog.m_dropTarget.window();
      imagesSet = dialog.m_tree.GetImageList(TVSIL_NORMAL) == &dialog.m_images;
    };
    for (const wchar_t* line : c.lines) actions.lines.push_back(line);
    EXPECT_EQ(dialog.DoModal(), c.result) << transcript();
    EXPECT_EQ(items, 0);
    EXPECT_TRUE(owned) << "its drop target is kept, unregistered";
    EXPECT_TRUE(imagesSet);
  }
  EXPECT_TRUE(shown(L"menu 40002,40001,40005")) << transcript();
  EXPECT_EQ(drawing.db.approxNumObjects(), objects);
}

// A runner that keeps the dialog it opened last.
class KeepingRunner : public DialogRunner {
 public:
  using DialogRunner::DialogRunner;
  void opened(CDialog& dialog) override {
    DialogRunner::opened(dialog);
    // A plain pointer to a dialog owned elsewhere, so it may be used only while that dialog is
    // open.
    last = &dialog;
  }
  CDialog* last = nullptr;
};

// setydcode shows the tree with the module's pictures: bitmap 114 of the installation, cut into
// pictures 16 pixels wide, its mask colour transparent.
TEST(CodeTreeCommand, TheTreeShowsThePicturesOfBitmap114) {
  TestDrawing drawing;
  TestRegistry registry;
  registry.set(L"PxaDir", PXA_SOURCE_DIR L"/dist");
  InspectingActions actions;
  SilentOutput output;
  KeepingRunner runner{actions, output, RunnerMode::Scripted};
  ScopedDialogRunner installed{runner};
  int pictures = -1;
  std::uint32_t corner = 1, middle = 0;
  actions.beforeAnswer = [&](size_t) {
    auto* dialog = dynamic_cast<text::CSetYdCodeDlg*>(runner.last);
    // Later calls are ignored once the pictures have been counted.
    if (!dialog || pictures >= 0) return;
    pictures = dialog->m_images.GetImageCount();
    // The fourth picture is read below, so a shorter list stops here and fails on the count
    // instead.
    if (pictures < 4) return;
    corner = dialog->m_images.image(3)->pixels.front();
    // Row 8, column 8 of a picture 16 wide: index 8 * 16 + 8 = 136.
    middle = dialog->m_images.image(3)->pixels[8 * 16 + 8];
  };
  actions.lines.push_back(L"click cancel");
  text::setydcode();
  EXPECT_EQ(pictures, 4);
  // The top byte of a pixel is its opacity: 0 for the masked corner, 0xFF for a drawn pixel.
  EXPECT_EQ(corner >> 24, 0u) << "the mask colour is transparent";
  EXPECT_EQ(middle >> 24, 0xFFu) << "the parcel is drawn";
}

}  // namespace
