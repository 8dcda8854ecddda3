// The clipboard while the window runs is the desktop's: text a program sets there is what other
// programs paste, and text copied elsewhere is what a program reads.
#include <QClipboard>
#include <QGuiApplication>

#include "host/gui/tests/window_fixture.h"
#include "host/win/tests/clipboard_text.h"

namespace {

using DesktopClipboard = WindowTest;

TEST_F(DesktopClipboard, TextGoesToTheDesktopAndComesBackFromIt) {
  ASSERT_TRUE(putClipboardText(L"234.3561788744607668"));
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdWString(), L"234.3561788744607668");
  QGuiApplication::clipboard()->setText(QString::fromStdWString(L"道路红线"));
  EXPECT_EQ(clipboardText(), L"道路红线");
  QGuiApplication::clipboard()->clear();
  EXPECT_EQ(clipboardText(), L"<none>");
}

}  // namespace
