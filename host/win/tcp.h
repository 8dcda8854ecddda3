// TCP over IPv4 for worker threads: the counted socket library, a listener, a stream whose reads
// and writes each have a deadline, and address lookups. Blocking calls; close() from any other
// thread wakes the thread blocked in accept(), a read or a write, which then answers that the
// socket ended.
#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "host/base/cstring.h"
#include "host/base/wintypes.h"

// The socket library's start and release, counted: the library stays up until every start has
// been released.
struct WSADATA {
  WORD wVersion = 0;
  WORD wHighVersion = 0;
};
inline constexpr WORD MAKEWORD(int low, int high) { return WORD((low & 0xff) | (high << 8)); }
inline constexpr int SOCKET_ERROR = -1;
inline constexpr int WSAVERNOTSUPPORTED = 10092;
inline constexpr int WSANOTINITIALISED = 10093;
// 0 when started; WSAVERNOTSUPPORTED for a version below 2.0 (nothing is counted then).
int WSAStartup(WORD versionRequested, WSADATA* data);
// 0 when a start was released; SOCKET_ERROR when none was left.
int WSACleanup();
// The starts not yet released.
int pxaSocketLibraryUsers();

// An IPv4 address, its four bytes in network order.
struct PxaIPv4 {
  std::array<std::uint8_t, 4> bytes{};
  bool operator==(const PxaIPv4&) const = default;
  std::uint32_t value() const;  // the bytes as one number, the first byte highest
  CString text() const;         // dotted: "127.0.0.1"
};

// A connected stream.
class PxaTcpStream {
 public:
  PxaTcpStream();
  ~PxaTcpStream();
  PxaTcpStream(const PxaTcpStream&) = delete;
  PxaTcpStream& operator=(const PxaTcpStream&) = delete;

  // Makes the IPv4 socket (connect makes it when this was not called); false when the system
  // gives none.
  bool open();
  // Connects to the address and port; false when refused or unreachable.
  bool connect(const PxaIPv4& address, std::uint16_t port);
  enum class Io {
    whole,  // every byte was read or written
    ended,  // the peer closed, an error, or close() before that
    idle,   // the time ran out first
  };
  // Fills the buffer whole within the time given: a peer that trickles bytes runs out of time
  // as a silent one does.
  Io readExact(void* buffer, std::size_t size, std::chrono::milliseconds within);
  // Writes every byte within the time given.
  Io writeAll(const void* data, std::size_t size, std::chrono::milliseconds within);
  // Ends the connection both ways; from any thread.
  void close();
  bool isOpen() const;
  PxaIPv4 peer() const;

 private:
  friend class PxaTcpListener;
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// A listener on every local IPv4 address.
class PxaTcpListener {
 public:
  PxaTcpListener();
  ~PxaTcpListener();
  PxaTcpListener(const PxaTcpListener&) = delete;
  PxaTcpListener& operator=(const PxaTcpListener&) = delete;

  // Binds and listens with the system's largest backlog; port 0 takes a free one. False when the
  // port is taken or the socket cannot be made.
  bool listen(std::uint16_t port);
  std::uint16_t port() const;  // the bound port, 0 before listen
  // The next connection; null once the listener was closed or failed.
  std::unique_ptr<PxaTcpStream> accept();
  // Stops listening; from any thread (a pending accept returns null).
  void close();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// The first IPv4 address of a dotted address (byAddress) or of a host name; false when none.
bool pxaLookupIPv4(const std::string& text, bool byAddress, PxaIPv4& address);
// The local host's name and its first IPv4 address; false when either cannot be had.
bool pxaLocalHost(std::string& name, PxaIPv4& address);
