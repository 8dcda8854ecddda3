// The exchange's workers on loopback: a server with the main thread played by the test, clients
// sending files to it, and the limits a peer meets.
#include <gtest/gtest.h>

#include "object/tools/exchange/tests/exchange_fixture.h"

using namespace exchangetest;

// One transfer from end to end, with the insertion succeeding and then failing. Only the reply and
// the final event may differ; the bytes handed over and the removal of both files are the same.
TEST(ExchangeLoopback, ADrawingSentIsHandedToTheMainThreadAndTheReplyTellsTheOutcome) {
  for (bool accept : {true, false}) {
    TemporaryFolder folder;
    Server server;
    server.accept = accept;
    ASSERT_TRUE(server.start());
    const std::string sent = bytesOf(20000, 3);
    const CString file = fileWith(folder, L"PXAsend", sent);
    Client client(server.server.port(), file);
    // The insertion runs only inside pump(), so the client cannot finish unless the test keeps
    // pumping; a plain join here would wait for a reply that nobody produces.
    ASSERT_TRUE(server.pump([&] { return client.done.load(); })) << accept;
    // The `inserted` event follows the reply, so the client may be done before it is posted. For a
    // refused drawing the condition holds at once.
    server.pump([&] { return server.inserted.size() == (accept ? 1u : 0u); });
    ASSERT_EQ(server.contents.size(), 1u);
    EXPECT_EQ(server.contents[0], sent);
    EXPECT_FALSE(fileExists(server.files[0])) << "the received file is removed";
    EXPECT_FALSE(fileExists(file)) << "the sent file is removed";
    // `done` is set after sendDrawing has returned, so the statuses no longer change and can be
    // read without the mutex.
    EXPECT_EQ(client.statuses, (std::vector<CString>{L"正在发送...", accept ? L"发送成功!" : L"发送失败!"}));
    ASSERT_EQ(server.inserted.size(), accept ? 1u : 0u);
    if (accept) {
      EXPECT_EQ(server.inserted[0].size, 20000u);
      EXPECT_EQ(server.inserted[0].sender, localSenderText());
    }
  }
}

TEST(ExchangeLoopback, TwoClientsAtOnceAreServedWithTheirOwnFiles) {
  TemporaryFolder folder;
  Server server;
  ASSERT_TRUE(server.start());
  const std::string one = bytesOf(30000, 1), two = bytesOf(9000, 2);
  Client first(server.server.port(), fileWith(folder, L"PXA1", one));
  Client second(server.server.port(), fileWith(folder, L"PXA2", two));
  // A file's contents are recorded before its `inserted` event, so two events mean that both
  // contents are there.
  ASSERT_TRUE(server.pump([&] { return server.inserted.size() == 2; }));
  EXPECT_NE(server.files[0], server.files[1]);
  std::vector<std::string> got = server.contents;
  // Either client may be served first. Ordering by size puts the 9000 bytes before the 30000,
  // whichever came first.
  std::sort(got.begin(), got.end(), [](auto& a, auto& b) { return a.size() < b.size(); });
  EXPECT_EQ(got, (std::vector<std::string>{two, one}));
}

TEST(ExchangeLoopback, PeersOutsideTheLimitsAreAnsweredZeroAndToldOnTheStatusLine) {
  // A peer outside AllowFrom is answered before anything is read.
  {
    ExchangeSettings only;
    // Parsing replaces the default list, so loopback, from which the test connects, is no longer
    // allowed.
    ASSERT_TRUE(parseAddressRanges(L"10.0.0.0/8", only.allowFrom));
    Server server(only);
    ASSERT_TRUE(server.start());
    PxaTcpStream peer;
    ASSERT_TRUE(peer.connect(kLoopback, server.server.port()));
    EXPECT_TRUE(answeredZeroAndClosed(peer));
    // Empty texts, which clear the status line, are passed over while waiting for the refusal.
    server.pump([&] { return !server.statuses.empty() && !server.statuses.back().IsEmpty(); });
    EXPECT_EQ(server.statuses.back(), L"已拒绝127.0.0.1的连接: 不在AllowFrom之内!");
  }
  // A silent peer is dropped after the idle time; beyond MaxConnections a peer is answered at
  // once.
  {
    ExchangeSettings few;
    // Below the fixture's cap of 5 seconds, so it is used as given.
    few.idleSeconds = 3;
    few.maxConnections = 1;
    Server server(few);
    ASSERT_TRUE(server.start());
    PxaTcpStream silent, extra;
    ASSERT_TRUE(silent.connect(kLoopback, server.server.port()));
    // Gives the listener time to admit the silent peer, so that it and not `extra` holds the only
    // slot.
    std::this_thread::sleep_for(200ms);
    ASSERT_TRUE(extra.connect(kLoopback, server.server.port()));
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(answeredZeroAndClosed(extra));
    // The limit lies under the 3 seconds of idle time, so an answer that came only once the silent
    // peer was dropped would fail here.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2500ms)
        << "answered at once, not when idle";
    std::uint8_t byte = 0;
    // The idle time of 3 seconds runs out within the 5 allowed for this read.
    EXPECT_EQ(silent.readExact(&byte, 1, 5s), PxaTcpStream::Io::ended);
    const CString refused = L"已拒绝127.0.0.1的连接: 连接数已满!";
    // The whole list is searched, because other texts may follow the refusal.
    EXPECT_TRUE(server.pump([&] {
      return std::find(server.statuses.begin(), server.statuses.end(), refused) !=
             server.statuses.end();
    }));
    EXPECT_TRUE(server.inserted.empty());
  }
}

