// The DXF filer objects write their groups through: ASCII groups, text in code page 936.
#pragma once

#include <string>

#include "host/db/filer/dxffiler.h"

class DxfWriterFiler : public AcDbDxfFiler {
 public:
  explicit DxfWriterFiler(AcDbDatabase* db = nullptr) : db_(db) {}

  AcDbDatabase* database() const override { return db_; }
  Acad::ErrorStatus readResBuf(resbuf*) override { return fail(Acad::eNotApplicable); }
  Acad::ErrorStatus pushBackItem() override { return fail(Acad::eNotApplicable); }
  Acad::ErrorStatus writeResBuf(const resbuf& item) override {
    return writeRealGroup(item, precision());
  }
  // A point goes out as its x, y and z groups (code, code + 10, code + 20).
  Acad::ErrorStatus writeRealGroup(const resbuf& item, int precision) override;
  Acad::ErrorStatus writePointGroup(int code, const double* coordinates, int dimension,
                                    int precision) override;
  bool atEOF() const override { return false; }
  bool atEndOfObject() const override { return false; }
  bool writesProxyGraphics() const override { return true; }

  const std::string& text() const { return text_; }
  // Takes the text written so far, leaving the filer empty.
  std::string takeText() { return std::move(text_); }
  // Drops what was written after `size` bytes (an object that failed half-way) and the failure.
  void rewind(std::size_t size) {
    text_.resize(size);
    resetFilerStatus();
  }

 private:
  void line(int code, const std::string& value);
  // At kDxfExactPrecision the fewest digits that read back to the same value.
  std::string real(double value, int precision) const;

  AcDbDatabase* db_;
  std::string text_;
};
