/*
 * Checks that entities can be read, changed, made, walked and erased through result buffer lists.
 * Each test works in a fresh database, appends entities or hands lists to acdbEntMake, then looks
 * at the return code and at the opened object. The free helpers turn a list and the DXF output of
 * an entity into the same "code=value" strings, so the two can be compared directly. Blocks and
 * old-style polylines are made over several calls, from a header to ENDBLK or SEQEND, so the order
 * of those calls matters.
 */
#include "host/ed/entity_lists.h"

#include <array>
#include <gtest/gtest.h>
#include <cwchar>
#include <memory>
#include <string>
#include <vector>

#include "host/base/codepage.h"
#include "host/db/blockreference.h"
#include "host/db/blocktable.h"
#include "host/db/circularcurve.h"
#include "host/db/database.h"
#include "host/db/filer/dxf_groupfiler.h"
#include "host/db/filer/dxf_text.h"
#include "host/db/filer/dxf_tokens.h"
#include "host/db/filer/dxf_writer.h"
#include "host/db/hatch.h"
#include "host/db/hostappservices.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/db/polyline2d.h"
#include "host/db/symbolrecords.h"
#include "host/db/symboltable.h"
#include "host/db/text.h"
#include "host/ed/prompts.h"
#include "host/rx/rxclass.h"

namespace {

// Gives each test its own database as the working drawing. TearDown puts the previous one back
// while `db` is still alive; the unique_ptr frees it afterwards, with the fixture.
class DefinitionLists : public ::testing::Test {
 protected:
  void SetUp() override {
    db = std::make_unique<AcDbDatabase>();
    previous_ = acdbHostApplicationServices()->workingDatabase();
    acdbHostApplicationServices()->setWorkingDatabase(db.get());
  }
  void TearDown() override { acdbHostApplicationServices()->setWorkingDatabase(previous_); }

  // Appends the entity to a space and gives its name.
  void append(AcDbEntity* entity, long* name, AcDbObjectId space = AcDbObjectId::kNull) {
    // A null space stands for model space, so most callers leave the argument out.
    Opened<AcDbBlockTableRecord> block(space.isNull() ? db->modelSpaceId() : space,
                                       AcDb::kForWrite);
    ASSERT_EQ(block->appendAcDbEntity(entity), Acad::eOk);
    ads_name given;
    acdbGetAdsName(given, entity->objectId());
    name[0] = given[0];
    name[1] = given[1];
    // The database owns the entity once it is appended, but it stays open for write until this
    // close. Callers must not use their pointer afterwards and reopen the entity through its name.
    entity->close();
  }
  void addLine(long* name, double x1, double y1, double x2, double y2) {
    append(new AcDbLine(AcGePoint3d(x1, y1, 0), AcGePoint3d(x2, y2, 0)), name);
  }
  // Extended data is accepted only under a registered application name, so this comes before
  // setXData.
  void registerApp(const wchar_t* app) { ASSERT_EQ(acdbRegApp(app), RTNORM); }

