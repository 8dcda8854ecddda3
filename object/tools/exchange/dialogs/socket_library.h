// The socket library started for a dialog's window and released with it.
#pragma once

#include "host/win/tcp.h"

namespace object::exchange {

class SocketLibraryUse {
 public:
  SocketLibraryUse() {
    WSADATA data;
    started_ = WSAStartup(MAKEWORD(2, 2), &data) == 0;
  }
  ~SocketLibraryUse() {
    if (started_) WSACleanup();
  }
  SocketLibraryUse(const SocketLibraryUse&) = delete;
  SocketLibraryUse& operator=(const SocketLibraryUse&) = delete;

 private:
  bool started_ = false;
};

}  // namespace object::exchange
