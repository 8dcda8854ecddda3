#include "plandb/helpers/land_codes/land_codes.h"

#include <algorithm>
#include <string>

#include "host/base/archive.h"
#include "host/base/file.h"
#include "host/base/file_writer.h"
#include "plandb/helpers/failures.h"
#include "plandb/helpers/registry_folders.h"

namespace {

enum Flag { kLeaf = 0, kWithChildren = 1, kEndOfList = 2 };

enum class NodeRead { kNode, kEndOfList, kDamaged };

// Reads one record and, for a node with children, its whole child list. `depth` is the nesting
// of the record's list, 1 for the top level.
NodeRead M_ReadLandCodeNode(const CString& parentCode, int n, CArchive& ar, CStringArray& list,
                            int depth) {
  if (depth > plandb::kLandCodeMaxDepth) return NodeRead::kDamaged;
  std::vector<CString> row;
  for (int column = 0; column < n && ar.ok(); ++column) ar >> row.emplace_back();
  int flag = kEndOfList;
  ar >> flag;
  if (!ar.ok()) return NodeRead::kDamaged;
  if (flag != kLeaf && flag != kWithChildren) return NodeRead::kEndOfList;
  row[plandb::kParentColumn] = parentCode;
  for (const CString& text : row) list.Add(text);
  if (flag == kLeaf) return NodeRead::kNode;
  for (;;) {
    const NodeRead child = M_ReadLandCodeNode(row[plandb::kCodeColumn], n, ar, list, depth + 1);
    if (child == NodeRead::kDamaged) return child;
    if (child == NodeRead::kEndOfList) return NodeRead::kNode;
  }
}

// The whole file after its N: false when it is damaged.
bool readTopLevel(int n, CArchive& ar, CStringArray& list) {
  for (;;) {
    const NodeRead node = M_ReadLandCodeNode(CString(), n, ar, list, 1);
    if (node != NodeRead::kNode) return node == NodeRead::kEndOfList;
  }
}

void storeNodeList(CArchive& ar, const std::vector<plandb::LandCodeNode>& nodes, int n) {
  for (const plandb::LandCodeNode& node : nodes) {
    for (int column = 0; column < n; ++column)
      ar << (column < int(node.columns.size()) ? node.columns[column] : CString());
    ar << int(node.hasChildren ? kWithChildren : kLeaf);
    if (node.hasChildren) storeNodeList(ar, node.children, n);
  }
  for (int column = 0; column < n; ++column) ar << CString();
  ar << int(kEndOfList);
}

}  // namespace

int M_ReadLandCodes(CStringArray& list, int& columnCount, int neededColumns) {
  CString why;
  return plandb::readLandCodes(list, columnCount, neededColumns, why);
}

namespace plandb {

int readLandCodes(CStringArray& list, int& columnCount, int neededColumns, CString& why) {
  CString folder;
  if (!M_GetPxaDataDir(folder)) {
    why = M_FileReason(kLandCodeFile, installationProblem());
    return 0;
  }
  list.RemoveAll();
  const CString path = folder + kLandCodeFile;
  CFile file;
  if (!file.Open(path, CFile::modeRead)) {
    why = M_FileReason(
        path, CString(L"the code table cannot be read (") + file.errorText().c_str() + L")");
    return 0;
  }
  CArchive ar(&file, CArchive::load);
  int n = 0;
  ar >> n;
  if (!ar.ok()) {
    why = M_FileReason(path, L"the code table is empty or damaged");
    return 0;
  }
  if (n > 0) columnCount = n;
  if (n > 0 && n < std::max(neededColumns, kLandCodeMinColumns)) {
    why = M_FileReason(path, L"the code table has too few columns");
    return 1;
  }
  if (n <= 0 || readTopLevel(n, ar, list)) {
    if (list.IsEmpty()) why = M_FileReason(path, L"the code table is empty");
    return 1;
  }
  list.RemoveAll();
  why = M_FileReason(path, L"the code table is damaged");
  return 0;
}

std::vector<BYTE> landCodeBytes(const std::vector<LandCodeNode>& topLevel, int columnCount) {
  CMemFile memory;
  {
    CArchive ar(&memory, CArchive::store);
    ar << columnCount;
    storeNodeList(ar, topLevel, columnCount);
    ar.Close();
  }
  return memory.bytes();
}

bool writeLandCodes(const CString& path, const std::vector<LandCodeNode>& topLevel, int columnCount,
                    CString& why) {
  const std::vector<BYTE> bytes = landCodeBytes(topLevel, columnCount);
  std::wstring reason;
  if (writeFileAtomically(path, {reinterpret_cast<const char*>(bytes.data()), bytes.size()},
                          &reason))
    return true;
  why = CString(reason);
  return false;
}

}  // namespace plandb