  std::unique_ptr<AcDbDatabase> db;
  AcDbDatabase* previous_ = nullptr;
};

// Names are compared through their ids, which says whether two names mean the same object without
// relying on the numbers inside them.
AcDbObjectId idOf(const ads_name name) {
  AcDbObjectId id;
  acdbGetObjectId(id, name);
  return id;
}

// Gives the first match from `list` onward, still owned by the chain. Starting at a later node
// limits the search: from the -3 marker it sees only the extended data behind it.
const resbuf* groupOf(const resbuf* list, int code) {
  for (const resbuf* rb = list; rb; rb = rb->rbnext)
    if (rb->restype == code) return rb;
  return nullptr;
}

std::wstring textOf(const resbuf* list, int code) {
  const resbuf* group = groupOf(list, code);
  return group && group->resval.rstring ? group->resval.rstring : L"<none>";
}

// One group as text, "code=value", points as their three coordinates and entity names as the
// handles DXFOUT writes.
std::wstring groupText(const resbuf& rb) {
  wchar_t value[256] = L"";
  // The group code alone decides which union member is valid, so the kind has to be known before
  // the value is read.
  switch (acutResbufValueKind(rb.restype)) {
    case ResbufValueKind::Point:
      // Nine significant digits on both sides hide the last-bit differences a trip through text
      // can leave. The start of a line at (1, 2, 0) becomes "10=1,2,0".
      std::swprintf(value, 256, L"%.9g,%.9g,%.9g", rb.resval.rpoint[0], rb.resval.rpoint[1],
                    rb.resval.rpoint[2]);
      break;
    case ResbufValueKind::Real: std::swprintf(value, 256, L"%.9g", rb.resval.rreal); break;
    case ResbufValueKind::Short: std::swprintf(value, 256, L"%d", rb.resval.rint); break;
    case ResbufValueKind::Long: std::swprintf(value, 256, L"%d", int(rb.resval.rlong)); break;
    case ResbufValueKind::Name: {
      AcDbObjectId id;
      // Entity names differ from handles, so the name is resolved to its object first. One that
      // does not resolve prints as "0", the null handle in DXF.
      std::wstring handle =
          acdbGetObjectId(id, rb.resval.rlname) == Acad::eOk ? id.handle().text() : L"0";
      std::swprintf(value, 256, L"%ls", handle.c_str());
      break;
    }
    default: std::swprintf(value, 256, L"%ls", rb.resval.rstring ? rb.resval.rstring : L"");
  }
  return std::to_wstring(rb.restype) + L"=" + value;
}

// The groups of a list from its group 0 on, without the -3 marker.
std::vector<std::wstring> groupsOfList(const resbuf* list) {
  std::vector<std::wstring> groups;
  // Group -1 holds a name valid only in this session, so DXF text has no counterpart for it. The
  // groups behind -3 are kept, as DXFOUT writes them too.
  for (const resbuf* rb = list; rb; rb = rb->rbnext)
    if (rb->restype != -1 && rb->restype != -3) groups.push_back(groupText(*rb));
  return groups;
}

// The groups DXFOUT writes for the entity ("0 KIND", its groups, its extended data), read back
// from the DXF text as a reader takes them (a point's coordinates as one group).
std::vector<std::wstring> groupsOfDxfout(AcDbObjectId id) {
  Opened<AcDbEntity> entity(id, AcDb::kForRead);
  DxfWriterFiler out(entity->database());
  // The kind is written by hand, ahead of the fields, so that the result starts with group 0 as a
  // list does after its name.
  out.writeItem(0, entity->isA()->dxfName());
  entity->dxfOutFields(&out);
  ResbufChain xdata(entity->xData());
  for (const resbuf* rb = xdata.get(); rb; rb = rb->rbnext) out.writeResBuf(*rb);
  std::vector<DxfGroup> read;
  DxfTokenizer tokens(out.text());
  for (DxfGroup group; tokens.next(group) == Acad::eOk;) read.push_back(group);
  // The codec needs the version and code page the text was written in. Otherwise the Chinese
  // strings would not decode to what the list holds.
  DxfTextCodec codec;
  codec.setVersion("AC1015");
  codec.setCodePage("ANSI_936");
  std::vector<std::wstring> groups;
  // There is no increment because dxfGroupToResbuf returns the index of the next unread group. A
  // point written as 10, 20 and 30 moves `at` on by three and gives one entry.
  for (std::size_t at = 0; at < read.size();) {
    resbuf item{};
    at = dxfGroupToResbuf(read, at, codec, item);
    // A handle read from text is still a string here, not an entity name, so groupText would read
    // the wrong union member.
    if (acutResbufValueKind(item.restype) == ResbufValueKind::Name) {
      groups.push_back(std::to_wstring(item.restype) + L"=" + item.resval.rstring);
    } else {
      groups.push_back(groupText(item));
    }
    // The item may own a string, so it is released on each round, after its text has been copied
    // into `groups`.
    AcDbDxfFiler::releaseValue(item);
  }
  return groups;
}

// Six kinds of entity are built, then each one's list is compared group by group with its DXF
// output, order included.
TEST_F(DefinitionLists, AListHoldsWhatDxfoutWritesForEveryKind) {
  registerApp(L"PXA");
  ads_name line, polyline, text, arc, hatch, insert;
  addLine(line, 1, 2, 30, 40);
  {
    auto* lw = new AcDbPolyline;
    // A bulge of 0.5 and widths 1 and 2 make the first vertex differ from the plain ones, so the
    // per-vertex groups carry real values.
    lw->addVertexAt(0, AcGePoint2d(0, 0), 0.5, 1, 2);
    lw->addVertexAt(1, AcGePoint2d(10, 0));
    lw->addVertexAt(2, AcGePoint2d(10, 10));
    lw->setClosed(true);
    append(lw, polyline);
  }
  {
    auto* t = new AcDbText(AcGePoint3d(5, 6, 0), L"规划 text", AcDbObjectId::kNull, 3.5, 0.3);
    append(t, text);
  }
  append(new AcDbArc(AcGePoint3d(1, 1, 0), 5, 0.25, 2.0), arc);
  {
    auto* h = new AcDbHatch;
    h->setPattern(AcDbHatch::kPreDefined, L"SOLID");
    AcGePoint2dArray points;
    points.append(AcGePoint2d(0, 0));
    points.append(AcGePoint2d(4, 0));
    points.append(AcGePoint2d(4, 4));
    // The first point is repeated to close the square, and the bulge array needs one entry for
    // each of the four points. Zero means a straight side.
    points.append(AcGePoint2d(0, 0));
    AcGeDoubleArray bulges;
    for (int i = 0; i < 4; ++i) bulges.append(0);
    h->appendLoop(AcDbHatch::kExternal | AcDbHatch::kPolyline, points, bulges);
    append(h, hatch);
  }
  {
    auto* block = new AcDbBlockTableRecord;
    block->setName(L"B1");
    Opened<AcDbBlockTable> table(db->blockTableId(), AcDb::kForWrite);
    AcDbObjectId blockId;
    ASSERT_EQ(table->add(blockId, block), Acad::eOk);
    block->close();
    table.close();
    append(new AcDbBlockReference(AcGePoint3d(7, 8, 0), blockId), insert);
  }
  {
    // Only the line gets extended data, so the loop below compares lists with and without it. The
    // braces end the write open before the list is read.
    Opened<AcDbEntity> entity(idOf(line), AcDb::kForWrite);
    ResbufChain xdata(acutBuildList(1001, L"PXA", 1000, L"甲", 0));
    ASSERT_EQ(entity->setXData(xdata.get()), Acad::eOk);
  }
  const resbuf all{nullptr, RTSTR, {}};
  resbuf star = all;
  // "*" asks for the data of every application. The node is on the stack and points to a literal,
  // so it must not go into a ResbufChain, which would free it.
  star.resval.rstring = const_cast<wchar_t*>(L"*");
  for (long* name : {line, polyline, text, arc, hatch, insert}) {
    ResbufChain list(acdbEntGetX(name, &star));
    ASSERT_TRUE(list) << name[1];
    EXPECT_EQ(list->restype, -1);
    EXPECT_EQ(idOf(list->resval.rlname), idOf(name));
    EXPECT_EQ(groupsOfList(list.get()), groupsOfDxfout(idOf(name)));
  }
  // Without an application list the extended data is left out altogether, marker included,
  // although this line has some.
  ResbufChain plain(acdbEntGet(line));
  EXPECT_EQ(groupOf(plain.get(), -3), nullptr);
  EXPECT_EQ(textOf(plain.get(), 0), L"LINE");
  EXPECT_EQ(textOf(plain.get(), 8), L"0");
  const resbuf* start = groupOf(plain.get(), 10);
  ASSERT_NE(start, nullptr);
  EXPECT_DOUBLE_EQ(start->resval.rpoint[1], 2.0);
  // The owner comes as an entity name in the list, so it can be resolved to an id and compared
  // with model space.
  const resbuf* owner = groupOf(plain.get(), 330);
  ASSERT_NE(owner, nullptr);
  EXPECT_EQ(idOf(owner->resval.rlname), db->modelSpaceId());
}

TEST_F(DefinitionLists, ExtendedDataComesForTheApplicationsAsked) {
  registerApp(L"PXA");
  registerApp(L"APX");
  ads_name line;
  addLine(line, 0, 0, 1, 1);
  {
    Opened<AcDbEntity> entity(idOf(line), AcDb::kForWrite);
    ResbufChain xdata(acutBuildList(1001, L"PXA", 1000, L"a", 1001, L"APX", 1000, L"b", 0));
    ASSERT_EQ(entity->setXData(xdata.get()), Acad::eOk);
  }
  // Lower case on purpose: "apx" must match the registered "APX", and the list gives back the
  // registered spelling.
  ResbufChain apps(acutBuildList(RTSTR, L"apx", 0));
  ResbufChain list(acdbEntGetX(line, apps.get()));
  const resbuf* marker = groupOf(list.get(), -3);
  ASSERT_NE(marker, nullptr);
  EXPECT_EQ(textOf(marker, 1001), L"APX");
  EXPECT_EQ(textOf(marker, 1000), L"b");
  // Behind the marker come 1001 "APX" and 1000 "b", so the third step lands after them. No further
  // 1001 there means PXA was left out.
  EXPECT_EQ(groupOf(marker->rbnext->rbnext->rbnext, 1001), nullptr);
  ResbufChain none(acutBuildList(RTSTR, L"OTHER", 0));
  ResbufChain bare(acdbEntGetX(line, none.get()));
  const resbuf* empty = groupOf(bare.get(), -3);
  // The marker is present even when the application asked for has no data on the entity; nothing
  // follows it.
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->rbnext, nullptr);
}

