/*
 * Accepts connections on one thread and serves each on its own: the transfer goes to a temporary
 * file, the main thread inserts it, and the result becomes the reply. The mutex guards the
 * connection list and the stopping flag. Callbacks other than post run inside posted calls.
 */
#include "object/tools/exchange/server.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>

#include "host/base/paths.h"
#include "host/base/user_temp.h"
#include "object/tools/exchange/transfer.h"

namespace object::exchange {
namespace {

// The main thread's answer to one hand-over; abandoned once the connection stopped waiting.
struct Handoff {
  std::mutex mutex;
  // The _any variant is needed for a wait that a stop token can end.
  std::condition_variable_any ready;
  bool answered = false;
  bool abandoned = false;
  bool inserted = false;
};

}  // namespace

bool ExchangeServer::start(const ExchangeSettings& settings, ServerEvents events) {
  settings_ = settings;
  events_ = std::move(events);
  // Settings and events are stored before the thread starts, as the threads read them without a
  // lock.
  if (!listener_.listen(settings_.port)) return false;
  listening_ = std::jthread([this](std::stop_token stop) { listen(stop); });
  return true;
}

void ExchangeServer::stop() {
  {
    std::lock_guard lock(mutex_);
    if (stopping_) return;
    // Set before the joins, so that a connection accepted meanwhile is closed instead of added.
    stopping_ = true;
  }
  listener_.close();
  if (listening_.joinable()) listening_.join();
  std::list<Connection> ending;
  {
    std::lock_guard lock(mutex_);
    for (Connection& c : connections_) c.thread.request_stop();
    // The threads are joined outside the lock, because each takes it to finish. Splicing moves the
    // list nodes without copying, so the threads' references stay valid.
    ending.splice(ending.end(), connections_);
  }
  ending.clear();  // joins each thread
}

void ExchangeServer::listen(std::stop_token stop) {
  while (!stop.stop_requested()) {
    std::unique_ptr<PxaTcpStream> stream = listener_.accept();
    if (!stream) return;
    events_.post([this] { events_.status(CString()); });
    admit(std::move(stream));
  }
}

// The caller holds the mutex, since the connection list is read here.
const wchar_t* ExchangeServer::refusal(const PxaIPv4& peer) const {
  if (!settings_.allows(peer)) return L"不在AllowFrom之内";
  if (int(connections_.size()) >= settings_.maxConnections) return L"连接数已满";
  // One address holds at most half the slots, so that another always finds one.
  const int share = std::max(1, settings_.maxConnections / 2);
  // With 8 slots the share is 4; with 1 slot the halving gives 0, which is raised to 1.
  const auto held = std::count_if(connections_.begin(), connections_.end(),
                                  [&](const Connection& c) { return c.peer == peer; });
  if (held >= share) return L"该地址的连接数已满";
  return nullptr;
}

void ExchangeServer::refuse(PxaTcpStream& stream, const PxaIPv4& peer, const wchar_t* why) {
  // The sender's header has not been read, so the reply is built on a zeroed one.
  const ReplyBytes reply = encodeReply(HeaderBytes{}, 0);
  stream.writeAll(reply.data(), reply.size(), std::chrono::seconds(settings_.idleSeconds));
  stream.close();
  CString text;
  text.Format(L"已拒绝%s的连接: %s!", peer.text().GetString(), why);
  events_.post([this, text] { events_.status(text); });
}

void ExchangeServer::admit(std::unique_ptr<PxaTcpStream> stream) {
  const PxaIPv4 peer = stream->peer();
  std::unique_lock lock(mutex_);
  // A thread sets done under this mutex as its last step, so joining it here cannot deadlock.
  connections_.remove_if([](const Connection& c) { return c.done; });  // joins finished ones
  if (stopping_) return stream->close();
  if (const wchar_t* why = refusal(peer)) {
    // The refusal's write may last the whole idle time, and other threads need the lock meanwhile.
    lock.unlock();
    return refuse(*stream, peer, why);
  }
  Connection& connection = connections_.emplace_back();
  connection.stream = std::move(stream);
  connection.peer = peer;
  // The stream and peer are set first because the thread uses them at once. The held lock keeps it
  // from marking itself done before this assignment ends.
  connection.thread =
      std::jthread([this, &connection](std::stop_token stop) { serve(stop, connection); });
}

void ExchangeServer::serve(std::stop_token stop, Connection& connection) {
  PxaTcpStream& stream = *connection.stream;
  // Each header and block has the idle time to arrive whole, counted from the one before.
  const auto idle = std::chrono::seconds(settings_.idleSeconds);
  const ReadBytes read = [&](void* buffer, std::size_t size) {
    return stream.readExact(buffer, size, idle) == PxaTcpStream::Io::whole;
  };
  const CString file = pxaMakeUserTempFile(L"PXA");
  Received got;
  {
    // Stopping ends a transfer still coming; one handed over gets its reply 0 instead.
    std::stop_callback closing(stop, [&] { stream.close(); });
    if (!file.IsEmpty()) got = receiveTransfer(read, settings_.maxBytes, file);
    else read(got.header.data(), got.header.size());
  }
  if (got.outcome == Outcome::lengthDiffers)
    events_.post([this] { events_.status(L"发送和接收数据长度不等!"); });
  const bool inserted = got.outcome == Outcome::whole && insertOnMainThread(stop, file);
  // Nothing reads the file any more: the insertion has ended, or its call will return without
  // opening it.
  if (!file.IsEmpty()) removeFile(file);
  if (got.outcome != Outcome::noHeader) {
    const ReplyBytes reply = encodeReply(got.header, inserted ? 1 : 0);
    stream.writeAll(reply.data(), reply.size(), idle);
  }
  stream.close();
  if (inserted && !stop.stop_requested())
    events_.post(
        [this, header = got.decoded, from = connection.peer] { events_.inserted(header, from); });
  std::lock_guard lock(mutex_);
  connection.done = true;
}

bool ExchangeServer::insertOnMainThread(std::stop_token stop, const CString& file) {
  // Shared ownership, because the posted call may run after this function has returned.
  auto handoff = std::make_shared<Handoff>();
  events_.post([this, handoff, file] {
    // Held during the insertion, so the waiting thread cannot give up halfway: the call either
    // completes or never starts.
    std::lock_guard lock(handoff->mutex);
    if (handoff->abandoned) return;
    handoff->inserted = events_.insert(file);
    handoff->answered = true;
    handoff->ready.notify_all();
  });
  std::unique_lock lock(handoff->mutex);
  // The wait is false only when a stop came before an answer; inserted is then still false.
  if (!handoff->ready.wait(lock, stop, [&] { return handoff->answered; }))
    handoff->abandoned = true;
  return handoff->inserted;
}

}  // namespace object::exchange
