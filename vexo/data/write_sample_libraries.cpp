// Writes the sample block libraries of an installation, lib/<group>/<library>.dwg, and the legend
// library "用户图例.dwg" of every data folder from the table library/sample_libraries.txt: each
// block drawn from its shape, its flag, layer and comment in its description, its preview icon
// drawn as the block-icon command draws it; and the icon of a block without one,
// image/vexo/106.png (a framed cross):
//   vexo_sample_libraries <data folder> <installation folder>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "host/base/codepage.h"
#include "host/base/paths.h"
#include "host/commands/drawing/block_icons.h"
#include "host/db/blocktable.h"
#include "host/db/circularcurve.h"
#include "host/db/database.h"
#include "host/db/line.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "host/win/icon.h"
#include "vexo/furniture/library/block_description.h"

namespace {

// One table line. A row can name several drawings, and its block is then defined in each of them.
struct Row {
  std::vector<std::wstring> drawings;  // below the installation folder
  std::wstring block, flag, layer, comment, shape;
  std::vector<double> sizes;
};

// Splits at every separator and keeps empty fields, which the column count in readTable relies on.
// An empty line gives no fields.
std::vector<std::wstring> split(const std::wstring& line, wchar_t separator) {
  std::vector<std::wstring> fields;
  std::wstringstream in(line);
  std::wstring field;
  while (std::getline(in, field, separator)) fields.push_back(field);
  // The loop drops an empty field after a final separator: of "a|b|" it yields only a and b. This
  // adds the third, empty one.
  if (!line.empty() && line.back() == separator) fields.emplace_back();
  return fields;
}

// The rows of the table; false (with the line told) when one is not well formed.
bool readTable(const std::string& path, std::vector<Row>& rows) {
  std::ifstream file(path);
  if (!file) {
    std::fprintf(stderr, "cannot read %s\n", path.c_str());
    return false;
  }
  std::string raw;
  // Counts comment lines and blank lines too, so the number in the message is the one an editor
  // shows.
  for (int number = 1; std::getline(file, raw); ++number) {
    const std::wstring line = utf8ToWideLenient(raw);
    if (line.empty() || line[0] == L'#') continue;
    const std::vector<std::wstring> f = split(line, L'\t');
    if (f.size() != 6) {
      std::fprintf(stderr, "%s:%d: 6 tab-separated columns expected\n", path.c_str(), number);
      return false;
    }
    // The first column holds the drawings, separated by bars. Shape and sizes start empty and are
    // read from the sixth column below.
    Row row{split(f[0], L'|'), f[1], f[2], f[3], f[4], L"", {}};
    std::wstringstream shape(f[5]);
    // The last column is one shape word followed by its numbers: "rect 3 2" gives the shape rect
    // and the sizes 3 and 2.
    shape >> row.shape;
    for (double size; shape >> size;) row.sizes.push_back(size);
    rows.push_back(row);
  }
  return true;
}

// Takes ownership of the entity, so a shape that is dropped half way frees what it holds.
void add(std::vector<std::unique_ptr<AcDbEntity>>& out, AcDbEntity* entity) {
  out.emplace_back(entity);
}
AcDbLine* line(double x1, double y1, double x2, double y2) {
  return new AcDbLine(AcGePoint3d(x1, y1, 0), AcGePoint3d(x2, y2, 0));
}
AcDbCircle* circle(double r) {
  return new AcDbCircle(AcGePoint3d(), AcGeVector3d::kZAxis, r);
}
// The points must not repeat the first one at the end, because closing the polyline draws that
// last side.
AcDbPolyline* outline(std::initializer_list<AcGePoint2d> points) {
  auto* pline = new AcDbPolyline;
  unsigned int i = 0;
  for (const AcGePoint2d& p : points) pline->addVertexAt(i++, p);
  pline->setClosed(true);
  return pline;
}

// The entities of a shape; none for a shape the writer does not know.
std::vector<std::unique_ptr<AcDbEntity>> drawShape(const Row& row) {
  std::vector<std::unique_ptr<AcDbEntity>> out;
  // A missing size counts as 1: "rect 3" is drawn 3 wide and 1 high.
  const auto size = [&row](std::size_t i) { return i < row.sizes.size() ? row.sizes[i] : 1.0; };
  const double a = size(0), b = size(1);
  if (row.shape == L"tree") {
    add(out, circle(a));
    add(out, line(-a / 5, 0, a / 5, 0));
    add(out, line(0, -a / 5, 0, a / 5));
    // Eight spokes 45° apart, each from 0.3 to 0.8 of the radius. At radius 2 they run from 0.6 to
    // 1.6 and touch neither the small centre cross nor the circle.
    for (int k = 0; k < 8; ++k) {
      const double t = k * std::numbers::pi / 4;
      add(out, line(a * 0.3 * std::cos(t), a * 0.3 * std::sin(t), a * 0.8 * std::cos(t),
                    a * 0.8 * std::sin(t)));
    }
  } else if (row.shape == L"shrub") {
    add(out, circle(a));
    add(out, circle(a / 2));
  } else if (row.shape == L"rect" || row.shape == L"bench") {
    // Centred on the origin: sizes 2 and 1 give corners at ±1 and ±0.5. A bench adds a line a
    // fifth of the height below the top edge, here at 0.3.
    add(out, outline({{-a / 2, -b / 2}, {a / 2, -b / 2}, {a / 2, b / 2}, {-a / 2, b / 2}}));
    if (row.shape == L"bench") add(out, line(-a / 2, b / 2 - b / 5, a / 2, b / 2 - b / 5));
  } else if (row.shape == L"lamp") {
    add(out, circle(a));
    add(out, line(-2 * a, 0, 2 * a, 0));
    add(out, line(0, -2 * a, 0, 2 * a));
  } else if (row.shape == L"arrow") {
    // The arrow points up the y axis with its notch above the tails: at size 3 the tip is at 1.5,
    // the tails at -1.5 and the notch at -1.
    add(out, outline({{0, a / 2}, {a / 5, -a / 2}, {0, -a / 3}, {-a / 5, -a / 2}}));
    add(out, line(0, a / 2, 0, -a / 3));
  }
  // Still empty when no branch matched, which defineBlock takes as an unknown shape.
  return out;
}

// Defines the row's block in the library drawing, with its description and icon.
bool defineBlock(AcDbDatabase& db, const Row& row) {
  // Drawn before the block table is opened, so an unknown shape leaves the drawing unchanged.
  std::vector<std::unique_ptr<AcDbEntity>> shape = drawShape(row);
  if (shape.empty()) {
    std::fprintf(stderr, "block %s: unknown shape %s\n", wideToUtf8(row.block).c_str(),
                 wideToUtf8(row.shape).c_str());
    return false;
  }
  AcDbObjectId id;
  {
    // The inner scope ends the write access to the table before the icon is drawn; only the id is
    // carried out of it.
    Opened<AcDbBlockTable> table(db.blockTableId(), AcDb::kForWrite);
    auto record = std::make_unique<AcDbBlockTableRecord>();
    record->setName(row.block.c_str());
    if (!row.flag.empty() || !row.layer.empty() || !row.comment.empty())
      record->setComments(
          vexo::FormatBlockDescription({row.flag.c_str(), row.layer.c_str(), row.comment.c_str()})
              .GetString());
    // The record joins the table before it receives entities, and this call fills in the id. If it
    // fails, the unique_ptr still owns the record and frees it.
    if (!table || table->add(id, record.get()) != Acad::eOk) return false;
    for (auto& entity : shape) {
      entity->setDatabaseDefaults(&db);
      // Once appended, the entity belongs to the database, so it is released and closed, not
      // deleted. One that could not be appended stays with its unique_ptr.
      if (record->appendAcDbEntity(entity.get()) == Acad::eOk) entity.release()->close();
    }
    record.release()->close();
  }
  // Has to follow the appending, since the icon is drawn from the block's content. The record is
  // then opened again to store it.
  const AcDbPreviewIcon icon = pxaDrawBlockIcon(&db, id);
  Opened<AcDbBlockTableRecord> record(id, AcDb::kForWrite);
  return record && acdbSetBlockPreviewIcon(record.get(), icon) == Acad::eOk;
}

// The default block icon: a grey frame with a cross on white, 32 pixels square.
bool writeDefaultIcon(const CString& installation) {
  constexpr int kSide = 32;
  PxaIconImage icon{kSide, kSide, std::vector<std::uint32_t>(kSide * kSide, 0xFFFFFFFF)};
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) {
      // The frame lines are columns and rows 2 and 29. They run the full 32 pixels, so they cross
      // at the corners and reach the edges of the image.
      const bool frame = x == 2 || y == 2 || x == kSide - 3 || y == kSide - 3;
      const bool inside = x > 2 && y > 2 && x < kSide - 3 && y < kSide - 3;
      // The two diagonals, kept within the frame: x equals y on one, and x + y is 31 on the other.
      const bool cross = inside && (x == y || x == kSide - 1 - y);
      if (frame || cross) icon.pixels[std::size_t(y) * kSide + x] = 0xFF606060;
    }
  const CString folder = joinPath(installation, L"image/vexo");
  makeFolders(folder);
  if (pxaWriteIconFile(icon, joinPath(folder, L"106.png"))) return true;
  std::fprintf(stderr, "cannot write %s\n", wideToUtf8(joinPath(folder, L"106.png").GetString()).c_str());
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <data folder> <installation folder>\n", argv[0]);
    return 2;
  }
  std::vector<Row> rows;
  if (!readTable(std::string(argv[1]) + "/library/sample_libraries.txt", rows)) return 1;
  // Regroups the rows by drawing, because each file is built and saved once with all its blocks.
  // Within a drawing the blocks keep the order of the table.
  std::map<std::wstring, std::vector<Row>> drawings;
  for (const Row& row : rows)
    for (const std::wstring& drawing : row.drawings) drawings[drawing].push_back(row);
  const CString installation(utf8ToWideLenient(argv[2]).c_str());
  if (!writeDefaultIcon(installation)) return 1;
  for (const auto& [drawing, blocks] : drawings) {
    // A fresh database for each drawing, so no block carries over from the one before.
    AcDbDatabase db(true, true);
    // A block that fails ends the run before this drawing is saved; drawings saved earlier stay on
    // disk.
    for (const Row& row : blocks)
      if (!defineBlock(db, row)) return 1;
    const CString path = joinPath(installation, drawing.c_str());
    // Everything before the last slash is the folder, which has to exist before the drawing is
    // saved into it.
    makeFolders(path.Left(path.ReverseFind(L'/')));
    if (db.saveAs(path.GetString()) != Acad::eOk) {
      std::fprintf(stderr, "cannot write %s: %s\n", wideToUtf8(path.GetString()).c_str(),
                   wideToUtf8(db.fileErrorMessage()).c_str());
      return 1;
    }
  }
  return 0;
}
