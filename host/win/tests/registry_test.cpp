/*
 * Checks the registry kept in a text file, from the parser up to several processes writing at
 * once. The RegistryText tests call the parser and formatter directly on strings. The RegistryTest
 * ones go through RegistryKey, with an environment variable pointing at a file in a temporary
 * folder. The registry is shared by the whole process and held in memory, so a test that changes
 * the file or the path has to call reloadRegistry before a key sees the change, and a reload also
 * stands for a restart of the program. Warnings arrive through a handler and are collected for the
 * checks.
 */
#include "host/win/registry.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <initializer_list>
#include <sys/wait.h>
#include <unistd.h>

#include "host/base/file.h"
#include "host/base/paths.h"

namespace {

// Points the registry at a file in a fresh folder and collects its warnings.
class RegistryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.ok());
    // The subfolder does not exist yet, so the first write has to make it.
    file_ = joinPath(folder_.path(), L"pxa6/registry.reg");
    setenv("PXA_REGISTRY", nativePath(file_).c_str(), 1);
    // Installed before the reload, so that no warning about the new path is missed.
    setRegistryWarningHandler([this](const CString& w) { warnings_.push_back(w); });
    reloadRegistry();
  }
  void TearDown() override {
    // Drops the copy read from this test's file, so that the next test does not start with it.
    reloadRegistry();
    // The handler holds a pointer to this fixture and must be gone before the fixture is.
    setRegistryWarningHandler(nullptr);
    unsetenv("PXA_REGISTRY");
  }
  // Puts the bytes in place as another program would, then drops the copy in memory so that the
  // next access reads them.
  void writeFile(std::string_view bytes) {
    ASSERT_TRUE(makeFolders(folderOf(file_)));
    ASSERT_TRUE(writeFileAtomically(file_, bytes));
    reloadRegistry();
  }
  std::string fileBytes() {
    std::string bytes;
    EXPECT_TRUE(readWholeFile(file_, bytes));
    return bytes;
  }

  TemporaryFolder folder_;
  CString file_;
  std::vector<CString> warnings_;
};

// Covers the value forms the parser knows: quoted text with escapes, a number, the unnamed default
// value, expandable text given as bytes, and plain bytes continued on a second line. The two roots
// check that keys of the same vendor stay apart.
constexpr const char* kExample =
    "Windows Registry Editor Version 5.00\r\n"
    "\r\n"
    "; remembered by the launcher\r\n"
    "[HKEY_CURRENT_USER\\Software\\PxaWare\\pxa6]\r\n"
    "\"PxaDir\"=\"D:\\\\Sys \\\"A\\\"\"\r\n"
    "\"CodeType\"=\"2\"\r\n"
    "\"Count\"=dword:0000000a\r\n"
    "@=\"<<未命名配置>>\"\r\n"
    "\"Path\"=hex(2):25,00,41,00,25,00,00,00\r\n"
    "\"Blob\"=hex:01,02,\\\r\n"
    "  03\r\n"
    "\r\n"
    "[HKEY_LOCAL_MACHINE\\Software\\PxaWare\\pxa5]\r\n"
    "\"pxadir\"=\"/opt/pxa\"\r\n";

}  // namespace

TEST(RegistryText, ParsesTheExportFormAndWritesItBack) {
  RegistryData data;
  CString error;
  std::vector<CString> badLines;
  ASSERT_TRUE(parseRegistryText(kExample, data, error, badLines)) << error;
  EXPECT_TRUE(badLines.empty());
  // Key paths are stored in lower case, which is what makes lookups ignore case. Values stay in
  // the order of the file, so they can be checked by index.
  const RegistryKeyData& key = data.at(L"hkey_current_user\\software\\pxaware\\pxa6");
  ASSERT_EQ(key.values.size(), 6u);
  EXPECT_EQ(key.values[0].text, L"D:\\Sys \"A\"");
  EXPECT_EQ(key.values[2].type, static_cast<DWORD>(REG_DWORD));
  // The digits after dword: are hexadecimal, so 0000000a is 10.
  EXPECT_EQ(key.values[2].number, 10u);
  // The @ sign stands for the default value, which has an empty name.
  EXPECT_EQ(key.values[3].name, L"");
  EXPECT_EQ(key.values[3].text, L"<<未命名配置>>");
  EXPECT_EQ(key.values[4].type, static_cast<DWORD>(REG_EXPAND_SZ));
  // Expandable text is given as bytes but held as text, without its closing zero.
  EXPECT_EQ(key.values[4].text, L"%A%");
  // Other bytes are kept in their written form, with the continued line joined.
  EXPECT_EQ(key.values[5].data, L"hex:01,02,03");
  EXPECT_TRUE(data.count(L"hkey_current_user\\software"));  // parents are implied

  RegistryData again;
  ASSERT_TRUE(parseRegistryText(formatRegistryText(data), again, error, badLines)) << error;
  // The two formatted texts are compared with each other and not with kExample, because the writer
  // uses plain line feeds and puts continued bytes on one line.
  EXPECT_EQ(formatRegistryText(again), formatRegistryText(data));
  EXPECT_EQ(again.at(L"hkey_current_user\\software\\pxaware\\pxa6").values[4].text, L"%A%");
}

