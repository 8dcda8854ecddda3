// Commands of the layer module run on scripted answers in tests: every answer must be used, and
// what the command printed comes back; entities are picked by handle.
#pragma once

#include <gtest/gtest.h>
#include <initializer_list>
#include <string>

#include "host/db/entity.h"
#include "host/db/objectid.h"
#include "host/db/opened.h"
#include "host/ed/input.h"
#include "host/rx/print.h"

namespace layer_test {

inline std::wstring runCommand(void (*command)(), std::initializer_list<std::wstring> answers) {
  CapturedOutput out;
  ScriptedAnswers queue(answers);
  command();
  EXPECT_EQ(queue.remaining(), 0u);
  return out.text();
}

inline bool isErased(AcDbObjectId id) {
  Opened<AcDbEntity> entity(id, AcDb::kForRead);
  return !entity;
}

inline std::wstring handleOf(AcDbObjectId id) { return id.handle().text(); }

}  // namespace layer_test
