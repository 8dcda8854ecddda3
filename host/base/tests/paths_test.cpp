/*
 * Runs the path helpers on tables of text and the file helpers on real files below temporary
 * folders. Path results come back with forward slashes even where backslashes went in. The file
 * tests build their paths with joinPath, so an error there shows up in them as well.
 */
#include "host/base/paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>

#include "host/base/file.h"

TEST(PathHelpers, PartsOfPathsWithEitherSeparator) {
  struct Case {
    const wchar_t* path;
    CString folder;
    CString name;
    CString ext;
  };
  // The extension starts after the last dot of the name alone: plan.v1.dwg gives dwg, while the
  // dot in a.b\c belongs to the folder and gives none. The root keeps its slash as a folder.
  for (const Case& c : std::initializer_list<Case>{
           {L"c:\\x\\plan.v1.dwg", L"c:/x", L"plan.v1.dwg", L"dwg"},
           {L"/opt/pxa6/data\\Code2011\\layerParm.dat", L"/opt/pxa6/data/Code2011",
            L"layerParm.dat", L"dat"},
           {L"a.b\\c", L"a.b", L"c", L""},
           {L"name", L"", L"name", L""},
           {L"/root.txt", L"/", L"root.txt", L"txt"},
           {L"dir//", L"dir", L"", L""},
           {L"", L"", L"", L""},
       }) {
    EXPECT_EQ(folderOf(c.path), c.folder) << CString(c.path);
    EXPECT_EQ(fileNameOf(c.path), c.name) << CString(c.path);
    EXPECT_EQ(extensionOf(c.path), c.ext) << CString(c.path);
  }
}

TEST(PathHelpers, JoinAndTrailingSeparators) {
  struct Case {
    const wchar_t* folder;
    const wchar_t* name;
    CString joined;
  };
  // A second part that starts with a slash is absolute and replaces the folder, but one that
  // starts with a backslash is still joined below it.
  for (const Case& c : std::initializer_list<Case>{
           {L"/opt/pxa6\\", L"data\\Code2011\\", L"/opt/pxa6/data/Code2011/"},
           {L"/opt/pxa6", L"\\lib", L"/opt/pxa6/lib"},
           {L"", L"a\\b", L"a/b"},
           {L"/x", L"/abs/y", L"/abs/y"},
           {L"/", L"etc", L"/etc"},
       }) {
    EXPECT_EQ(joinPath(c.folder, c.name), c.joined)
        << CString(c.folder) << " + " << CString(c.name);
  }
  EXPECT_EQ(withTrailingSeparator(L"D:\\Sys"), L"D:/Sys/");
  EXPECT_EQ(withTrailingSeparator(L"D:\\Sys\\"), L"D:/Sys/");
  // An empty path stays empty, since a separator added to it would turn it into the root.
  EXPECT_EQ(withTrailingSeparator(L""), L"");
  EXPECT_EQ(withoutTrailingSeparators(L"/a/b\\//"), L"/a/b");
  // One slash has to remain here, or the root would become an empty path.
  EXPECT_EQ(withoutTrailingSeparators(L"///"), L"/");
}

TEST(PathHelpers, WildcardsIgnoreCase) {
  struct Case {
    const wchar_t* name;
    const wchar_t* pattern;
    bool match;
  };
  // The pattern has to cover the whole name, so a.dat.bak fails *.dat, and a question mark needs
  // exactly one character, so ac fails a?c.
  for (const Case& c : std::initializer_list<Case>{
           {L"LayerParm.DAT", L"*.dat", true},
           {L"a.dat.bak", L"*.dat", false},
           {L"abc", L"a?c", true},
           {L"ac", L"a?c", false},
           {L"x", L"*", true},
           {L"地块.dwg", L"地*.DWG", true},
           {L"aXbXc", L"a*b*c", true},
           {L"ab", L"a*b*c", false},
       }) {
    EXPECT_EQ(matchesWildcard(c.name, c.pattern), c.match)
        << CString(c.name) << " " << CString(c.pattern);
  }
}