TEST(RegistryText, TextThatIsNoRegistryFileIsRefused) {
  struct Case {
    std::string text;
    const wchar_t* error;
  };
  for (const Case& c : std::initializer_list<Case>{
           {"", L"line 1: empty file"},
           {"\n\n", L"line 1: empty file"},
           {"[HKEY_CURRENT_USER\\x]\n", L"line 1: not a registry file"},
           {"\xff\xfe\x41", L"line 1: the text is neither UTF-8 nor UTF-16"},
           {"Windows Registry Editor Version 5.00\n[HKEY_CURRENT_USER\\\xc3]\n",
            L"line 1: the text is neither UTF-8 nor UTF-16"},
       }) {
    RegistryData data;
    CString error;
    std::vector<CString> badLines;
    EXPECT_FALSE(parseRegistryText(c.text, data, error, badLines)) << c.text;
    EXPECT_EQ(error, c.error) << c.text;
  }
}

// A line that cannot be read is told and left out (a bad key with its values, each named); the
// good keys and values around it are read.
TEST(RegistryText, BadLinesAreToldAndTheRestIsRead) {
  const std::string header = "Windows Registry Editor Version 5.00\n";
  // Appended after the bad text in each case, to show that reading recovers at the next key.
  const std::string good = "[HKEY_CURRENT_USER\\good]\n\"kept\"=\"yes\"\n";
  struct Case {
    std::string text;
    std::vector<CString> bad;
  };
  // Among the refused forms are an unknown escape, a missing closing quote, nine digits for a
  // number that holds eight, bytes of a single digit, and the minus sign that deletes a value or
  // key in the export form. A value below a bad key is named, so that its loss is told as well.
  for (const Case& c : std::initializer_list<Case>{
           {header + "\"a\"=\"b\"\n", {L"line 2: value outside a key"}},
           {header + "[HKEY_CURRENT_USER\\x]\n\"a\"=\"b\\n\"\n", {L"line 3: bad value line"}},
           {header + "[HKEY_CURRENT_USER\\x]\n\"a\"=\"open\n", {L"line 3: bad value line"}},
           {header + "[HKEY_CURRENT_USER\\x]\n\"a\"=dword:123456789\n",
            {L"line 3: bad value line"}},
           {header + "[HKEY_CURRENT_USER\\x]\n\"a\"=dword:12g4\n", {L"line 3: bad value line"}},
           {header + "[HKEY_CURRENT_USER\\x]\n\"a\"=hex:1,2\n", {L"line 3: bad value line"}},
           {header + "[HKEY_CURRENT_USER\\x]\n\"a\"=-\n", {L"line 3: bad value line"}},
           {header + "[HKEY_CURRENT_USER\\x]\n\"a\"=\"b" + std::string(1, '\0') + "c\"\n",
            {L"line 3: bad value line"}},
           {header + "[-HKEY_CURRENT_USER\\x]\n\"lost\"=\"v\"\n\"a\"=\"open\n",
            {L"line 2: bad key line", L"line 3: value \"lost\" of the bad key",
             L"line 4: bad value line"}},
           {header + "[Software\\x]\n", {L"line 2: bad key path"}},
           {header + "[HKEY_CURRENT_USER\\x\n", {L"line 2: bad key line"}},
       }) {
    RegistryData data;
    CString error;
    std::vector<CString> badLines;
    // Bad lines do not make the parse fail; they are reported in the list, in file order.
    ASSERT_TRUE(parseRegistryText(c.text + good, data, error, badLines)) << c.text;
    EXPECT_EQ(badLines, c.bad) << c.text;
    ASSERT_TRUE(data.count(L"hkey_current_user\\good")) << c.text;
    EXPECT_EQ(data.at(L"hkey_current_user\\good").values.at(0).text, L"yes");
    // Checks that nothing from a bad line slipped in, neither under its own key nor under the good
    // one.
    for (const auto& [order, key] : data)
      for (const RegistryValue& value : key.values) EXPECT_EQ(value.name, L"kept") << c.text;
  }
}

