// A modeless dialog's drawing found again by its file name, without regard to case.
#include "rgix/common/own_document.h"

#include <gtest/gtest.h>

#include "host/db/current_drawing.h"
#include "host/db/database.h"

namespace {

TEST(OwnDocument, TheCurrentDrawingIsFoundByItsNameInAnyCase) {
  const std::string path = ::testing::TempDir() + "Own.dwg";
  const CString name(std::wstring(path.begin(), path.end()).c_str());
  auto drawing = std::make_unique<AcDbDatabase>();
  ASSERT_EQ(drawing->saveAs(name), Acad::eOk);
  pxaReplaceCurrentDrawing(std::move(drawing));
  CString upper = name;
  upper.MakeUpper();
  EXPECT_EQ(rgix::ActivateOwnDocument(name), 1);
  EXPECT_EQ(rgix::ActivateOwnDocument(upper), 1);
  EXPECT_EQ(rgix::ActivateOwnDocument(name + L"x"), 0);  // no such document open
  pxaReplaceCurrentDrawing(std::make_unique<AcDbDatabase>());
  EXPECT_EQ(rgix::ActivateOwnDocument(name), 0);
}

}  // namespace
