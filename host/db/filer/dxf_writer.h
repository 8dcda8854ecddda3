// The DXF filer objects write their groups through: ASCII groups, text in code page 936.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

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

  // The text of the open piece (all of it unless closeLargePiece has closed one).
  const std::string& text() const { return text_; }
  // Closes the open piece once it is large, so that a long text grows piece by piece instead of
  // copying itself as it grows. Called between objects: rewind reaches into the open piece only.
  void closeLargePiece();
  // Where closed pieces go instead of being kept: each is handed on and its memory written
  // again, so a long text is never held whole. A sink that answers false fails the filer
  // (eFileAccessErr) and is not called again.
  using Sink = std::function<bool(std::string_view)>;
  void setSink(Sink sink) { sink_ = std::move(sink); }
  // Hands the open piece to the sink; false when the sink failed now or before.
  bool flush();
  // Takes the text written so far, in pieces, leaving the filer empty.
  std::vector<std::string> takePieces();
  // Takes the text written so far as one string, leaving the filer empty.
  std::string takeText();
  // Drops what was written to the open piece after `size` bytes (an object that failed half-way)
  // and the failure.
  void rewind(std::size_t size) {
    text_.resize(size);
    resetFilerStatus();
  }

 private:
  // Appends the code's line; the value's line follows.
  void codeLine(int code);
  void line(int code, std::string_view value);
  // The value's line of a real: at kDxfExactPrecision the fewest digits that read back to the
  // same value.
  void realLine(int code, double value, int precision);
  template <class Integer>
  void integerLine(int code, Integer value);

  AcDbDatabase* db_;
  std::vector<std::string> closed_;
  std::string text_;
  Sink sink_;
};

// The pieces as one string.
std::string dxfJoinPieces(std::vector<std::string> pieces);