TEST_F(DefinitionLists, EntModSetsTheGivenGroupsAndReplacesOnlyTheNamedApplication) {
  registerApp(L"PXA");
  registerApp(L"APX");
  Opened<AcDbLayerTable> layers(db->layerTableId(), AcDb::kForWrite);
  auto* layer = new AcDbLayerTableRecord;
  layer->setName(L"道路");
  layers->add(layer);
  layer->close();
  layers.close();
  ads_name line;
  addLine(line, 0, 0, 1, 1);
  {
    Opened<AcDbEntity> entity(idOf(line), AcDb::kForWrite);
    ResbufChain xdata(acutBuildList(1001, L"PXA", 1000, L"old", 1001, L"APX", 1000, L"kept", 0));
    entity->setXData(xdata.get());
  }
  ResbufChain list(acdbEntGet(line));
  for (resbuf* rb = list.get(); rb; rb = rb->rbnext) {
    if (rb->restype == 8) {
      // The chain owns its strings, so the old one is deleted and the new one allocated with
      // acutNewString. A literal here would be freed along with the list.
      delete[] rb->resval.rstring;
      rb->resval.rstring = acutNewString(L"道路");
    }
    // Group 11 is the end point, so the line's end moves from x = 1 to x = 50.
    if (rb->restype == 11) rb->resval.rpoint[0] = 50;
  }
  resbuf* tail = list.get();
  while (tail->rbnext) tail = tail->rbnext;
  // The added nodes now belong to `list` and are freed with it. They name only PXA, so APX has to
  // keep its "kept".
  tail->rbnext = acutBuildList(-3, 1001, L"PXA", 1000, L"new", 0);
  ASSERT_EQ(acdbEntMod(list.get()), RTNORM);

  Opened<AcDbLine> changed(idOf(line), AcDb::kForRead);
  EXPECT_EQ(changed->layerName(), L"道路");
  EXPECT_DOUBLE_EQ(changed->endPoint().x, 50);
  ResbufChain pxa(changed->xData(L"PXA"));
  EXPECT_EQ(textOf(pxa.get(), 1000), L"new");
  ResbufChain apx(changed->xData(L"APX"));
  EXPECT_EQ(textOf(apx.get(), 1000), L"kept");
}

