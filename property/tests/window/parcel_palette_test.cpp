// The Properties palette of the window on a picked parcel: the land-parcel set's rows after the
// host's, changed in the palette's own editors, and the host's rows alone once the sets are gone.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <optional>

#include "host/db/opened.h"
#include "host/ed/pickfirst.h"
#include "host/gui/main_window.h"
#include "host/gui/properties_palette.h"
#include "host/gui/tests/window_fixture.h"
#include "plandb/entities/land/land.h"
#include "plandb/entities/land/tests/land_fixture.h"
#include "plandb/helpers/entity_creation.h"
#include "property/all_properties.h"
#include "property/framework/dialog_procedures.h"

namespace {

// The category is passed along with the row name because one name can stand in several categories,
// as "用地代码" does.
const QString kIndexes = QStringLiteral("地块指标");

// Replaces the pattern picker during these tests: it ignores the current name and answers at once
// with "GRASS", so a click on the pattern row has a fixed result.
std::optional<CString> pickGrassPattern(const CString&) { return CString(L"GRASS"); }

class ParcelPaletteTest : public WindowTest {
 protected:
  void SetUp() override {
    landtest::registerLand();
    WindowTest::SetUp();
    property::AddAllProperties();
    property::setPatternPicker(&pickGrassPattern);
  }
  // Undoes SetUp in reverse order. The picker and the property sets are set through free
  // functions, outside the fixture object, so they would outlive it and reach later tests if left
  // in place.
  void TearDown() override {
    property::setPatternPicker(nullptr);
    property::RemoveAllProperties();
    WindowTest::TearDown();
  }

  // A parcel of 40 by 30 with its number and plot ratio.
  AcDbObjectId addParcel() {
    auto* land = new AcdbPxaLand;
    // The sides of 40 and 30 give the area of 1200 that the test expects to read as "1200.0000".
    // The second argument holds one zero bulge per corner, so all four sides are straight.
    land->setOutpts(landtest::rectangle(10, 10, 50, 40), landtest::zeros(4));
    land->setLandIndex(L"A-01");
    land->setCaseRate(1.8);
    AcDbObjectId id;
    M_Append(land, id);
    // The parcel is closed once appended and only its id is handed out; the tests reopen it by
    // that id.
    land->close();
    return id;
  }
  PxaPropertiesPalette& palette() { return *session->window().palette(); }
  QString value(const QString& category, const char* name) {
    return palette().valueOf(category, QString::fromUtf8(name));
  }
  // Null when the row has no editor or one of another widget type, so callers check the result
  // before using it.
  template <class Editor>
  Editor* editor(const QString& category, const char* name) {
    return dynamic_cast<Editor*>(palette().editorOf(category, QString::fromUtf8(name)));
  }
};

// Picks an item the way a user would. Qt emits activated only on user interaction, not on
// setCurrentIndex, so the signal is sent by hand. A failed ASSERT here leaves only this helper;
// the calling test goes on.
void chooseItem(QComboBox* combo, const QString& text) {
  ASSERT_NE(combo, nullptr);
  const int index = combo->findText(text);
  ASSERT_GE(index, 0) << text.toStdString();
  combo->setCurrentIndex(index);
  emit combo->activated(index);
  QApplication::processEvents();
}

TEST_F(ParcelPaletteTest, APickedParcelShowsItsPropertiesAndTakesEdits) {
  const AcDbObjectId parcel = addParcel();
  // The point (30, 10) lies on the parcel's lower edge, which runs from x = 10 to x = 50 at y =
  // 10. The lambda is the next step of the script, so it runs with the parcel picked.
  play({click(30, 10), [&] {
          EXPECT_EQ(value(QStringLiteral("常规"), "图层"), QStringLiteral("0"));
          EXPECT_EQ(value(kIndexes, "地块编号"), QStringLiteral("A-01"));
          EXPECT_EQ(value(kIndexes, "容 积 率"), QStringLiteral("1.8000"));
          EXPECT_EQ(value(QStringLiteral("数据查询"), "总 面 积"), QStringLiteral("1200.0000"));
          // The total area is shown but cannot be edited, hence a value with no editor.
          EXPECT_EQ(palette().editorOf(QStringLiteral("数据查询"), QStringLiteral("总 面 积")),
                    nullptr);

          auto* ratio = editor<QLineEdit>(kIndexes, "容 积 率");
          ASSERT_NE(ratio, nullptr);
          // Selecting the old text makes the typed digits replace "1.8000" instead of being
          // inserted into it; Return then commits the entry.
          ratio->selectAll();
          QTest::keyClicks(ratio, "2.5");
          QTest::keyClick(ratio, Qt::Key_Return);
          QApplication::processEvents();

          // "用地代码" stands twice: a switch among the display rows.
          chooseItem(editor<QComboBox>(QStringLiteral("地块显示"), "用地代码"),
                     QStringLiteral("否"));
          chooseItem(editor<QComboBox>(kIndexes, "是否现状"), QStringLiteral("是"));

          auto* pattern = editor<QPushButton>(QStringLiteral("地块属性"), "图案名称");
          ASSERT_NE(pattern, nullptr);
          // The click reaches pickGrassPattern, set in SetUp, so the row changes to "GRASS"
          // without further input.
          pattern->click();
          QApplication::processEvents();
          EXPECT_EQ(value(QStringLiteral("地块属性"), "图案名称"), QStringLiteral("GRASS"));
          EXPECT_EQ(value(kIndexes, "容 积 率"), QStringLiteral("2.5000"));
        }});
  // The checks so far read the palette; these read the parcel itself, to show that the edits were
  // stored and not merely displayed.
  Opened<AcdbPxaLand> land(parcel, AcDb::kForRead);
  double ratio = 0;
  land->caseRate(ratio);
  EXPECT_DOUBLE_EQ(ratio, 2.5);
  // Starting codeShown at -1 keeps a getter that writes nothing from passing the check for 0.
  int current = 0, codeShown = -1;
  land->oldflg(current);
  // "是" is stored as 255, not as 1.
  EXPECT_EQ(current, 255);
  land->viewcodflg(0, codeShown);
  EXPECT_EQ(codeShown, 0);
  CString name;
  land->htchPatnm(name);
  EXPECT_EQ(name, L"GRASS");
}

TEST_F(ParcelPaletteTest, WithoutTheSetsThePaletteShowsTheHostsRowsOnly) {
  const AcDbObjectId parcel = addParcel();
  pxaSetPickfirst({parcel});
  session->window().showPalette();
  // Shows that the row is there while the sets are registered; without this, its absence further
  // down would prove nothing.
  EXPECT_EQ(value(kIndexes, "地块编号"), QStringLiteral("A-01"));
  property::RemoveAllProperties();
  session->window().showPalette();
  EXPECT_EQ(palette().editorOf(kIndexes, QStringLiteral("地块编号")), nullptr);
  EXPECT_EQ(value(kIndexes, "地块编号"), QString());
  EXPECT_EQ(value(QStringLiteral("常规"), "图层"), QStringLiteral("0"));
  // The loop would also pass with no rows at all; the layer value checked just before guarantees
  // at least one.
  for (const PxaPaletteRow& row : palette().model().rows())
    EXPECT_EQ(row.category, L"常规") << row.category;
  property::AddAllProperties();  // for TearDown's removal
  pxaSetPickfirst({});
}

}  // namespace
