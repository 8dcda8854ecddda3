/*
 * Converts text between wide strings, UTF-8, UTF-16 units and the Chinese code pages. UTF-8 and
 * UTF-16 are handled by hand, one code point at a time; the other code pages go through iconv with
 * UTF-8 as the middle step, so iconv never meets wchar_t. The functions that can fail build their
 * result in a local and move it to `out` only on success. The iconv descriptors are kept per
 * thread and reset before each text.
 */
#include "host/base/codepage.h"

#include <cerrno>
#include <map>
#include <memory>
#include <utility>

#include <iconv.h>

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Decodes one UTF-8 sequence at bytes[i]; advances i. Returns false on a malformed sequence
// (and advances past its first byte).
bool decodeUtf8(std::string_view bytes, size_t& i, char32_t& cp) {
  unsigned char b = static_cast<unsigned char>(bytes[i++]);
  int more;
  char32_t min;
  if (b < 0x80) {
    cp = b;
    return true;
  }
  if ((b & 0xE0) == 0xC0) {
    cp = b & 0x1F;
    more = 1;
    min = 0x80;
  } else if ((b & 0xF0) == 0xE0) {
    cp = b & 0x0F;
    more = 2;
    min = 0x800;
  } else if ((b & 0xF8) == 0xF0) {
    cp = b & 0x07;
    more = 3;
    min = 0x10000;
  } else
    return false;
  // A byte that does not continue the sequence is left unread, so decoding resumes at it: E4 41
  // fails once, and the next call gives 'A'.
  for (int k = 0; k < more; ++k) {
    if (i >= bytes.size()) return false;
    unsigned char c = static_cast<unsigned char>(bytes[i]);
    if ((c & 0xC0) != 0x80) return false;
    cp = (cp << 6) | (c & 0x3F);
    ++i;
  }
  // The minimum refuses overlong forms, such as C0 80 for 0. Surrogates and values past U+10FFFF
  // are refused too.
  return cp >= min && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
}

// Expects a valid code point, which wideToUtf8 ensures by replacing others first. U+4E2D takes the
// three-byte branch and gives E4 B8 AD.
void appendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

bool isSurrogate(char32_t cp) { return cp >= 0xD800 && cp <= 0xDFFF; }

const char* iconvName(CodePage page) {
  switch (page) {
    case CodePage::kGbk: return "CP936";
    case CodePage::kGb2312: return "GB2312";
    case CodePage::kBig5: return "CP950";
    case CodePage::kUtf8: return "UTF-8";
  }
  return nullptr;
}

// An iconv descriptor closed on every exit.
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Converter() {
    if (ok()) iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;
  // iconv_open reports failure as -1, not null; the destructor relies on this test to close only
  // an open descriptor.
  bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

  // Converts all of `in`; false when any sequence does not convert. The shift state starts
  // afresh, so one converter serves one text after another.
  bool run(const char* in, size_t inSize, std::string& out) {
    out.clear();
    // An earlier run may have stopped halfway through a text, so the descriptor goes back to its
    // initial state.
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    char* src = const_cast<char*>(in);
    size_t left = inSize;
    char buffer[4096];
    while (left > 0) {
      char* dst = buffer;
      size_t room = sizeof buffer;
      size_t r = iconv(cd_, &src, &left, &dst, &room);
      out.append(buffer, dst - buffer);
      // E2BIG only says that the buffer is full; what was converted has been appended, and the
      // loop goes on with the rest. Other errors, including a sequence cut off at the end of the
      // input, fail the text.
      if (r == static_cast<size_t>(-1) && errno != E2BIG) return false;
      // iconv counts characters it replaced on its own as irreversible; refuse those too.
      if (r != static_cast<size_t>(-1) && r > 0) return false;
    }
    char* dst = buffer;
    size_t room = sizeof buffer;
    // With no input, iconv writes whatever closing sequence a stateful encoding needs.
    if (iconv(cd_, nullptr, nullptr, &dst, &room) == static_cast<size_t>(-1)) return false;
    out.append(buffer, dst - buffer);
    return true;
  }

 private:
  iconv_t cd_;
};

