// libfreexl trusts the lengths a file gives, so that a damaged workbook can make it read past its
// buffers. It therefore reads in a child process of its own, which hands the sheets' names and
// cells back through a pipe: a child that a damaged workbook brings down takes nothing else with
// it, and the workbook is told damaged.
#include "host/office/legacy_workbook.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string_view>

#include <fcntl.h>
#include <freexl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "host/base/codepage.h"
#include "host/base/paths.h"
#include "host/office/cell_text_limit.h"

namespace {

constexpr const wchar_t* kDamaged = L"the legacy workbook is damaged";

// The child's message: 1 then each sheet (its name, then 1 and its cells or 0 and why), or 0
// and why. Numbers in the machine's order, texts as UTF-8 after their length.
class MessageWriter {
 public:
  template <class T>
  void put(T value) {
    bytes_.append(reinterpret_cast<const char*>(&value), sizeof value);
  }
  void text(std::string_view utf8) {
    put(static_cast<std::uint32_t>(utf8.size()));
    bytes_.append(utf8);
  }
  void text(const std::wstring& text) { this->text(wideToUtf8(text)); }
  void append(const MessageWriter& other) { bytes_.append(other.bytes_); }
  const std::string& bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

// Reads a message, each item checked against what is left.
class MessageReader {
 public:
  explicit MessageReader(std::string_view bytes) : bytes_(bytes) {}
  template <class T>
  bool get(T& value) {
    if (bytes_.size() < sizeof value) return false;
    std::memcpy(&value, bytes_.data(), sizeof value);
    bytes_.remove_prefix(sizeof value);
    return true;
  }
  bool text(std::wstring& text) {
    std::uint32_t size = 0;
    if (!get(size) || bytes_.size() < size) return false;
    text = utf8ToWideLenient(std::string(bytes_.substr(0, size)));
    bytes_.remove_prefix(size);
    return true;
  }
  bool atEnd() const { return bytes_.empty(); }