TEST_F(DefinitionLists, EntModRefusesWhatTheEntityDoesNotTake) {
  ads_name line;
  addLine(line, 0, 0, 1, 1);
  // RTDXF0 stands for group 0, because a plain 0 ends the arguments of acutBuildList. The list
  // names a line but calls it a CIRCLE, so it is rejected.
  ResbufChain otherKind(acutBuildList(-1, line, RTDXF0, L"CIRCLE", 40, 5.0, 0));
  EXPECT_EQ(acdbEntMod(otherKind.get()), RTREJ);
  ResbufChain unregistered(acutBuildList(-1, line, RTDXF0, L"LINE", -3, 1001, L"NOPE", 0));
  EXPECT_EQ(acdbEntMod(unregistered.get()), RTREJ);
  // A name that leads to no entity gives RTERROR, while a list whose content is refused gives
  // RTREJ.
  const long nothing[2] = {0, 0};
  ResbufChain noEntity(acutBuildList(-1, nothing, RTDXF0, L"LINE", 0));
  EXPECT_EQ(acdbEntMod(noEntity.get()), RTERROR);
}

TEST_F(DefinitionLists, EntMakeMakesAnEntityInTheCurrentSpaceFromItsGroups) {
  // The list has no owner group, so the line goes to the current space, which is model space here.
  // The temporary arrays last until the end of the statement, by which time the list holds copies
  // of the points.
  ResbufChain list(acutBuildList(RTDXF0, L"LINE", 8, L"0", 10, std::array{1.0, 2.0, 0.0}.data(), 11,
                                 std::array{4.0, 6.0, 0.0}.data(), 62, 3, 0));
  ASSERT_EQ(acdbEntMake(list.get()), RTNORM);
  ads_name last;
  ASSERT_EQ(acdbEntLast(last), RTNORM);
  Opened<AcDbLine> line(idOf(last), AcDb::kForRead);
  ASSERT_TRUE(line);
  EXPECT_EQ(line->ownerId(), db->modelSpaceId());
  EXPECT_DOUBLE_EQ(line->endPoint().y, 6);
  EXPECT_EQ(line->colorIndex(), 3);

  ResbufChain unknown(acutBuildList(RTDXF0, L"NOSUCHKIND", 0));
  EXPECT_EQ(acdbEntMake(unknown.get()), RTREJ);
  // A VERTEX is accepted only after a POLYLINE header has opened a sequence.
  ResbufChain strayVertex(acutBuildList(RTDXF0, L"VERTEX", 0));
  EXPECT_EQ(acdbEntMake(strayVertex.get()), RTREJ);
}

