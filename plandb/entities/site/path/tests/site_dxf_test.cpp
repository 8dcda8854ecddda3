// The path, the retaining wall and the wall window in DXF: the subclass marker and the version
// alone; a newer version answers 301 and another group is left for the next reader.
#include <gtest/gtest.h>

#include "host/db/filer/resbuf_list_filer.h"
#include "plandb/entities/drafting/tests/drafting_fixture.h"
#include "plandb/entities/landscape/tests/areas/areas_fixture.h"
#include "plandb/entities/site/path/path.h"
#include "plandb/entities/site/wall/wall.h"
#include "plandb/entities/site/window/window.h"

namespace {

// Files a default entity to a chain of result buffers, checks its last two groups, then rewrites
// the last one for each case and reads the chain back into a new entity.
template <class E>
void expectDxfRecord(const wchar_t* marker, short version) {
  drafting_test::Drawing drawing;
  E entity;
  areas_test::DxfChain chain(entity, &drawing.db);
  // Stops at the last buffer but one, the marker directly before the version; the chain must have
  // at least two.
  resbuf* subclass = chain.head;
  while (subclass->rbnext && subclass->rbnext->rbnext) subclass = subclass->rbnext;
  EXPECT_EQ(subclass->restype, AcDb::kDxfSubclass);
  EXPECT_EQ(std::wstring(subclass->resval.rstring), marker);
  EXPECT_EQ(chain.last()->restype, 70);
  EXPECT_EQ(chain.last()->resval.rint, version);

  struct Case {
    short code, value;
    Acad::ErrorStatus status;
    bool leftForNext;
  };
  // Version 0 is accepted here because no items follow it. With version 2, the refused values are
  // 3 and 7. The last row puts group 71 where 70 is expected.
  const Case cases[] = {{70, version, Acad::eOk, false},
                        {70, 0, Acad::eOk, false},
                        {70, static_cast<short>(version + 1), Acad::eMakeMeProxy, false},
                        {70, static_cast<short>(version + 5), Acad::eMakeMeProxy, false},
                        {71, 5, Acad::eOk, true}};
  for (const Case& c : cases) {
    chain.last()->restype = c.code;
    chain.last()->resval.rint = c.value;
    E read;
    ResbufListReader reader(&drawing.db, chain.head);
    EXPECT_EQ(read.dxfInFields(&reader), c.status) << c.code << " " << c.value;
    if (c.status != Acad::eOk) continue;
    resbuf next{};
    // A version that was read is used up and the chain is at its end, so this read fails. The
    // foreign group 71 was put back and is still there to read.
    EXPECT_EQ(reader.readResBuf(&next) == Acad::eOk, c.leftForNext) << c.code << " " << c.value;
  }
}

TEST(SiteDxf, EachClassFilesItsMarkerAndVersion) {
  expectDxfRecord<AcdbPxaxgWay>(L"AcdbPxaxgWay", 2);
  expectDxfRecord<AcdbPxaxgWall>(L"AcdbPxaxgWall", 1);
  expectDxfRecord<AcdbPxaxgWindow>(L"AcdbPxaxgWindow", 1);
}

}  // namespace