 private:
  std::string_view bytes_;
};

enum class Kind : std::uint8_t { kNumber, kText };

// The most rows and columns a legacy workbook's sheet holds.
constexpr unsigned int kMostRows = 65536;
constexpr unsigned short kMostColumns = 256;

// The cells of the active sheet into the message (their count, then each), or false with why.
bool putCells(const void* handle, const std::wstring& name, MessageWriter& out,
              std::wstring& why) {
  unsigned int rows = 0;
  unsigned short columns = 0;
  // A size beyond the format's is damage, not billions of empty cells to visit.
  if (freexl_worksheet_dimensions(handle, &rows, &columns) != FREEXL_OK || rows > kMostRows ||
      columns > kMostColumns) {
    why = L"the sheet cannot be read";
    return false;
  }
  MessageWriter cells;
  std::uint32_t count = 0;
  for (unsigned int row = 0; row < rows; ++row)
    for (unsigned short column = 0; column < columns; ++column) {
      FreeXL_CellValue cell;
      if (freexl_get_cell_value(handle, row, column, &cell) != FREEXL_OK) {
        why = L"a cell of the sheet " + name + L" is damaged";
        return false;
      }
      switch (cell.type) {
        case FREEXL_CELL_INT:
        case FREEXL_CELL_DOUBLE:
          cells.put(static_cast<std::uint32_t>(row));
          cells.put(static_cast<std::uint32_t>(column));
          cells.put(Kind::kNumber);
          cells.put(cell.type == FREEXL_CELL_INT ? double(cell.value.int_value)
                                                 : cell.value.double_value);
          break;
        case FREEXL_CELL_TEXT:
        case FREEXL_CELL_SST_TEXT:
        case FREEXL_CELL_DATE:
        case FREEXL_CELL_DATETIME:
        case FREEXL_CELL_TIME:
          if (!withinCellTextLimit(cell.value.text_value ? cell.value.text_value : "")) {
            why = L"a cell of the sheet " + name + L" holds a text of more than " +
                  std::to_wstring(workbookCellTextLimit()) + L" bytes";
            return false;
          }
          cells.put(static_cast<std::uint32_t>(row));
          cells.put(static_cast<std::uint32_t>(column));
          cells.put(Kind::kText);
          cells.text(cell.value.text_value ? cell.value.text_value : "");
          break;
        default: continue;
      }
      ++count;
    }
  out.put(count);
  out.append(cells);
  return true;
}

// In the child: the whole workbook as a message.
std::string readWorkbook(const std::string& path) {
  MessageWriter out;
  const void* handle = nullptr;
  unsigned int count = 0;
  // The handle is closed even when opening fails.
  const bool opened = freexl_open(path.c_str(), &handle) == FREEXL_OK &&
                      freexl_get_info(handle, FREEXL_BIFF_SHEET_COUNT, &count) == FREEXL_OK;
  if (!opened) {
    if (handle) freexl_close(handle);
    out.put(std::uint8_t{0});
    out.text(std::wstring(kDamaged));
    return out.bytes();
  }
  out.put(std::uint8_t{1});
  count = count > 0xFFFF ? 0x10000 : count;
  out.put(static_cast<std::uint32_t>(count));
  for (unsigned int i = 0; i < count; ++i) {
    const char* utf8 = nullptr;
    if (freexl_get_worksheet_name(handle, static_cast<unsigned short>(i), &utf8) != FREEXL_OK) {
      freexl_close(handle);
      MessageWriter damaged;
      damaged.put(std::uint8_t{0});
      damaged.text(std::wstring(kDamaged));
      return damaged.bytes();
    }
    const std::wstring name = utf8ToWideLenient(utf8 ? utf8 : "");
    out.text(name);
    MessageWriter sheet;
    std::wstring why = L"the sheet cannot be read";
    const bool read =
        freexl_select_active_worksheet(handle, static_cast<unsigned short>(i)) == FREEXL_OK &&
        putCells(handle, name, sheet, why);
    out.put(std::uint8_t{read});
    if (read)
      out.append(sheet);
    else
      out.text(why);
  }
  freexl_close(handle);
  return out.bytes();
}

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// The message of a child that read the workbook; false when it could not run or did not end
// well.
bool readInChild(const std::string& path, std::string& message) {
  int pipe[2];
  if (::pipe2(pipe, O_CLOEXEC) != 0) return false;
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(pipe[0]);
    _exit(writeAll(pipe[1], readWorkbook(path)) ? 0 : 1);
  }
  ::close(pipe[1]);
  if (child < 0) {
    ::close(pipe[0]);
    return false;
  }
  char piece[65536];
  for (;;) {
    const ssize_t n = ::read(pipe[0], piece, sizeof piece);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    message.append(piece, static_cast<std::size_t>(n));
  }
  ::close(pipe[0]);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {}
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// One sheet's cells as the child wrote them (their count, then each); false when they do not
// read.
bool takeCells(MessageReader& in, SheetCells& cells) {
  std::uint32_t count = 0;
  if (!in.get(count)) return false;
  for (std::uint32_t i = 0; i < count; ++i) {
    std::uint32_t row = 0, column = 0;
    Kind kind{};
    CellValue value;
    if (!in.get(row) || !in.get(column) || !in.get(kind)) return false;
    if (kind == Kind::kNumber) {
      double number = 0;
      if (!in.get(number)) return false;
      value = CellValue::ofNumber(number);
    } else {
      std::wstring text;
      if (kind != Kind::kText || !in.text(text)) return false;
      value = CellValue::ofText(std::move(text));
    }
    cells.push_back(SheetCell{CellPosition{int(row), int(column)}, std::move(value)});
  }
  return true;
}

class LegacyWorkbook : public WorkbookReader {
 public:
  bool open(const wchar_t* path);
  bool readSheet(std::size_t index, SheetCells& cells) override;

 private:
  bool take(std::string_view message);

  // Each sheet as the child read it: its cells, or why it could not.
  struct Sheet {
    SheetCells cells;
    std::wstring why;
  };
  std::vector<Sheet> sheets_;
};

bool LegacyWorkbook::open(const wchar_t* path) {
  std::string message;
  if (!readInChild(nativePath(path), message)) return fail(kDamaged);
  return take(message);
}

bool LegacyWorkbook::take(std::string_view message) {
  MessageReader in(message);
  std::uint8_t opened = 0;
  std::uint32_t count = 0;
  if (!in.get(opened)) return fail(kDamaged);
  if (!opened) {
    std::wstring why;
    return fail(in.text(why) ? why : kDamaged);
  }
  if (!in.get(count)) return fail(kDamaged);
  for (std::uint32_t i = 0; i < count; ++i) {
    std::wstring name;
    std::uint8_t read = 0;
    Sheet sheet;
    if (!in.text(name) || !in.get(read) ||
        !(read ? takeCells(in, sheet.cells) : in.text(sheet.why)))
      return fail(kDamaged);
    names_.push_back(std::move(name));
    sheets_.push_back(std::move(sheet));
  }
  return in.atEnd() || fail(kDamaged);
}

bool LegacyWorkbook::readSheet(std::size_t index, SheetCells& cells) {
  cells.clear();
  if (index >= sheets_.size()) return fail(L"the sheet cannot be read");
  if (!sheets_[index].why.empty()) return fail(sheets_[index].why);
  cells = sheets_[index].cells;
  return true;
}

}  // namespace

std::unique_ptr<WorkbookReader> openLegacyWorkbook(const wchar_t* path, std::wstring& why) {
  auto workbook = std::make_unique<LegacyWorkbook>();
  if (workbook->open(path)) return workbook;
  why = workbook->error();
  return nullptr;
}