TEST_F(DefinitionLists, AListMadeAgainGivesTheSameList) {
  registerApp(L"PXA");
  ads_name text;
  append(new AcDbText(AcGePoint3d(5, 6, 0), L"原文", AcDbObjectId::kNull, 2.5, 0.5), text);
  {
    Opened<AcDbEntity> entity(idOf(text), AcDb::kForWrite);
    ResbufChain xdata(acutBuildList(1001, L"PXA", 1000, L"v", 0));
    entity->setXData(xdata.get());
  }
  resbuf star{nullptr, RTSTR, {}};
  star.resval.rstring = const_cast<wchar_t*>(L"*");
  ResbufChain list(acdbEntGetX(text, &star));
  // The list still carries the name and handle of the original, yet it must make a second entity
  // rather than be refused.
  ASSERT_EQ(acdbEntMake(list.get()), RTNORM);
  ads_name made;
  ASSERT_EQ(acdbEntLast(made), RTNORM);
  ResbufChain again(acdbEntGetX(made, &star));
  // Everything but the name and the handle is the same.
  auto withoutHandle = [](const resbuf* list) {
    std::vector<std::wstring> groups = groupsOfList(list);
    // groupsOfList has already dropped -1, so index 0 is "0=TEXT" and index 1 is the handle, the
    // one group that must differ.
    groups.erase(groups.begin() + 1);  // the handle
    return groups;
  };
  EXPECT_EQ(withoutHandle(again.get()), withoutHandle(list.get()));
}

