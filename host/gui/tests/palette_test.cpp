// The Properties palette: the selection's properties, "*多种*" where they differ, edits written
// to every selected entity, and the properties modules add through the palette's interfaces.
#include <QApplication>
#include <QComboBox>
#include <QDockWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <atomic>

#include "host/db/circularcurve.h"
#include "host/db/entity.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/ed/pickfirst.h"
#include "host/gui/main_window.h"
#include "host/gui/properties_palette.h"
#include "host/gui/tests/window_fixture.h"
#include "host/rx/rxclass.h"
#include "host/win/dynamic_property.h"
#include "host/win/tests/fake_property_set.h"

namespace {

// Returns the layer name of the entity as a string the caller need not free. The entity is used
// without a check, so the id must name one that can be opened for reading.
std::wstring layerOf(AcDbObjectId id) {
  Opened<AcDbEntity> e(id, AcDb::kForRead);
  // The name comes in an array that this function has to free with delete[], so it is copied into
  // the string first.
  wchar_t* name = e->layer();
  std::wstring s = name;
  delete[] name;
  return s;
}

// Picks an item of a combo as a person does with the keyboard.
void chooseInCombo(QComboBox* combo, const QString& text) {
  // A failed assertion leaves only this helper, and the calling test goes on. The null check also
  // catches a caller's dynamic_cast that found some other kind of editor, or none.
  ASSERT_NE(combo, nullptr);
  const int index = combo->findText(text);
  ASSERT_GE(index, 0) << text.toStdString();
  // setCurrentIndex alone does not emit activated, which Qt keeps for a choice made by the user,
  // so the signal is emitted by hand. The events are then processed so that work queued by the
  // choice is done before the caller looks at the result.
  combo->setCurrentIndex(index);
  emit combo->activated(index);
  QApplication::processEvents();
}

// A property a module adds to lines: the line's length, written by moving its end point.
class LengthProperty : public IDynamicProperty, public ICategorizeProperties {
 public:
  HRESULT QueryInterface(REFIID iid, void** object) override {
    if (!object) return E_POINTER;
    // Each interface is a separate base with its own address, so the cast must name the one asked
    // for. IUnknown is answered through IDynamicProperty, which gives it the same pointer each
    // time, as COM requires.
    if (iid == IID_IUnknown || iid == IID_IDynamicProperty)
      *object = static_cast<IDynamicProperty*>(this);
    else if (iid == IID_ICategorizeProperties)
      *object = static_cast<ICategorizeProperties*>(this);
    else
      return E_NOINTERFACE;
    // Only a successful query counts a reference; an unknown interface has returned before this.
    ++references;
    return S_OK;
  }
  ULONG AddRef() override { return ++references; }
  // Release only counts and never deletes, because the object is a local variable of the test. The
  // count lets the test see whether the references taken were given back.
  ULONG Release() override { return --references; }
  HRESULT GetGUID(GUID*) override { return E_NOTIMPL; }
  HRESULT GetDisplayName(BSTR* name) override {
    *name = SysAllocString(L"长度");
    return S_OK;
  }
  // Opening as a line fails for another kind of entity, so a circle reports the property as not
  // enabled. That is what keeps it from a mixed selection.
  HRESULT IsPropertyEnabled(AcDbObjectId id, BOOL* enabled) override {
    *enabled = Opened<AcDbLine>(id, AcDb::kForRead) ? TRUE : FALSE;
    return S_OK;
  }
  HRESULT IsPropertyReadOnly(BOOL* readOnly) override {
    *readOnly = FALSE;
    return S_OK;
  }
  HRESULT GetDescription(BSTR* text) override {
    *text = SysAllocString(L"");
    return S_OK;
  }
  HRESULT GetCurrentValueName(BSTR*) override { return E_NOTIMPL; }
  // VT_R8 is what both value methods below rely on: they read and write dblVal.
  HRESULT GetCurrentValueType(VARTYPE* type) override {
    *type = VT_R8;
    return S_OK;
  }
  // For an entity that is no line the value stays as the caller passed it, and the call still
  // succeeds.
  HRESULT GetCurrentValueData(AcDbObjectId id, VARIANT* value) override {
    Opened<AcDbLine> line(id, AcDb::kForRead);
    if (!line) return S_OK;
    value->vt = VT_R8;
    value->dblVal = line->startPoint().distanceTo(line->endPoint());
    return S_OK;
  }
  // Keeps the start point and the direction and moves only the end. For a line from (0,0) to
  // (30,40) the direction is (0.6, 0.8), so a value of 100 puts the end at (60,80).
  HRESULT SetCurrentValueData(AcDbObjectId id, const VARIANT value) override {
    Opened<AcDbLine> line(id, AcDb::kForWrite);
    if (!line) return E_FAIL;
    const AcGeVector3d along = (line->endPoint() - line->startPoint()).normal();
    line->setEndPoint(line->startPoint() + along * value.dblVal);
    return S_OK;
  }
  HRESULT Connect(IDynamicPropertyNotify*) override { return S_OK; }
  HRESULT Disconnect() override { return S_OK; }
  // Whatever the id asked about, the category is 1, the only number GetCategoryName has a name
  // for.
  HRESULT MapPropertyToCategory(DISPID, PROPCAT* category) override {
    *category = 1;
    return S_OK;
  }
  HRESULT GetCategoryName(PROPCAT category, LCID, BSTR* name) override {
    if (category != 1) return E_FAIL;
    *name = SysAllocString(L"规划");
    return S_OK;
  }
  // Starts at 0, not at 1, so it counts only the references others hold.
  int references = 0;
};

}  // namespace

