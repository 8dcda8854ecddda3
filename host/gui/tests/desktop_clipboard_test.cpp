// The clipboard while the window runs is the desktop's: text a program sets there is what other
// programs paste, each other format travels as MIME data of its own, and what was copied
// elsewhere is what a program reads.
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <cstring>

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

const QByteArray kDrawing("\x01\0\xFF" "drawing", 10);

TEST_F(DesktopClipboard, ARegisteredFormatIsMimeDataOfItsOwnOnTheDesktop) {
  const UINT copy = RegisterClipboardFormat(L"PXA Drawing Copy");
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  HGLOBAL block = GlobalAlloc(GHND, std::size_t(kDrawing.size()));
  std::memcpy(GlobalLock(block), kDrawing.constData(), std::size_t(kDrawing.size()));
  GlobalUnlock(block);
  SetClipboardData(copy, block);
  SetClipboardData(CF_UNICODETEXT, clipboardTextBlock(L"三条道路"));
  CloseClipboard();

  const QMimeData* desktop = QGuiApplication::clipboard()->mimeData();
  ASSERT_NE(desktop, nullptr);
  EXPECT_EQ(desktop->data("application/x-pxa-PXA%20Drawing%20Copy"), kDrawing);
  EXPECT_EQ(desktop->text().toStdWString(), L"三条道路");
}

TEST_F(DesktopClipboard, WhatAnotherHostCopiedIsReadAsItsFormats) {
  auto copied = new QMimeData;  // the clipboard takes it
  copied->setData("application/x-pxa-%E8%A7%84%E5%88%92%E5%9B%BE%E5%BD%A2", kDrawing);
  copied->setData("image/png", "not a format here");
  QGuiApplication::clipboard()->setMimeData(copied);

  const UINT plan = RegisterClipboardFormat(L"规划图形");
  ASSERT_TRUE(OpenClipboard(nullptr));
  EXPECT_EQ(EnumClipboardFormats(0), plan);
  EXPECT_EQ(EnumClipboardFormats(plan), 0u);
  HANDLE block = GetClipboardData(plan);
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(QByteArray(static_cast<const char*>(GlobalLock(block)), int(GlobalSize(block))),
            kDrawing);
  GlobalUnlock(block);
  CloseClipboard();
}

}  // namespace
