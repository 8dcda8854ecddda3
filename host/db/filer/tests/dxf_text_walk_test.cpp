// Every TEXT and MTEXT of the shared real DXF files keeps its insertion point, height and
// rotation through DXFIN, saving and opening the drawing file, and DXFOUT.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "host/base/file.h"
#include "host/base/paths.h"
#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/filer/dxf_drawing_writer.h"
#include "host/db/filer/dxf_reader.h"
#include "host/db/filer/dxf_tokens.h"
#include "host/db/mtext.h"
#include "host/db/ocs.h"
#include "host/db/opened.h"
#include "host/db/text.h"

namespace {

// The order of the fields matters twice: the lists below fill them by position, and sorting
// compares them in that order.
struct TextPlace {
  std::string kind;
  double x = 0, y = 0, z = 0, height = 0, rotation = 0;  // rotation in radians, in [0, 2 pi)
  // Used to sort both lists before they are compared, because blocks and entities may be visited
  // in another order than the file's.
  bool operator<(const TextPlace& o) const {
    return std::tie(kind, x, y, z, height, rotation) <
           std::tie(o.kind, o.x, o.y, o.z, o.height, o.rotation);
  }
};

// fmod keeps the sign, so a negative angle gets one turn added: -pi/2 becomes 3 pi/2. An angle
// within 1e-9 below a full turn becomes 0; otherwise -1e-12 would land near 2 pi and sort far from
// an equal text at 0.
double turn(double radians) {
  double a = std::fmod(radians, 2 * M_PI);
  if (a < 0) a += 2 * M_PI;
  return a > 2 * M_PI - 1e-9 ? 0 : a;
}

// Absolute below 1 and relative above it: at 0.5 the values may differ by 1e-6, at 2000 by 0.002.
bool near(double a, double b) {
  return std::abs(a - b) <= 1e-6 * std::max(1.0, std::max(std::abs(a), std::abs(b)));
}

bool samePlace(const TextPlace& a, const TextPlace& b) {
  // Angles just either side of zero differ by nearly a full turn, so a difference close to 2 pi
  // counts as equal too.
  double dr = std::abs(a.rotation - b.rotation);
  return a.kind == b.kind && near(a.x, b.x) && near(a.y, b.y) && near(a.z, b.z) &&
         near(a.height, b.height) && (dr < 1e-6 || std::abs(dr - 2 * M_PI) < 1e-6);
}

// The texts as the file gives them, read group by group apart from the reader: TEXT and MTEXT of
// the blocks and entities sections, up to an MTEXT's embedded object.
std::vector<TextPlace> textsInFile(std::string_view bytes) {
  std::vector<TextPlace> texts;
  DxfTokenizer tokens(bytes);
  DxfGroup group;
  std::string section, previous;
  // inText means texts.back() is still being filled. ended is set at group 101, where an embedded
  // object starts that uses codes such as 10 and 40 again; reading on would overwrite the text's
  // own values.
  bool inText = false, ended = false;
  AcGeVector3d direction, normal = AcGeVector3d::kZAxis;
  // Settles the rotation of the text being gathered, and does nothing when there is none, so it
  // can be called at every record start.
  auto finish = [&] {
    if (!inText) return;
    TextPlace& t = texts.back();
    // A direction vector takes the place of group 50 in an MTEXT, whichever came first in the
    // file. Its angle is measured in the plane of the normal: with normal z, direction (0, 1, 0)
    // gives atan2(1, 0) = pi/2.
    if (t.kind == "MTEXT" && !direction.isZeroLength()) {
      AcDbOcsFrame frame(normal);
      t.rotation = std::atan2(direction.dotProduct(frame.y), direction.dotProduct(frame.x));
    }
    t.rotation = turn(t.rotation);
    inText = false;
  };
  while (tokens.next(group) == Acad::eOk) {
    if (group.code == 0) {
      // A group 0 ends the record before it, so that text is settled before a new one is pushed
      // and becomes back().
      finish();
      std::string name = group.text;
      while (!name.empty() && name.back() == ' ') name.pop_back();
      if (name == "EOF") break;
      if ((section == "ENTITIES" || section == "BLOCKS") && (name == "TEXT" || name == "MTEXT")) {
        // Only the kind is given; groups the file omits, such as a rotation, stay at 0.
        texts.push_back({name});
        inText = true;
        ended = false;
        // Cleared for each text, or the direction or normal of the one before would turn this one.
        direction = AcGeVector3d();
        normal = AcGeVector3d::kZAxis;
      }
      if (name == "ENDSEC") section.clear();
      previous = name;
      continue;
    }
    // Group 2 occurs in many records, so it names a section only while the last group 0 was
    // SECTION.
    if (previous == "SECTION" && group.code == 2) section = group.text;
    if (!inText || ended) continue;
    // Taken anew for each group, since a push_back may move the elements.
    TextPlace& t = texts.back();
    switch (group.code) {
      case 101: ended = true; break;
      case 10: t.x = group.real; break;
      case 20: t.y = group.real; break;
      case 30: t.z = group.real; break;
      case 40: t.height = group.real; break;
      // Group 50 is in degrees: 90 becomes pi/2.
      case 50: t.rotation = group.real * M_PI / 180; break;
      case 11: direction.x = group.real; break;
      case 21: direction.y = group.real; break;
      case 31: direction.z = group.real; break;
      case 210: normal.x = group.real; break;
      case 220: normal.y = group.real; break;
      case 230: normal.z = group.real; break;
    }
  }
  // Settles the last text when the groups run out without a record after it.
  finish();
  // A TEXT's 11 is its alignment point, not a direction.
  std::sort(texts.begin(), texts.end());
  return texts;
}

// The texts of every block of the drawing, spaces included.
std::vector<TextPlace> textsInDrawing(AcDbDatabase& db) {
  std::vector<TextPlace> texts;
  // The table is open only for this statement, and the ids are kept in a vector of their own.
  std::vector<AcDbObjectId> blocks =
      Opened<AcDbBlockTable>(db.blockTableId(), AcDb::kForRead)->recordIds();
  for (AcDbObjectId block : blocks) {
    Opened<AcDbBlockTableRecord> record(block, AcDb::kForRead);
    for (AcDbObjectId id : record->entityIds()) {
      Opened<AcDbEntity> entity(id, AcDb::kForRead);
      // The exact class is asked for because attributes derive from AcDbText and would pass the
      // cast, while textsInFile counts only TEXT records.
      if (auto* text = AcDbText::cast(entity.get()); text && entity->isA() == AcDbText::desc()) {
        AcGePoint3d p = text->position();
        texts.push_back({"TEXT", p.x, p.y, p.z, text->height(), turn(text->rotation())});
      } else if (auto* mtext = AcDbMText::cast(entity.get())) {
        AcGePoint3d p = mtext->location();
        texts.push_back({"MTEXT", p.x, p.y, p.z, mtext->textHeight(), turn(mtext->rotation())});
      }
    }
  }
  std::sort(texts.begin(), texts.end());
  return texts;
}

// Compares index by index, so both lists must come sorted. A different count ends only this
// helper; the caller goes on to its next step.
void expectSame(const std::vector<TextPlace>& expected, const std::vector<TextPlace>& got,
                const char* step) {
  ASSERT_EQ(got.size(), expected.size()) << step;
  for (std::size_t i = 0; i < got.size(); ++i) {
    const TextPlace &e = expected[i], &g = got[i];
    EXPECT_TRUE(samePlace(e, g)) << step << ": " << e.kind << " at (" << e.x << ", " << e.y << ", "
                                 << e.z << ") height " << e.height << " rotation " << e.rotation
                                 << " came as (" << g.x << ", " << g.y << ", " << g.z << ") height "
                                 << g.height << " rotation " << g.rotation;
  }
}

TEST(DxfTextWalk, TextsOfRealFilesKeepTheirPlaceThroughEveryFile) {
  std::filesystem::path folder = std::filesystem::path(PXA_TESTDATA_DIR) / "dxf";
  if (!std::filesystem::is_directory(folder)) GTEST_SKIP() << "no test data";
  TemporaryFolder scratch;
  ASSERT_TRUE(scratch.ok());
  int withTexts = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    std::string ext = entry.path().extension().string();
    if (ext != ".dxf" && ext != ".DXF") continue;
    SCOPED_TRACE(entry.path().filename().string());
    std::string bytes;
    ASSERT_TRUE(readWholeFile(entry.path().wstring().c_str(), bytes));
    std::vector<TextPlace> expected = textsInFile(bytes);
    AcDbDatabase db;
    DxfReadReport report;
    // A file the reader refuses, or one with no texts, is passed over without failing; the count
    // after the loop keeps the test from passing on nothing.
    if (acdbReadDxf(&db, bytes, report) != Acad::eOk || expected.empty()) continue;
    ++withTexts;
    expectSame(expected, textsInDrawing(db), "DXFIN");

    std::wstring saved = std::wstring(scratch.path().GetString()) + L"/walk.dwg";
    ASSERT_EQ(db.saveAs(saved.c_str()), Acad::eOk);
    // false builds no default contents, as the drawing file read next brings its own.
    AcDbDatabase opened(false);
    ASSERT_EQ(opened.readDwgFile(saved.c_str()), Acad::eOk);
    expectSame(expected, textsInDrawing(opened), "SAVEAS and OPEN");

    std::string out;
    DxfWriteReport written;
    // Written from the reopened drawing, not from db, so the texts checked last have been through
    // DXFIN, the drawing file and DXFOUT.
    ASSERT_EQ(acdbWriteDxf(&opened, out, written), Acad::eOk);
    expectSame(expected, textsInFile(out), "DXFOUT");
  }
  // At least six files must have been read and had texts.
  EXPECT_GT(withTexts, 5);
}

}  // namespace