TEST_F(WindowTest, ThePaletteChangesTheLayerOfThePickedEntity) {
  addLayer(L"道路");
  const AcDbObjectId line = addLine(10, 10, 40, 10);
  // The click at (20,10) falls on the line and picks it. The palette is read in a second step,
  // after the click has made the selection.
  play({click(20, 10), [this] {
          PxaPropertiesPalette* palette = session->window().palette();
          EXPECT_EQ(palette->valueOf(QStringLiteral("常规"), QStringLiteral("图层")),
                    QStringLiteral("0"));
          chooseInCombo(dynamic_cast<QComboBox*>(
                            palette->editorOf(QStringLiteral("常规"), QStringLiteral("图层"))),
                        QStringLiteral("道路"));
        }});
  EXPECT_EQ(layerOf(line), L"道路");
  // Read again after the edit: the palette has to show the new layer as well as write it.
  EXPECT_EQ(session->window().palette()->valueOf(QStringLiteral("常规"), QStringLiteral("图层")),
            QStringLiteral("道路"));
}

TEST_F(WindowTest, ThePaletteShowsVariesWhereTheSelectionDiffersAndWritesToAll) {
  addLayer(L"绿地");
  const AcDbObjectId a = addLine(10, 10, 40, 10);
  // The two lines share the start X of 10 but differ in start Y (10 and 20) and in layer, so one
  // selection tests both a common value and a varying one.
  const AcDbObjectId b = addLine(10, 20, 40, 20, L"绿地");
  pxaSetPickfirst({a, b});
  // The selection was set by code, not by a click, so the window is refreshed before the palette
  // is read.
  session->window().refresh();
  PxaPropertiesPalette* palette = session->window().palette();
  EXPECT_EQ(palette->valueOf(QStringLiteral("常规"), QStringLiteral("图层")),
            QStringLiteral("*多种*"));
  EXPECT_EQ(palette->valueOf(QStringLiteral("几何图形"), QStringLiteral("起点 X 坐标")),
            QStringLiteral("10.0000"));
  EXPECT_EQ(palette->editorOf(QStringLiteral("几何图形"), QStringLiteral("半径")),
            nullptr);  // lines have no radius
  auto* y = dynamic_cast<QLineEdit*>(
      palette->editorOf(QStringLiteral("几何图形"), QStringLiteral("起点 Y 坐标")));
  ASSERT_NE(y, nullptr);
  EXPECT_EQ(y->text(), QStringLiteral("*多种*"));
  // Selecting all makes the typed digit replace the "*多种*" text instead of being added to it.
  y->selectAll();
  QTest::keyClicks(y, "5");
  QTest::keyClick(y, Qt::Key_Return);
  QApplication::processEvents();
  // The lines started at (10,10) and (10,20). Both now have Y 5, while X and Z keep their values.
  EXPECT_EQ(Opened<AcDbLine>(a, AcDb::kForRead)->startPoint(), AcGePoint3d(10, 5, 0));
  EXPECT_EQ(Opened<AcDbLine>(b, AcDb::kForRead)->startPoint(), AcGePoint3d(10, 5, 0));
}

