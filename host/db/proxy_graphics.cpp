/*
 * Turns what an entity draws when saved into a byte stream and carries that stream through DXF
 * groups. On the way out, saveAs draws into a display list, which is packed and written as a size
 * group and then its chunks. On the way in, the size group is looked up, the chunks are joined and
 * their total is checked against the size. The functions share no state, only this group layout.
 */
#include "host/db/proxy_graphics.h"

#include <algorithm>

#include "host/db/entity.h"
#include "host/db/filer/dxffiler.h"
#include "host/gi/capture.h"
#include "host/gi/proxy_graphics.h"

namespace {
constexpr int kCountCode = kProxyGraphicsSizeCode;
constexpr int kBytesCode = kProxyGraphicsBytesCode;
constexpr std::size_t kBytesPerGroup = 127;
}  // namespace

std::vector<unsigned char> acdbProxyGraphicsOf(const AcDbEntity& entity) {
  AcGiDisplayList list;
  AcGiCapture capture(list);
  capture.setDatabase(entity.database());
  // Drawing does not change the entity; saveAs takes it as a drawable.
  auto& drawable = const_cast<AcDbEntity&>(entity);
  capture.drawSaved(&drawable,
                    [&drawable](AcGiWorldDraw* world) { drawable.saveAs(world, AcDb::k2000Save); });
  return acgiProxyGraphics(list);
}

void acdbDxfOutProxyGraphics(AcDbDxfFiler* filer, const std::vector<unsigned char>& stream) {
  filer->writeInt32(kCountCode, static_cast<Adesk::Int32>(stream.size()));
  for (std::size_t at = 0; at < stream.size(); at += kBytesPerGroup) {
    resbuf rb{};
    rb.restype = kBytesCode;
    // The last group takes the remainder: 300 bytes go out as 127, 127 and 46. An empty stream
    // writes a count of 0 and no byte group.
    rb.resval.rbinary.clen = static_cast<short>(std::min(kBytesPerGroup, stream.size() - at));
    rb.resval.rbinary.buf = reinterpret_cast<char*>(const_cast<unsigned char*>(stream.data() + at));
    filer->writeResBuf(rb);
  }
}

std::vector<unsigned char> acdbProxyGraphicsOfGroups(const resbuf* groups) {
  const resbuf* rb = groups;
  while (rb && rb->restype != kCountCode && rb->restype != AcDb::kDxfSubclass) rb = rb->rbnext;
  if (!rb || rb->restype != kCountCode) return {};
  if (rb->resval.rlong <= 0) return {};
  const auto size = static_cast<std::size_t>(rb->resval.rlong);
  std::vector<unsigned char> stream;
  for (rb = rb->rbnext; rb && rb->restype == kBytesCode && stream.size() < size; rb = rb->rbnext) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(rb->resval.rbinary.buf);
    // A negative length counts as zero, which keeps the end pointer from falling before the start.
    stream.insert(stream.end(), bytes, bytes + std::max<short>(rb->resval.rbinary.clen, 0));
  }
  if (stream.size() < size) return {};
  // The last group may run past the announced size; the surplus is cut.
  stream.resize(size);
  return stream;
}
