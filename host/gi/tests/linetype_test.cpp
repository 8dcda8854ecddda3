/*
 * Checks the reader for linetype definition files, from text to named patterns of dashes, gaps,
 * dots, texts and shapes. One test reads well-formed text field by field, one feeds it broken
 * definitions and expects the rest to survive, and the last loads the real file from the source
 * tree. The parser reports success through its return value, while the file object collects the
 * linetypes and the numbers of bad lines.
 */
#include "host/gi/linetype.h"

#include <gtest/gtest.h>

TEST(LinetypeFile, ReadsDashesDotsAndComplexElements) {
  AcGiLinetypeFile file;
  // The sample mixes forms the reader must accept together: a comment, CONTINUOUS with no pattern
  // line, a CRLF ending, a comma inside quotes, spaces around items and a lower-case alignment
  // letter.
  ASSERT_TRUE(
      acgiParseLinetypes(";; comment\n"
                         "*CONTINUOUS,Solid\n"
                         "*DASHDOT,Dash dot __ . __\n"
                         "A,15,-3,0,-3\n"
                         "*GX_GS,给水管线\r\n"
                         "A,15,-2,[\"J,K\",STANDARD,S=2.5,U=0,X=-0.7,Y=-1.25],-2\n"
                         "*BOX,With a shape\n"
                         "a, 1.5 , [BOX,ltypeshp.shx,s=0.5,R=90] ,-1\n",
                         file));
  ASSERT_EQ(file.linetypes.size(), 4u);
  EXPECT_TRUE(file.find(L"continuous")->isContinuous());

  const AcGiLinetype* dashdot = file.find(L"DashDot");
  ASSERT_NE(dashdot, nullptr);
  EXPECT_EQ(dashdot->description, L"Dash dot __ . __");
  ASSERT_EQ(dashdot->pattern.size(), 4u);
  EXPECT_DOUBLE_EQ(dashdot->pattern[2].length, 0.0);
  // Gaps count by their absolute length: 15 + 3 + 0 + 3 = 21.
  EXPECT_DOUBLE_EQ(dashdot->patternLength(), 21.0);

  const AcGiLinetype* pipe = file.find(L"GX_GS");
  ASSERT_NE(pipe, nullptr);
  EXPECT_EQ(pipe->description, L"给水管线");
  // The bracketed text counts as one element despite its commas, giving dash, gap, text, gap.
  ASSERT_EQ(pipe->pattern.size(), 4u);
  const AcGiLinetypeElement& text = pipe->pattern[2];
  EXPECT_EQ(text.kind, AcGiLinetypeElement::kText);
  EXPECT_EQ(text.text, L"J,K");
  EXPECT_EQ(text.styleOrFile, L"STANDARD");
  EXPECT_DOUBLE_EQ(text.scale, 2.5);
  // The U= key selects the upright kind of rotation; the shape below uses R= and keeps its angle
  // in degrees.
  EXPECT_EQ(text.rotationKind, AcGiLinetypeElement::kUpright);
  EXPECT_DOUBLE_EQ(text.xOffset, -0.7);
  EXPECT_DOUBLE_EQ(text.yOffset, -1.25);
  // The text adds no length of its own: 15 + 2 + 2 = 19.
  EXPECT_DOUBLE_EQ(pipe->patternLength(), 19.0);

  const AcGiLinetypeElement& shape = file.find(L"BOX")->pattern[1];
  // An unquoted first item makes the element a shape, where a quoted one makes it a text.
  EXPECT_EQ(shape.kind, AcGiLinetypeElement::kShape);
  EXPECT_EQ(shape.text, L"BOX");
  EXPECT_EQ(shape.styleOrFile, L"ltypeshp.shx");
  EXPECT_DOUBLE_EQ(shape.scale, 0.5);
  EXPECT_DOUBLE_EQ(shape.rotation, 90.0);
}

TEST(LinetypeFile, LeavesOutLinetypesWithLinesItCannotRead) {
  struct Case {
    const char* text;
    int badLine;
  };
  // Each case puts GOOD after the broken part, so reading must resume at the next header, even
  // after an unclosed bracket. Lines count from 1, and a header without a pattern is reported at
  // the header's own line.
  for (const Case& c : std::initializer_list<Case>{
           {"*A,x\nB,1,-1\n*GOOD\nA,1,-1\n", 2},                    // alignment other than A
           {"*A,x\nA,1,zero\n*GOOD\nA,1,-1\n", 2},                  // not a number
           {"*A,x\nA,1,[\"T\",STANDARD,Q=1]\n*GOOD\nA,1,-1\n", 2},  // unknown transform
           {"*A,x\nA,1,[\"T\n*GOOD\nA,1,-1\n", 2},                  // unclosed element
           {"A,1,-1\n*GOOD\nA,1,-1\n", 1},                          // pattern without a header
           {"*A,no pattern\n*GOOD\nA,1,-1\n", 1},                   // header without a pattern
       }) {
    AcGiLinetypeFile file;
    EXPECT_FALSE(acgiParseLinetypes(c.text, file)) << c.text;
    ASSERT_EQ(file.badLines, std::vector<int>{c.badLine}) << c.text;
    // ASSERT guards the access to element 0 on the next line.
    ASSERT_EQ(file.linetypes.size(), 1u) << c.text;
    EXPECT_EQ(file.linetypes[0].name, L"GOOD") << c.text;
  }
}

TEST(LinetypeFile, OurFileHasEveryLinetypeTheSystemLoadsByName) {
  AcGiLinetypeFile file;
  // PXA_SOURCE_DIR must expand to a string literal, since it is joined to the path at compile
  // time.
  ASSERT_TRUE(acgiLoadLinetypeFile(PXA_SOURCE_DIR "/dist/sys64/cad2012/acadiso.lin", file));
  for (const wchar_t* name :
       {L"CONTINUOUS", L"DASHED",  L"HIDDEN",   L"HIDDEN2",   L"HIDDENX2", L"CENTER",  L"CENTER2",
        L"CENTERX2",   L"DASHDOT", L"DASHDOT2", L"DASHDOTX2", L"DIVIDE",   L"DIVIDE2", L"DIVIDEX2",
        L"PHANTOM",    L"BORDER",  L"DOT",      L"GX_GS",     L"GX_YS",    L"GX_WS",   L"GX_YW",
        L"GX_DL",      L"GX_DX",   L"GX_RQ",    L"GX_RL",     L"GX_LD"}) {
    const AcGiLinetype* linetype = file.find(name);
    ASSERT_NE(linetype, nullptr) << name;
    // A name that is present but lost its pattern would draw solid, so every name except
    // CONTINUOUS must also have a real pattern.
    EXPECT_EQ(linetype->isContinuous(), std::wstring(name) == L"CONTINUOUS") << name;
  }
  EXPECT_FALSE(acgiLoadLinetypeFile("no/such/file.lin", file));
}
