#include "plandb/entities/notify/notify.h"

#include <regex>

#include "host/db/dictionary.h"
#include "host/db/hatch.h"
#include "host/db/line.h"
#include "host/db/mtext.h"
#include "host/db/text.h"
#include "plandb/entities/drafting/tests/drafting_fixture.h"
#include "plandb/helpers/layers.h"
#include "plandb/helpers/xdata.h"

namespace {

using drafting_test::Drawing;

CString handleOf(AcDbObjectId id) {
  Opened<AcDbObject> object(id, AcDb::kForRead);
  return CString(object->handle().text().c_str());
}

AcDbObjectId addText(Drawing& drawing, const wchar_t* text) {
  return drawing.add(new AcDbText(AcGePoint3d(5, 5, 0), text, AcDbObjectId::kNull, 2.5));
}

CString textOf(AcDbObjectId id) {
  Opened<AcDbText> text(id, AcDb::kForRead);
  return text ? CString(text->textStringConst()) : CString(L"(no text)");
}

// A land-use hatch on the layer with its xdata and a reactor attached; its id. `own` null gives
// the hatch its own handle under YD-OWN; `code` null leaves YD-CODE out.
AcDbObjectId addLandUseHatch(Drawing& drawing, const wchar_t* layer, const CString* code,
                             const wchar_t* label = nullptr, const CString* own = nullptr) {
  M_MakeLayer(CString(layer), 3, false);
  auto* hatch = new AcDbHatch;
  AcGePoint2dArray square;
  for (AcGePoint2d p : {AcGePoint2d(0, 0), AcGePoint2d(10, 0), AcGePoint2d(10, 10),
                        AcGePoint2d(0, 10), AcGePoint2d(0, 0)})
    square.append(p);
  AcGeDoubleArray bulges;
  bulges.setLogicalLength(5).setAll(0.0);
  hatch->appendLoop(AcDbHatch::kExternal, square, bulges);
  hatch->setLayer(layer);
  const AcDbObjectId id = drawing.add(hatch);
  const CString ownHandle = handleOf(id);
  Opened<AcDbHatch> open(id, AcDb::kForWrite);
  M_AddXdata(open.get(), CString(L"YD-OWN"), own ? *own : ownHandle);
  if (code) M_AddXdata(open.get(), CString(L"YD-CODE"), *code);
  if (label) M_AddXdata(open.get(), CString(L"YD-TXT"), CString(label));
  AcDbObjectId reactor;
  auto* notify = new AcDbPxaNotify;
  EXPECT_EQ(drawing.db.addAcDbObject(reactor, notify), Acad::eOk);
  notify->setOwnerId(id);
  notify->close();
  open->addPersistentReactor(reactor);
  return id;
}

// Changes the hatch so that its reactors hear of it.
void touch(AcDbObjectId hatch, const wchar_t* layer = nullptr) {
  Opened<AcDbHatch> open(hatch, AcDb::kForWrite);
  if (layer) {
    M_MakeLayer(CString(layer), 3, false);
    open->setLayer(layer);
  } else {
    open->setColorIndex(4);
  }
}

TEST(ParcelReactor, CodeTextFollowsTheHatch) {
  struct Case {
    const char* what;
    const wchar_t* layer;
    const wchar_t* label;
    bool foreign;
    const wchar_t* want;
  };
  const Case cases[] = {
      {"layer of the code", L"YD-r2", nullptr, false, L"R2"},
      {"own label", L"YD-r2", L"B1/R2", false, L"B1"},
      {"road", L"ROAD", nullptr, false, L"D"},
      {"a copy", L"YD-r2", nullptr, true, L"旧"},
      {"no code in the layer", L"YD", nullptr, false, L"旧"},
  };
  for (const Case& c : cases) {
    Drawing drawing;
    const AcDbObjectId text = addText(drawing, L"旧");
    const CString code = handleOf(text);
    const AcDbObjectId other = addText(drawing, L"其它");
    const CString foreign = handleOf(other);
    const AcDbObjectId hatch =
        addLandUseHatch(drawing, c.layer, &code, c.label, c.foreign ? &foreign : nullptr);
    touch(hatch);
    EXPECT_EQ(textOf(text), c.want) << c.what;
    EXPECT_EQ(textOf(other), L"其它") << c.what;
  }
}

TEST(ParcelReactor, OnlyASingleLineTextIsRewritten) {
  Drawing drawing;
  auto* mtext = new AcDbMText;
  mtext->setContents(L"旧");
  const AcDbObjectId notText = drawing.add(mtext);
  const AcDbObjectId line = drawing.add(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0)));
  for (AcDbObjectId target : {notText, line}) {
    const CString code = handleOf(target);
    touch(addLandUseHatch(drawing, L"YD-r2", &code), L"YD-b1");
  }
  Opened<AcDbMText> kept(notText, AcDb::kForRead);
  EXPECT_EQ(kept->contentsCopy().str(), L"旧");
  // Without YD-CODE nothing is looked up.
  touch(addLandUseHatch(drawing, L"YD-r2", nullptr), L"YD-b1");
}

