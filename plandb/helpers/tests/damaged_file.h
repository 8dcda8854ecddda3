// A parameter file cut to half its bytes, and what reading it must leave behind.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "host/base/file.h"
#include "host/base/file_writer.h"

class DamagedFile {
 public:
  // Cuts the whole file at `path` to half its bytes.
  explicit DamagedFile(const CString& path) : path_(path) {
    std::string whole;
    EXPECT_TRUE(readWholeFile(path_, whole)) << "no whole file to cut";
    cut_ = whole.substr(0, whole.size() / 2);
    EXPECT_TRUE(writeFileAtomically(path_, cut_));
  }
  const CString& path() const { return path_; }
  // The file as it was cut, and its bytes kept beside it as NAME.damaged.
  void expectLeftAndKept() const {
    std::string now, kept;
    EXPECT_TRUE(readWholeFile(path_, now));
    EXPECT_EQ(now, cut_) << "the damaged file was written over";
    EXPECT_TRUE(readWholeFile(path_ + L".damaged", kept));
    EXPECT_EQ(kept, cut_) << "the damaged bytes were not kept";
  }
  // The start of the reason told for it.
  std::wstring told() const { return path_.str() + L": 文件在第 "; }

 private:
  CString path_;
  std::string cut_;
};
