// The query state: running snaps off, a large cursor with the aperture box, until Enter; the
// four settings come back whatever ends it.
#include "host/ed/prompts.h"
#include "host/rx/print.h"
#include "layer/query/query_commands.h"
#include "plandb/helpers/command_input.h"

namespace layer {
namespace {

struct QuerySetting {
  const wchar_t* name;
  int value;  // while querying
};
constexpr QuerySetting kQuerySettings[] = {
    {L"osmode", 0}, {L"autosnap", 2}, {L"apbox", 1}, {L"cursorsize", 2}};

// Puts the query settings in for a scope and the user's back on every exit.
class QueryState {
 public:
  QueryState() {
    for (int i = 0; i < 4; ++i) {
      M_GetSysVar(kQuerySettings[i].name, saved_[i]);
      M_SetSysVar(kQuerySettings[i].name, kQuerySettings[i].value);
    }
  }
  ~QueryState() {
    for (int i = 0; i < 4; ++i) M_SetSysVar(kQuerySettings[i].name, saved_[i]);
  }
  QueryState(const QueryState&) = delete;
  QueryState& operator=(const QueryState&) = delete;

 private:
  int saved_[4] = {};
};

}  // namespace

void EntInfoCmd() {
  QueryState query;
  acutPrintf(L"\n按回车健退出查询状态!");
  ads_point point;
  while (acedGetPoint(nullptr, nullptr, point) == RTNORM) {}
}

}  // namespace layer
