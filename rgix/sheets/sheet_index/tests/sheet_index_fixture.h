// Sheet index blocks for the numbering tests: a reference put on a layer with its number xdata,
// and a numbering command run on one pick.
#pragma once

#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <utility>

#include "host/db/opened.h"
#include "host/ed/input.h"
#include "host/rx/print.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/xdata.h"

namespace indextest {

// Puts the reference on the layer (made when missing) and gives it the xdata pairs.
inline void placeOnLayer(AcDbObjectId id, const wchar_t* layer,
                         std::initializer_list<std::pair<const wchar_t*, const wchar_t*>> xdata) {
  Opened<AcDbEntity> entity(id, AcDb::kForWrite);
  M_MakeLayer(layer, 7, false);
  entity->setLayer(layer);
  for (const auto& [application, text] : xdata) M_AddXdata(entity.get(), application, text);
}

// Runs the numbering command on the entity with the answer to its number prompt; what it
// printed.
inline std::wstring numberBlock(void (*command)(), AcDbObjectId id, const wchar_t* answer) {
  CapturedOutput printed;
  ScriptedAnswers answers{id.handle().text(), answer};
  command();
  EXPECT_EQ(answers.remaining(), 0u);
  return printed.text();
}

}  // namespace indextest
