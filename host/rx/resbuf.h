// Result buffers: the host's linked value lists, result codes and value type codes.
#pragma once

#include <cstdint>

typedef double ads_real;
typedef ads_real ads_point[3];
typedef ads_real ads_matrix[4][4];
// An entity or selection-set name: two opaque integers that the editor hands out.
typedef long ads_name[2];

// Result codes of the host's calls.
enum {
  RTNONE = 5000,    // Enter without anything typed
  RTNORM = 5100,    // normal answer
  RTERROR = -5001,  // the call failed
  RTCAN = -5002,    // cancelled (Escape)
  RTREJ = -5003,    // the host refused the request
  RTFAIL = -5004,   // the link to the host failed
  RTKWORD = -5005,  // a keyword was answered
};

// What a LISP function tells the host after it ran.
enum { RSRSLT = 1, RSERR = 3 };

// Value type codes of result buffers (besides the DXF group codes that also appear as types).
enum {
  RTREAL = 5001,
  RTPOINT = 5002,  // 2D point, held in three doubles
  RTSHORT = 5003,
  RTANG = 5004,
  RTSTR = 5005,
  RTENAME = 5006,
  RTPICKS = 5007,
  RTORINT = 5008,
  RT3DPOINT = 5009,
  RTLONG = 5010,
  RTVOID = 5014,
  RTLB = 5016,    // list begin
  RTLE = 5017,    // list end
  RTDOTE = 5018,  // dotted pair
  RTNIL = 5019,
  RTDXF0 = 5020,  // group 0 in acutBuildList, where 0 ends the list
  RTT = 5021,
};

struct ads_binary {
  short clen;
  char* buf;
};

union ads_u_val {
  ads_real rreal;
  ads_real rpoint[3];
  short rint;
  wchar_t* rstring;
  long rlname[2];
  std::int32_t rlong;
  std::int64_t mnInt64;
  ads_binary rbinary;
};

struct resbuf {
  resbuf* rbnext;
  short restype;
  ads_u_val resval;
};

// The kind of value a result buffer of a type code or DXF group code holds.
enum class ResbufValueKind { None, Real, Point, Short, Long, Int64, String, Name, Binary };

// The value kind of a type: RT codes by their meaning, group codes by their DXF range.
ResbufValueKind acutResbufValueKind(int restype);

// A new zeroed result buffer of the type; null when memory runs out.
resbuf* acutNewRb(int restype);
// Frees a whole chain with the strings and binary chunks its items own; RTNORM.
int acutRelRb(resbuf* chain);
// Builds a chain from (type, value) pairs ended by 0; null on a bad type or no memory.
// Strings are copied; points are passed as const ads_real*; names as const long*;
// short and long values as int; RTLB, RTLE, RTDOTE, RTNIL, RTT and -3 take no value.
resbuf* acutBuildList(int restype, ...);
// Copies a string into a new heap string that a result buffer may own (freed by acutRelRb).
wchar_t* acutNewString(const wchar_t* text);

// Owns a chain for a scope and releases it on every exit.
class ResbufChain {
 public:
  explicit ResbufChain(resbuf* head = nullptr) : head_(head) {}
  ~ResbufChain() { acutRelRb(head_); }
  ResbufChain(const ResbufChain&) = delete;
  ResbufChain& operator=(const ResbufChain&) = delete;
  resbuf* get() const { return head_; }
  resbuf* operator->() const { return head_; }
  explicit operator bool() const { return head_ != nullptr; }
  // Hands the chain over to the caller.
  resbuf* release() {
    resbuf* head = head_;
    head_ = nullptr;
    return head;
  }
  void reset(resbuf* head = nullptr) {
    if (head != head_) acutRelRb(head_);
    head_ = head;
  }

 private:
  resbuf* head_;
};
