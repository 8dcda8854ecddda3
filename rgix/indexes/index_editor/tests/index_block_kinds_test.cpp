// Index-block kinds: the chooser of library drawings by kind, the kind replaced from a drawing,
// the attribute tags with both names of a field, and the running codes written into blocks.
#include "rgix/indexes/index_editor/index_block_kinds.h"

#include <gtest/gtest.h>

#include "host/base/file_writer.h"
#include "host/db/attribute.h"
#include "host/db/blockreference.h"
#include "host/ed/input.h"
#include "host/rx/print.h"
#include "host/win/tests/runner_fixture.h"
#include "plandb/entities/land/tests/land_fixture.h"
#include "plandb/helpers/layers.h"
#include "rgix/common/tests/parcels_fixture.h"
#include "rgix/indexes/index_editor/dialogs/get_rgix_code.h"
#include "rgix/indexes/index_editor/dialogs/kind_dlg.h"
#include "rgix/indexes/index_editor/index_kind_commands.h"
#include "rgix/module_state.h"

namespace {

using parceltest::addLand;

// A block definition of attribute definitions: tag, default text, position; height 2.5.
struct Field {
  const wchar_t* tag;
  const wchar_t* text;
  AcGePoint3d at;
};
// Builds a block definition from the given fields and returns its id. Once added, the record and
// its attribute definitions belong to the drawing, so they are closed here and not deleted. An
// empty list gives a block without attribute definitions, as the numbering test uses.
AcDbObjectId defineBlock(AcDbDatabase& db, const wchar_t* name,
                         std::initializer_list<Field> fields) {
  Opened<AcDbBlockTable> table(db.blockTableId(), AcDb::kForWrite);
  auto* block = new AcDbBlockTableRecord;
  block->setName(name);
  AcDbObjectId id;
  table->add(id, block);
  for (const Field& f : fields) {
    // The constructor takes position, text, tag and prompt in that order, so the text comes before
    // the tag, the reverse of their order in Field.
    auto* field = new AcDbAttributeDefinition(f.at, f.text, f.tag, L"", AcDbObjectId::kNull);
    field->setHeight(2.5);
    block->appendAcDbEntity(field);
    field->close();
  }
  block->close();
  return id;
}

// The attributes of a reference as tag=text.
std::vector<CString> attributesOf(AcDbObjectId reference) {
  std::vector<CString> out;
  Opened<AcDbBlockReference> ref(reference, AcDb::kForRead);
  // The caller owns the iterator that attributeIterator returns, so the unique_ptr has to delete
  // it.
  std::unique_ptr<AcDbObjectIterator> it(ref->attributeIterator());
  for (; !it->done(); it->step()) {
    Opened<AcDbAttribute> a(it->objectId(), AcDb::kForRead);
    out.push_back(CString(a->tagConst()) + L"=" + a->textStringConst());
  }
  return out;
}

// Each test gets its own drawing and data folder, and the constructor resets the module state so
// that nothing kept from an earlier test reaches the next one.
class IndexBlockKinds : public RunnerTest {
 protected:
  TestDrawing drawing;
  TestDist dist;
  IndexBlockKinds() { rgix::resetModuleState(); }

