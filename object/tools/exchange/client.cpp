#include "object/tools/exchange/client.h"

#include <cwchar>
#include <thread>

#include "host/base/codepage.h"
#include "host/base/mapped_file.h"
#include "host/base/paths.h"
#include "object/tools/exchange/transfer.h"
#include "object/tools/exchange/wire.h"

namespace object::exchange {
namespace {

// Reads the reply while the file goes out, so that an early answer is not lost.
void readReply(PxaTcpStream& stream, std::chrono::seconds idle, const ClientEvents& events) {
  ReplyBytes reply{};
  if (stream.readExact(reply.data(), reply.size(), idle) == PxaTcpStream::Read::whole)
    events.status(replyStatus(reply) == 1 ? L"发送成功!" : L"发送失败!");
  stream.close();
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
  events.status(L"正在发送...");
  const std::string text = wideToUtf8(std::wstring_view(serverText.GetString(),
                                                        serverText.GetLength()));
  PxaIPv4 address;
  if (!lookup(text, std::wcstol(serverText, nullptr, 10) != 0, address)) {
    events.status(L"用户名或地址错误!");
    return false;
  }
  PxaTcpStream stream;
  if (!stream.connect(address, settings.port)) {
    events.status(L"连接错误!");
    return false;
  }
  std::stop_callback closing(stop, [&] { stream.close(); });
  std::jthread replies([&] { readReply(stream, std::chrono::seconds(settings.idleSeconds), events); });
  PxaMappedFile mapped(file);
  if (!mapped.isOpen()) {
    stream.close();
    events.status(L"发送失败!");
  } else {
    sendTransfer(mapped.bytes(), localSenderText(), [&](const void* data, std::size_t size) {
      return stream.writeAll(data, size);
    });
  }
  replies.join();
  mapped.close();
  removeFile(file);
  return true;
}

}  // namespace object::exchange
