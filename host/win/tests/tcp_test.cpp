// TCP on loopback: the counted library, a listener on a free port, exact reads and writes with a
// deadline, closing from another thread, and lookups that need no name server.
#include "host/win/tcp.h"

#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
const PxaIPv4 kLoopback{{127, 0, 0, 1}};

// A listener on a free loopback port with one accepted stream on the server side.
struct Pair {
  PxaTcpListener listener;
  std::unique_ptr<PxaTcpStream> server;
  PxaTcpStream client;
  Pair() {
    EXPECT_TRUE(listener.listen(0));
    // Accepting waits for a client, so it runs on its own thread while this one connects.
    std::thread accepting([&] { server = listener.accept(); });
    EXPECT_TRUE(client.connect(kLoopback, listener.port()));
    // The join comes before server is read, as the other thread assigns it.
    accepting.join();
    EXPECT_TRUE(server);
  }
};

}  // namespace

TEST(Tcp, TheSocketLibraryIsCountedAndRefusesVersionsBelowTwo) {
  // Other users in the process may already hold the library, so the counts are compared with this
  // start value and not with zero.
  const int before = pxaSocketLibraryUsers();
  WSADATA data;
  EXPECT_EQ(WSAStartup(MAKEWORD(1, 1), &data), WSAVERNOTSUPPORTED);
  EXPECT_EQ(WSAStartup(MAKEWORD(2, 2), &data), 0);
  EXPECT_EQ(data.wVersion, MAKEWORD(2, 2));
  EXPECT_EQ(WSAStartup(MAKEWORD(2, 2), &data), 0);
  // Two calls succeeded and the refused one is not counted.
  EXPECT_EQ(pxaSocketLibraryUsers(), before + 2);
  EXPECT_EQ(WSACleanup(), 0);
  EXPECT_EQ(WSACleanup(), 0);
  EXPECT_EQ(pxaSocketLibraryUsers(), before);
  // With users left from before, one more cleanup would succeed and take away their count.
  if (before == 0) {
    EXPECT_EQ(WSACleanup(), SOCKET_ERROR);
  }
}

TEST(Tcp, BytesWrittenArriveWholeAndTheEndIsReported) {
  Pair pair;
  std::vector<std::uint8_t> sent(200000);
  // The value wraps at 256, for example 37 * 7 = 259 is stored as 3, so lost or shifted bytes show
  // up in the comparison.
  for (size_t i = 0; i < sent.size(); ++i) sent[i] = std::uint8_t(i * 7);
  // The write may have to wait until the reader makes room, so both ends must run at the same
  // time.
  std::thread writer([&] {
    EXPECT_EQ(pair.client.writeAll(sent.data(), sent.size(), 5s), PxaTcpStream::Io::whole);
    // Closing after the last byte is what the later one-byte read reports as ended.
    pair.client.close();
  });
  std::vector<std::uint8_t> got(sent.size());
  EXPECT_EQ(pair.server->readExact(got.data(), got.size(), 5s), PxaTcpStream::Io::whole);
  writer.join();
  EXPECT_EQ(got, sent);
  std::uint8_t more = 0;
  EXPECT_EQ(pair.server->readExact(&more, 1, 5s), PxaTcpStream::Io::ended);
  EXPECT_EQ(pair.server->peer(), kLoopback);
}

TEST(Tcp, ASilentOrTricklingPeerRunsIntoTheDeadline) {
  Pair pair;
  std::uint8_t bytes[8] = {};
  EXPECT_EQ(pair.server->readExact(bytes, 1, 50ms), PxaTcpStream::Io::idle);
  // A byte every 100 ms never fills eight within 500 ms, though each comes well inside it.
  std::jthread trickle([&](std::stop_token stop) {
    // The jthread is declared after the pair, so it is stopped and joined before the streams it
    // uses are destroyed.
    for (int i = 0; i < 8 && !stop.stop_requested(); ++i) {
      pair.client.writeAll(bytes, 1, 1s);
      std::this_thread::sleep_for(100ms);
    }
  });
  EXPECT_EQ(pair.server->readExact(bytes, 8, 500ms), PxaTcpStream::Io::idle);
}

TEST(Tcp, AWriteToAPeerThatReadsNothingRunsIntoTheDeadline) {
  Pair pair;
  // More than the two sockets' buffers hold.
  std::vector<std::uint8_t> lots(64 << 20);
  // Nobody reads the 64 MiB, so the write stalls part way and answers idle.
  EXPECT_EQ(pair.client.writeAll(lots.data(), lots.size(), 300ms), PxaTcpStream::Io::idle);
}

TEST(Tcp, ClosingFromAnotherThreadWakesAReadAndAnAccept) {
  Pair pair;
  std::thread closer([&] {
    std::this_thread::sleep_for(50ms);
    pair.server->close();
    pair.listener.close();
  });
  std::uint8_t byte = 0;
  // The deadline is far longer than the closer's 50 ms, and running into it would answer idle, so
  // ended shows that the close woke the read.
  EXPECT_EQ(pair.server->readExact(&byte, 1, 10s), PxaTcpStream::Io::ended);
  EXPECT_EQ(pair.listener.accept(), nullptr);
  closer.join();
  EXPECT_EQ(pair.server->writeAll(&byte, 1, 5s), PxaTcpStream::Io::ended);
}

TEST(Tcp, ATakenPortCannotBeListenedOnAndAClosedOneRefuses) {
  // Declared outside the block so that the number outlives the listeners, which are gone when the
  // client tries it.
  std::uint16_t port = 0;
  {
    PxaTcpListener first, second;
    ASSERT_TRUE(first.listen(0));
    port = first.port();
    EXPECT_FALSE(second.listen(port));
  }
  PxaTcpStream client;
  EXPECT_FALSE(client.connect(kLoopback, port));
}

TEST(Tcp, LookupsByAddressAndByName) {
  struct Case {
    const char* text;
    bool byAddress;
    bool found;
  };
  const Case cases[] = {
      {"127.0.0.1", true, true},
      {"1host", true, false},
      {"", true, false},
      {"localhost", false, true},
      {"", false, false},
  };
  for (const Case& c : cases) {
    PxaIPv4 address;
    EXPECT_EQ(pxaLookupIPv4(c.text, c.byAddress, address), c.found) << c.text;
    // The address is looked at only after a successful lookup.
    if (c.found) {
      EXPECT_EQ(address, kLoopback) << c.text;
    }
  }
  EXPECT_EQ(kLoopback.text(), L"127.0.0.1");
  // The first byte is the highest: 127 is 0x7f and the final 1 is the lowest byte.
  EXPECT_EQ(kLoopback.value(), 0x7f000001u);
}
