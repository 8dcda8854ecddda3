// The land-use code tree: empty, closed by each button, a right click offering the file menu,
// and nothing read or written.
#include <gtest/gtest.h>

#include "host/win/image_list.h"
#include "host/win/tests/runner_fixture.h"
#include "plandb/helpers/tests/test_drawing.h"
#include "text/tools/code_tree/dialogs/set_yd_code_dlg.h"

namespace {

class CodeTree : public RunnerTest {
 protected:
  TestDrawing drawing;
};

TEST_F(CodeTree, EachButtonClosesTheEmptyTreeAndNothingIsStored) {
  const std::size_t objects = drawing.db.approxNumObjects();
  struct Case {
    std::vector<const wchar_t*> lines;
    INT_PTR result;
  };
  for (const Case& c : std::initializer_list<Case>{
           {{L"click ok"}, IDOK},
           {{L"click cancel"}, IDCANCEL},
           {{L"click 3", L"rclick 1081", L"menu 40002", L"close"}, IDCANCEL},
       }) {
    text::CSetYdCodeDlg dialog;
    const size_t first = actions.lines.size();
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

}  // namespace