TEST_F(DefinitionLists, AnAnonymousBlockIsMadeAndNamedAtItsEnd) {
  // The leading "*" with bit 1 in group 70 marks an anonymous block. The name given is only a
  // placeholder, replaced when the block ends.
  ResbufChain begin(acutBuildList(RTDXF0, L"BLOCK", 2, L"*ttt", 70, 1,
                                  10, std::array{0.0, 0.0, 0.0}.data(), 0));
  ResbufChain line(acutBuildList(RTDXF0, L"LINE", 10, std::array{0.0, 0.0, 0.0}.data(), 11,
                                 std::array{3.0, 4.0, 0.0}.data(), 0));
  ResbufChain end(acutBuildList(RTDXF0, L"ENDBLK", 0));
  ads_name before;
  ASSERT_EQ(acdbEntLast(before), RTERROR);  // an empty drawing
  ASSERT_EQ(acdbEntMake(begin.get()), RTNORM);
  ASSERT_EQ(acdbEntMake(line.get()), RTNORM);
  ASSERT_EQ(acdbEntMake(line.get()), RTNORM);
  // RTKWORD rather than RTNORM tells the caller that a generated name is waiting, to be fetched
  // with acedGetInput.
  ASSERT_EQ(acdbEntMake(end.get()), RTKWORD);
  wchar_t name[64] = L"";
  ASSERT_EQ(acedGetInput(name), RTNORM);
  EXPECT_EQ(std::wstring(name).substr(0, 2), L"*U");
  AcDbObjectId blockId = acdbSymbolLookup(db->blockTableId(), name);
  ASSERT_FALSE(blockId.isNull());
  Opened<AcDbBlockTableRecord> block(blockId, AcDb::kForRead);
  // The same list was passed twice and made two separate lines, so acdbEntMake does not use up its
  // argument.
  EXPECT_EQ(block->entityIds().size(), 2u);
  // Nothing went to the current space.
  EXPECT_EQ(acdbEntLast(before), RTERROR);

  // A named block answers RTNORM; a second BLOCK before ENDBLK drops the first.
  ResbufChain named(acutBuildList(RTDXF0, L"BLOCK", 2, L"门", 70, 0, 0));
  ASSERT_EQ(acdbEntMake(named.get()), RTNORM);
  ASSERT_EQ(acdbEntMake(line.get()), RTNORM);
  ASSERT_EQ(acdbEntMake(end.get()), RTNORM);
  EXPECT_FALSE(acdbSymbolLookup(db->blockTableId(), L"门").isNull());
  // The refusal comes at the header, before any entity is sent, so no definition is left open for
  // the next BLOCK.
  ASSERT_EQ(acdbEntMake(named.get()), RTREJ);  // the name is taken
  ResbufChain other(acutBuildList(RTDXF0, L"BLOCK", 2, L"窗", 70, 0, 0));
  ASSERT_EQ(acdbEntMake(other.get()), RTNORM);
  // The second header is itself refused and also discards the open definition. The ENDBLK after it
  // has nothing to close, and the name never reaches the block table.
  ASSERT_EQ(acdbEntMake(other.get()), RTREJ);
  EXPECT_EQ(acdbEntMake(end.get()), RTREJ);
  EXPECT_TRUE(acdbSymbolLookup(db->blockTableId(), L"窗").isNull());
}

