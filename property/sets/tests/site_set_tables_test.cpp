// The tables of the terrain, path, steps, parking-lot, pergola, component and mesh sets as the
// palette shows them, and which of their dialog classes offer a dialog.
#include <algorithm>
#include <gtest/gtest.h>
#include <utility>

#include "property/sets/tests/site_sets_fixture.h"

namespace {

using namespace proptest;
using namespace property;

// Checks the fixed tables of seven property sets against expected values and asks their dialog
// classes for a procedure. The table test needs no fixture, since it calls only static functions:
// tableOf puts what a set returns beside what is expected, and one loop compares the two. The
// dialog tests derive from SiteSetTest because they also look into the registries, and its SetUp
// runs the add routines first. Each DescriptorRow begins with the property's index in the table,
// followed by the descriptor itself, whose first number is the category.
struct SetTable {
  const char* set;
  std::span<const wchar_t* const> categories;
  std::span<const ProDesc> descriptors;
  std::vector<const wchar_t*> categoryNames;
  std::vector<DescriptorRow> rows;  // some rows, checked in full
  std::size_t size;
};

// The set's own tables beside what the palette must show.
template <class Set>
SetTable tableOf(const char* set, std::vector<const wchar_t*> categoryNames,
                 std::vector<DescriptorRow> rows, std::size_t size) {
  // The first two members are spans over the set's own arrays, so nothing of the set is copied.
  // The expected names and rows are moved in, and the braces must follow the order of SetTable's
  // fields.
  return {set, Set::categories(), Set::descriptors(), std::move(categoryNames), std::move(rows),
          size};
}

TEST(SiteSetTables, DescriptorsAndCategoriesAsThePaletteShowsThem) {
  const SetTable tables[] = {
      tableOf<TerrainSet>("terrain", {L"地形属性", L"地形材质", L"地形显示"},
                          {{0, {0, L"纵向比例", L"修改纵向比例", VT_R8, kPlain}},
                           {1, {1, L"贴图材质", L"修改贴图材质", VT_I4, kEnumerated}},
                           {2, {2, L"显示曲面", L"修改是否显示曲面", VT_BOOL, kPlain}},
                           {3, {2, L"显示色彩", L"修改是否不同色彩显示", VT_BOOL, kPlain}}},
                          4),
      tableOf<PathSet>("path", {L"支路属性", L"支路材质", L"支路显示"},
                       {{0, {0, L"支路名称", L"修改支路名称", VT_BSTR, kPlain}},
                        {7, {0, L"支路造价", L"修改每平米造价(元)", VT_R8, kPlain}},
                        {11, {0, L"底色颜色", L"修改底色颜色", VT_BSTR, kDialog}},
                        {13, {1, L"档边材质", L"修改档边材质", VT_I4, kEnumerated}},
                        {15, {2, L"显示边界", L"修改是否显示平面边界线", VT_BOOL, kPlain}},
                        {19, {2, L"显示两端圆弧", L"修改是否显示两端圆弧", VT_BOOL, kPlain}}},
                       20),
      tableOf<StepsSet>("steps", {L"台阶属性", L"台阶材质", L"台阶显示"},
                        {{6, {0, L"休息步级数", L"修改休息步级数", VT_I4, kPlain}},
                         {7, {0, L"休息步宽度", L"修改休息步宽度", VT_R8, kPlain}},
                         {9, {1, L"阶边材质", L"修改阶边材质", VT_I4, kEnumerated}},
                         {10, {2, L"显示挡墙", L"修改花架是否显示挡墙", VT_BOOL, kPlain}}},
                        11),
      tableOf<ParkSet>("parking lot", {L"车位属性", L"车位材质", L"车位显示"},
                       {{0, {0, L"车位宽度", L"修改车位的宽度", VT_R8, kPlain}},
                        {3, {0, L"显示方式", L"修改显示方式", VT_I4, kEnumerated}},
                        {5, {1, L"白线材质", L"修改白线的材质", VT_I4, kEnumerated}},
                        {6, {2, L"显示填充", L"修改是否显示填充", VT_BOOL, kPlain}}},
                       7),
      tableOf<PergolaSet>("pergola", {L"花架属性", L"花架材质", L"花架显示"},
                          {{3, {0, L"伸出长度", L"修改花架的伸出长度", VT_R8, kPlain}},
                           {7, {0, L"衔条角度", L"修改花架衔条的角度", VT_R8, kPlain}},
                           {10, {0, L"柱间衔条", L"修改柱子之间衔条数量", VT_I4, kPlain}},
                           {12, {1, L"柱子材质", L"修改花架柱子的材质", VT_I4, kEnumerated}},
                           {14, {2, L"显示单柱", L"修改花架是否显示单柱", VT_BOOL, kPlain}}},
                          15),
      tableOf<FormSet>("component", {L"构件属性", L"构件材质", L"构件显示"},
                       {{2, {0, L"X轴角度", L"修改X轴角度", VT_R8, kPlain}},
                        {4, {1, L"贴图材质", L"修改贴图材质", VT_I4, kEnumerated}}},
                       5),
      tableOf<MeshSet>("mesh", {L"模型属性", L"模型材质", L"模型显示"},
                       {{1, {0, L"模型备注", L"修改模型备注", VT_BSTR, kPlain}},
                        {2, {1, L"主要材质", L"修改主材质", VT_I4, kEnumerated}}},
                       3),
  };
  // All sets go through the same checks, so a new set needs only another tableOf entry above.
  for (const SetTable& t : tables) {
    // The set's name is added to each failure message of this pass, as the loop's lines are the
    // same for all sets.
    SCOPED_TRACE(t.set);
    // The sizes are asserted before anything is indexed, because a short table would otherwise be
    // read past its end. A failed assertion leaves the whole test, so the sets after it are not
    // compared.
    ASSERT_EQ(t.descriptors.size(), t.size);
    ASSERT_EQ(t.categories.size(), t.categoryNames.size());
    for (std::size_t i = 0; i < t.categories.size(); ++i)
      EXPECT_STREQ(t.categories[i], t.categoryNames[i]);
    // The rows are a sample, so the size check above is what notices an added or dropped property
    // between them.
    for (const DescriptorRow& row : t.rows) expectDescriptors(t.descriptors, {row});
  }
  // The component and the mesh model show nothing in their third category.
  for (auto table : {FormSet::descriptors(), MeshSet::descriptors()})
    EXPECT_TRUE(std::ranges::none_of(table, [](const ProDesc& d) { return d.category == 2; }));
}

class SiteSetDialogs : public SiteSetTest {
 protected:
  // The answer of the set's dialog class, made here as the add routine never makes it.
  template <class Set>
  static HRESULT dialogAnswer(int index) {
    // The AddRef here and the Release below bracket the calls, so the object is held while it is
    // being asked.
    auto* dialog = new ProDlg<Set>;
    dialog->AddRef();
    // The index and descriptor must be given before the question, since the answer depends on
    // them: in the path set index 8 yields S_OK without a procedure, while index 11 has a dialog.
    dialog->describe(index, Set::descriptors()[index]);
    OPMDIALOGPROC procedure = nullptr;
    const HRESULT answer = dialog->GetCustomDialogProc(&procedure);
    // This holds for S_OK as well as E_NOTIMPL, so the helper suits only properties without a
    // dialog. Index 11 of the path set is therefore checked through dialogOf instead.
    EXPECT_EQ(procedure, nullptr);
    dialog->Release();
    return answer;
  }
};

TEST_F(SiteSetDialogs, OnlyThePathsBaseColourHasADialog) {
  // The first six sets answer E_NOTIMPL whatever the kind of the property: index 3 of the parking
  // lot is an enumerated one, index 7 of the pergola a plain one.
  EXPECT_EQ(dialogAnswer<TerrainSet>(0), E_NOTIMPL);
  EXPECT_EQ(dialogAnswer<StepsSet>(1), E_NOTIMPL);
  EXPECT_EQ(dialogAnswer<ParkSet>(3), E_NOTIMPL);
  EXPECT_EQ(dialogAnswer<PergolaSet>(7), E_NOTIMPL);
  EXPECT_EQ(dialogAnswer<FormSet>(0), E_NOTIMPL);
  EXPECT_EQ(dialogAnswer<MeshSet>(0), E_NOTIMPL);
  EXPECT_EQ(dialogAnswer<PathSet>(8), S_OK);  // the pattern name is typed
  EXPECT_NE(dialogOf<PathSet>(11), nullptr);
  // No set but the path's makes a dialog object.
  EXPECT_TRUE(std::ranges::all_of(PropertySet<StepsSet>::registry()[kDialog],
                                  [](auto* slot) { return slot == nullptr; }));
  // Exactly one slot is filled, which together with the check of index 11 above rules out a second
  // dialog in the path set.
  EXPECT_EQ(std::ranges::count_if(PropertySet<PathSet>::registry()[kDialog],
                                  [](auto* slot) { return slot != nullptr; }),
            1);
}

}  // namespace
