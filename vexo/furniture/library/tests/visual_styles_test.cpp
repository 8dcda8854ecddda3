// The zoom window's visual styles: the drawing's styles in order under their shown names, a
// reserved one looked up by its shown name, "缺省" for an id the drawing lacks.
#include <gtest/gtest.h>

#include "host/db/database.h"
#include "host/db/dictionary.h"
#include "host/db/nameddictionary.h"
#include "host/db/opened.h"
#include "host/db/visualstyle.h"
#include "vexo/furniture/library/visual_styles.h"

namespace {

// Adds a style under its name as the dictionary key, making the dictionary first if the drawing
// has none. After setAt the database owns the style, so it is closed here and not deleted.
AcDbObjectId addStyle(AcDbDatabase& db, const wchar_t* name) {
  AcDbObjectId dictionaryId, id;
  EXPECT_EQ(acdbNamedDictionary(&db, ACAD_VISUALSTYLE_DICTIONARY, true, dictionaryId), Acad::eOk);
  Opened<AcDbDictionary> dictionary(dictionaryId, AcDb::kForWrite);
  auto* style = new AcDbVisualStyle;
  style->setDescription(name);
  EXPECT_EQ(dictionary->setAt(name, style, id), Acad::eOk);
  style->close();
  return id;
}

TEST(VisualStyles, ShownNamesLookupsAndTheStyleOfNoName) {
  AcDbDatabase db;
  AcDbObjectId realistic;
  ASSERT_EQ(acdbVisualStyleOfType(&db, AcDbVisualStyle::kRealistic, realistic), Acad::eOk);
  const AcDbObjectId mine = addStyle(db, L"我的样式");
  const std::vector<CString> shown = vexo::VisualStyleDisplayNames(&db);
  EXPECT_NE(std::find(shown.begin(), shown.end(), CString(L"真实")), shown.end());
  EXPECT_NE(std::find(shown.begin(), shown.end(), CString(L"我的样式")), shown.end());
  // Realistic is the key of the reserved style; only its translated name may be shown.
  EXPECT_EQ(std::find(shown.begin(), shown.end(), CString(L"Realistic")), shown.end());

  const struct {
    const char* what;
    AcDbObjectId id;
    const wchar_t* name;
  } names[] = {{"reserved", realistic, L"真实"},
               {"the drawing's own", mine, L"我的样式"},
               {"no id", AcDbObjectId(), L"缺省"},
               {"an object that is no style", db.layerTableId(), L"缺省"}};
  for (const auto& c : names) EXPECT_EQ(vexo::VisualStyleDisplayName(&db, c.id), c.name) << c.what;

  EXPECT_EQ(vexo::VisualStyleNamed(&db, L"真实"), realistic);
  EXPECT_EQ(vexo::VisualStyleNamed(&db, L"我的样式"), mine);
  EXPECT_TRUE(vexo::VisualStyleNamed(&db, L"二维线框").isNull()) << "a reserved style the drawing lacks";
  // This database has no visual-style dictionary. The list must then be empty, and even the id of
  // a real style, here one from the other drawing, gives 缺省.
  AcDbDatabase bare(false, true);
  EXPECT_TRUE(vexo::VisualStyleDisplayNames(&bare).empty());
  EXPECT_EQ(vexo::VisualStyleDisplayName(&bare, realistic), L"缺省");
}

}  // namespace
