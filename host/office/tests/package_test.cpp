// Packages keep what they do not change, with their content types; part names resolve as
// relationships name them.
#include "host/office/package.h"

#include <gtest/gtest.h>

namespace {

TEST(OfficePackage, ASavedPackageKeepsItsUntouchedPartsAndTheirContentTypes) {
  OfficePackage made;
  made.put("word/document.xml", "<document>first</document>", "application/x-document+xml");
  made.put("word/media/image1.png", std::string("\x89PNG\0\x01", 6));
  made.put("docProps/app.xml", "<Properties/>");
  std::string bytes;
  ASSERT_TRUE(made.saveBytes(bytes)) << made.error();

  OfficePackage edited;
  ASSERT_TRUE(edited.openBytes(bytes)) << edited.error();
  edited.put("/Word/Document.xml", "<document>second</document>");
  edited.put("customXml/item1.xml", "<item/>", "application/x-item+xml");
  edited.setContentType("docProps/app.xml", "application/x-app+xml");
  ASSERT_TRUE(edited.saveBytes(bytes)) << edited.error();

  OfficePackage reread;
  ASSERT_TRUE(reread.openBytes(bytes)) << reread.error();
  EXPECT_EQ(reread.partNames(),
            (std::vector<std::string>{"word/document.xml", "word/media/image1.png",
                                      "docProps/app.xml", "customXml/item1.xml"}));
  std::string part;
  ASSERT_TRUE(reread.read("word/document.xml", part));
  EXPECT_EQ(part, "<document>second</document>");
  ASSERT_TRUE(reread.read("WORD/MEDIA/IMAGE1.PNG", part));
  EXPECT_EQ(part, std::string("\x89PNG\0\x01", 6));
  EXPECT_EQ(reread.contentType("word/document.xml"), "application/x-document+xml");
  EXPECT_EQ(reread.contentType("customXml/item1.xml"), "application/x-item+xml");
  EXPECT_EQ(reread.contentType("docProps/app.xml"), "application/x-app+xml");
  EXPECT_EQ(reread.contentType("word/media/image1.png"), "");
  EXPECT_FALSE(reread.read("word/missing.xml", part));
  EXPECT_EQ(reread.error(), L"the part word/missing.xml is missing");
}

TEST(OfficePackage, RelationshipTargetsResolveAgainstTheirPart) {
  struct Case {
    const char* from;
    const char* target;
    const char* part;
  };
  for (const Case& c :
       {Case{"xl/workbook.xml", "worksheets/sheet1.xml", "xl/worksheets/sheet1.xml"},
        Case{"xl/workbook.xml", "/xl/styles.xml", "xl/styles.xml"},
        Case{"xl/worksheets/sheet1.xml", "../drawings/d1.xml", "xl/drawings/d1.xml"},
        Case{"", "xl/workbook.xml", "xl/workbook.xml"},
        Case{"xl/workbook.xml", "./a/./b.xml", "xl/a/b.xml"},
        Case{"xl/workbook.xml", "../../outside.xml", ""}}) {
    EXPECT_EQ(resolvePartName(c.from, c.target), c.part) << c.from << " " << c.target;
  }
  EXPECT_EQ(relationshipsPartOf("xl/workbook.xml"), "xl/_rels/workbook.xml.rels");
  EXPECT_EQ(relationshipsPartOf(""), "_rels/.rels");
}

}  // namespace
