// The XML document object: nodes joined as the document allows, attributes in the order set, and
// the saved file read back by Python's own XML parser in the declared encoding.
#include "host/office/xml_document.h"

#include <gtest/gtest.h>

#include "host/base/codepage.h"
#include "host/base/file.h"
#include "host/base/paths.h"
#include "host/office/tests/independent_python.h"

namespace {

// The saved file as Python reads it: instructions, then each element as
// "<name a=v ...>" with its texts in repr() and its children indented.
office_test::PythonRun parsedByPython(const std::wstring& path) {
  // The declared encoding is decoded by Python's codecs, and the declaration is then rewritten to
  // match the re-encoded UTF-8 text, because the parser behind minidom does not take multi-byte
  // encodings such as GB2312. Decoding is strict, so a byte that does not fit the declared
  // encoding ends the script with an error instead of being replaced. Texts are printed with
  // repr() so that line ends and tabs can be seen in the output.
  return office_test::runPython(R"(import re, sys
from xml.dom import minidom
# Python's codec decodes the bytes; its parser then reads the text as UTF-8.
raw = open(sys.argv[1], 'rb').read()
encoding = re.match(rb"<\?xml[^>]*encoding='([^']*)'", raw)
text = raw.decode(encoding.group(1).decode() if encoding else 'utf-8', errors='strict')
doc = minidom.parseString(re.sub(r"encoding='[^']*'", "encoding='utf-8'", text, 1).encode())
def show(node, depth):
    pad = '  ' * depth
    if node.nodeType == node.PROCESSING_INSTRUCTION_NODE:
        print(pad + '?' + node.target + ' ' + node.data)
    elif node.nodeType == node.TEXT_NODE:
        print(pad + repr(node.data))
    elif node.nodeType == node.ELEMENT_NODE:
        attrs = ' '.join('%s=%s' % (a.name, a.value) for a in node.attributes.values())
        print(pad + '<' + node.tagName + (' ' + attrs if attrs else '') + '>')
        for child in node.childNodes:
            show(child, depth + 1)
for node in doc.childNodes:
    show(node, 0)
)",
                                {path});
}

TEST(XmlDocument, SavedInTheDeclaredEncodingAndReadBackWhole) {
  struct Case {
    const wchar_t* declaration;
    const char* encodedHead;  // the bytes of 项目 in the file
  };
  // With no encoding declared, a file is UTF-8 by the XML standard, so the second case expects the
  // three-byte forms of the same two characters.
  for (const Case& c : {Case{L"version='1.0' encoding='gb2312'", "\xcf\xee\xc4\xbf"},
                        Case{L"version='1.0'", "\xe9\xa1\xb9\xe7\x9b\xae"}}) {
    XmlDocument doc;
    ASSERT_TRUE(doc.appendChild(doc.createProcessingInstruction(L"xml", c.declaration)));
    ASSERT_TRUE(doc.appendChild(
        doc.createProcessingInstruction(L"mso-application", L"progid='Excel.Sheet'")));
    XmlNode* book = doc.createElement(L"Workbook");
    ASSERT_TRUE(book->setAttribute(L"xmlns:ss", L"urn:x"));
    ASSERT_TRUE(book->setAttribute(L"b", L"2"));
    // Holds the characters that must be escaped within an attribute; the output expected below
    // shows them unescaped again.
    ASSERT_TRUE(book->setAttribute(L"a", L"<1 & \"x\">"));
    ASSERT_TRUE(book->setAttribute(L"b", L"3"));  // keeps its place
    ASSERT_TRUE(doc.appendChild(book));
    XmlNode* cell = doc.createElement(L"Data");
    // An XML parser turns a plain carriage return and line feed into one line feed. The carriage
    // return comes back only if it was saved as a character reference.
    ASSERT_TRUE(book->appendChild(doc.createTextNode(L"\r\n\t")));
    ASSERT_TRUE(book->appendChild(cell));
    // 項 is not in GB2312 and travels as a character reference there.
    ASSERT_TRUE(cell->appendChild(doc.createTextNode(L"项目 R&D <1> 項")));
    ASSERT_TRUE(book->appendChild(doc.createElement(L"Empty")));

    TemporaryFolder folder;
    const std::wstring path = joinPath(folder.path(), L"book.xml").str();
    std::wstring why;
    ASSERT_TRUE(doc.save(path, why)) << wideToUtf8(why);
    std::string bytes;
    ASSERT_TRUE(readWholeFile(path.c_str(), bytes));
    // Looks at the raw bytes, since the Python reading alone would also succeed if the characters
    // had all been written as references.
    EXPECT_NE(bytes.find(c.encodedHead), std::string::npos);
    // The declaration is no node to a DOM reader.
    EXPECT_EQ(bytes.find("<?xml " + wideToUtf8(c.declaration) + "?>"), 0u);
    const office_test::PythonRun run = parsedByPython(path);
    ASSERT_TRUE(run.ok) << run.output;
    // Both encodings must give the same result. Attribute b is printed before a with its later
    // value 3, and 項 is back as a character even where the file holds only a reference to it.
    EXPECT_EQ(run.output, std::string("?mso-application progid='Excel.Sheet'\n"
                                      "<Workbook xmlns:ss=urn:x b=3 a=<1 & \"x\">>\n"
                                      "  '\\r\\n\\t'\n"
                                      "  <Data>\n"
                                      "    '项目 R&D <1> 項'\n"
                                      "  <Empty>\n"));
  }
}

