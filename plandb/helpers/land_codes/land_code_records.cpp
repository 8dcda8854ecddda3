// The records of LandCode.dat: the tree read into the flat list and filed from nodes.
#include <vector>

#include "host/base/archive.h"
#include "plandb/helpers/land_codes/land_codes.h"

namespace {

enum Flag { kLeaf = 0, kWithChildren = 1, kEndOfList = 2 };

enum class NodeRead { kNode, kEndOfList, kDamaged };

// Reads one record and, for a node with children, its whole child list. `depth` is the nesting
// of the record's list, 1 for the top level. Any flag but a leaf's or a parent's ends the list.
NodeRead M_ReadLandCodeNode(const CString& parentCode, int n, CArchive& ar, CStringArray& list,
                            int depth) {
  if (depth > plandb::kLandCodeMaxDepth) return NodeRead::kDamaged;
  std::vector<CString> row;
  for (int column = 0; column < n && ar.ok(); ++column) ar >> row.emplace_back();
  int flag = kEndOfList;
  ar >> flag;
  if (!ar.ok()) return NodeRead::kDamaged;
  if (flag != kLeaf && flag != kWithChildren) return NodeRead::kEndOfList;
  if (n > plandb::kParentColumn) row[plandb::kParentColumn] = parentCode;
  for (const CString& text : row) list.Add(text);
  if (flag == kLeaf) return NodeRead::kNode;
  for (;;) {
    const NodeRead child = M_ReadLandCodeNode(row[plandb::kCodeColumn], n, ar, list, depth + 1);
    if (child == NodeRead::kDamaged) return child;
    if (child == NodeRead::kEndOfList) return NodeRead::kNode;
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

namespace plandb {

bool loadLandCodeTree(CArchive& ar, int n, CStringArray& list) {
  if (n <= 0) return true;
  for (;;) {
    const NodeRead node = M_ReadLandCodeNode(CString(), n, ar, list, 1);
    if (node != NodeRead::kNode) return node == NodeRead::kEndOfList;
  }
}

bool loadLandCodeRecords(CArchive& ar, int& n, CStringArray& list) {
  n = 0;
  ar >> n;
  return ar.ok() && loadLandCodeTree(ar, n, list);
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
  return writeParameterFile(path, bytes, why);
}

}  // namespace plandb
