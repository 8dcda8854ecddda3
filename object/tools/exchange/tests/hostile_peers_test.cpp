// The exchange against peers that do not keep to it, on loopback: senders that never end, dribble
// or hold every slot, and receivers that close, stay silent, answer short, answer garbage, dribble
// or read nothing. Every hostile peer is bounded in count and time and stops by itself.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include "object/tools/exchange/tests/exchange_fixture.h"

using namespace exchangetest;
using Io = PxaTcpStream::Io;
using Clock = std::chrono::steady_clock;

namespace {

// A connection from an address of 127/8 of the test's choice (all of it is loopback), so that
// peers of several addresses can be played on one machine.
class PeerFrom {
 public:
  PeerFrom(const char* source, std::uint16_t port)
      : fd_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in from{}, to{};
    from.sin_family = to.sin_family = AF_INET;
    ::inet_pton(AF_INET, source, &from.sin_addr);
    ::inet_pton(AF_INET, "127.0.0.1", &to.sin_addr);
    to.sin_port = htons(port);
    connected_ = fd_ >= 0 && ::bind(fd_, reinterpret_cast<sockaddr*>(&from), sizeof from) == 0 &&
                 ::connect(fd_, reinterpret_cast<sockaddr*>(&to), sizeof to) == 0;
  }
  ~PeerFrom() {
    if (fd_ >= 0) ::close(fd_);
  }
  PeerFrom(const PeerFrom&) = delete;
  PeerFrom& operator=(const PeerFrom&) = delete;
  bool connected() const { return connected_; }

  // The status of a reply that arrives whole within the time; -1 when none does.
  int replyWithin(std::chrono::milliseconds within) {
    ReplyBytes reply{};
    std::size_t got = 0;
    for (auto end = Clock::now() + within; got < reply.size();) {
      pollfd ready{fd_, POLLIN, 0};
      const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - Clock::now());
      if (left.count() <= 0 || ::poll(&ready, 1, int(left.count())) <= 0) return -1;
      const ssize_t n = ::read(fd_, reply.data() + got, reply.size() - got);
      if (n <= 0) return -1;
      got += std::size_t(n);
    }
    return replyStatus(reply);
  }

 private:
  int fd_;
  bool connected_ = false;
};

// Reads a transfer's header and blocks up to the final one; false when the sender stopped first.
bool drain(PxaTcpStream& stream) {
  HeaderBytes header{};
  if (stream.readExact(header.data(), header.size(), 5s) != Io::whole) return false;
  for (BlockBytes block{};;) {
    if (stream.readExact(block.data(), block.size(), 5s) != Io::whole) return false;
    if (blockCount(block) == 0) return true;
  }
}

// Waits, reading nothing, until the flag is set, ten seconds at most.
void until(const std::atomic<bool>& flag) {
  for (auto end = Clock::now() + 10s; !flag && Clock::now() < end;)
    std::this_thread::sleep_for(20ms);
}

// Whether the server's status line showed the text (the main thread's calls run until it did).
bool toldOnStatusLine(Server& server, const CString& text) {
  return server.pump([&] {
    return std::find(server.statuses.begin(), server.statuses.end(), text) != server.statuses.end();
  });
}

// No descriptor is left for a new socket while it lives.
class NoMoreDescriptors {
 public:
  NoMoreDescriptors() {
    ::getrlimit(RLIMIT_NOFILE, &saved_);
    const int lowestFree = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    ::close(lowestFree);
    rlimit none = saved_;
    none.rlim_cur = rlim_t(lowestFree);
    ::setrlimit(RLIMIT_NOFILE, &none);
  }
  ~NoMoreDescriptors() { ::setrlimit(RLIMIT_NOFILE, &saved_); }
  NoMoreDescriptors(const NoMoreDescriptors&) = delete;
  NoMoreDescriptors& operator=(const NoMoreDescriptors&) = delete;

 private:
  rlimit saved_{};
};

}  // namespace

TEST(ExchangeHostilePeers, AnEndlessAndADribblingSenderAreEachCutWithinTwelveSeconds) {
  ExchangeSettings settings;
  settings.idleSeconds = 5;
  Server server(settings);
  ASSERT_TRUE(server.start());
  const std::uint16_t port = server.server.port();
  Clock::duration endlessCut{}, dribblerCut{};
  int endlessReply = -1;
  // A header announcing 100 bytes, then full blocks for 30 s at most.
  std::jthread endless([&] {
    PxaTcpStream peer;
    ASSERT_TRUE(peer.connect(kLoopback, port));
    const HeaderBytes header = encodeHeader(L"endless", 100);
    ASSERT_EQ(peer.writeAll(header.data(), header.size(), 5s), Io::whole);
    BlockBytes block{};
    encodeBlock(block, std::string(kBlockData, 'x'));
    const auto start = Clock::now();
    while (Clock::now() - start < 30s &&
           peer.writeAll(block.data(), block.size(), 5s) == Io::whole) {}
    endlessCut = Clock::now() - start;
    ReplyBytes reply{};
    if (peer.readExact(reply.data(), reply.size(), 1s) == Io::whole)
      endlessReply = replyStatus(reply);
  });
  // One byte every 3 s, for 30 s at most, until the server ends the connection.
  std::jthread dribbler([&] {
    PxaTcpStream peer;
    ASSERT_TRUE(peer.connect(kLoopback, port));
    const auto start = Clock::now();
    std::uint8_t byte = 'd';
    while (Clock::now() - start < 30s && peer.writeAll(&byte, 1, 1s) == Io::whole &&
           peer.readExact(&byte, 1, 3s) == Io::idle) {}
    dribblerCut = Clock::now() - start;
  });
  endless.join();
  dribbler.join();
  EXPECT_LT(endlessCut, 12s);
  EXPECT_EQ(endlessReply, 0) << "the endless sender is answered 0";
  EXPECT_LT(dribblerCut, 12s);
  EXPECT_TRUE(toldOnStatusLine(server, L"发送和接收数据长度不等!"));
  EXPECT_TRUE(server.files.empty()) << "nothing was handed over";
}

