// orderParm.dat: an int32 count, then the layer names, bottom first.
#include "layer/layers/layer_order.h"
#include "plandb/helpers/failures.h"

namespace layer {

bool loadLayerOrderRecords(CArchive& ar, std::vector<CString>& names) {
  int count = 0;
  if (!ar.readCount(count, 1)) return false;
  // The size is set after the count has been accepted, so a refused count allocates nothing.
  names.resize(std::size_t(count));
  for (CString& name : names) ar >> name;
  // Checked once after the loop: a file that ends among the names fails as a whole.
  return ar.ok();
}

plandb::ParameterFileRead loadLayerOrder(const CString& path, std::vector<CString>& names) {
  names.clear();
  // The names go into a local list first, so a damaged file leaves the caller with an empty list
  // and not with half an order.
  std::vector<CString> read;
  plandb::ParameterFileRead file;
  if (path.IsEmpty()) return file;
  file = plandb::readParameterFile(
      path, [&](CArchive& ar) { return loadLayerOrderRecords(ar, read); });
  if (file.complete()) names = std::move(read);
  return file;
}

std::vector<BYTE> layerOrderBytes(const std::vector<CString>& names) {
  CMemFile memory;
  {
    CArchive ar(&memory, CArchive::store);
    ar << int(names.size());
    for (const CString& name : names) ar << name;
    // Closing flushes the archive's buffer into the memory file; the bytes are taken after that.
    ar.Close();
  }
  return memory.bytes();
}

bool saveLayerOrder(const CString& path, const std::vector<CString>& names, CString& why) {
  if (path.IsEmpty()) {
    why = L"没有数据文件夹";
    return false;
  }
  const std::vector<BYTE> bytes = layerOrderBytes(names);
  if (plandb::writeParameterFile(path, bytes, why)) return true;
  why = M_FileReason(path, why);
  return false;
}

}  // namespace layer