TEST_F(DefinitionLists, APolylineSequenceTakesItsVertices) {
  // Group 66 announces that vertices follow, and bit 1 of group 70 makes the polyline closed.
  ResbufChain head(acutBuildList(RTDXF0, L"POLYLINE", 66, 1, 70, 1, 0));
  ResbufChain end(acutBuildList(RTDXF0, L"SEQEND", 0));
  ASSERT_EQ(acdbEntMake(head.get()), RTNORM);
  for (double x : {0.0, 10.0, 10.0}) {
    // With y as half of x the vertices are (0, 0), (10, 5) and (10, 5). The repeated point must be
    // kept, which is why three are counted below.
    ResbufChain vertex(acutBuildList(RTDXF0, L"VERTEX", 10, std::array{x, x / 2, 0.0}.data(), 0));
    ASSERT_EQ(acdbEntMake(vertex.get()), RTNORM);
  }
  ASSERT_EQ(acdbEntMake(end.get()), RTNORM);
  ads_name last;
  ASSERT_EQ(acdbEntLast(last), RTNORM);
  Opened<AcDb2dPolyline> polyline(idOf(last), AcDb::kForRead);
  ASSERT_TRUE(polyline);
  EXPECT_TRUE(polyline->isClosed());
  int vertices = 0;
  // The caller owns the iterator, hence the unique_ptr.
  std::unique_ptr<AcDbObjectIterator> it(polyline->vertexIterator());
  for (; !it->done(); it->step()) ++vertices;
  EXPECT_EQ(vertices, 3);
  // An entity in the middle of a sequence drops it.
  ASSERT_EQ(acdbEntMake(head.get()), RTNORM);
  ResbufChain line(acutBuildList(RTDXF0, L"LINE", 0));
  // Both the line and the polyline are lost, so the SEQEND that follows is refused as well.
  EXPECT_EQ(acdbEntMake(line.get()), RTREJ);
  EXPECT_EQ(acdbEntMake(end.get()), RTREJ);
}

TEST_F(DefinitionLists, EntitiesAreWalkedInCreationOrderAcrossTheSpaces) {
  ads_name first, second, third, paper, walked;
  addLine(first, 0, 0, 1, 0);
  // Made between two model space lines, so a walk that finished one space before the other would
  // meet it in the wrong place.
  append(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0)), paper, db->paperSpaceId());
  addLine(second, 0, 0, 2, 0);
  addLine(third, 0, 0, 3, 0);
  ASSERT_EQ(acdbEntNext(nullptr, walked), RTNORM);
  EXPECT_EQ(idOf(walked), idOf(first));
  // The same array is both input and output, so the call has to read the old name before writing
  // the new one.
  ASSERT_EQ(acdbEntNext(walked, walked), RTNORM);
  EXPECT_EQ(idOf(walked), idOf(paper));
  ASSERT_EQ(acdbEntNext(walked, walked), RTNORM);
  EXPECT_EQ(idOf(walked), idOf(second));
  ASSERT_EQ(acdbEntLast(walked), RTNORM);
  EXPECT_EQ(idOf(walked), idOf(third));
  EXPECT_EQ(acdbEntNext(third, walked), RTERROR);

  // Erased entities are passed over; entdel brings them back.
  ASSERT_EQ(acdbEntDel(second), RTNORM);
  ASSERT_EQ(acdbEntNext(paper, walked), RTNORM);
  EXPECT_EQ(idOf(walked), idOf(third));
  EXPECT_EQ(acdbEntGet(second), nullptr);
  // A second acdbEntDel on the same name restores the entity, at its old place in the walk: it
  // again follows `paper`.
  ASSERT_EQ(acdbEntDel(second), RTNORM);
  ASSERT_EQ(acdbEntNext(paper, walked), RTNORM);
  EXPECT_EQ(idOf(walked), idOf(second));
  const long nothing[2] = {0, 12345};
  EXPECT_EQ(acdbEntDel(nothing), RTERROR);
}

TEST_F(DefinitionLists, AnApplicationIsRegisteredOnce) {
  EXPECT_EQ(acdbRegApp(L"Pxa2-3"), RTNORM);
  EXPECT_FALSE(acdbSymbolLookup(db->regAppTableId(), L"Pxa2-3").isNull());
  // Names differing only in case count as the same application, so this is a repeat.
  EXPECT_EQ(acdbRegApp(L"PXA2-3"), RTERROR);
  EXPECT_EQ(acdbRegApp(L"bad<name"), RTERROR);
  EXPECT_EQ(acdbRegApp(L""), RTERROR);
}

}  // namespace
