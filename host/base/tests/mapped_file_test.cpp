/*
 * Maps small files written for each test and checks what PxaMappedFile gives back: the exact
 * bytes, or a refusal with its reason as text.
 */
#include "host/base/mapped_file.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

#include "host/base/codepage.h"

namespace {

namespace fs = std::filesystem;

class MappedFile : public ::testing::Test {
 protected:
  // The process id keeps test programs running at the same time out of each other's folder.
  fs::path folder = fs::temp_directory_path() / ("mapped_file_" + std::to_string(::getpid()));
  void SetUp() override { fs::create_directories(folder); }
  void TearDown() override { fs::remove_all(folder); }
  std::wstring write(const char* name, const std::string& bytes) {
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before a test maps it.
    std::ofstream(folder / name, std::ios::binary) << bytes;
    return utf8ToWideLenient((folder / name).string());
  }
};

TEST_F(MappedFile, GivesEveryByteOfTheFileAsItLies) {
  // The length 13 takes twelve written characters and the literal's own closing zero; without it
  // the string would end at the first zero, after 8 bytes.
  const std::string bytes("12.30,\r\n\0\xB8\xDF,", 13);
  PxaMappedFile file(write("标高.csv", bytes).c_str());
  ASSERT_TRUE(file.isOpen()) << wideToUtf8(file.errorText());
  EXPECT_EQ(file.bytes(), bytes);
  file.close();
  EXPECT_FALSE(file.isOpen());
  EXPECT_TRUE(file.bytes().empty());
}

TEST_F(MappedFile, AMissingEmptyOrFolderPathIsRefusedWithItsReason) {
  struct Case {
    std::wstring path;
    const wchar_t* reason;
  };
  const std::wstring root = utf8ToWideLenient(folder.string());
  for (const Case& c : {Case{root + L"/none.csv", L"No such file or directory"},
                        Case{write("empty.csv", ""), L"The file is empty"},
                        Case{root, L"Not a file"}}) {
    PxaMappedFile file;
    EXPECT_FALSE(file.open(c.path.c_str())) << wideToUtf8(c.path);
    EXPECT_FALSE(file.isOpen());
    EXPECT_EQ(file.errorText(), c.reason) << wideToUtf8(c.path);
  }
}

}  // namespace