// The code text is the one of the hatch's own drawing, even when another drawing is current and
// holds a text under the same handle.
TEST(ParcelReactor, LooksTheTextUpInTheHatchsOwnDrawing) {
  Drawing current;
  const AcDbObjectId currentText = addText(current, L"当前");
  Drawing other;  // the working database while it lives
  const AcDbObjectId otherText = addText(other, L"旧");
  const CString code = handleOf(otherText);
  ASSERT_EQ(handleOf(currentText), code);
  const AcDbObjectId hatch = addLandUseHatch(other, L"YD-r2", &code);
  acdbHostApplicationServices()->setWorkingDatabase(&current.db);
  touch(hatch);
  acdbHostApplicationServices()->setWorkingDatabase(&other.db);
  EXPECT_EQ(textOf(otherText), L"R2");
  EXPECT_EQ(textOf(currentText), L"当前");
}

TEST(ParcelReactor, RecordIsOneReal) {
  AcDbPxaNotify reactor;
  RecordingDwgFiler base, all;
  reactor.AcDbObject::dwgOutFields(&base);
  reactor.dwgOutFields(&all);
  std::vector<AcDbDwgItemType> items = all.itemTypes();
  items.erase(items.begin(), items.begin() + static_cast<long>(base.itemTypes().size()));
  EXPECT_EQ(items, std::vector<AcDbDwgItemType>{AcDbDwgItemType::kDouble});
}

// The factor travels through DXF; a record without its subclass marker is refused.
TEST(ParcelReactor, DxfCarriesTheFactorAndNeedsTheMarker) {
  std::string text;
  {
    // The DXF writer walks the named objects, so the reactor is filed there.
    Drawing drawing;
    Opened<AcDbDictionary> named(drawing.db.namedObjectsDictionaryId(), AcDb::kForWrite);
    AcDbObjectId id;
    auto* reactor = new AcDbPxaNotify;
    ASSERT_EQ(named->setAt(L"PXA_REACTOR", reactor, id), Acad::eOk);
    reactor->close();
    named.close();
    text = drafting_test::dxfOf(drawing.db);
  }
  const std::regex factor("AcDbPxaNotify\n 40\n1(\\.0+)?\n");
  ASSERT_TRUE(std::regex_search(text, factor)) << "no reactor record";
  // The factor of the reactor's own group, read without the whole record that follows it.
  const std::string changed = std::regex_replace(drafting_test::withoutWholeRecords(text), factor,
                                                 "AcDbPxaNotify\n 40\n2.5\n");
  {
    Drawing back;
    drafting_test::readDxfInto(back, changed);
    EXPECT_NE(drafting_test::dxfOf(back.db).find("AcDbPxaNotify\n 40\n2.5"), std::string::npos);
  }
  const std::string unmarked =
      std::regex_replace(text, std::regex("100\nAcDbPxaNotify\n"), std::string());
  Drawing refused;
  DxfReadReport report;
  ASSERT_EQ(acdbReadDxf(&refused.db, unmarked, report), Acad::eOk);
  EXPECT_EQ(report.refused[L"PXA_NOTIFY"], 1);
}

}  // namespace
