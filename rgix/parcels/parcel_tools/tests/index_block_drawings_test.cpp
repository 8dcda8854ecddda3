// The index-block drawings the build makes in every data folder: a closed frame and fields whose
// tags are the parcel's value names, the frame centred on their base point at the origin.
#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <string>

#include "host/db/attribute.h"
#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/opened.h"
#include "host/db/polyline.h"
#include "plandb/entities/land/tests/land_fixture.h"

namespace {

TEST(IndexBlockDrawings, EachHasAClosedFrameCentredOnItsBaseAndFieldsNamedAfterParcelValues) {
  landtest::registerLand();
  CStringArray names, values, units;
  // A parcel with default values is enough, since only the names are used: they are the set of
  // tags a field may carry.
  CUIntArray sums, types;
  AcdbPxaLand().M_GetValuTxts(2, names, values, units, sums, types);
  std::set<std::wstring> valueNames;
  for (const CString& n : names) valueNames.insert(n.GetString());
  for (const wchar_t* folder : {L"Code2011", L"Code1990", L"Village"}) {
    for (const wchar_t* name :
         {L"Rgix.dwg", L"Water.dwg", L"Power.dwg", L"Telec.dwg", L"GasFire.dwg"}) {
      const CString path = CString(PXA_SOURCE_DIR L"/dist/data/") + folder + L"/" + name;
      SCOPED_TRACE(path.GetString());
      // The database is built without default contents, as reading a drawing file into it
      // requires, and without a document.
      AcDbDatabase db(false, true);
      ASSERT_EQ(db.readDwgFile(path.GetString()), Acad::eOk);
      EXPECT_EQ(db.insbase(), AcGePoint3d::kOrigin);
      Opened<AcDbBlockTableRecord> space(db.modelSpaceId(), AcDb::kForRead);
      int frames = 0, fields = 0;
      for (AcDbObjectId id : space->entityIds()) {
        Opened<AcDbEntity> entity(id, AcDb::kForRead);
        if (auto* frame = AcDbPolyline::cast(entity.get())) {
          // Open or shorter polylines are mere ruling lines; the count below still demands exactly
          // one frame.
          if (!frame->isClosed() || frame->numVerts() < 4) continue;
          // Centred on the base point, where the parcel's label point places it.
          AcGePoint2d low(1e9, 1e9), high(-1e9, -1e9);
          for (unsigned int i = 0; i < frame->numVerts(); ++i) {
            AcGePoint2d corner;
            frame->getPointAt(i, corner);
            low.set(std::min(low.x, corner.x), std::min(low.y, corner.y));
            high.set(std::max(high.x, corner.x), std::max(high.y, corner.y));
          }
          // Centred on the origin means that the opposite bounds differ only in sign, such as -20
          // and 20. They are compared exactly, so a frame must be drawn with symmetric
          // coordinates.
          EXPECT_EQ(low.x, -high.x);
          EXPECT_EQ(low.y, -high.y);
          // A frame shrunk to a point at the origin would pass the two checks above.
          EXPECT_GT(high.x, 0);
          ++frames;
        }
        if (auto* field = AcDbAttributeDefinition::cast(entity.get())) {
          const std::wstring tag = field->tagConst();
          EXPECT_TRUE(valueNames.count(tag)) << "tag " << CString(tag.c_str()).GetString();
          const CString text = field->textStringConst();
          // A field's default text must be empty or a zero, so that no sample value is left in the
          // drawing.
          EXPECT_TRUE(text.IsEmpty() || text == L"0" || text == L"0.00") << text.GetString();
          ++fields;
        }
      }
      EXPECT_EQ(frames, 1);
      EXPECT_GE(fields, 4);
    }
  }
}

}  // namespace
