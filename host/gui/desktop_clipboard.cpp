/*
 * Passes the host's clipboard items to Qt's clipboard and reads them back by MIME type. Setting
 * builds one data object with all the items, so they replace the former contents together.
 */
#include "host/gui/desktop_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <memory>

void PxaQtClipboard::setItems(const std::vector<PxaMimeItem>& items) {
  auto data = std::make_unique<QMimeData>();
  for (const PxaMimeItem& item : items)
    data->setData(QString::fromStdString(item.type), QByteArray::fromStdString(item.bytes));
  // The clipboard takes ownership of the data, hence the release.
  QGuiApplication::clipboard()->setMimeData(data.release());
}

std::vector<std::string> PxaQtClipboard::types() {
  std::vector<std::string> types;
  if (const QMimeData* data = QGuiApplication::clipboard()->mimeData())
    for (const QString& type : data->formats()) types.push_back(type.toStdString());
  return types;
}

bool PxaQtClipboard::bytes(const std::string& type, std::string& bytes) {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  const QString wanted = QString::fromStdString(type);
  // On failure the caller's bytes stay as they were.
  if (!data || !data->hasFormat(wanted)) return false;
  bytes = data->data(wanted).toStdString();
  return true;
}
