// The twelve pipeline kinds: names, layers, linetypes, label defaults and their case rules.
#pragma once

#include <array>

#include "host/base/cstring.h"

namespace object {

enum class LabelCase { kAsTyped, kUpper, kLower };

struct PipeKind {
  const wchar_t* name;            // as the prompts name it
  const wchar_t* plannedKey;      // layer key of planned lines
  const wchar_t* existingKey;     // layer key of existing lines
  const wchar_t* symbolLinetype;  // the linetype with the kind's symbol
  const wchar_t* letters;         // the text linetype's letters offered first
  double factor;                  // linetype scale of the symbol linetype at 1:1000
  const wchar_t* label;           // the label offered first
  LabelCase labelCase;
  bool arrow;  // gravity drains: a flow arrow by each label
};

inline constexpr int kPipeKinds = 12;
// Kinds 0 to 7 are drawn by the eight pipeline commands; 8 to 10 by PowerOther, 11 by DrainOther.
extern const std::array<PipeKind, kPipeKinds> kPipeKindTable;
// The first kind that always draws with its symbol linetype.
inline constexpr int kFirstOtherKind = 8;

// The label as the kind keeps it: upper- or lower-cased, or as typed.
CString caseOfKind(int kind, CString label);

}  // namespace object
