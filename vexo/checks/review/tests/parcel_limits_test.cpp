// The parcel limits: a case per row of the limit table, messages in order, and the list.
#include "vexo/checks/review/parcel_limits.h"

#include "host/win/tests/runner_fixture.h"
#include "vexo/checks/review/dialogs/view_rgix.h"
#include "vexo/checks/review/tests/review_fixture.h"

namespace {

using reviewtest::Review;

// The six strings go to CheckParcelLimits in field order. The expected text is the whole message
// string with each finding closed by a semicolon, and it is empty for a parcel that passes.
struct Case {
  const wchar_t *code, *f, *d, *g, *h, *a;
  const wchar_t* messages;
};

// The first two rows differ only in height. A plot ratio of 2.0 over 25 % coverage makes 8
// storeys, so 24 leaves 3 a storey and raises nothing, while 20 leaves 2.5 and raises the relation
// message. The lower-case r2 row must behave like its capital form. Empty figures on R2 still
// raise messages, whereas 99 throughout raises none for X1 or for an empty code.
TEST(ParcelLimits, EachRowOfTheTableWithItsMessagesInOrder) {
  for (const Case& c : std::initializer_list<Case>{
           {L"R21", L"2.0", L"25", L"35", L"24", L"", L""},
           {L"R21", L"2.0", L"25", L"35", L"20", L"", L"容积率、建筑密度与建筑限高关系错误;"},
           {L"r2", L"2.0", L"25", L"35", L"20", L"", L"容积率、建筑密度与建筑限高关系错误;"},
           {L"R2", L"", L"", L"", L"", L"",
            L"建筑密度和绿地率之和超标;容积率超标;建筑密度超标;绿地率超标;建筑限高超标;"},
           {L"R11", L"0.9", L"31", L"27", L"25", L"",
            L"容积率超标;建筑密度超标;绿地率超标;建筑限高超标;"},
           {L"R11", L"0.8", L"30", L"28", L"24", L"", L""},  // on the bounds
           {L"R31", L"1", L"61", L"9", L"12", L"", L"建筑密度超标;绿地率超标;"},
           {L"R12", L"0.9", L"12", L"45", L"24", L"", L"建筑密度超标;平均层数有错;"},
           {L"R23", L"0.1", L"1", L"60", L"2", L"",
            L"容积率、建筑密度与建筑限高关系错误;容积率超标;建筑密度超标;建筑限高超标;"},
           {L"R44", L"0", L"0", L"79", L"1", L"", L"绿地率超标;"},
           {L"R5", L"9", L"50", L"20", L"200", L"", L""},
           {L"C21", L"16", L"56", L"10", L"160", L"",
            L"容积率超标;建筑密度超标;绿地率超标;建筑限高超标;"},
           {L"CR", L"3", L"20", L"40", L"60", L"", L"容积率超标;建筑限高超标;"},
           {L"C4", L"3", L"20", L"40", L"60", L"", L"容积率超标;建筑限高超标;"},
           {L"M1", L"4", L"40", L"20", L"50", L"", L"容积率超标;绿地率超标;建筑限高超标;"},
           {L"W2", L"0.2", L"14", L"56", L"5", L"",
            L"容积率超标;建筑密度超标;绿地率超标;建筑限高超标;"},
           {L"T1", L"7", L"51", L"66", L"0", L"",
            L"容积率、建筑密度与建筑限高关系错误;容积率超标;建筑密度超标;绿地率超标;"},
           {L"S1", L"0.4", L"21", L"56", L"41", L"",
            L"容积率超标;建筑密度超标;绿地率超标;建筑限高超标;"},
           {L"U29", L"1", L"20", L"30", L"20", L"1000", L"用地面积大小超标;"},
           {L"U21", L"1", L"20", L"30", L"20", L"1000", L""},
           {L"G1", L"0.3", L"20", L"64", L"40", L"", L"绿地率超标;"},
           {L"D1", L"1", L"20", L"30", L"11", L"",
            L"容积率、建筑密度与建筑限高关系错误;建筑密度和绿地率之和超标;建筑限高超标;"},
           {L"E6", L"1", L"20", L"30", L"20", L"", L"建筑密度和绿地率之和超标;"},
           {L"E61", L"1", L"20", L"30", L"20", L"", L"容积率超标;"},
           {L"X1", L"99", L"99", L"99", L"99", L"", L""},
           {L"", L"99", L"99", L"99", L"99", L"", L""},
       }) {
    // Starts with text in it, so a passing row also proves that the call replaces the old content.
    CString messages = L"left over";
    // The result says whether there are findings and not how many: the R2 row with five messages
    // still expects 1.
    EXPECT_EQ(vexo::CheckParcelLimits(c.code, c.f, c.d, c.g, c.h, c.a, messages),
              *c.messages ? 1 : 0)
        << c.code;
    // Prints the second string too, because the code alone does not tell the two R11 rows apart.
    EXPECT_EQ(messages, c.messages) << wideToUtf8(c.code) << " " << wideToUtf8(c.f);
  }
}

// The member order matters: the runner is built on the actions and the output, and the installed
// scope on the runner. Destruction runs the other way, so the runner is uninstalled while it still
// exists.
class LimitReview : public Review {
 protected:
  InspectingActions actions;
  SilentOutput output;
  DialogRunner runner{actions, output, RunnerMode::Scripted};
  ScopedDialogRunner installed{runner};
};

// Three blocks break a limit and C-3 does not, so three rows are expected. The list itself starts
// with b-2, the block added first; the order by code shows only in the window's result.
TEST_F(LimitReview, RowsSortedByCodeAndTheCodesHandedBack) {
  // Only the plot ratio of 9 raises a message. Over 30 % coverage it makes the 30.0 storeys
  // expected in the row, and a height of 99 leaves 3.3 for each.
  const reviewtest::Fields breaking = {{L"用地性质", L"R2"}, {L"容积率", L"9"},
                                       {L"建筑密度", L"30"}, {L"绿地率", L"30"},
                                       {L"建筑限高", L"99"}, {L"性质名称", L"二类居住"}};
  // Works on a copy, so each block gets its own code and the shared fields stay as they are.
  auto with = [&](const wchar_t* code) {
    reviewtest::Fields fields = breaking;
    fields.push_back({L"地块编码", code});
    return fields;
  };
  indexBlock(with(L"b-2"));
  indexBlock(with(L"A-1"));
  indexBlock({{L"地块编码", L"C-3"},
              {L"用地性质", L"R2"},
              {L"容积率", L"2"},
              {L"建筑密度", L"30"},
              {L"绿地率", L"30"},
              {L"建筑限高", L"30"}});  // within its limits
  indexBlock(with(L"a-0"));
  const std::vector<vexo::ReviewRow> list = vexo::FillLimitList();
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0], (vexo::ReviewRow{L"b-2", L"R2", L"9", L"30", L"30", L"99", L"", L"30.0",
                                      L"二类居住", L"容积率超标;"}));
  vexo::dialogs::CViewRgix view;
  view.m_mode = 101;
  actions.lines = {L"click ok"};
  ASSERT_EQ(view.DoModal(), IDOK);
  // a-0 before A-1 shows that case is ignored, since plain character order would put the capital
  // first.
  EXPECT_EQ(view.m_result, L"a-0、A-1、b-2");
  // Assigned in place, because the runner was built on this very object; the first window's script
  // goes with the old value.
  actions = InspectingActions();
  actions.lines = {L"click cancel"};
  vexo::dialogs::CViewRgix closed;
  closed.m_mode = 101;
  closed.DoModal();
  EXPECT_TRUE(closed.m_result.IsEmpty());
  EXPECT_TRUE(vexo::LimitFindings({}).IsEmpty());
}

}  // namespace