// A value of bytes continued over many lines is read whole.
TEST(RegistryText, AValueContinuedOverManyLinesIsReadWhole) {
  std::string text =
      "Windows Registry Editor Version 5.00\n[HKEY_CURRENT_USER\\k]\n\"blob\"=hex:00";
  // Adds 1999 lines of one byte, each joined to the line before by a comma and a backslash.
  for (int line = 1; line < 2000; ++line) text += ",\\\n  " + std::string(line % 2 ? "ab" : "cd");
  text += "\n\"after\"=\"x\"\n";
  RegistryData data;
  CString error;
  std::vector<CString> badLines;
  ASSERT_TRUE(parseRegistryText(text, data, error, badLines)) << error;
  EXPECT_TRUE(badLines.empty());
  const RegistryKeyData& key = data.at(L"hkey_current_user\\k");
  ASSERT_EQ(key.values.size(), 2u);
  // 4 characters for "hex:", 2 for the first byte and 3 for each further byte with its comma make
  // 6003.
  EXPECT_EQ(key.values[0].data.GetLength(), 4 + 2 + 3 * 1999);
  // The value after the long one shows that the parser resumed at the right line.
  EXPECT_EQ(key.values[1].text, L"x");
}

TEST(RegistryText, ReadsUtf16WithByteOrderMark) {
  // The byte order mark for little-endian UTF-16. The characters added below are ASCII, so each
  // becomes its own byte followed by a zero byte. The older REGEDIT4 header is accepted too.
  std::string bytes = "\xff\xfe";
  for (char c : std::string("REGEDIT4\r\n[HKEY_CURRENT_USER\\k]\r\n\"n\"=\"v\"\r\n")) {
    bytes += c;
    bytes += '\0';
  }
  RegistryData data;
  CString error;
  std::vector<CString> badLines;
  ASSERT_TRUE(parseRegistryText(bytes, data, error, badLines)) << error;
  EXPECT_EQ(data.at(L"hkey_current_user\\k").values.at(0).text, L"v");
}

TEST_F(RegistryTest, AMissingFileGivesAnEmptyRegistryAndAWarning) {
  RegistryKey key;
  EXPECT_FALSE(key.open(HKEY_CURRENT_USER, L"Software\\PxaWare\\pxa6"));
  // The reload in SetUp and the open together give one warning, not one each.
  ASSERT_EQ(warnings_.size(), 1u);
  EXPECT_GE(warnings_[0].Find(L"is missing"), 0);
  EXPECT_FALSE(fileExists(file_));  // reading writes nothing
}

TEST_F(RegistryTest, EmptyOrDamagedFilesGiveAnEmptyRegistryAndKeepWhatWasThere) {
  // An empty file, one without the header, and one of raw bytes. The last needs its length given,
  // since a string made from the literal alone would end at the first zero byte.
  for (const std::string& content :
       {std::string(), std::string("garbage\n[HKEY_CURRENT_USER\\Software]\n"),
        std::string("\x00\x01\x02", 3)}) {
    writeFile(content);
    // Cleared after the reload, so the one warning expected below is the one given when the key is
    // opened.
    warnings_.clear();
    RegistryKey key;
    EXPECT_FALSE(key.open(HKEY_CURRENT_USER, L"Software"));
    ASSERT_EQ(warnings_.size(), 1u) << content;
    EXPECT_GE(warnings_[0].Find(L"starting with an empty registry"), 0) << warnings_[0];

    // The first write is the moment when the damaged file would be lost, so that is when it is
    // moved aside. An empty file has nothing worth keeping, hence the condition below.
    ASSERT_TRUE(key.create(HKEY_CURRENT_USER, L"Software\\PxaWare\\pxa6"));
    std::string aside;
    if (!content.empty()) {
      ASSERT_TRUE(readWholeFile(file_ + L".damaged", aside)) << content;
      EXPECT_EQ(aside, content);
      // Removed so that the next round cannot pass on this round's copy.
      removeFile(file_ + L".damaged");
    }
  }
}