TEST(ExchangeHostilePeers, ConnectionsHeldByOnePeerLeaveSlotsForAnotherSender) {
  TemporaryFolder folder;
  ExchangeSettings settings;
  settings.maxConnections = 8;
  Server server(settings);
  server.settings.idleSeconds = 30;  // the held connections stay for the whole test
  ASSERT_TRUE(server.start());
  const std::uint16_t port = server.server.port();
  // Eight silent connections from one address: it gets half the slots, the others are answered.
  std::vector<std::unique_ptr<PeerFrom>> held;
  int answered = 0;
  for (int i = 0; i < 8; ++i) {
    held.push_back(std::make_unique<PeerFrom>("127.0.0.2", port));
    ASSERT_TRUE(held.back()->connected());
    answered += held.back()->replyWithin(200ms) == 0;
  }
  EXPECT_EQ(answered, 4);
  // A real sender still gets through.
  const std::string sent = bytesOf(9000, 4);
  Client client(port, fileWith(folder, L"PXAreal", sent));
  ASSERT_TRUE(server.pump([&] { return client.done.load() && server.inserted.size() == 1; }));
  EXPECT_EQ(client.last(), L"发送成功!");
  EXPECT_EQ(server.insertedFrom[0], kLoopback);
  // With every slot taken, a further peer is answered 0 and the refusal is told.
  for (int i = 0; i < 4; ++i) held.push_back(std::make_unique<PeerFrom>("127.0.0.3", port));
  for (std::size_t i = 8; i < held.size(); ++i) EXPECT_EQ(held[i]->replyWithin(200ms), -1);
  PeerFrom late("127.0.0.4", port);
  EXPECT_EQ(late.replyWithin(2s), 0);
  EXPECT_TRUE(toldOnStatusLine(server, L"已拒绝127.0.0.2的连接: 该地址的连接数已满!"));
  EXPECT_TRUE(toldOnStatusLine(server, L"已拒绝127.0.0.4的连接: 连接数已满!"));
}

TEST(ExchangeHostilePeers, EverySendEndsWithinItsTimeAndSaysWhy) {
  TemporaryFolder folder;
  std::atomic<bool> clientDone{false};
  using Receiver = std::function<void(PxaTcpStream&)>;
  struct Case {
    const char* what;
    Receiver receive;
    CString status;
    std::size_t fileSize = 20000;
  };
  auto answer = [](PxaTcpStream& stream, std::size_t size, std::uint8_t fill) {
    if (!drain(stream)) return;
    const std::vector<std::uint8_t> reply(size, fill);
    stream.writeAll(reply.data(), reply.size(), 5s);
  };
  const Case cases[] = {
      {"closes at once", [](PxaTcpStream& s) { s.close(); }, L"发送失败! 接收方断开了连接"},
      {"never replies",
       [&](PxaTcpStream& s) {
         drain(s);
         until(clientDone);
       },
       L"发送失败! 接收方没有回复"},
      {"replies 10 bytes", [&](PxaTcpStream& s) { answer(s, 10, 0); },
       L"发送失败! 接收方断开了连接"},
      {"replies garbage", [&](PxaTcpStream& s) { answer(s, kReplySize, 0x55); },
       L"发送失败! 接收方的回复无法识别"},
      {"dribbles the reply",
       [](PxaTcpStream& s) {
         if (!drain(s)) return;
         const std::uint8_t zero = 0;
         for (int i = 0; i < 10 && s.writeAll(&zero, 1, 1s) == Io::whole; ++i)
           std::this_thread::sleep_for(1s);
       },
       L"发送失败! 接收方没有回复"},
      {"reads nothing", [&](PxaTcpStream&) { until(clientDone); }, L"发送失败! 接收方不接收数据",
       std::size_t(32) << 20},
  };
  for (const Case& c : cases) {
    clientDone = false;
    PxaTcpListener listener;
    ASSERT_TRUE(listener.listen(0));
    std::jthread receiver([&] {
      if (auto stream = listener.accept()) c.receive(*stream);
    });
    const auto start = Clock::now();
    Client client(listener.port(), fileWith(folder, L"PXAhostile", bytesOf(c.fileSize, 6)),
                  L"127.0.0.1", pxaLookupIPv4, 2);
    client.thread.join();
    clientDone = true;
    EXPECT_LT(Clock::now() - start, 10s) << c.what;
    EXPECT_EQ(client.last(), c.status) << c.what;
  }
}

TEST(ExchangeHostilePeers, ASocketTheSystemDoesNotGiveIsANetworkError) {
  TemporaryFolder folder;
  const CString file = fileWith(folder, L"PXAnosocket", "abc");
  ExchangeSettings settings;
  std::vector<CString> statuses;
  PxaTcpStream().open();  // what all sockets share is made while descriptors are left
  {
    NoMoreDescriptors none;
    sendDrawing({}, L"127.0.0.1", file, settings,
                {[&](const CString& text) { statuses.push_back(text); }},
                [](const std::string&, bool, PxaIPv4& address) {
                  address = kLoopback;
                  return true;
                });
  }
  EXPECT_EQ(statuses, (std::vector<CString>{L"正在发送...", L"网络连接错误!"}));
}
