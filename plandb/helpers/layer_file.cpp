/*
 * Turns the rows of the standard layer table into archive bytes and back; both functions use the
 * same field order, so a change to one needs the same change in the other.
 */
#include "plandb/helpers/layer_file.h"

namespace plandb {

bool loadLayerRecords(CArchive& ar, CStringArray& rows, CDWordArray& colours) {
  int count = 0;
  ar >> count;
  for (int i = 0; i < count && ar.ok(); ++i) {
    CString key, layer, linetype;
    DWORD colour = 0;
    ar >> key >> layer >> linetype >> colour;
    // A record cut short is dropped whole, which keeps three texts in `rows` for each colour.
    if (!ar.ok()) break;
    rows.Add(key);
    rows.Add(layer);
    rows.Add(linetype);
    colours.Add(colour);
  }
  return count >= 0;
}

std::vector<BYTE> layerFileBytes(const CStringArray& rows, const CDWordArray& colours) {
  CMemFile memory;
  {
    CArchive ar(&memory, CArchive::store);
    ar << colours.GetSize();
    for (int i = 0; i < colours.GetSize(); ++i)
      ar << rows[3 * i] << rows[3 * i + 1] << rows[3 * i + 2] << colours[i];
    ar.Close();
  }
  return memory.bytes();
}

}  // namespace plandb
