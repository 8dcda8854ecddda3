/*
 * Checks the reading of counted records through a loader callback, from bytes in memory with
 * readParameterBytes and from disk with readParameterFile, which also keeps a copy of a damaged
 * file beside it. The callback reports a value that fits no record by returning false, while
 * running past the end shows in the archive's own state; bytes left over after the loader count as
 * damage too. The tests compare the state, the offset where reading broke and the reason.
 */
#include "plandb/helpers/parameter_file.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include "host/base/codepage.h"
#include "host/base/file.h"
#include "host/base/file_writer.h"
#include "host/base/paths.h"
#include "plandb/helpers/tests/test_dist.h"

namespace {

using plandb::ParameterFileState;

// A count, then that many int32 values; a negative value is no record.
bool loadNumbers(CArchive& ar, std::vector<int>& numbers) {
  int count = 0;
  // A count that cannot be read, or that needs more than the bytes left at 4 a value, still
  // answers true: false is kept for foreign values, and the archive's state tells of the short
  // data.
  if (!ar.readCount(count, 4)) return true;
  for (int i = 0; i < count && ar.ok(); ++i) {
    // The value is stored before it is judged, so a refused one is still the last in numbers.
    ar >> numbers.emplace_back();
    if (numbers.back() < 0) return false;
  }
  return true;
}

plandb::ParameterFileRead readNumbers(const std::vector<std::uint8_t>& bytes) {
  std::vector<int> numbers;
  return plandb::readParameterBytes(bytes, [&](CArchive& ar) { return loadNumbers(ar, numbers); });
}

TEST(ParameterBytes, TellCompleteFromDamagedAndWhereItBroke) {
  // The offset is where reading stood when it broke. A count of 3 needs 12 bytes but 8 follow, so
  // it breaks at 4, right after the count. The value -7 is read before it is refused, which gives
  // 4 + 4 = 8. A complete file gives its full length.
  const struct {
    const char* what;
    std::vector<std::uint8_t> bytes;
    ParameterFileState state;
    ULONGLONG brokeAt;
    const char* phrase;
  } cases[] = {
      {"whole", ArchiveBytes().int32(2).int32(7).int32(8).bytes(), ParameterFileState::kComplete,
       12, ""},
      {"no records", ArchiveBytes().int32(0).bytes(), ParameterFileState::kComplete, 4, ""},
      {"cut in the count", ArchiveBytes().int32(2).truncate(1).bytes(),
       ParameterFileState::kDamaged, 0, "超出了文件末尾"},
      {"empty", {}, ParameterFileState::kDamaged, 0, "超出了文件末尾"},
      {"a count past the end", ArchiveBytes().int32(3).int32(7).int32(8).bytes(),
       ParameterFileState::kDamaged, 4, "超出了文件末尾"},
      {"a negative count", ArchiveBytes().int32(-1).bytes(), ParameterFileState::kDamaged, 4,
       "超出了文件末尾"},
      {"a value no record takes", ArchiveBytes().int32(2).int32(-7).int32(8).bytes(),
       ParameterFileState::kDamaged, 8, "有不属于任何记录的值"},
      {"bytes after the last record", ArchiveBytes().int32(1).int32(7).int32(9).bytes(),
       ParameterFileState::kDamaged, 8, "最后一条记录之后还有字节"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const plandb::ParameterFileRead read = readNumbers(c.bytes);
    EXPECT_EQ(read.state, c.state);
    EXPECT_EQ(read.length, c.bytes.size());
    EXPECT_EQ(read.brokeAt, c.brokeAt);
    EXPECT_NE(read.why.Find(CString(c.phrase)), -1) << read.why;
  }
}

class ParameterFile : public testing::Test {
 protected:
  TemporaryFolder folder{L"plandb-parameters"};
  // Members are built in the order they are declared: path needs folder, and kept needs path.
  CString path = joinPath(folder.path(), L"numbers.dat");
  CString kept = path + L".damaged";
  std::vector<int> numbers;

  void write(const CString& to, const std::vector<std::uint8_t>& bytes) {
    ASSERT_TRUE(writeFileAtomically(to, std::string(bytes.begin(), bytes.end())));
  }
  std::string bytesOf(const CString& file) {
    std::string bytes;
    readWholeFile(file, bytes);
    return bytes;
  }
  plandb::ParameterFileRead read() {
    // The loader appends, so values of an earlier read have to go first.
    numbers.clear();
    return plandb::readParameterFile(path,
                                     [&](CArchive& ar) { return loadNumbers(ar, numbers); });
  }
};

TEST_F(ParameterFile, AWholeFileIsReadAndNothingIsKept) {
  write(path, ArchiveBytes().int32(1).int32(42).bytes());
  EXPECT_TRUE(read().complete());
  EXPECT_EQ(numbers, std::vector<int>{42});
  EXPECT_FALSE(fileExists(kept));
}

TEST_F(ParameterFile, ADamagedFileIsKeptBesideItAndTheReasonNamesFileByteAndCopy) {
  // The count takes bytes 0 to 3 and the values 1, 2 and -3 end at byte 16, where the reading
  // breaks; the 4 makes 20 bytes in all.
  const auto cut = ArchiveBytes().int32(3).int32(1).int32(2).int32(-3).int32(4).bytes();
  write(path, cut);
  const plandb::ParameterFileRead first = read();
  EXPECT_TRUE(first.damaged());
  EXPECT_EQ(numbers, (std::vector<int>{1, 2, -3})) << "the records up to the damage";
  EXPECT_NE(first.why.Find(path), -1) << first.why;
  EXPECT_NE(first.why.Find(L"第 16 字节处损坏 (共 20 字节"), -1) << first.why;
  EXPECT_NE(first.why.Find(L"已另存为 " + kept), -1) << first.why;
  EXPECT_EQ(bytesOf(kept), std::string(cut.begin(), cut.end()));
  EXPECT_EQ(bytesOf(path), std::string(cut.begin(), cut.end())) << "the file itself is left";

  // Another damage replaces the kept copy; a link in its place is never written through.
  const auto other = ArchiveBytes().int32(1).int32(-5).bytes();
  write(path, other);
  EXPECT_TRUE(read().damaged());
  EXPECT_EQ(bytesOf(kept), std::string(other.begin(), other.end()));
  const CString target = joinPath(folder.path(), L"elsewhere");
  write(target, {1, 2, 3});
  // The copy kept by the read before has to go first, as symlink fails on a name that exists.
  ASSERT_TRUE(removeFile(kept));
  ASSERT_EQ(::symlink(wideToUtf8(target.str()).c_str(), wideToUtf8(kept.str()).c_str()), 0);
  const plandb::ParameterFileRead linked = read();
  EXPECT_NE(linked.why.Find(L"无法另存为"), -1) << linked.why;
  EXPECT_EQ(bytesOf(target), std::string("\1\2\3"));
}

TEST_F(ParameterFile, AMissingFileIsMissingAndAFolderInItsPlaceIsUnreadable) {
  EXPECT_TRUE(read().missing());
  // A folder at the file's own path exists but cannot be read as a file. Its state differs from
  // kDamaged, yet damaged() answers true for it as well, so callers that test damaged() cover
  // both.
  ASSERT_TRUE(makeFolders(path));
  const plandb::ParameterFileRead folderRead = read();
  EXPECT_EQ(folderRead.state, ParameterFileState::kUnreadable);
  EXPECT_TRUE(folderRead.damaged());
  EXPECT_NE(folderRead.why.Find(path), -1) << folderRead.why;
}

}  // namespace