TEST_F(RegistryTest, AValueWrittenSurvivesARestart) {
  RegistryKey key;
  // The backslash at the end is ignored: the key is opened again below without it.
  ASSERT_TRUE(key.create(HKEY_CURRENT_USER, L"Software\\PxaWare\\pxa6\\"));
  ASSERT_TRUE(key.setString(L"PxaDir", L"D:\\Sys \"x\""));
  ASSERT_TRUE(key.setDword(L"Count", 10));
  // A null name means the default value, which is read back below with an empty name.
  ASSERT_TRUE(key.setString(nullptr, L"<<未命名配置>>"));
  // A line break inside a value must survive, although the file itself is read line by line.
  ASSERT_TRUE(key.setString(L"Multi", L"one\ntwo"));
  RegistryKey machine;
  ASSERT_TRUE(machine.create(HKEY_LOCAL_MACHINE, L"Software\\PxaWare\\pxa5"));
  ASSERT_TRUE(machine.setString(L"pxadir", L"/opt/pxa"));

  // Discards the copy in memory, so what follows can come only from the file.
  reloadRegistry();
  RegistryKey again;
  ASSERT_TRUE(again.open(HKEY_CURRENT_USER, L"software\\PXAWARE\\pxa6"));
  CString text;
  DWORD number = 0;
  ASSERT_TRUE(again.queryString(L"pxadir", text));  // names compare without case
  EXPECT_EQ(text, L"D:\\Sys \"x\"");
  ASSERT_TRUE(again.queryDword(L"count", number));
  EXPECT_EQ(number, 10u);
  ASSERT_TRUE(again.queryString(L"", text));
  EXPECT_EQ(text, L"<<未命名配置>>");
  ASSERT_TRUE(again.queryString(L"Multi", text));
  EXPECT_EQ(text, L"one\ntwo");
  // Names keep the case and the order in which they were first written, though lookups ignore
  // case.
  EXPECT_EQ(again.valueNames(), (std::vector<CString>{L"PxaDir", L"Count", L"", L"Multi"}));

  // A query that fails must leave the caller's variable as it was, so a default put there
  // beforehand survives.
  text = L"kept";
  EXPECT_FALSE(again.queryString(L"Count", text));  // a dword is no string
  EXPECT_FALSE(again.queryString(L"absent", text));
  EXPECT_EQ(text, L"kept");
  EXPECT_FALSE(again.queryDword(L"PxaDir", number));
  // The same path under the other root is a different key and was not created there.
  EXPECT_FALSE(again.open(HKEY_LOCAL_MACHINE, L"Software\\PxaWare\\pxa6"));
  ASSERT_TRUE(again.open(HKEY_LOCAL_MACHINE, L"Software\\PxaWare\\pxa5"));
  ASSERT_TRUE(again.queryString(L"PXADIR", text));
  EXPECT_EQ(text, L"/opt/pxa");
  EXPECT_EQ(listFolder(folderOf(file_)).size(), 1u);  // no temporary file left
}

