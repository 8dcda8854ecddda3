// What the frame keeps between runs, under the current user's key of the application title
// ("Software\PxaWare\GIS浏览工具"): the look, the bars' layout and the recent files.
#pragma once

#include <QByteArray>
#include <vector>

#include "host/base/cstring.h"

int ReadApplicationLook();  // 179 when none is kept
void WriteApplicationLook(int id);

// The user's tool bars, as UserToolBarsText writes them.
CString ReadUserToolBarsText();
void WriteUserToolBarsText(const CString& text);

QByteArray ReadFrameLayout();
void WriteFrameLayout(const QByteArray& layout);

// At most four, the newest first.
constexpr int kRecentFileCount = 4;
std::vector<CString> ReadRecentFiles();
void WriteRecentFiles(const std::vector<CString>& files);
// Puts the file first, without a second copy of it, keeping four.
void AddRecentFile(std::vector<CString>& files, const CString& file);
