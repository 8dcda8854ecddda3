/*
 * Moves system variables between the host, typed file records and plain texts. A record carries
 * its own type, while the text functions go by the type the host reports: setSysVarFromText reads
 * the current value first only to learn how to parse the text. Both ways of setting share the
 * small setters, which fill a resbuf on the stack for acedSetVar.
 */
#include "layer/sysvars/sysvar_files.h"

#include <cwchar>

#include "host/ed/sysvars.h"
#include "host/rx/resbuf.h"
#include "plandb/helpers/registry_folders.h"

namespace layer {
namespace {

// The host's value of a variable, or an empty chain.
bool readVariable(const CString& name, ResbufChain& value) {
  // acedGetVar fills a node that the caller supplies.
  value.reset(acutNewRb(RTNONE));
  return value && acedGetVar(name, value.get()) == RTNORM;
}

int setPoint(const CString& name, int restype, double x, double y, double z) {
  resbuf rb{};
  rb.restype = short(restype);
  rb.resval.rpoint[0] = x;
  rb.resval.rpoint[1] = y;
  rb.resval.rpoint[2] = z;
  return acedSetVar(name, &rb);
}

int setReal(const CString& name, double value) {
  resbuf rb{};
  rb.restype = RTREAL;
  rb.resval.rreal = value;
  return acedSetVar(name, &rb);
}

int setShort(const CString& name, int value) {
  resbuf rb{};
  rb.restype = RTSHORT;
  // Only the low 16 bits go out: 65535 is set as -1.
  rb.resval.rint = short(value & 0xFFFF);
  return acedSetVar(name, &rb);
}

int setText(const CString& name, const CString& value) {
  resbuf rb{};
  rb.restype = RTSTR;
  // The string still belongs to value, so this resbuf must not be released with acutRelRb.
  rb.resval.rstring = const_cast<wchar_t*>(value.GetString());
  return acedSetVar(name, &rb);
}

// Parsing stops at the first character that does not fit, and a text without a number gives 0.
double realOf(const CString& text) { return std::wcstod(text.GetString(), nullptr); }

}  // namespace

bool applySysVarRecord(const SysVarRecord& r) {
  switch (r.type) {
    case 0: return setShort(r.name, r.intValue) == RTNORM;
    case 1: return setReal(r.name, r.x) == RTNORM;
    case 2: return setText(r.name, r.text) == RTNORM;
    case 3: return setPoint(r.name, RTPOINT, r.x, r.y, 0) == RTNORM;
    case 4: return setPoint(r.name, RT3DPOINT, r.x, r.y, r.z) == RTNORM;
    default: return false;
  }
}

bool sysVarValueText(const CString& name, CString& text) {
  ResbufChain value;
  if (!readVariable(name, value)) return false;
  const resbuf* rb = value.get();
  // A type not listed below leaves the text empty but still counts as read.
  text.Empty();
  switch (rb->restype) {
    // Four decimals are kept, so 0.12341 and 0.12344 both give 0.1234 and compare as equal.
    case RTREAL: text.Format(L"%.4f", rb->resval.rreal); break;
    case RTPOINT: text.Format(L"%.4f,%.4f", rb->resval.rpoint[0], rb->resval.rpoint[1]); break;
    case RTSHORT: text.Format(L"%d", int(rb->resval.rint)); break;
    case RTSTR: text = rb->resval.rstring ? rb->resval.rstring : L""; break;
    case RT3DPOINT:
      text.Format(L"%.4f,%.4f,%.4f", rb->resval.rpoint[0], rb->resval.rpoint[1],
                  rb->resval.rpoint[2]);
      break;
    default: break;
  }
  return true;
}

void setSysVarFromText(const CString& name, const CString& text) {
  ResbufChain value;
  if (!readVariable(name, value)) return;
  const int first = text.Find(L',');
  // In "1.5,2,3" the commas are at 3 and 5, so the middle part is one character from 4. A point
  // text with too few commas sets nothing.
  const int second = first < 0 ? -1 : text.Find(L',', first + 1);
  switch (value->restype) {
    case RTREAL: setReal(name, realOf(text)); break;
    case RTPOINT:
      if (first >= 0)
        setPoint(name, RTPOINT, realOf(text.Left(first)), realOf(text.Mid(first + 1)), 0);
      break;
    case RTSHORT: setShort(name, int(std::wcstol(text.GetString(), nullptr, 10))); break;
    case RTSTR: setText(name, text); break;
    case RT3DPOINT:
      if (second >= 0)
        setPoint(name, RT3DPOINT, realOf(text.Left(first)),
                 realOf(text.Mid(first + 1, second - first - 1)), realOf(text.Mid(second + 1)));
      break;
    default: break;
  }
}

CString sysVarFilePath(const wchar_t* file) {
  CString folder;
  if (!M_GetPxaDataDir(folder)) return CString();
  return folder + file;
}

}  // namespace layer
