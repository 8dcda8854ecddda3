// The receiving side: a listener thread and one thread per connection. A connection reads one
// drawing into a private temporary file, hands it to the main thread to be inserted, waits for
// the outcome and replies. Everything the dialog shows goes through `post` to the main thread.
// A connection the settings refuse (an address outside AllowFrom, every slot taken, or this
// address holding its share of them) gets the reply 0 at once and is told on the status line.
#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <stop_token>
#include <thread>

#include "host/win/tcp.h"
#include "object/tools/exchange/settings.h"
#include "object/tools/exchange/wire.h"

namespace object::exchange {

struct ServerEvents {
  // Runs a call on the main thread later; from any thread.
  std::function<void(std::function<void()>)> post;
  // On the main thread: the status line.
  std::function<void(const CString&)> status;
  // On the main thread: reads the drawing file and inserts it; true when both succeeded.
  std::function<bool(const CString& file)> insert;
  // On the main thread, after the reply of a drawing inserted: the save and the list's row. The
  // header as the sender claims it, and the address it came from.
  std::function<void(const Header&, const PxaIPv4& from)> inserted;
};

class ExchangeServer {
 public:
  ExchangeServer() = default;
  ~ExchangeServer() { stop(); }
  ExchangeServer(const ExchangeServer&) = delete;
  ExchangeServer& operator=(const ExchangeServer&) = delete;

  // Listens on the settings' port and starts the listener thread; false when the port cannot be
  // listened on (nothing runs then).
  bool start(const ExchangeSettings& settings, ServerEvents events);
  std::uint16_t port() const { return listener_.port(); }
  // On the main thread: stops accepting, closes every connection and waits for their threads; a
  // transfer still waiting for the main thread replies 0.
  void stop();

 private:
  struct Connection {
    std::unique_ptr<PxaTcpStream> stream;
    PxaIPv4 peer;
    std::jthread thread;
    bool done = false;  // under mutex_
  };

  void listen(std::stop_token stop);
  void admit(std::unique_ptr<PxaTcpStream> stream);
  // Why the peer gets no slot now (under mutex_); null when it gets one.
  const wchar_t* refusal(const PxaIPv4& peer) const;
  void refuse(PxaTcpStream& stream, const PxaIPv4& peer, const wchar_t* why);
  void serve(std::stop_token stop, Connection& connection);
  bool insertOnMainThread(std::stop_token stop, const CString& file);

  ExchangeSettings settings_;
  ServerEvents events_;
  PxaTcpListener listener_;
  std::mutex mutex_;
  std::list<Connection> connections_;
  std::jthread listening_;
  bool stopping_ = false;  // under mutex_
};

}  // namespace object::exchange
