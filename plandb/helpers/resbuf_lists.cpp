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
