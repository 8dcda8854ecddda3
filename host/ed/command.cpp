#include "host/ed/command.h"

#include <cmath>
#include <memory>
#include <sstream>

#include "host/ed/cmdline.h"
#include "host/ed/input.h"
#include "host/ed/ssget.h"

namespace {

std::wstring number(double v) {
  std::wostringstream out;
  out.precision(17);
  out << v;
  return out.str();
}

std::wstring handleOf(AcDbObjectId id) { return id.handle().text(); }

// The answer lines of one list item; false for a type that cannot be answered.
bool answersOf(const resbuf* rb, QueueInput& queue) {
  switch (rb->restype) {
    case RTSTR: queue.push(rb->resval.rstring ? rb->resval.rstring : L""); return true;
    case RTPOINT: queue.push(number(rb->resval.rpoint[0]) + L"," + number(rb->resval.rpoint[1])); return true;
    case 5009:  // RT3DPOINT
      queue.push(number(rb->resval.rpoint[0]) + L"," + number(rb->resval.rpoint[1]) + L"," +
                 number(rb->resval.rpoint[2]));
      return true;
    case RTREAL: queue.push(number(rb->resval.rreal)); return true;
    case RTANG: queue.push(number(rb->resval.rreal * 180 / M_PI)); return true;
    case RTSHORT: queue.push(std::to_wstring(rb->resval.rint)); return true;
    case RTLONG: queue.push(std::to_wstring(rb->resval.rlong)); return true;
    case RTENAME: {
      AcDbObjectId id;
      if (acdbGetObjectId(id, rb->resval.rlname) != Acad::eOk) return false;
      queue.push(handleOf(id));
      return true;
    }
    case RTPICKS: {
      const auto* set = pxaSelectionSetEntities(rb->resval.rlname);
      if (!set) return false;
      for (const PxaSelectedEntity& e : *set) queue.push(handleOf(e.id));
      queue.push(L"");
      return true;
    }
    default: return false;
  }
}

}  // namespace

int acedCmd(const resbuf* rb) {
  if (!rb || rb->restype != RTSTR || !rb->resval.rstring) return RTERROR;
  std::wstring name = rb->resval.rstring;
  auto queue = std::make_unique<QueueInput>(std::initializer_list<std::wstring>{});
  for (const resbuf* item = rb->rbnext; item; item = item->rbnext)
    if (!answersOf(item, *queue)) return RTERROR;
  QueueInput* answers = queue.get();
  pxaPushInput(std::move(queue));
  bool ran = pxaRunCommandLine(name);
  bool usedAll = answers->remaining() == 0;
  pxaPopInput();
  return ran && usedAll ? RTNORM : RTERROR;
}
