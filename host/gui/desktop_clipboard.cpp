#include "host/gui/desktop_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

void PxaQtClipboard::setText(const CString& text) {
  QGuiApplication::clipboard()->setText(
      QString::fromWCharArray(text.GetString(), text.GetLength()));
}

bool PxaQtClipboard::text(CString& text) {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  if (!data || !data->hasText()) return false;
  text = CString(data->text().toStdWString());
  return true;
}
