// The pattern names of a pattern file's bytes, as the pattern choosers list them.
#include "plandb/helpers/pattern_names.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

TEST(PatternNames, NamesAreTheHeadersOfThePatternFile) {
  struct Case {
    const char* bytes;
    std::vector<CString> names;
  };
  for (const Case& c : std::initializer_list<Case>{
           {"*ANGLE, Angle steel\n0, 0,0, 0,.275, .2,-.075\n*NET,Horizontal grid\n",
            {L"ANGLE", L"NET"}},
           {"*SOLID\r\n;; a * inside starts nothing\n*A*B,x\n", {L"SOLID", L"AB"}},
           {"0,0,0,0,1\n1,1,1,1,1\n", {}},
           {"*FIRST,a\n*OPEN", {L"FIRST"}},
           {"*\xb8\xd6\xbd\xee,gbk\n", {L"钢筋"}},
       }) {
    EXPECT_EQ(plandb::patternNamesIn(c.bytes), c.names) << c.bytes;
  }
}

}  // namespace
