/*
 * Tests the LISP side of the host: text such as "(f 1 2.5)" is parsed into a name and a resbuf
 * chain, a registered function is called with that chain, and values are formatted back to text.
 * Most expectations compare the formatted text, so a failure can come from the parser or from the
 * formatter. Chains handed out by these calls belong to the caller, and each test gives them to a
 * ResbufChain.
 */
#include "host/rx/lisp.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <string>

namespace {

// Starts at a code that no test registers, so a handler that never ran cannot pass for one that
// did.
int gSeenCode = -99;
// Hands its own arguments back as the result; RSRSLT tells the caller that a result was set.
int echoArgs() {
  gSeenCode = acedGetFunCode();
  return acedRetList(acedGetArgs()) == RTNORM ? RSRSLT : RSERR;
}
int failing() { return RSERR; }

}  // namespace

TEST(LispParse, ReadsArgumentsAsTheCommandLineTypesThem) {
  struct Case {
    const wchar_t* text;
    const wchar_t* name;
    const wchar_t* args;
  };
  // A quoted list of two or three numbers becomes a point, so '(1 2) prints as reals, while '("a"
  // 1) stays a list. Strings print without escapes: the typed \" comes out as a bare quote.
  for (const Case& c : std::initializer_list<Case>{
           {L"(f)", L"f", L"nil"},
           {L"  (GetPxaDir)  ", L"GetPxaDir", L"nil"},
           {L"(f 1 -2 70000 2.5)", L"f", L"1 -2 70000 2.5"},
           {L"(f \"地块 A\" \"a\\\"b\")", L"f", L"\"地块 A\" \"a\"b\""},
           {L"(f '(1 2) '(1.5 2 3))", L"f", L"(1.0 2.0) (1.5 2.0 3.0)"},
           {L"(f '(\"a\" 1) '())", L"f", L"(\"a\" 1) ()"},
           {L"(&&md5 nil T)", L"&&md5", L"nil T"},
       }) {
    std::wstring name, error;
    resbuf* args = nullptr;
    ASSERT_EQ(acedParseLispCall(c.text, name, &args, error), RTNORM) << c.text << L" " << error;
    ResbufChain chain(args);
    EXPECT_EQ(name, c.name) << c.text;
    EXPECT_EQ(acedFormatLispValue(args), c.args) << c.text;
  }
}

// A definition list prints as LISP shows it: dotted pairs, points as lists, extended data grouped
// by application under -3.
TEST(LispFormat, DefinitionListsPrintAsDottedPairs) {
  const long name[2] = {0x1f, 0};
  const ads_real start[3] = {1, 2, 0};
  // The closing 0 ends the argument list, so group 0 is written as RTDXF0. Each 1001 opens a new
  // application under -3 and takes the values up to the next one: A gets the 1000, B gets the
  // 1070.
  ResbufChain list(acutBuildList(-1, name, RTDXF0, L"LINE", 8, L"道路", 10, start, 40, 2.5, 62, 3,
                                 -3, 1001, L"A", 1000, L"x", 1001, L"B", 1070, 7, 0));
  ASSERT_TRUE(list);
  EXPECT_EQ(acedFormatLispValue(list.get()),
            L"((-1 . <Entity name: 1f>) (0 . \"LINE\") (8 . \"道路\") (10 1.0 2.0 0.0) (40 . 2.5) "
            L"(62 . 3) (-3 (\"A\" (1000 . \"x\")) (\"B\" (1070 . 7))))");
}

TEST(LispParse, RefusesMalformedInput) {
  // "(f (g 1))" is refused because no evaluator is passed for nested calls, and 99999999999
  // because it does not fit in 32 bits.
  for (const wchar_t* text : {L"f 1", L"(", L"(f 1", L"(f \"open)", L"(f (g 1))", L"(f x)", L"()",
                              L"(f) extra", L"(f 99999999999)"}) {
    std::wstring name, error;
    resbuf* args = nullptr;
    EXPECT_EQ(acedParseLispCall(text, name, &args, error), RTERROR) << text;
    EXPECT_EQ(args, nullptr) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
}

TEST(LispFunctions, DirectHandlersGetTheirCodeAndArgumentsAndSetTheResult) {
  // Two steps make a function callable: acedDefun ties the name to a code, and acedRegFunc ties
  // that code to a handler.
  ASSERT_EQ(acedDefun(L"echo", 7), RTNORM);
  ASSERT_EQ(acedRegFunc(&echoArgs, 7), RTNORM);
  ResbufChain args(acutBuildList(RTSTR, L"x", RTSHORT, 3, 0));
  resbuf* result = nullptr;
  ASSERT_EQ(acedCallLispFunction(L"ECHO", args.get(), &result), RTNORM);
  ResbufChain owned(result);
  EXPECT_EQ(gSeenCode, 7);
  EXPECT_EQ(acedFormatLispValue(result), L"(\"x\" 3)");
  EXPECT_EQ(acedGetFunCode(), RTERROR);  // outside a call
  EXPECT_EQ(acedRetNil(), RTERROR);

  ASSERT_EQ(acedDefun(L"fails", 8), RTNORM);
  ASSERT_EQ(acedRegFunc(&failing, 8), RTNORM);
  // result still holds the pointer that owned will release, so the failed call has to reset it to
  // null.
  EXPECT_EQ(acedCallLispFunction(L"fails", nullptr, &result), RTERROR);
  EXPECT_EQ(result, nullptr);

  EXPECT_EQ(acedUndef(L"echo", 6), RTERROR);  // wrong code
  EXPECT_EQ(acedUndef(L"echo", 7), RTNORM);
  EXPECT_EQ(acedUndef(L"fails", 8), RTNORM);
  EXPECT_FALSE(acedLispFunctionIsDefined(L"echo"));
  EXPECT_EQ(acedDefun(L"", 1), RTERROR);
  acedRegFunc(nullptr, 7);
  acedRegFunc(nullptr, 8);
}

TEST(LispParse, NestedCallsTakeTheValueTheirEvaluatorGives) {
  // The evaluator has three outcomes: a chain is the value, null with no error text means nil, and
  // null with an error text fails the whole parse.
  const LispNestedCall evaluate = [](const std::wstring& name, const resbuf* args,
                                     std::wstring& error) -> resbuf* {
    if (name == L"two") return acutBuildList(RTSHORT, 2, 0);
    if (name == L"none") return nullptr;
    if (name == L"echo" && args) return acutBuildList(RTSTR, args->resval.rstring, 0);
    error = L"unknown " + name;
    return nullptr;
  };
  std::wstring name, error;
  resbuf* args = nullptr;
  ASSERT_EQ(acedParseLispCall(L"(f (two) (none) (echo \"x\") 3)", name, &args, error, evaluate),
            RTNORM)
      << error;
  ResbufChain chain(args);
  EXPECT_EQ(acedFormatLispValue(args), L"2 nil \"x\" 3");
  // args still points into the first chain here; the failure resets it, and the evaluator's
  // message comes through unchanged.
  EXPECT_EQ(acedParseLispCall(L"(f (other))", name, &args, error, evaluate), RTERROR);
  EXPECT_EQ(error, L"unknown other");
  EXPECT_EQ(args, nullptr);
}