// Tries each kind of misplaced node on one small tree and then checks that the refusals left no
// trace in it.
TEST(XmlDocument, RefusesNodesWhereTheDocumentHasNoPlaceForThem) {
  // The second document only supplies a node that belongs to another owner.
  XmlDocument doc, other;
  XmlNode* root = doc.createElement(L"a");
  XmlNode* child = doc.createElement(L"b");
  XmlNode* text = doc.createTextNode(L"t");
  // An XML name cannot begin with a digit, so no node is made and the result is null.
  EXPECT_EQ(doc.createElement(L"1x"), nullptr);
  // The text "?>" would end the instruction early and leave the rest as stray content.
  EXPECT_EQ(doc.createProcessingInstruction(L"p", L"?>"), nullptr);
  // Text has no place beside the root element. This node stays unplaced, which is why "t" is
  // absent from the final XML.
  EXPECT_FALSE(doc.appendChild(text));
  EXPECT_TRUE(doc.appendChild(root));
  // A document has one root element, and "a" already is that.
  EXPECT_FALSE(doc.appendChild(doc.createElement(L"second")));
  EXPECT_FALSE(root->appendChild(other.createElement(L"c")));
  EXPECT_TRUE(root->appendChild(child));
  EXPECT_FALSE(root->appendChild(child));  // already placed
  EXPECT_FALSE(child->appendChild(root));  // its own ancestor
  // Text nodes are leaves: they take neither children nor, on the next line, attributes.
  EXPECT_FALSE(text->appendChild(doc.createTextNode(L"u")));
  EXPECT_FALSE(text->setAttribute(L"x", L"1"));
  // Only the two accepted nodes appear, the childless one in its short form.
  EXPECT_EQ(doc.xml(), L"<a><b/></a>");
}

TEST(XmlDocument, AnUnknownEncodingOrAMissingFolderIsNotSaved) {
  TemporaryFolder folder;
  XmlDocument latin;
  // The declaration itself is accepted; the unknown encoding is refused only on saving.
  latin.appendChild(latin.createProcessingInstruction(L"xml", L"version='1.0' encoding='ebcdic'"));
  latin.appendChild(latin.createElement(L"a"));
  std::wstring why;
  const std::wstring path = joinPath(folder.path(), L"a.xml").str();
  EXPECT_FALSE(latin.save(path, why));
  // A refused save must not leave an empty or half-written file under the name.
  EXPECT_FALSE(fileExists(path.c_str()));
  XmlDocument plain;
  plain.appendChild(plain.createElement(L"a"));
  // The folders "no" and "such" do not exist, and saving is expected to fail rather than make
  // them.
  EXPECT_FALSE(plain.save(joinPath(folder.path(), L"no/such/a.xml").str(), why));
  EXPECT_FALSE(why.empty());
}

}  // namespace
