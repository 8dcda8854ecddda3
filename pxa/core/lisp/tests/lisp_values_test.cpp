// The LISP functions that compute: a table of calls with their printed results, codes outside the
// table, and the values read from an entity by code.
#include <gtest/gtest.h>

#include "host/base/codepage.h"
#include "host/db/line.h"
#include "host/ed/entity_lists.h"
#include "pxa/core/lisp/tests/lisp_fixture.h"

namespace {

// Lambdas without captures convert to the function pointer, so each row builds its list when it
// runs and call() can free it.
struct Call {
  const wchar_t* name;
  resbuf* (*arguments)();
  const wchar_t* result;
};

TEST_F(LispFunctions, ComputeTheirResultsAsTheTableSays) {
  // lst4pt goes counter-clockwise from the upper right corner: centre (10, 20) and 5 give (15, 25)
  // first. &&sort orders by x; equal x puts the larger y first in mode 0 and the smaller first in
  // modes 1 and 2. Mode 2 is also shown skipping a string and flattening Z 9 to 0. The 16-digit
  // digest is the long one without its first and last eight digits. ver_pt and ver_dist answer nil
  // when the line's two points coincide, as it then has no direction.
  const Call calls[] = {
      {L"###@#", [] { return integer(1); }, L"\"LLL\""},
      {L"###@#", [] { return integer(3); }, L"\"XXX\""},
      {L"###@#", [] { return integer(4); }, L"nil"},
      {L"lst4pt", [] { return args({pt(10, 20), real(5)}); },
       L"((15.0 25.0 0.0) (5.0 25.0 0.0) (5.0 15.0 0.0) (15.0 15.0 0.0))"},
      {L"&&sort", [] { return args({integer(0), pt(1, 5), pt(1, 7), pt(0, 0)}); },
       L"((0.0 0.0 0.0) (1.0 7.0 0.0) (1.0 5.0 0.0))"},
      {L"&&sort", [] { return args({integer(1), pt(1, 5), pt(1, 7), pt(0, 0)}); },
       L"((0.0 0.0 0.0) (1.0 5.0 0.0) (1.0 7.0 0.0))"},
      {L"&&sort", [] { return args({integer(2), pt(1, 5), str(L"x"), pt3(1, 7, 9), pt(0, 0)}); },
       L"((0.0 0.0 0.0) (1.0 5.0 0.0) (1.0 7.0 0.0))"},
      {L"&&sort", [] { return args({integer(0), pt(1, 5)}); }, L"nil"},
      {L"m_pt", [] { return args({pt(0, 0), pt(3, 4)}); }, L"(1.5 2.0 0.0)"},
      {L"ver_dist", [] { return args({pt(0, 5), pt(0, 0), pt(10, 0)}); }, L"5.0"},
      {L"ver_pt", [] { return args({pt(3, 5), pt(0, 0), pt(10, 0)}); }, L"(3.0 0.0 0.0)"},
      {L"ver_pt", [] { return args({pt(3, 5), pt(2, 2), pt(2, 2)}); }, L"nil"},
      {L"ver_dist", [] { return args({pt(3, 5), pt(2, 2), pt(2, 2)}); }, L"nil"},
      {L"printt", [] { return args({integer(3), real(1.5), integer(2), str(L"a")}); },
       L"\"1.50 2 a \""},
      {L"printt", [] { return args({integer(0), real(1.5), integer(2), str(L"a")}); },
       L"\"1.502a\""},
      {L"printt", [] { return str(L"a"); }, L"\"\""},
      {L"&&md5", [] { return args({str(L"abc"), integer(32)}); },
       L"\"900150983cd24fb0d6963f7d28e17f72\""},
      {L"&&md5", [] { return args({str(L"abc"), integer(16)}); }, L"\"3cd24fb0d6963f7d\""},
      {L"&&md5", [] { return str(L"abc"); }, L"nil"},
      {L"lst4pt", [] { return args({pt(10, 20), integer(5)}); }, L"nil"},  // a real only
      {L"sleep", [] { return integer(-5); }, L"nil"},
  };
  for (const Call& c : calls) {
    CapturedOutput out;
    EXPECT_EQ(call(c.name, c.arguments()), c.result) << wideToUtf8(c.name);
  }
  CapturedOutput printed;
  // Flag 2 prints without separators, and a real is written with two decimals, so x and 2 come out
  // as x2.00.
  call(L"printt", args({integer(2), str(L"x"), real(2)}));
  EXPECT_EQ(printed.text(), L"x2.00");
}

TEST_F(LispFunctions, TheInstallationFolderEndsWithItsSeparator) {
  // The fixture registers the folder without a trailing separator, so the last slash expected here
  // is added by the function. With no folder registered the answer is empty, not a lone separator.
  const std::wstring folder = call(L"GetPxaDir");
  EXPECT_EQ(folder, L"\"" + utf8ToWideLenient(PXA_SOURCE_DIR) + L"/dist/\"");
  TestRegistry none;  // a registry without the installation folder
  EXPECT_EQ(call(L"GetPxaDir"), L"\"\"");
}

TEST_F(LispFunctions, SortingTakesTheFirstHundredPointsOnly) {
  // The mode 0 heads the list and the points are linked behind it from 120 down to 1. Feeding the
  // largest first makes the cut visible: had all 120 been sorted, the result would begin with 1
  // instead of 21.
  resbuf* list = integer(0);
  resbuf* tail = list;
  for (int i = 120; i > 0; --i) {
    tail->rbnext = pt(i, 0);
    tail = tail->rbnext;
  }
  const std::wstring sorted = call(L"&&sort", list);
  EXPECT_EQ(std::count(sorted.begin(), sorted.end(), L'('), 101);  // the list and 100 points
  EXPECT_EQ(sorted.substr(0, 16), L"((21.0 0.0 0.0) ");  // 120 down to 21 were taken
}

TEST_F(LispFunctions, ACodeBeyondTheTableAnswersNil) {
  // The fixture registers the dispatcher for codes 0 to 33, one more than the table holds, so this
  // call does reach InvokeLispFunction and is turned away there.
  ASSERT_EQ(acedDefun(L"beyond", 33), RTNORM);
  EXPECT_EQ(call(L"beyond", integer(1)), L"nil");
  // UndefineLispFunctions covers the table's own codes, so this extra name has to be removed by
  // hand.
  acedUndef(L"beyond", 33);
  // Undefined with its drawing, a function is no longer known.
  pxa::UndefineLispFunctions();
  EXPECT_FALSE(acedLispFunctionIsDefined(L"&&XX"));
  // Defining again also gives TearDown the names it undefines.
  pxa::DefineLispFunctions();
  EXPECT_TRUE(acedLispFunctionIsDefined(L"&&XX"));
  EXPECT_EQ(pxa::lispFunctions().size(), 33u);
  EXPECT_STREQ(pxa::lispFunctions()[32].name, L"&&rand");
}

TEST_F(LispFunctions, RandomNumbersAreFifteenBitsAndRepeatFromTheirSeed) {
  // The argument 1 is no seed; it merely leaves the state alone. From state 1 the step gives 1 *
  // 214013 + 2531011 = 2745024, and shifting that right by 16 bits leaves 41.
  const std::wstring first = call(L"&&rand", integer(1));
  EXPECT_EQ(first, L"41.0");  // the generator's first value from seed 1
  for (int i = 0; i < 50; ++i) {
    const double v = std::stod(call(L"&&rand", integer(1)));
    EXPECT_GE(v, 0);
    EXPECT_LE(v, 32767);
  }
  // The value depends on the time of the run, so the test asks just that the call succeeds.
  EXPECT_NE(call(L"&&rand", integer(0)), L"error");  // seeded from the clock
}

class EntityValues : public LispFunctions {
 protected:
  void SetUp() override {
    // The base goes first: it resets the module state and defines the functions that the tests
    // call on this line.
    LispFunctions::SetUp();
    append(new AcDbLine(AcGePoint3d(1, 2, 0), AcGePoint3d(3, 4, 0)), line);
  }
  ads_name line;
};

TEST_F(EntityValues, ACodeReadsAGroupOrTheStringOfAnApplication) {
  // Flag 1 writes to PXA and another value, here 0, to APX, while extmk1 builds its application
  // name from the digit 3. The three strings differ so that a mix-up would show.
  call(L"extmk", args({ename(line), str(L"甲"), integer(1)}));
  call(L"extmk", args({ename(line), str(L"乙"), integer(0)}));
  call(L"extmk1", args({ename(line), str(L"丙"), integer(3)}));
  // From 20 up the code is the group plus 20, so 28 reads group 8. Code 15 lies in neither range,
  // and 99 asks for group 79, which the line does not have.
  const struct {
    int code;
    const wchar_t* value;
  } cases[] = {
      {28, L"\"0\""},            // group 8, the layer
      {20, L"\"LINE\""},         // group 0
      {30, L"(1.0 2.0 0.0)"},    // group 10, the start point
      {31, L"(3.0 4.0 0.0)"},    // group 11
      {10, L"\"甲\""},           // PXA
      {11, L"\"乙\""},           // APX
      {3, L"\"丙\""},            // Pxa2-3
      {4, L"nil"},               // Pxa2-4 has no data
      {15, L"nil"},
      {99, L"nil"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(call(L"&&XX", args({ename(line), integer(c.code)})), c.value) << c.code;
  // extmk replaces its application's data only.
  call(L"extmk", args({ename(line), str(L"丁"), integer(1)}));
  EXPECT_EQ(call(L"&&XX", args({ename(line), integer(10)})), L"\"丁\"");
  // acdbEntMod replaces the data of the applications named in the list and keeps the rest, so
  // these two strings survive the second extmk.
  EXPECT_EQ(call(L"&&XX", args({ename(line), integer(11)})), L"\"乙\"");
  EXPECT_EQ(call(L"&&XX", args({ename(line), integer(3)})), L"\"丙\"");
  ResbufChain pxa(acutBuildList(RTSTR, L"PXA", 0));
  ResbufChain list(acdbEntGetX(line, pxa.get()));
  // Reading back the new string would not rule out an old one before it, since &&XX returns the
  // last match; counting the strings does.
  int strings = 0;
  for (const resbuf* rb = list.get(); rb; rb = rb->rbnext) strings += rb->restype == 1000;
  EXPECT_EQ(strings, 1);
}

TEST_F(EntityValues, TheLastMatchingGroupWins) {
  // Two strings in PXA's data: the last is the value.
  acdbRegApp(L"PXA");
  ResbufChain list(acdbEntGet(line));
  resbuf* last = list.get();
  while (last->rbnext) last = last->rbnext;
  // Built by hand because extmk writes a single string. The -3 group opens the extended data, and
  // 1001 names the application, which must already be registered.
  last->rbnext = acutBuildList(-3, 1001, L"PXA", 1000, L"first", 1000, L"second", 0);
  ASSERT_EQ(acdbEntMod(list.get()), RTNORM);
  EXPECT_EQ(call(L"&&XX", args({ename(line), integer(10)})), L"\"second\"");
}

}  // namespace