TEST(FileHelpers, FolderWalkCopyRenameAndAtomicWrite) {
  TemporaryFolder folder;
  ASSERT_TRUE(folder.ok());
  CString root = folder.path();
  ASSERT_TRUE(makeFolders(joinPath(root, L"sub\\deeper")));
  ASSERT_TRUE(writeFileAtomically(joinPath(root, L"b.DAT"), "one"));
  ASSERT_TRUE(copyFile(joinPath(root, L"b.DAT"), joinPath(root, L"sub\\a.dat"), false));
  // The last argument false forbids replacing, so the second copy fails because the first one made
  // the target.
  EXPECT_FALSE(copyFile(joinPath(root, L"b.DAT"), joinPath(root, L"sub\\a.dat"), false));
  // b.DAT now differs from its copy, so the reads below can tell which file's bytes they got.
  ASSERT_TRUE(writeFileAtomically(joinPath(root, L"b.DAT"), "two"));

  std::vector<CString> names;
  for (const FolderEntry& e : listFolder(root + L"\\", L"*.dat", true)) names.push_back(e.name);
  // The walk lists the root's own files ahead of those in sub, and it enters sub although that
  // name does not match the pattern.
  EXPECT_EQ(names, (std::vector<CString>{L"b.DAT", L"a.dat"}));
  EXPECT_EQ(listFolder(root, L"*").size(), 2u);  // b.DAT and sub, not deeper

  std::string bytes;
  ASSERT_TRUE(readWholeFile(joinPath(root, L"sub/a.dat"), bytes));
  EXPECT_EQ(bytes, "one");
  // Renaming onto an existing file replaces it: b.DAT held "two" and reads "one" afterwards.
  ASSERT_TRUE(renameFile(joinPath(root, L"sub/a.dat"), joinPath(root, L"b.DAT")));
  ASSERT_TRUE(readWholeFile(joinPath(root, L"b.DAT"), bytes));
  EXPECT_EQ(bytes, "one");
  EXPECT_FALSE(fileExists(joinPath(root, L"sub/a.dat")));
  EXPECT_TRUE(folderExists(root));
  EXPECT_FALSE(readWholeFile(joinPath(root, L"missing"), bytes));

  // No temporary file is left behind.
  EXPECT_EQ(listFolder(root, L".pxa-write-*").size(), 0u);
}

TEST(FileHelpers, APathStaysBelowAFolderNeitherByDotsNorThroughALink) {
  TemporaryFolder folder;
  ASSERT_TRUE(folder.ok());
  const CString root = folder.path();
  const CString chosen = joinPath(root, L"chosen");
  ASSERT_TRUE(makeFolders(joinPath(chosen, L"inner")));
  ASSERT_TRUE(makeFolders(joinPath(root, L"elsewhere")));
  // chosen2 begins with the same letters as chosen, so a plain comparison of path beginnings would
  // wrongly take it as below.
  ASSERT_TRUE(makeFolders(joinPath(root, L"chosen2")));
  namespace fs = std::filesystem;
  // One link leads out of the chosen folder and the other back into it; only where a link ends
  // decides, not that it is a link.
  fs::create_directory_symlink(nativePath(joinPath(root, L"elsewhere")),
                               nativePath(joinPath(chosen, L"out")));
  fs::create_directory_symlink(nativePath(joinPath(chosen, L"inner")),
                               nativePath(joinPath(chosen, L"in")));
  struct Case {
    const wchar_t* below;
    bool stays;
  };
  // Parts that do not exist yet are allowed, as in new/deeper/a.dat, but out/new/a.dat is refused
  // because the existing link out already leaves the folder. The empty entry stands for the folder
  // itself, which does not count as below.
  for (const Case& c : std::initializer_list<Case>{
           {L"a.dat", true},
           {L"new/deeper/a.dat", true},
           {L"in/a.dat", true},
           {L"out/a.dat", false},
           {L"out/new/a.dat", false},
           {L"../elsewhere/a.dat", false},
           {L"inner/../../chosen2/a.dat", false},
           {L"", false},
       }) {
    EXPECT_EQ(staysBelowFolder(chosen, joinPath(chosen, c.below)), c.stays) << c.below;
    // A trailing separator on the folder must not change the answer.
    EXPECT_EQ(staysBelowFolder(chosen + L"/", joinPath(chosen, c.below)), c.stays) << c.below;
  }
  EXPECT_FALSE(staysBelowFolder(chosen, joinPath(root, L"chosen2/a.dat")));
}

