// The desktop's clipboard behind the host's clipboard calls while the window runs: each format
// as MIME data of its own, so that other programs paste the text and other running hosts every
// format.
#pragma once

#include "host/win/clipboard.h"

class PxaQtClipboard : public PxaDesktopClipboard {
 public:
  PxaQtClipboard() : previous_(pxaSetDesktopClipboard(this)) {}
  ~PxaQtClipboard() override { pxaSetDesktopClipboard(previous_); }
  PxaQtClipboard(const PxaQtClipboard&) = delete;
  PxaQtClipboard& operator=(const PxaQtClipboard&) = delete;

  void setItems(const std::vector<PxaMimeItem>& items) override;
  std::vector<std::string> types() override;
  bool bytes(const std::string& type, std::string& bytes) override;

 private:
  PxaDesktopClipboard* previous_;
};