TEST_F(RegistryTest, SubkeysValuesAndDeletion) {
  RegistryKey key;
  ASSERT_TRUE(key.create(HKEY_CURRENT_USER, L"Software\\PxaWare\\pxa6\\Dialogs\\Land"));
  ASSERT_TRUE(key.create(HKEY_CURRENT_USER, L"Software\\PxaWare\\pxa6\\Paths"));
  // Creating a key that exists opens it and keeps its subkeys.
  ASSERT_TRUE(key.create(HKEY_CURRENT_USER, L"Software\\PxaWare\\pxa6"));
  // Only direct children are listed: Land, one level further down, does not appear.
  EXPECT_EQ(key.subkeyNames(), (std::vector<CString>{L"Dialogs", L"Paths"}));
  ASSERT_TRUE(key.setString(L"a", L"1"));
  ASSERT_TRUE(key.setString(L"A", L"2"));  // the same value, first name kept
  EXPECT_EQ(key.valueNames(), (std::vector<CString>{L"a"}));
  EXPECT_EQ(key.valueType(L"a"), static_cast<DWORD>(REG_SZ));
  EXPECT_TRUE(key.deleteValue(L"A"));
  EXPECT_FALSE(key.deleteValue(L"A"));
  // REG_NONE is the answer for a value that does not exist.
  EXPECT_EQ(key.valueType(L"a"), static_cast<DWORD>(REG_NONE));

  reloadRegistry();
  RegistryKey root;
  // An empty path opens the root itself.
  ASSERT_TRUE(root.open(HKEY_CURRENT_USER, L""));
  EXPECT_EQ(root.subkeyNames(), (std::vector<CString>{L"Software"}));
  // A key opened before the reload stays usable and shows the registry as read again; the deletion
  // had reached the file.
  EXPECT_TRUE(key.isOpen());
  EXPECT_TRUE(key.valueNames().empty());

  // Names may not contain a line break, unlike the text of a value. The same goes for key names.
  EXPECT_FALSE(key.setString(L"two\nlines", L"x"));
  RegistryKey badName;
  EXPECT_FALSE(badName.create(HKEY_CURRENT_USER, L"Software\\a\nb"));

  // A key that was not opened refuses writes and lists nothing, instead of falling back to some
  // root.
  RegistryKey closed;
  EXPECT_FALSE(closed.setString(L"x", L"y"));
  EXPECT_TRUE(closed.subkeyNames().empty());
}

TEST_F(RegistryTest, AFailedWriteChangesNothing) {
  // A plain file sits where the registry's folder should be, so the folder cannot be made and the
  // write has to fail. This works whatever rights the user running the test has.
  ASSERT_TRUE(writeFileAtomically(joinPath(folder_.path(), L"blocker"), "a file, not a folder"));
  file_ = joinPath(folder_.path(), L"blocker/registry.reg");
  setenv("PXA_REGISTRY", nativePath(file_).c_str(), 1);
  reloadRegistry();
  RegistryKey key;
  EXPECT_FALSE(key.create(HKEY_CURRENT_USER, L"Software"));
  // The key must not remain in memory after the failed write, or the program would go on with
  // values that a restart loses.
  EXPECT_FALSE(key.open(HKEY_CURRENT_USER, L"Software"));
  EXPECT_GE(warnings_.back().Find(L"cannot be written"), 0);
}

TEST_F(RegistryTest, ADeletedOrForeignValueIsKeptWhenOthersChange) {
  writeFile(kExample);
  RegistryKey key;
  ASSERT_TRUE(key.open(HKEY_CURRENT_USER, L"Software\\PxaWare\\pxa6"));
  // Changing one value rewrites the file, so the values not touched here, among them the bytes,
  // have to be written back as they were read.
  ASSERT_TRUE(key.setString(L"CodeType", L"1"));
  std::string bytes = fileBytes();
  EXPECT_NE(bytes.find("\"Blob\"=hex:01,02,03\n"), std::string::npos);
  EXPECT_NE(bytes.find("\"Path\"=hex(2):25,00,41,00,25,00,00,00\n"), std::string::npos);
  EXPECT_NE(bytes.find("\"CodeType\"=\"1\"\n"), std::string::npos);
  // Searching backwards from position 0 can match only at the very start, so this checks that the
  // file begins with the header.
  EXPECT_EQ(bytes.rfind("Windows Registry Editor Version 5.00\n", 0), 0u);
}

