/*
 * Pins down the resbuf layer: the numeric result and type codes, the mapping from a type code to
 * the kind of value it carries, and the building and releasing of chains. That mapping matters to
 * acutBuildList, which must know the kind of each variable argument to read it. Ownership is
 * tested through ResbufChain, which releases what it holds unless release() takes it away.
 */
#include "host/rx/resbuf.h"

#include <cwchar>
#include <gtest/gtest.h>
#include <initializer_list>

TEST(Resbuf, ResultCodesHaveTheHostValues) {
  // The numbers are written out so that a changed constant fails here instead of silently changing
  // what callers compare against.
  EXPECT_EQ(RTNORM, 5100);
  EXPECT_EQ(RTNONE, 5000);
  EXPECT_EQ(RTCAN, -5002);
  EXPECT_EQ(RTKWORD, -5005);
  EXPECT_EQ(RTERROR, -5001);
  EXPECT_EQ(RTSTR, 5005);
  EXPECT_EQ(RTLONG, 5010);
  EXPECT_EQ(RT3DPOINT, 5009);
}

TEST(Resbuf, ValueKindFollowsTypeCodesAndDxfGroupRanges) {
  using K = ResbufValueKind;
  struct Case {
    int type;
    K kind;
  };
  // The rows mix named type codes with DXF group codes. Negative codes follow no common range: -1
  // is a name, -4 a string, -3 and -5 carry nothing. Codes such as 80, 1072 and 9999 fall in gaps
  // and have no kind.
  for (const Case& c : std::initializer_list<Case>{
           {RTSTR, K::String}, {RTREAL, K::Real},   {RTANG, K::Real},      {RTSHORT, K::Short},
           {RTLONG, K::Long},  {RTPOINT, K::Point}, {RT3DPOINT, K::Point}, {RTENAME, K::Name},
           {RTPICKS, K::Name}, {RTLB, K::None},     {RTT, K::None},        {0, K::String},
           {2, K::String},     {8, K::String},      {-4, K::String},       {-1, K::Name},
           {-3, K::None},      {10, K::Point},      {40, K::Real},         {62, K::Short},
           {70, K::Short},     {90, K::Long},       {100, K::String},      {330, K::Name},
           {410, K::String},   {1000, K::String},   {1001, K::String},     {1004, K::Binary},
           {1010, K::Point},   {1040, K::Real},     {1070, K::Short},      {1071, K::Long},
           {-5, K::None},      {80, K::None},       {1072, K::None},       {9999, K::None},
       }) {
    EXPECT_EQ(acutResbufValueKind(c.type), c.kind) << c.type;
  }
}

TEST(Resbuf, BuildListCopiesEveryValueInOrder) {
  wchar_t text[] = L"地块";
  ads_point pt = {1.5, 2.5, 3.5};
  long name[2] = {7, 9};
  // RTDXF0 stands for group 0, since a plain 0 ends the list. RTLB and RTLE take no value, so the
  // next type code follows at once; reading a value for them would shift every later argument.
  ResbufChain chain(acutBuildList(RTDXF0, L"LINE", 8, text, -4, L"<OR", 10, pt, 62, 3, RTREAL, 2.25,
                                  RTLONG, 70000, RTENAME, name, RTLB, RTLE, 1071, -12, 0));
  text[0] = L'X';  // the chain holds its own copy
  resbuf* rb = chain.get();
  ASSERT_NE(rb, nullptr);
  EXPECT_EQ(rb->restype, 0);
  EXPECT_STREQ(rb->resval.rstring, L"LINE");
  rb = rb->rbnext;
  EXPECT_EQ(rb->restype, 8);
  EXPECT_STREQ(rb->resval.rstring, L"地块");
  rb = rb->rbnext;
  EXPECT_STREQ(rb->resval.rstring, L"<OR");
  rb = rb->rbnext;
  EXPECT_EQ(rb->restype, 10);
  EXPECT_DOUBLE_EQ(rb->resval.rpoint[2], 3.5);
  rb = rb->rbnext;
  EXPECT_EQ(rb->resval.rint, 3);
  rb = rb->rbnext;
  EXPECT_DOUBLE_EQ(rb->resval.rreal, 2.25);
  rb = rb->rbnext;
  // 70000 does not fit in 16 bits, so it would be cut short if it were handled as a short.
  EXPECT_EQ(rb->resval.rlong, 70000);
  rb = rb->rbnext;
  // An entity name is a pair of longs, and both must be copied.
  EXPECT_EQ(rb->resval.rlname[0], 7);
  EXPECT_EQ(rb->resval.rlname[1], 9);
  rb = rb->rbnext;
  EXPECT_EQ(rb->restype, RTLB);
  rb = rb->rbnext;
  EXPECT_EQ(rb->restype, RTLE);
  rb = rb->rbnext;
  EXPECT_EQ(rb->restype, 1071);
  EXPECT_EQ(rb->resval.rlong, -12);
  EXPECT_EQ(rb->rbnext, nullptr);
}

TEST(Resbuf, BuildListRefusesAnUnknownTypeAndANullPoint) {
  // Without a kind for 4242 the argument after it cannot be read, so the whole list is refused,
  // including the string before it.
  EXPECT_EQ(acutBuildList(RTSTR, L"a", 4242, 1.0, 0), nullptr);
  // The cast passes the null with the pointer type that a point argument has.
  EXPECT_EQ(acutBuildList(RTPOINT, static_cast<const double*>(nullptr), 0), nullptr);
}

TEST(Resbuf, NewRbIsZeroedAndChainGuardReleases) {
  resbuf* rb = acutNewRb(RTSTR);
  ASSERT_NE(rb, nullptr);
  EXPECT_EQ(rb->restype, RTSTR);
  EXPECT_EQ(rb->rbnext, nullptr);
  EXPECT_EQ(rb->resval.rstring, nullptr);
  // The chain's release also frees the string, so it must come from acutNewString and not be a
  // literal.
  rb->resval.rstring = acutNewString(L"owned");
  {
    ResbufChain guard(rb);
    EXPECT_STREQ(guard->resval.rstring, L"owned");
  }  // released here; a leak or double free shows under the sanitizers
  ResbufChain kept(acutBuildList(RTSHORT, 1, 0));
  // After release() the guard no longer owns the chain, so acutRelRb has to free it.
  resbuf* taken = kept.release();
  EXPECT_EQ(kept.get(), nullptr);
  EXPECT_EQ(acutRelRb(taken), RTNORM);
}
