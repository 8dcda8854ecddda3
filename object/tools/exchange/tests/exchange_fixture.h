// The exchange's workers on loopback for the tests: a server whose main thread is the test's, a
// client transfer on its own thread, and the files they send.
#pragma once

#include <algorithm>
#include <atomic>
#include <fstream>
#include <mutex>
#include <thread>
#include <vector>

#include "host/base/paths.h"
#include "host/win/dialog.h"
#include "object/tools/exchange/client.h"
#include "object/tools/exchange/server.h"

namespace exchangetest {

using namespace object::exchange;
using namespace std::chrono_literals;

inline const PxaIPv4 kLoopback{{127, 0, 0, 1}};

inline std::string contentsOf(const CString& path) {
  std::ifstream in(nativePath(path), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// A server on a free port whose main thread is the test's: calls run in pump().
struct Server {
  PxaWorkerCalls mainThread;
  ExchangeServer server;
  ExchangeSettings settings;
  std::vector<CString> statuses, files;
  std::vector<Header> inserted;
  std::vector<PxaIPv4> insertedFrom;
  std::vector<std::string> contents;
  bool accept = true;
  std::atomic<int> posted{0};

  explicit Server(ExchangeSettings given = {}) : settings(given) {
    settings.port = 0;
    settings.idleSeconds = std::min(settings.idleSeconds, 5);
  }
  bool start() {
    return server.start(settings, {
        [this](std::function<void()> call) {
          mainThread.post(std::move(call));
          ++posted;
        },
        [this](const CString& text) { statuses.push_back(text); },
        [this](const CString& file) {
          files.push_back(file);
          contents.push_back(contentsOf(file));
          return accept;
        },
        [this](const Header& header, const PxaIPv4& from) {
          inserted.push_back(header);
          insertedFrom.push_back(from);
        },
    });
  }
  // Runs the main thread's calls until the condition holds or five seconds pass.
  template <class Done>
  bool pump(Done done) {
    for (auto end = std::chrono::steady_clock::now() + 5s; std::chrono::steady_clock::now() < end;) {
      mainThread.runPosted();
      if (done()) return true;
      std::this_thread::sleep_for(2ms);
    }
    return false;
  }
};

// One client transfer on its own thread, its statuses kept.
struct Client {
  ExchangeSettings settings;
  std::mutex mutex;
  std::vector<CString> statuses;
  std::jthread thread;
  std::atomic<bool> done{false};

  Client(std::uint16_t port, const CString& file, const CString& server = L"127.0.0.1",
         HostLookup lookup = pxaLookupIPv4, int idleSeconds = 5) {
    settings.port = port;
    settings.idleSeconds = idleSeconds;
    thread = std::jthread([=, this](std::stop_token stop) {
      sendDrawing(stop, server, file, settings,
                  {[this](const CString& text) {
                    std::lock_guard lock(mutex);
                    statuses.push_back(text);
                  }},
                  lookup);
      done = true;
    });
  }
  CString last() {
    std::lock_guard lock(mutex);
    return statuses.empty() ? CString() : statuses.back();
  }
};

// A file of the given bytes in a temporary folder.
inline CString fileWith(const TemporaryFolder& folder, const wchar_t* name,
                        const std::string& bytes) {
  const CString path = joinPath(folder.path(), name);
  std::ofstream(nativePath(path), std::ios::binary) << bytes;
  return path;
}

inline std::string bytesOf(std::size_t size, int seed) {
  std::string bytes(size, '\0');
  for (std::size_t i = 0; i < size; ++i) bytes[i] = char(i * 13 + seed);
  return bytes;
}

// Whether the peer got the reply 0 and then the end of the connection.
inline bool answeredZeroAndClosed(PxaTcpStream& peer) {
  ReplyBytes reply{};
  std::uint8_t more = 0;
  return peer.readExact(reply.data(), reply.size(), 5s) == PxaTcpStream::Io::whole &&
         replyStatus(reply) == 0 && peer.readExact(&more, 1, 5s) == PxaTcpStream::Io::ended;
}

}  // namespace exchangetest