TEST_F(WindowTest, AValueThatIsNoNumberChangesNothing) {
  const AcDbObjectId circle = addCircle(50, 40, 10);
  pxaSetPickfirst({circle});
  session->window().refresh();
  auto* radius = dynamic_cast<QLineEdit*>(
      session->window().palette()->editorOf(QStringLiteral("几何图形"), QStringLiteral("半径")));
  ASSERT_NE(radius, nullptr);
  // Set before typing, because a modal message box runs its own event loop and holds up the key
  // press until it is closed. The timer fires inside that loop; if no box is open it does nothing.
  QTimer::singleShot(0, [] {
    if (QWidget* box = QApplication::activeModalWidget()) box->close();
  });
  radius->selectAll();
  // The text can be read as a number but not as a radius, and the circle must keep its 10.
  QTest::keyClicks(radius, "-3");
  QTest::keyClick(radius, Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_DOUBLE_EQ(Opened<AcDbCircle>(circle, AcDb::kForRead)->radius(), 10);
}

TEST_F(WindowTest, ThePaletteListsAndWritesThePropertiesAModuleAdded) {
  LengthProperty length;
  // The property is added to the manager of the line class, so it applies to lines only.
  OPMPropertyManager* manager = pxaPropertyExtensionFactory()
                                    ->CreateOPMObjectProtocol(AcDbLine::desc())
                                    ->GetPropertyManager();
  ASSERT_EQ(manager->AddProperty(&length), S_OK);
  // The sides 30 and 40 give the length of 50 expected below.
  const AcDbObjectId line = addLine(0, 0, 30, 40);
  const AcDbObjectId circle = addCircle(50, 40, 10);
  pxaSetPickfirst({line});
  session->window().refresh();
  PxaPropertiesPalette* palette = session->window().palette();
  EXPECT_EQ(palette->valueOf(QStringLiteral("规划"), QStringLiteral("长度")),
            QStringLiteral("50.0000"));
  auto* edit =
      dynamic_cast<QLineEdit*>(palette->editorOf(QStringLiteral("规划"), QStringLiteral("长度")));
  ASSERT_NE(edit, nullptr);
  edit->selectAll();
  QTest::keyClicks(edit, "100");
  QTest::keyClick(edit, Qt::Key_Return);
  QApplication::processEvents();
  expectPoint(Opened<AcDbLine>(line, AcDb::kForRead)->endPoint(), 60, 80);
  // A circle has no length: with it in the selection the property is not offered.
  pxaSetPickfirst({line, circle});
  session->window().refresh();
  EXPECT_EQ(palette->editorOf(QStringLiteral("规划"), QStringLiteral("长度")), nullptr);
  // The manager was given the address of a local object, so it must be removed before the test
  // returns. A count of 0 afterwards shows that the references taken on the property were
  // released.
  EXPECT_EQ(manager->RemoveProperty(&length), S_OK);
  EXPECT_EQ(length.references, 0);
}

namespace {

// A module's properties of lines, one of each kind.
enum LineFake { kWidth, kGrade, kShown, kTotal, kFill };
// The order must match LineFake, whose values index the set. "等级" names two of its choices alike
// on purpose, so that a lookup by text alone would find the wrong one.
const std::vector<FakeSpec> kLineFakes = {
    {L"规划", L"宽度", VT_R8},
    {L"规划", L"等级", VT_I4, FakeKind::enumerated, false, {L"主干", L"次干", L"次干"}},
    {L"显示", L"显示标注", VT_BOOL},
    {L"统计", L"总长", VT_R8, FakeKind::plain, true},
    {L"显示", L"填充", VT_BSTR, FakeKind::dialog},
};

// Never reset, so the test's expected count of 1 holds for a single run in the process.
int gFillRuns = 0;
BOOL fillDialog() {
  ++gFillRuns;
  return TRUE;
}

}  // namespace

TEST_F(WindowTest, EachKindOfModulePropertyHasItsEditor) {
  FakePropertySet fakes(kLineFakes, AcDbLine::desc());
  fakes[kFill].dialogProcedure = &fillDialog;
  const AcDbObjectId line = addLine(0, 0, 30, 40);
  // Index 2 is the second "次干"; the choices count from 0.
  fakes[kGrade].hold(line, 2);
  // Held as 255 and not as VARIANT_TRUE (-1): a nonzero value must still show as "是".
  fakes[kShown].hold(line, 255);
  // A text held by a property declared as VT_R8. It shows as "50", without the four decimals a
  // number gets.
  fakes[kTotal].hold(line, L"50");
  pxaSetPickfirst({line});
  session->window().refresh();
  PxaPropertiesPalette* palette = session->window().palette();
  const QString plan = QStringLiteral("规划"), shown = QStringLiteral("显示");

  // The second of two equal names is the one shown as chosen.
  auto* grade = dynamic_cast<QComboBox*>(palette->editorOf(plan, QStringLiteral("等级")));
  ASSERT_NE(grade, nullptr);
  // A search by text would stop at index 1, so the 2 shows that the choice follows the value.
  EXPECT_EQ(grade->currentIndex(), 2);
  chooseInCombo(grade, QStringLiteral("主干"));
  // "主干" is the first choice, so its index 0 is what gets written.
  EXPECT_EQ(fakes[kGrade].values[line].lVal, 0);
  EXPECT_EQ(palette->valueOf(plan, QStringLiteral("等级")), QStringLiteral("主干"));

  EXPECT_EQ(palette->valueOf(shown, QStringLiteral("显示标注")), QStringLiteral("是"));
  chooseInCombo(dynamic_cast<QComboBox*>(palette->editorOf(shown, QStringLiteral("显示标注"))),
                QStringLiteral("否"));
  // The write must carry the declared type, whatever the value held before.
  EXPECT_EQ(fakes[kShown].values[line].vt, VT_BOOL);
  EXPECT_EQ(fakes[kShown].values[line].boolVal, VARIANT_FALSE);

  EXPECT_EQ(palette->valueOf(QStringLiteral("统计"), QStringLiteral("总长")), QStringLiteral("50"));
  // The total is listed with its value but has no editor.
  EXPECT_EQ(palette->editorOf(QStringLiteral("统计"), QStringLiteral("总长")), nullptr);

  auto* fill = dynamic_cast<QPushButton*>(palette->editorOf(shown, QStringLiteral("填充")));
  ASSERT_NE(fill, nullptr);
  fill->click();
  QApplication::processEvents();
  EXPECT_EQ(gFillRuns, 1);
  // The selection is emptied and the palette refreshed while the fakes still exist; they go when
  // the test returns.
  pxaSetPickfirst({});
  session->window().refresh();
}

TEST_F(WindowTest, TheModifyMenuShowsThePalette) {
  auto* dock = session->window().findChild<QDockWidget*>(QStringLiteral("properties"));
  ASSERT_NE(dock, nullptr);
  // Hidden first, so that only the menu item can have brought it back.
  dock->hide();
  play({menu(QStringLiteral("修改(&M)"), QStringLiteral("特性(&O)"))});
  EXPECT_FALSE(dock->isHidden());
  // The item opens the palette without asking for a selection.
  EXPECT_EQ(output().find(L"Select objects"), std::wstring::npos);
}
