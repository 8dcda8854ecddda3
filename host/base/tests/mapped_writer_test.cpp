/*
 * Drives PxaMappedWriter through its life: construct with a path and a view size, fill bytes(),
 * then call finish() with the count to keep. The target changes only by a successful finish(), so
 * the tests read the file back and count the folder's entries.
 */
#include "host/base/mapped_writer.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <unistd.h>

#include "host/base/codepage.h"

namespace {

namespace fs = std::filesystem;

class MappedWriter : public ::testing::Test {
 protected:
  fs::path folder = fs::temp_directory_path() / ("mapped_writer_" + std::to_string(::getpid()));
  void SetUp() override { fs::create_directories(folder); }
  void TearDown() override { fs::remove_all(folder); }
  std::wstring path(const char* name) { return utf8ToWideLenient((folder / name).string()); }
  std::string read(const char* name) {
    std::ifstream in(folder / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  // Counts the folder's direct entries, so a temporary file left beside the target raises the
  // number.
  std::size_t filesInFolder() {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), {}));
  }
};

TEST_F(MappedWriter, KeepsTheBytesWrittenAndLeavesTheRestOfTheViewOut) {
  PxaMappedWriter writer(path("库.slb").c_str(), 64);
  ASSERT_TRUE(writer.ok()) << wideToUtf8(writer.error());
  ASSERT_EQ(writer.bytes().size(), 64u);
  EXPECT_EQ(writer.bytes()[10], '\0');  // the view starts zero
  writer.bytes()[0] = 'A';
  writer.bytes()[5] = 'B';
  ASSERT_TRUE(writer.finish(6));
  // Bytes 1 to 4 were not written and stay zero; the length 6 carries the comparison past them.
  EXPECT_EQ(read("库.slb"), std::string("A\0\0\0\0B", 6));
  EXPECT_EQ(filesInFolder(), 1u);  // no temporary file stays
}

TEST_F(MappedWriter, AnUnfinishedOrFailedWriteLeavesTheTargetAsItWas) {
  std::ofstream(folder / "old.slb", std::ios::binary) << "old";
  {
    // This writer leaves its block without finish(), which has to drop the 'n' and keep the old
    // file.
    PxaMappedWriter writer(path("old.slb").c_str(), 16);
    ASSERT_TRUE(writer.ok());
    writer.bytes()[0] = 'n';
  }
  EXPECT_EQ(read("old.slb"), "old");
  EXPECT_EQ(filesInFolder(), 1u);

  // The parent folder none does not exist, so construction itself fails and finish() must refuse
  // too.
  PxaMappedWriter missing(path("none/x.slb").c_str(), 16);
  EXPECT_FALSE(missing.ok());
  EXPECT_FALSE(missing.error().empty());
  EXPECT_FALSE(missing.finish(0));
}

TEST_F(MappedWriter, AnEmptyFileIsWrittenFromAnEmptyView) {
  PxaMappedWriter writer(path("empty").c_str(), 0);
  ASSERT_TRUE(writer.ok());
  EXPECT_TRUE(writer.bytes().empty());
  ASSERT_TRUE(writer.finish(0));
  EXPECT_TRUE(fs::exists(folder / "empty"));
  EXPECT_EQ(fs::file_size(folder / "empty"), 0u);
}

}  // namespace
