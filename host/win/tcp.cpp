/*
 * Gives worker threads blocking IPv4 connections over asio sockets, with reads and writes bounded
 * by poll. close() sets a flag and shuts the socket down, which wakes a blocked call; the
 * descriptor itself is released by the destructor, so its number cannot pass to another socket
 * while a thread still uses it. The counted library start is separate bookkeeping that the sockets
 * do not consult.
 */
#include "host/win/tcp.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <mutex>

#include <asio.hpp>
#include <poll.h>
#include <sys/socket.h>


namespace {

std::mutex libraryMutex;
int libraryUsers = 0;

// Blocking calls need a context to belong to; nothing runs it.
asio::io_context& context() {
  static asio::io_context shared;
  return shared;
}

PxaIPv4 fromAsio(const asio::ip::address_v4& address) {
  PxaIPv4 out;
  out.bytes = address.to_bytes();
  return out;
}

// Waits until the socket is ready for the events (or ended) before the deadline; false when the
// deadline passed first.
bool ready(int handle, short events, std::chrono::steady_clock::time_point deadline) {
  pollfd wanted{handle, events, 0};
  for (;;) {
    // Rounding up keeps the loop from spinning on a timeout of 0 near the end: 0.3 ms left becomes
    // 1 ms.
    const auto left =
        std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    // A wait of zero is answered false without polling, even when data is already there.
    if (left.count() <= 0) return false;
    // poll takes an int, so a longer wait is cut to INT_MAX and continued by the next round.
    const int ready =
        ::poll(&wanted, 1, int(std::min<std::chrono::milliseconds::rep>(left.count(), INT_MAX)));
    // poll also reports POLLHUP and POLLERR unasked, so a positive answer may mean the connection
    // ended; the read or send that follows finds out.
    if (ready > 0) return true;
    if (ready < 0 && errno != EINTR) return true;  // the call that follows reports the error
  }
}

}  // namespace

int WSAStartup(WORD versionRequested, WSADATA* data) {
  // The major version is the low byte: MAKEWORD(1, 1) gives 1 and is refused before the count
  // changes, so it needs no WSACleanup.
  if ((versionRequested & 0xff) < 2) return WSAVERNOTSUPPORTED;
  std::lock_guard lock(libraryMutex);
  ++libraryUsers;
  if (data) data->wVersion = data->wHighVersion = MAKEWORD(2, 2);
  return 0;
}

int WSACleanup() {
  std::lock_guard lock(libraryMutex);
  if (libraryUsers == 0) return SOCKET_ERROR;
  --libraryUsers;
  return 0;
}

int pxaSocketLibraryUsers() {
  std::lock_guard lock(libraryMutex);
  return libraryUsers;
}

std::uint32_t PxaIPv4::value() const {
  return std::uint32_t(bytes[0]) << 24 | std::uint32_t(bytes[1]) << 16 |
         std::uint32_t(bytes[2]) << 8 | bytes[3];
}

CString PxaIPv4::text() const {
  CString dotted;
  dotted.Format(L"%d.%d.%d.%d", int(bytes[0]), int(bytes[1]), int(bytes[2]), int(bytes[3]));
  return dotted;
}

// closed is atomic because reads and writes test it without the mutex; closing only puts callers
// of close() in turn.
struct PxaTcpStream::Impl {
  asio::ip::tcp::socket socket{context()};
  std::atomic<bool> closed{false};
  std::mutex closing;
};

PxaTcpStream::PxaTcpStream() : impl_(std::make_unique<Impl>()) {}
// No other thread may still be inside a call by now, as the state it uses goes away with the
// object.
PxaTcpStream::~PxaTcpStream() {
  asio::error_code ignored;
  impl_->socket.close(ignored);
}

bool PxaTcpStream::open() {
  if (impl_->socket.is_open()) return true;
  asio::error_code error;
  impl_->socket.open(asio::ip::tcp::v4(), error);
  return !error;
}

bool PxaTcpStream::connect(const PxaIPv4& address, std::uint16_t port) {
  if (!open()) return false;
  asio::error_code error;
  impl_->socket.connect({asio::ip::address_v4(address.bytes), port}, error);
  return !error;
}

PxaTcpStream::Io PxaTcpStream::readExact(void* buffer, std::size_t size,
                                         std::chrono::milliseconds within) {
  // One deadline covers the whole call: with 500 ms given, bytes that arrive after 400 leave 100
  // for the rest.
  const auto deadline = std::chrono::steady_clock::now() + within;
  auto* at = static_cast<std::uint8_t*>(buffer);
  std::size_t got = 0;
  // A size of 0 answers whole without touching the socket. On idle or ended the count of bytes
  // already stored is not reported, so a caller cannot resume a partial read.
  while (got < size) {
    if (!isOpen()) return Io::ended;
    if (!ready(impl_->socket.native_handle(), POLLIN, deadline)) return Io::idle;
    asio::error_code error;
    const std::size_t n = impl_->socket.read_some(asio::buffer(at + got, size - got), error);
    if (error || n == 0) return Io::ended;
    got += n;
  }
  return Io::whole;
}

