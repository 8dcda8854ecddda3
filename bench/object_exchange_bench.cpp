// The drawing exchange on loopback: a 50 MB drawing file sent by a client worker to a server
// whose main thread is the benchmark's (the hand-over only checks the file's size), from the
// connection to the reply; aim below 3 s.
#include <benchmark/benchmark.h>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "host/base/paths.h"
#include "host/win/dialog.h"
#include "object/tools/exchange/client.h"
#include "object/tools/exchange/server.h"

namespace {

using namespace object::exchange;

constexpr std::size_t kFileBytes = 50u << 20;

void BM_SendFiftyMegabytesOverLoopback(benchmark::State& state) {
  TemporaryFolder folder;
  std::string bytes(kFileBytes, '\0');
  // The pattern shifts by one every 4,096 bytes, since 4096 * 131 is a multiple of 256: byte 0 is
  // 0 and byte 4096 is 1, so neighbouring 4 kB blocks differ.
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = char(i * 131 + (i >> 12));
  PxaWorkerCalls mainThread;
  std::atomic<std::uintmax_t> received{0};
  ExchangeServer server;
  ExchangeSettings settings;
  // Port 0 lets the system pick a free port; the port really bound is copied into the settings
  // after the start, because the client connects with the same settings.
  settings.port = 0;
  if (!server.start(settings,
                    {[&](std::function<void()> call) { mainThread.post(std::move(call)); },
                     [](const CString&) {},
                     [&](const CString& file) {
                       received = std::filesystem::file_size(nativePath(file));
                       return received == kFileBytes;
                     },
                     [](const Header&, const PxaIPv4&) {}})) {
    state.SkipWithError("the server could not listen");
    return;
  }
  settings.port = server.port();
  for (auto _ : state) {
    state.PauseTiming();
    const CString file = joinPath(folder.path(), L"PXAbench");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the client opens it.
    std::ofstream(nativePath(file), std::ios::binary) << bytes;
    CString last;
    std::atomic<bool> done{false};
    state.ResumeTiming();
    std::jthread client([&] {
      sendDrawing({}, L"127.0.0.1", file, settings, {[&](const CString& t) { last = t; }});
      done = true;
    });
    // The calls the server posts run only in this loop, so waiting in join() instead would leave
    // them in the queue.
    while (!done) {
      mainThread.runPosted();
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    client.join();
    // Each message overwrites the one before, so this compares the final one, read after the
    // client thread has ended.
    if (last != L"发送成功!") state.SkipWithError("the drawing did not arrive whole");
  }
  state.SetBytesProcessed(std::int64_t(state.iterations() * kFileBytes));
}
BENCHMARK(BM_SendFiftyMegabytesOverLoopback)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
