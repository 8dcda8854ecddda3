#include "object/tools/exchange/client.h"

#include <cwchar>
#include <future>

#include "host/base/codepage.h"
#include "host/base/mapped_file.h"
#include "host/base/paths.h"
#include "object/tools/exchange/transfer.h"
#include "object/tools/exchange/wire.h"

namespace object::exchange {
namespace {

using Io = PxaTcpStream::Io;

struct ReplyRead {
  Io io = Io::ended;
  ReplyBytes bytes{};
};

// The status line of a transfer whose reply came whole.
const wchar_t* answeredText(const ReplyBytes& reply) {
  switch (replyStatus(reply)) {
    case 1: return L"发送成功!";
    case 0: return L"发送失败!";
    default: return L"发送失败! 接收方的回复无法识别";
  }
}

// Sends the file and reads the reply: the status line the transfer ends with. Every unit has
// `within` to go out whole, and the reply `within` after the last one.
CString sendOver(PxaTcpStream& stream, const CString& file, std::chrono::seconds within) {
  PxaMappedFile mapped(file);
  // The reply is read while the file goes out, so that an early answer is not lost; it has no
  // more time than the header, the blocks, the final block and the reply together.
  const auto units = long(mapped.bytes().size() / kBlockData + 4);
  std::future<ReplyRead> reply = std::async(std::launch::async, [&stream, limit = within * units] {
    ReplyRead read;
    read.io = stream.readExact(read.bytes.data(), read.bytes.size(), limit);
    return read;
  });
  Io sent = Io::ended;
  if (mapped.isOpen())
    sendTransfer(mapped.bytes(), localSenderText(), [&](const void* data, std::size_t size) {
      sent = stream.writeAll(data, size, within);
      return sent == Io::whole;
    });
  // Nothing to send, or a receiver that takes nothing: no reply is waited for.
  if (!mapped.isOpen() || sent == Io::idle) stream.close();
  const bool answered = reply.wait_for(within) == std::future_status::ready;
  if (!answered) stream.close();
  const ReplyRead read = reply.get();
  stream.close();
  if (!mapped.isOpen()) return L"发送失败! 无法读取所选实体的文件";
  if (read.io == Io::whole) return answeredText(read.bytes);
  if (sent == Io::idle) return L"发送失败! 接收方不接收数据";
  if (!answered) return L"发送失败! 接收方没有回复";
  return L"发送失败! 接收方断开了连接";
}

}  // namespace

CString localSenderText() {
  std::string name;
  PxaIPv4 address;
  if (!pxaLocalHost(name, address)) return {};
  return senderText(CString(utf8ToWideLenient(name).c_str()), address);
}

bool sendDrawing(std::stop_token stop, const CString& serverText, const CString& file,
                 const ExchangeSettings& settings, const ClientEvents& events,
                 const HostLookup& lookup) {
  if (!settings.problem.IsEmpty()) {
    events.status(settings.problem);
    return false;
  }
  events.status(L"正在发送...");
  PxaTcpStream stream;
  if (!stream.open()) {
    events.status(L"网络连接错误!");
    return false;
  }
  const std::string text = wideToUtf8(std::wstring_view(serverText.GetString(),
                                                        serverText.GetLength()));
  PxaIPv4 address;
  if (!lookup(text, std::wcstol(serverText, nullptr, 10) != 0, address)) {
    events.status(L"用户名或地址错误!");
    return false;
  }
  if (!stream.connect(address, settings.port)) {
    events.status(L"连接错误!");
    return false;
  }
  std::stop_callback closing(stop, [&] { stream.close(); });
  const CString ended = sendOver(stream, file, std::chrono::seconds(settings.idleSeconds));
  removeFile(file);
  events.status(ended);
  return true;
}

}  // namespace object::exchange