TEST(FileHelpers, AtomicWriteIntoAMissingFolderFailsAndChangesNothing) {
  TemporaryFolder folder;
  EXPECT_FALSE(writeFileAtomically(joinPath(folder.path(), L"missing/x.reg"), "data"));
  // The missing parent is not made on the way, and no temporary file stays.
  EXPECT_TRUE(listFolder(folder.path()).empty());
}

TEST(FileHelpers, OpenModes) {
  TemporaryFile temporary;
  CFile file;
  // No file has this name, and modeRead alone does not create one.
  EXPECT_FALSE(file.Open(temporary.path() + L".none", CFile::modeRead));
  EXPECT_EQ(file.status(), Acad::eFileAccessErr);
  ASSERT_TRUE(file.Open(temporary.path(), CFile::modeCreate | CFile::modeWrite));
  ASSERT_TRUE(file.Write("abcdef", 6));
  file.Close();
  ASSERT_TRUE(file.Open(temporary.path(),
                        CFile::modeCreate | CFile::modeNoTruncate | CFile::modeReadWrite));
  EXPECT_EQ(file.GetLength(), 6u);
  // Two before the end of six bytes is position 4.
  EXPECT_EQ(file.Seek(-2, CFile::end), 4u);
  char two[3] = {};
  // Only two bytes remain after position 4, so a request for five returns 2.
  EXPECT_EQ(file.Read(two, 5), 2u);
  EXPECT_STREQ(two, "ef");
  EXPECT_EQ(file.Seek(-99, CFile::current), 6u);  // refused, position kept
  file.Close();
  // Without modeNoTruncate, modeCreate empties the file that is already there.
  ASSERT_TRUE(file.Open(temporary.path(), CFile::modeCreate | CFile::modeWrite));
  EXPECT_EQ(file.GetLength(), 0u);
}

TEST(FileHelpers, NamesWrittenInAnotherCaseFindTheExistingFiles) {
  TemporaryFolder folder;
  ASSERT_TRUE(makeFolders(joinPath(folder.path(), L"Data/Code2011")));
  ASSERT_TRUE(writeFileAtomically(joinPath(folder.path(), L"Data/Code2011/LayerParm.DAT"), "rows"));
  // Two names that differ only in case need a file system that keeps them apart; the read of
  // data/A.txt below then has both to choose from.
  ASSERT_TRUE(writeFileAtomically(joinPath(folder.path(), L"Data/a.txt"), "lower"));
  ASSERT_TRUE(writeFileAtomically(joinPath(folder.path(), L"Data/A.txt"), "upper"));

  std::string bytes;
  EXPECT_TRUE(fileExists(joinPath(folder.path(), L"data\\code2011\\layerparm.dat")));
  ASSERT_TRUE(readWholeFile(joinPath(folder.path(), L"DATA\\CODE2011\\layerParm.dat"), bytes));
  EXPECT_EQ(bytes, "rows");
  ASSERT_TRUE(readWholeFile(joinPath(folder.path(), L"data/A.txt"), bytes));
  EXPECT_EQ(bytes, "upper");  // a name that exists as written wins

  // A new file goes into the existing folder, under the name given.
  ASSERT_TRUE(writeFileAtomically(joinPath(folder.path(), L"DATA\\code2011\\new.dat"), "new"));
  std::vector<CString> names;
  for (const FolderEntry& e : listFolder(joinPath(folder.path(), L"Data/Code2011")))
    names.push_back(e.name);
  EXPECT_EQ(names, (std::vector<CString>{L"LayerParm.DAT", L"new.dat"}));
  // The search ignores case but not a missing folder: other has no counterpart, so the file is not
  // found elsewhere.
  EXPECT_FALSE(fileExists(joinPath(folder.path(), L"data/other/layerparm.dat")));
}