// The converter of one direction, opened once per thread: opening one costs more than most
// texts take to convert.
Converter& converter(const char* to, const char* from) {
  // A descriptor carries conversion state, so threads must not share one. One that failed to open
  // is kept as well, which is why callers test ok() each time.
  thread_local std::map<std::pair<std::string, std::string>, std::unique_ptr<Converter>> open;
  std::unique_ptr<Converter>& held = open[{to, from}];
  if (!held) held = std::make_unique<Converter>(to, from);
  return *held;
}

}  // namespace

bool utf8ToWide(std::string_view bytes, std::wstring& out) {
  std::wstring text;
  text.reserve(bytes.size());
  for (size_t i = 0; i < bytes.size();) {
    char32_t cp;
    if (!decodeUtf8(bytes, i, cp)) return false;
    text += static_cast<wchar_t>(cp);
  }
  out = std::move(text);
  return true;
}

std::wstring utf8ToWideLenient(std::string_view bytes) {
  std::wstring text;
  text.reserve(bytes.size());
  for (size_t i = 0; i < bytes.size();) {
    char32_t cp;
    // The loop ends even on bad input, because a failed decode has still moved past at least one
    // byte.
    text += static_cast<wchar_t>(decodeUtf8(bytes, i, cp) ? cp : kReplacement);
  }
  return text;
}

std::string wideToUtf8(std::wstring_view text) {
  std::string out;
  out.reserve(text.size());
  for (wchar_t c : text) {
    char32_t cp = static_cast<char32_t>(c);
    appendUtf8(out, (isSurrogate(cp) || cp > 0x10FFFF) ? kReplacement : cp);
  }
  return out;
}

// A lone surrogate passes through as its own unit, while a value beyond U+10FFFF becomes U+FFFD.
// U+1F600 less 0x10000 is 0xF600, whose upper bits give D83D and lower ten bits DE00.
std::u16string wideToUtf16(std::wstring_view text) {
  std::u16string out;
  out.reserve(text.size());
  for (wchar_t c : text) {
    char32_t cp = static_cast<char32_t>(c);
    if (cp > 0x10FFFF) cp = kReplacement;
    if (cp >= 0x10000) {
      cp -= 0x10000;
      out += static_cast<char16_t>(0xD800 + (cp >> 10));
      out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
    } else {
      out += static_cast<char16_t>(cp);
    }
  }
  return out;
}

bool utf16ToWide(std::u16string_view units, std::wstring& out) {
  std::wstring text;
  text.reserve(units.size());
  for (size_t i = 0; i < units.size(); ++i) {
    char32_t u = units[i];
    // The bounds test comes before units[i + 1] is read. A high surrogate at the end of the text,
    // or without a low one after it, falls to the next branch and fails.
    if (u >= 0xD800 && u <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
        units[i + 1] <= 0xDFFF) {
      // Joins the ten bits of each half: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600.
      text += static_cast<wchar_t>(0x10000 + ((u - 0xD800) << 10) + (units[i + 1] - 0xDC00));
      ++i;
    } else if (isSurrogate(u)) {
      return false;
    } else {
      text += static_cast<wchar_t>(u);
    }
  }
  out = std::move(text);
  return true;
}

bool codePageToWide(CodePage page, std::string_view bytes, std::wstring& out) {
  if (page == CodePage::kUtf8) return utf8ToWide(bytes, out);
  const char* name = iconvName(page);
  if (!name) return false;
  Converter& cv = converter("UTF-8", name);
  std::string utf8;
  if (!cv.ok() || !cv.run(bytes.data(), bytes.size(), utf8)) return false;
  return utf8ToWide(utf8, out);
}

bool wideToCodePage(CodePage page, std::wstring_view text, std::string& out) {
  // Checked before the conversion because wideToUtf8 would quietly turn these values into U+FFFD,
  // and this function has to report them as failures.
  for (wchar_t c : text)
    if (isSurrogate(static_cast<char32_t>(c)) || static_cast<char32_t>(c) > 0x10FFFF) return false;
  std::string utf8 = wideToUtf8(text);
  if (page == CodePage::kUtf8) {
    out = std::move(utf8);
    return true;
  }
  const char* name = iconvName(page);
  if (!name) return false;
  Converter& cv = converter(name, "UTF-8");
  std::string bytes;
  if (!cv.ok() || !cv.run(utf8.data(), utf8.size(), bytes)) return false;
  out = std::move(bytes);
  return true;
}