  // Inserts a block at the origin with attributes made straight from the pairs, not from the
  // block's definitions. A reference can therefore carry the same tag twice, or tags that its
  // block does not define.
  AcDbObjectId reference(AcDbObjectId block,
                         std::initializer_list<std::pair<CString, CString>> values,
                         const CString& layer) {
    auto* ref = new AcDbBlockReference(AcGePoint3d(0, 0, 0), block);
    ref->setLayer(layer.GetString());
    const AcDbObjectId id = parceltest::append(ref);
    Opened<AcDbBlockReference> open(id, AcDb::kForWrite);
    for (const auto& [tag, text] : values) {
      auto* a = new AcDbAttribute(AcGePoint3d(0, 0, 0), text.GetString(), tag.GetString());
      open->appendAttribute(a);
      a->close();
    }
    return id;
  }
};

TEST_F(IndexBlockKinds, TheChooserListsOnlyDrawingsOfTheKindWhateverTheirCase) {
  for (const wchar_t* name : {L"Telec.dwg", L"telec2.DWG", L"Power.dwg", L"Rgix.dwg"})
    parceltest::writeDrawing(dist, name, 10);
  // This makes a folder, not a file, whose name fits the Telec pattern. It must not turn up in the
  // list.
  ASSERT_TRUE(makeFolders(joinPath(dist.path(), parceltest::dataFile(L"Telec-old.dwg"))));
  struct Case {
    int kind;
    const char* title;
    const char* listed;
    const char* chosen;
  };
  for (const Case& c : std::initializer_list<Case>{
           {15, "选择电信指标块类型", "[Telec.dwg|telec2.DWG]", "Telec.dwg"},
           {0, "选择控制指标块类型", "[Rgix.dwg]", "Rgix.dwg"},
           {16, "选择用气指标块类型", "[]", ""},
       }) {
    SCOPED_TRACE(c.title);
    // The transcript is emptied each round, otherwise a title or list from the round before could
    // satisfy the searches below.
    runner.clearTranscript();
    play({L"show", L"timer 275", L"click ok"});
    // The path starts as "x" to show that it gets overwritten. For kind 16 nothing is listed, yet
    // OK still returns true and the file name comes out empty.
    CString path = L"x";
    ASSERT_TRUE(rgix::M_ChooseIndexBlockFile(c.kind, path)) << transcript();
    EXPECT_NE(transcript().find(c.title), std::string::npos) << transcript();
    EXPECT_NE(transcript().find(c.listed), std::string::npos) << transcript();
    EXPECT_EQ(fileNameOf(path), CString(utf8ToWideLenient(c.chosen).c_str()));
  }
  play({L"click cancel"});
  CString path;
  EXPECT_FALSE(rgix::M_ChooseIndexBlockFile(15, path));
}

// The active layout names the theme, so under 电力 the command defines the block 用电指标 and sets
// powerBlkId, while rgixBlockId stays null. The first run picks a file that is no drawing and must
// stop before it asks for parcels; the second picks a readable one.
TEST_F(IndexBlockKinds,
       ChgkindDefinesTheThemesKindAndSetsOnlyItsIdsAndAnUnreadableDrawingChangesNothing) {
  parceltest::writeDrawing(dist, L"Power1.dwg", 7);
  // A plain text under a drawing's name: the chooser can offer it, but it cannot be read as a
  // drawing.
  ASSERT_TRUE(writeFileAtomically(joinPath(dist.path(), parceltest::dataFile(L"Power2.dwg")),
                                  "no drawing"));
  const AcDbObjectId lands[] = {addLand(0, 0, 10, 10), addLand(20, 0, 30, 10)};
  landtest::setLayout(L"电力");
  {
    play({L"choose 236 Power2.dwg", L"click ok"});
    // These answers live only in the inner scope. Both must still be unused at its end, and the
    // second run below sets up its own.
    ScriptedAnswers picks{lands[0].handle().text(), L""};
    rgix::chgkind();
    EXPECT_FALSE(parceltest::hasBlock(drawing.db, L"用电指标"));
    EXPECT_EQ(picks.remaining(), 2u);  // no selection was asked for
  }
  // No choose step here, so the dialog's initial selection counts, which is the readable
  // Power1.dwg.
  play({L"timer 275", L"click ok"});
  ScriptedAnswers picks{lands[0].handle().text(), L""};
  rgix::chgkind();
  ASSERT_TRUE(parceltest::hasBlock(drawing.db, L"用电指标"));
  Opened<AcdbPxaLand> changed(lands[0], AcDb::kForRead), other(lands[1], AcDb::kForRead);
  ASSERT_FALSE(changed->powerBlkId().isNull());
  EXPECT_EQ(parceltest::blockEntities(changed->powerBlkId()).size(), 1u);
  EXPECT_TRUE(changed->rgixBlockId().isNull());
  // The second parcel was not picked. The block is now defined in the drawing, but this parcel
  // must not refer to it.
  EXPECT_TRUE(other->powerBlkId().isNull());
}

// Tags and values are parallel lists: values[i] belongs to tags[i]. The block uses 地块编号 where the
// list says 地块编码, and still takes values[0], "A-01". The tag 不在表中 is in neither naming and keeps
// its default text.
TEST_F(IndexBlockKinds, TagsAreTheCaptionsThenEmptyAndEitherNameOfAFieldTakesItsValue) {
  CStringArray tags;
  ASSERT_EQ(rgix::M_GetLandAttTags(tags), 1);
  ASSERT_EQ(tags.GetSize(), 50);
  EXPECT_EQ(tags[0], L"地块编码");
  EXPECT_EQ(tags[3], L"容积率");
  EXPECT_EQ(tags[32], L"其它");
  EXPECT_EQ(tags[33], L"");
  CStringArray values;
  // One value is needed for each of the 50 tags because the lists are matched by index; those not
  // set below stay empty.
  for (int i = 0; i < 50; ++i) values.Add(CString());
  values[0] = L"A-01";
  values[1] = L"R2";
  values[3] = L"1.5";
  const AcDbObjectId block = defineBlock(drawing.db, L"控制指标",
                                         {{L"容积率", L"0", AcGePoint3d(1, 2, 0)},
                                          {L"地块编号", L"", AcGePoint3d(0, 0, 0)},
                                          {L"用地性质", L"", AcGePoint3d(0, 0, 0)},
                                          {L"不在表中", L"缺省", AcGePoint3d(0, 0, 0)}});
  const AcDbObjectId id = parceltest::append(new AcDbBlockReference(AcGePoint3d(10, 10, 0), block));
  {
    Opened<AcDbBlockReference> ref(id, AcDb::kForWrite);
    // The last argument scales the attributes about the insertion point. With 2, height 2.5
    // becomes 5, and position (1, 2) becomes (2, 4), which added to the insertion point (10, 10)
    // gives (12, 14).
    EXPECT_EQ(rgix::M_AddBlockAttribs(ref.get(), block, tags, values, 2), 1);
  }
  EXPECT_EQ(attributesOf(id), (std::vector<CString>{L"容积率=1.5", L"地块编号=A-01", L"用地性质=R2",
                                                    L"不在表中=缺省"}));
  Opened<AcDbBlockReference> ref(id, AcDb::kForRead);
  std::unique_ptr<AcDbObjectIterator> it(ref->attributeIterator());
  // The iterator has not been stepped, so this is the first attribute, 容积率, the one defined at (1,
  // 2).
  Opened<AcDbAttribute> ratio(it->objectId(), AcDb::kForRead);
  EXPECT_DOUBLE_EQ(ratio->height(), 5);
  EXPECT_EQ(ratio->position(), AcGePoint3d(12, 14, 0));
}

// The code is written under either name of the parcel number, and other attributes such as 容积率 are
// left alone. Numbers follow the order in which the blocks were picked.
TEST_F(IndexBlockKinds, ChgcodeNumbersTheBlocksInOrderAndRefusesAOneCharacterFirstCode) {
  const CString layer = M_GetLayerText(L"KZ-KZB", 1);
  const AcDbObjectId block = defineBlock(drawing.db, L"控制指标", {});
  // The first block carries the code tag twice and both must get the same number; the second uses
  // the other name of the tag.
  const AcDbObjectId blocks[] = {
      reference(block, {{L"地块编码", L"x"}, {L"地块编码", L"x"}}, layer),
      reference(block, {{L"地块编号", L"x"}, {L"容积率", L"x"}}, layer),
      reference(block, {{L"地块编码", L"x"}}, L"0"),  // another layer: not selectable
  };
  // `a` and `b` are the attributes expected on the first and second block after the run. An empty
  // `printed` means that no message is looked for.
  struct Case {
    const wchar_t* first;
    std::vector<CString> a, b;
    const wchar_t* printed;
  };
  // The cases share the blocks, so the refused "A" has to run first, while the texts are still
  // "x". "A-9" is padded to A-09 and counts on to A-10; an empty answer takes the default in the
  // prompt, A-01.
  for (const Case& c : std::initializer_list<Case>{
           {L"A",
            {L"地块编码=x", L"地块编码=x"},
            {L"地块编号=x", L"容积率=x"},
            L"第一个编码至少要有两个字符!"},
           {L"A-9", {L"地块编码=A-09", L"地块编码=A-09"}, {L"地块编号=A-10", L"容积率=x"}, L""},
           {L"", {L"地块编码=A-01", L"地块编码=A-01"}, {L"地块编号=A-02", L"容积率=x"}, L""},
       }) {
    SCOPED_TRACE(wideToUtf8(c.first));
    // Three picks, an empty answer that ends the selection, then the first code. The third block
    // is picked too, but its layer keeps it out.
    ScriptedAnswers answers{blocks[0].handle().text(), blocks[1].handle().text(),
                            blocks[2].handle().text(), L"", c.first};
    CapturedOutput out;
    rgix::chgcode();
    EXPECT_EQ(attributesOf(blocks[0]), c.a);
    EXPECT_EQ(attributesOf(blocks[1]), c.b);
    EXPECT_EQ(attributesOf(blocks[2]), std::vector<CString>{L"地块编码=x"});
    EXPECT_NE(out.text().find(L"\n输入第一个编码<A-01>:"), std::wstring::npos);
    if (*c.printed) {
      EXPECT_NE(out.text().find(c.printed), std::wstring::npos);
    }
  }
}

// Accepting the dialog untouched gives 地块编号, and choosing another entry first gives that caption.
TEST_F(IndexBlockKinds, GetRgixCodeOffersTheParcelCaptionsStartingAtItsNumber) {
  // One script serves both dialogs in turn: the first uses up "show" and the first "click ok", the
  // second the rest.
  play({L"show", L"click ok", L"set 275 容积率", L"click ok"});
  rgix::GetRgixCode first, chosen;
  ASSERT_EQ(first.DoModal(), IDOK);
  EXPECT_EQ(first.m_caption, L"地块编号");
  ASSERT_EQ(chosen.DoModal(), IDOK);
  EXPECT_EQ(chosen.m_caption, L"容积率");
  EXPECT_NE(transcript().find("容积率"), std::string::npos);
}

}  // namespace
