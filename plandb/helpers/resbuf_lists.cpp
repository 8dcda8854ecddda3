#include "plandb/helpers/curve_sampling.h"
#include "plandb/helpers/points.h"
#include "plandb/helpers/xdata.h"

namespace {

// Links items made from the entries in order; a failed item releases what was built.
template <class MakeItem>
resbuf* buildChain(int count, MakeItem makeItem) {
  ResbufChain chain;
  resbuf* last = nullptr;
  for (int i = 0; i < count; ++i) {
    resbuf* item = makeItem(i);
    if (!item) return nullptr;
    if (last)
      last->rbnext = item;
    else
      chain.reset(item);
    last = item;
  }
  return chain.release();
}

resbuf* newStringItem(int type, const CString& text) {
  resbuf* item = acutNewRb(type);
  if (!item) return nullptr;
  item->resval.rstring = acutNewString(text);
  if (!item->resval.rstring) {
    acutRelRb(item);
    return nullptr;
  }
  return item;
}

}  // namespace

resbuf* M_BuildList(const AcGeIntArray& types, const CStringArray& texts) {
  if (types.length() != texts.GetSize() || types.isEmpty()) return nullptr;
  return buildChain(types.length(), [&](int i) { return newStringItem(types[i], texts[i]); });
}

resbuf* M_ArrayToResbuf(const CStringArray& texts) {
  return buildChain(texts.GetSize(), [&](int i) { return newStringItem(RTSTR, texts[i]); });
}

resbuf* M_ArrayToResbuf(const CDWordArray& numbers) {
  return buildChain(numbers.GetSize(), [&](int i) {
    resbuf* item = acutNewRb(RTLONG);
    if (item) item->resval.rlong = static_cast<std::int32_t>(numbers[i]);
    return item;
  });
}

resbuf* M_GetResBuf(const AcDbPolyline* polyline) {
  AcGePoint2dArray sampled;
  if (!M_GetArcPlineVertex(polyline, 3.0, sampled)) return nullptr;
  AcGePoint2dArray kept;
  for (int i = 0; i < sampled.length(); ++i)
    if (i == sampled.length() - 1 || sampled[i].distanceTo(sampled[i + 1]) >= 2.0)
      kept.append(sampled[i]);
  const int n = kept.length();
  AcGePoint2dArray ring;
  for (int j = 0; j < n - 1; ++j) {
    ring.append(kept[j]);
    for (int k = j + 2; k < n - 1; ++k) {
      if (j == 0 && k == n - 2) continue;  // the first and last segment meet at a closed start
      AcGePoint2d crossing;
      if (!M_Inters(kept[j], kept[j + 1], kept[k], kept[k + 1], 1, crossing)) continue;
      ring.append(crossing);
      j = k;  // the loop between is dropped; Bk+1 comes next
      break;
    }
  }
  if (n > 0) ring.append(kept.last());
  if (ring.length() < 3) return nullptr;
  return buildChain(ring.length(), [&](int i) {
    const ads_point p = {ring[i].x, ring[i].y, 0};
    return acutBuildList(RT3DPOINT, p, 0);
  });
}
