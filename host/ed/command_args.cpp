/*
 * Turns the arguments of a command call into a queue of typed answers. Variable arguments are
 * first read into a chain of result buffers; such a chain, built here or by the caller, is then
 * translated item by item into text lines, pauses and entity handles. Each step stops with false
 * at the first item it cannot use. The translation gathers in a queue of its own, so the caller's
 * queue grows only once the whole list has been accepted.
 */
#include "host/ed/command_args.h"

#include <sstream>

#include "host/db/objectid.h"
#include "host/ed/command.h"
#include "host/ed/ssget.h"

namespace {

constexpr double kDegreesPerRadian = 57.29577951308232;

// 17 significant digits are enough for a double to survive the trip through text and back
// unchanged: 0.1 is written as 0.10000000000000001.
std::wstring number(double v) {
  std::wostringstream out;
  out.precision(17);
  out << v;
  return out.str();
}

std::wstring pointText(const ads_real* p, bool with3d) {
  std::wstring text = number(p[0]) + L"," + number(p[1]);
  return with3d ? text + L"," + number(p[2]) : text;
}

std::wstring handleOf(AcDbObjectId id) { return id.handle().text(); }

// The answer lines of one item; false for one that cannot be answered.
bool answersOf(const resbuf* rb, std::deque<PxaCommandAnswer>& out) {
  switch (rb->restype) {
    case RTSTR: {
      std::wstring text = rb->resval.rstring ? rb->resval.rstring : L"";
      // The text is compared by content, so any lone backslash becomes a pause, whether or not the
      // caller wrote PAUSE. A null string has become "" by now and answers as Enter.
      out.push_back({text, text == PAUSE});
      return true;
    }
    case RTPOINT: out.push_back({pointText(rb->resval.rpoint, false)}); return true;
    case RT3DPOINT: out.push_back({pointText(rb->resval.rpoint, true)}); return true;
    case RTREAL: out.push_back({number(rb->resval.rreal)}); return true;
    case RTANG:
    // Angles are passed in radians but answered in degrees: 1.5707963 goes out as about 90.
    case RTORINT: out.push_back({number(rb->resval.rreal * kDegreesPerRadian)}); return true;
    case RTSHORT: out.push_back({std::to_wstring(rb->resval.rint)}); return true;
    case RTLONG: out.push_back({std::to_wstring(rb->resval.rlong)}); return true;
    case RTENAME: {
      AcDbObjectId id;
      if (acdbGetObjectId(id, rb->resval.rlname) != Acad::eOk) return false;
      out.push_back({handleOf(id), false, true});
      return true;
    }
    case RTPICKS: {  // each member picked; the caller's "" ends the selection
      const auto* set = pxaSelectionSetEntities(rb->resval.rlname);
      if (!set) return false;
      // An empty set adds no answers and still counts as success.
      for (const PxaSelectedEntity& e : *set) out.push_back({handleOf(e.id)});
      return true;
    }
    default: return false;
  }
}

// An entity with its pick point, the list (name point), as two answers: the handle, then the
// point; false when the list at rb is not of that form. `next` is the item after the list.
bool entityWithPoint(const resbuf* rb, std::deque<PxaCommandAnswer>& out, const resbuf*& next) {
  const resbuf* name = rb->rbnext;
  const resbuf* point = name ? name->rbnext : nullptr;
  const resbuf* end = point ? point->rbnext : nullptr;
  // Each pointer is null when the one before it is, so testing `end` alone covers all three.
  if (!end || name->restype != RTENAME ||
      (point->restype != RTPOINT && point->restype != RT3DPOINT) || end->restype != RTLE)
    return false;
  next = end->rbnext;
  if (!answersOf(name, out) || !answersOf(point, out)) return false;
  // The handle comes with its point: the command asks for the point after it and takes this one.
  out[out.size() - 2].entityName = false;
  return true;
}

}  // namespace

bool pxaCommandAnswersOf(const resbuf* list, std::deque<PxaCommandAnswer>& answers) {
  std::deque<PxaCommandAnswer> found;
  for (const resbuf* rb = list; rb;) {
    const resbuf* next = rb->rbnext;
    // `next` is passed by reference so that a list in brackets can move it past its RTLE; four
    // items are then consumed in one turn. An RTLE met outside such a list falls to the default
    // case and fails.
    const bool ok = rb->restype == RTLB ? entityWithPoint(rb, found, next) : answersOf(rb, found);
    if (!ok) return false;
    rb = next;
  }
  answers.insert(answers.end(), found.begin(), found.end());
  return true;
}

// The head goes into `list` at once and later items hang from it, so after a false return `list`
// still holds the part built so far.
bool pxaCommandArgumentList(int rtype, va_list args, ResbufChain& list) {
  list.reset();
  resbuf* tail = nullptr;
  for (int type = rtype; type != 0 && type != RTNONE; type = va_arg(args, int)) {
    resbuf* rb = acutNewRb(type);
    if (!rb) return false;
    if (tail)
      tail->rbnext = rb;
    else
      list.reset(rb);
    tail = rb;
    switch (type) {
      case RTSTR:
        rb->resval.rstring = acutNewString(va_arg(args, const wchar_t*));
        if (!rb->resval.rstring) return false;
        break;
      case RTPOINT:
      case RT3DPOINT: {
        const ads_real* p = va_arg(args, const ads_real*);
        if (!p) return false;
        // For RTPOINT the third coordinate is set to 0 without reading p[2], so an array of two
        // numbers is enough.
        for (int i = 0; i < 3; ++i) rb->resval.rpoint[i] = type == RTPOINT && i == 2 ? 0 : p[i];
        break;
      }
      case RTREAL:
      case RTANG:
      case RTORINT: rb->resval.rreal = va_arg(args, double); break;
      // A short is promoted to int when passed through "...", so it must be read as int and
      // narrowed afterwards.
      case RTSHORT: rb->resval.rint = static_cast<short>(va_arg(args, int)); break;
      case RTLONG: rb->resval.rlong = va_arg(args, int); break;
      case RTLB:
      case RTLE: break;  // no value
      case RTENAME:
      case RTPICKS: {
        const long* name = va_arg(args, const long*);
        if (!name) return false;
        rb->resval.rlname[0] = name[0];
        rb->resval.rlname[1] = name[1];
        break;
      }
      default: return false;
    }
  }
  return true;
}