TEST(ExchangeLoopback, ATakenPortIsNotListenedOn) {
  PxaTcpListener other;
  ASSERT_TRUE(other.listen(0));
  ExchangeServer server;
  ExchangeSettings settings;
  settings.port = other.port();
  // The events are empty functions, and calling one would throw; a start that fails must therefore
  // return without using them.
  EXPECT_FALSE(server.start(settings, {}));
}

TEST(ExchangeLoopback, StoppingWhileATransferWaitsForTheMainThreadRepliesZero) {
  TemporaryFolder folder;
  auto server = std::make_unique<Server>();
  ASSERT_TRUE(server->start());
  Client client(server->server.port(), fileWith(folder, L"PXAwait", bytesOf(5000, 5)));
  // The main thread never runs the hand-over: wait until it is posted (after the status line's
  // clearing), then close.
  for (int i = 0; i < 2500 && server->posted < 2; ++i) std::this_thread::sleep_for(2ms);
  ASSERT_EQ(server->posted, 2);
  // Called on the thread that plays the main thread, while the connection is waiting for that same
  // thread. stop() must release the waiting transfer before it joins, or neither would ever go on.
  server->server.stop();
  client.thread.join();
  EXPECT_EQ(client.last(), L"发送失败!");
  // The call is still queued after the stop. Running it must not reach the insert event, which
  // would have recorded a file.
  server->mainThread.runPosted();  // what was handed over is abandoned
  EXPECT_TRUE(server->files.empty());
}

TEST(ExchangeLoopback, TheClientTellsWhyNothingWasSent) {
  TemporaryFolder folder;
  PxaTcpListener closedPort;
  // Listening and closing again yields a port number on which nothing listens.
  ASSERT_TRUE(closedPort.listen(0));
  const std::uint16_t unused = closedPort.port();
  closedPort.close();
  struct Case {
    const wchar_t* server;
    bool found;
    CString status;
  };
  const Case cases[] = {
      {L"nosuchhost", false, L"用户名或地址错误!"},
      {L"127.0.0.1", true, L"连接错误!"},
  };
  for (const Case& c : cases) {
    // The lookup is replaced, so no name service is asked. The first case ends at the lookup; the
    // second gets loopback and fails at the connection.
    Client client(unused, fileWith(folder, L"PXAx", "abc"), c.server,
                  [&](const std::string&, bool, PxaIPv4& address) {
                    address = kLoopback;
                    return c.found;
                  });
    client.thread.join();
    EXPECT_EQ(client.statuses, (std::vector<CString>{L"正在发送...", c.status})) << c.server;
  }
}

TEST(ExchangeLoopback, AnEmptyFileEndsTheConnectionAtOnceAsAFailedSend) {
  TemporaryFolder folder;
  Server server;
  ASSERT_TRUE(server.start());
  const CString empty = fileWith(folder, L"PXAempty", "");
  Client client(server.server.port(), empty);
  // Joined without pumping: the send ends before anything is needed from the main thread.
  client.thread.join();
  EXPECT_EQ(client.last(), L"发送失败! 无法读取所选实体的文件");
  // The file is removed even though nothing of it was sent.
  EXPECT_FALSE(fileExists(empty));
}

TEST(ExchangeLoopback, TheServerTextIsLookedUpByAddressOnlyWhenItsLeadingNumberIsNotZero) {
  struct Case {
    const wchar_t* text;
    bool byAddress;
  };
  // The leading numbers are 127, 0, none (which counts as zero) and 1, so "1host" is taken for an
  // address although it is not one.
  const Case cases[] = {
      {L"127.0.0.1", true}, {L"0.1.2.3", false}, {L"plan-01", false}, {L"1host", true}};
  for (const Case& c : cases) {
    bool asked = false, byAddress = false;
    // The lookup answers false, so the send ends there and neither port 1 nor the empty file name
    // is used.
    Client client(1, L"", c.text, [&](const std::string&, bool address, PxaIPv4&) {
      asked = true, byAddress = address;
      return false;
    });
    // The flags are written on the client's thread, so they are read only after the join.
    client.thread.join();
    EXPECT_TRUE(asked);
    EXPECT_EQ(byAddress, c.byAddress) << c.text;
  }
}

TEST(ExchangeSettings, AddressRangesParseAndHoldTheirAddresses) {
  ExchangeSettings defaults;
  struct Case {
    PxaIPv4 address;
    bool allowed;
  };
  const Case cases[] = {
      {{127, 0, 0, 1}, true},     {{10, 200, 1, 1}, true},   {{172, 16, 0, 1}, true},
      {{172, 31, 255, 255}, true}, {{172, 32, 0, 1}, false},  {{192, 168, 5, 5}, true},
      {{169, 254, 1, 1}, true},   {{8, 8, 8, 8}, false},     {{192, 169, 0, 1}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(defaults.allows(c.address), c.allowed) << c.address.text();
  std::vector<AddressRange> ranges;
  EXPECT_FALSE(parseAddressRanges(L"10.0.0.0/33", ranges));
  EXPECT_FALSE(parseAddressRanges(L"plan-01/8", ranges));
  // The blank after the semicolon makes an empty piece, which is skipped, so two ranges remain.
  // Both ends of the bit count, 32 and 0, are accepted.
  EXPECT_TRUE(parseAddressRanges(L"1.2.3.4/32; 0.0.0.0/0", ranges));
  EXPECT_EQ(ranges.size(), 2u);
  EXPECT_EQ(defaults.maxBytes, 268435456u);
  EXPECT_EQ(defaults.port, 2004);
}
