// Texts and colours of the map desk as Qt takes them.
#pragma once

#include <QColor>
#include <QString>
#include <cstdint>

#include "host/base/cstring.h"

inline QString qtextOf(const wchar_t* text) { return QString::fromWCharArray(text); }
inline QString qtextOf(const CString& text) { return QString::fromWCharArray(text.GetString()); }
inline CString ctextOf(const QString& text) { return CString(text.toStdWString()); }
// From 0xRRGGBB.
inline QColor qcolorOf(std::uint32_t rgb) {
  return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}
