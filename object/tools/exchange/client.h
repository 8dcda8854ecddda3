// The sending side: one transfer of a drawing file to a server, run on a worker thread. Every
// status text goes through `status`, which hands it to the dialog's thread.
#pragma once

#include <functional>
#include <stop_token>

#include "host/base/cstring.h"
#include "object/tools/exchange/settings.h"

namespace object::exchange {

struct ClientEvents {
  std::function<void(const CString&)> status;  // from the worker thread
};

// How the server text is looked up: a dotted address when its leading number is not 0, else a
// host name. Tests put in their own.
using HostLookup = std::function<bool(const std::string& text, bool byAddress, PxaIPv4& address)>;

// Makes the socket ("网络连接错误!" when it cannot), looks up the server, connects ("连接错误!"
// when it cannot), sends the file and reads the reply; deletes the file afterwards whatever
// happened once connected. Every send ends with "发送成功!" or "发送失败!" and the reason: each
// header and block has the settings' idle time to go out, and the reply as long after the last.
// A file that cannot be mapped (an empty one) ends the connection at once as a failed send.
// Settings with a problem send nothing and tell it. True once connected (the file is gone then).
bool sendDrawing(std::stop_token stop, const CString& serverText, const CString& file,
                 const ExchangeSettings& settings, const ClientEvents& events,
                 const HostLookup& lookup = pxaLookupIPv4);

// The sender text of this computer: its name and first address, empty when either is unknown.
CString localSenderText();

}  // namespace object::exchange