// One bad line drops nothing else: the good keys are read, the bad lines told, and the file is
// kept aside before it is first replaced.
TEST_F(RegistryTest, AFileWithBadLinesKeepsItsGoodKeys) {
  const std::string content =
      "Windows Registry Editor Version 5.00\n[HKEY_CURRENT_USER\\Software\\PxaWare\\pxa6]\n"
      "\"PxaDir\"=\"D:\\\\Sys\"\n\"Count\"=dword:xyz\n";
  writeFile(content);
  RegistryKey key;
  ASSERT_TRUE(key.open(HKEY_CURRENT_USER, L"Software\\PxaWare\\pxa6"));
  CString text;
  ASSERT_TRUE(key.queryString(L"PxaDir", text));
  EXPECT_EQ(text, L"D:\\Sys");
  ASSERT_EQ(warnings_.size(), 1u);
  EXPECT_GE(warnings_[0].Find(L"(line 4: bad value line); the other keys are read"), 0)
      << warnings_[0];
  ASSERT_TRUE(key.setString(L"Other", L"x"));
  std::string aside;
  ASSERT_TRUE(readWholeFile(file_ + L".damaged", aside));
  EXPECT_EQ(aside, content);
}

TEST_F(RegistryTest, AFolderGivenAsTheRegistryFileIsToldAsAFolder) {
  // Makes a folder at the very path where the file is expected.
  ASSERT_TRUE(makeFolders(file_));
  reloadRegistry();
  warnings_.clear();
  RegistryKey key;
  EXPECT_FALSE(key.open(HKEY_CURRENT_USER, L"Software"));
  ASSERT_EQ(warnings_.size(), 1u);
  EXPECT_GE(warnings_[0].Find(L" is a folder; starting with an empty registry"), 0) << warnings_[0];
  // Writing fails for the same cause, and the warning then carries the system's own reason.
  EXPECT_FALSE(key.create(HKEY_CURRENT_USER, L"Software\\PxaWare"));
  EXPECT_GE(warnings_.back().Find(L"cannot be written (Is a directory)"), 0) << warnings_.back();
}

// Sessions sharing the file each change only what they change: a session's stale copy does not
// wipe out what another wrote since, and writes at the same moment are all kept.
TEST_F(RegistryTest, SessionsSharingTheFileKeepEachOthersValues) {
  RegistryKey key;
  ASSERT_TRUE(key.create(HKEY_CURRENT_USER, L"Software\\PxaWare\\pxa6"));
  ASSERT_TRUE(key.setString(L"CodeType", L"2"));
  // Runs the body in a process of its own that starts with this one's copy of the registry;
  // true when it exits with 0.
  auto inAnotherSession = [](auto body) {
    const pid_t child = ::fork();
    // _exit leaves without running destructors. A normal return would let the child tear down the
    // fixture and delete the temporary folder the parent still uses.
    if (child == 0) ::_exit(body() ? 0 : 1);
    int status = -1;
    // The check for a positive child comes first, because waitpid given -1 would wait for some
    // other child.
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
  };
  // The child's write reaches the file but not this process's memory, which makes the copy here
  // stale.
  ASSERT_TRUE(inAnotherSession([&] { return key.setString(L"VexoPath", L"规划"); }));
  ASSERT_TRUE(key.setString(L"VexoDwg", L"树木"));  // from the copy read before VexoPath
  // Four sessions writing 25 values each, all at once.
  std::vector<pid_t> writers;
  // The children are started without waiting in between, so that their writes overlap.
  for (int session = 0; session < 4; ++session)
    if (const pid_t child = ::fork(); child == 0) {
      bool all = true;
      for (int i = 0; i < 25; ++i) {
        CString name;
        name.Format(L"s%d-%d", session, i);
        // The write stands before the &&, so the remaining values are written even after one has
        // failed.
        all = key.setString(name, L"x") && all;
      }
      ::_exit(all ? 0 : 1);
    } else {
      writers.push_back(child);
    }
  // The file is complete only when the four writers have ended, so they are awaited before the
  // reload.
  for (pid_t child : writers) {
    int status = -1;
    EXPECT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  reloadRegistry();
  RegistryKey again;
  ASSERT_TRUE(again.open(HKEY_CURRENT_USER, L"Software\\PxaWare\\pxa6"));
  CString text;
  EXPECT_TRUE(again.queryString(L"VexoPath", text) && text == L"规划") << text;
  EXPECT_TRUE(again.queryString(L"VexoDwg", text) && text == L"树木") << text;
  // CodeType, VexoPath and VexoDwg make 3, and four sessions with 25 names of their own make 100.
  // A lost update would show as a smaller count.
  EXPECT_EQ(again.valueNames().size(), 3u + 100u);
  EXPECT_EQ(listFolder(folderOf(file_)).size(), 1u) << "no lock or temporary file left beside";
}