PxaTcpStream::Io PxaTcpStream::writeAll(const void* data, std::size_t size,
                                        std::chrono::milliseconds within) {
  const auto deadline = std::chrono::steady_clock::now() + within;
  const auto* at = static_cast<const std::uint8_t*>(data);
  std::size_t sent = 0;
  while (sent < size) {
    if (!isOpen()) return Io::ended;
    const int handle = impl_->socket.native_handle();
    if (!ready(handle, POLLOUT, deadline)) return Io::idle;
    // Only what the socket takes now: a peer that reads nothing cannot hold the write.
    const ssize_t n = ::send(handle, at + sent, size - sent, MSG_DONTWAIT | MSG_NOSIGNAL);
    // The socket may be full again despite poll, or a signal may have come; neither ends the
    // stream, so the loop waits again within the same deadline.
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) continue;
    // A vanished peer shows up here as EPIPE, because MSG_NOSIGNAL holds back the SIGPIPE that
    // would by default end the process.
    if (n <= 0) return Io::ended;
    sent += std::size_t(n);
  }
  return Io::whole;
}

void PxaTcpStream::close() {
  std::lock_guard lock(impl_->closing);
  // The flag is set before the shutdown, so a woken thread already sees it in isOpen(). The
  // exchange lets only the first call shut down.
  if (impl_->closed.exchange(true) || !impl_->socket.is_open()) return;
  // Shutting down wakes a thread blocked in poll or read; the handle itself goes with the object.
  ::shutdown(impl_->socket.native_handle(), SHUT_RDWR);
}

// closed is never reset: after close() the stream stays unusable although its socket keeps a
// handle until destruction.
bool PxaTcpStream::isOpen() const { return impl_->socket.is_open() && !impl_->closed; }

PxaIPv4 PxaTcpStream::peer() const {
  asio::error_code error;
  const auto end = impl_->socket.remote_endpoint(error);
  // An unconnected socket has no remote endpoint and yields 0.0.0.0.
  if (error || !end.address().is_v4()) return {};
  return fromAsio(end.address().to_v4());
}

struct PxaTcpListener::Impl {
  asio::ip::tcp::acceptor acceptor{context()};
  std::atomic<bool> closed{false};
  std::mutex closing;
};

PxaTcpListener::PxaTcpListener() : impl_(std::make_unique<Impl>()) {}
PxaTcpListener::~PxaTcpListener() {
  asio::error_code ignored;
  impl_->acceptor.close(ignored);
}

bool PxaTcpListener::listen(std::uint16_t port) {
  asio::error_code error;
  auto& acceptor = impl_->acceptor;
  acceptor.open(asio::ip::tcp::v4(), error);
  // Connections of a listener closed a moment ago may linger; they do not keep the port taken.
  if (!error) acceptor.set_option(asio::socket_base::reuse_address(true), error);
  if (!error) acceptor.bind({asio::ip::address_v4::any(), port}, error);
  if (!error) acceptor.listen(asio::socket_base::max_listen_connections, error);
  // Each step runs only while error is clear, so a failure in one of them ends here, and closing
  // makes is_open() the answer.
  if (error) acceptor.close(error);
  return acceptor.is_open();
}

std::uint16_t PxaTcpListener::port() const {
  asio::error_code error;
  // Asking the socket gives the number the system chose when listen was called with port 0.
  const auto end = impl_->acceptor.local_endpoint(error);
  return error ? 0 : end.port();
}

std::unique_ptr<PxaTcpStream> PxaTcpListener::accept() {
  if (impl_->closed || !impl_->acceptor.is_open()) return nullptr;
  auto stream = std::make_unique<PxaTcpStream>();
  asio::error_code error;
  // asio accepts only into a socket that is not open yet, which holds for a new stream.
  impl_->acceptor.accept(stream->impl_->socket, error);
  // close() may have come while accept was blocked; a connection that arrived just then is dropped
  // with the stream.
  if (error || impl_->closed) return nullptr;
  return stream;
}

void PxaTcpListener::close() {
  std::lock_guard lock(impl_->closing);
  if (impl_->closed.exchange(true) || !impl_->acceptor.is_open()) return;
  ::shutdown(impl_->acceptor.native_handle(), SHUT_RDWR);
}

bool pxaLookupIPv4(const std::string& text, bool byAddress, PxaIPv4& address) {
  asio::error_code error;
  if (byAddress) {
    const auto parsed = asio::ip::make_address_v4(text, error);
    if (error) return false;
    address = fromAsio(parsed);
    return true;
  }
  if (text.empty()) return false;
  asio::ip::tcp::resolver resolver(context());
  const auto found = resolver.resolve(asio::ip::tcp::v4(), text, "", error);
  if (error) return false;
  // The first IPv4 result wins; address is left as it was when the lookup fails.
  for (const auto& entry : found) {
    if (!entry.endpoint().address().is_v4()) continue;
    address = fromAsio(entry.endpoint().address().to_v4());
    return true;
  }
  return false;
}

bool pxaLocalHost(std::string& name, PxaIPv4& address) {
  asio::error_code error;
  // name is filled even when the address lookup then fails and the answer is false.
  name = asio::ip::host_name(error);
  return !error && !name.empty() && pxaLookupIPv4(name, false, address);
}
