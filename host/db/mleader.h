// AcDbMLeader: a multileader as files hold it (DXF "MULTILEADER"): leaders of lines with
// arrowheads, each ending at a landing, and a text. Its groups are kept as read and written back
// whole; what they mean is read from them to draw, list, move and explode it.
#pragma once

#include <string>
#include <vector>

#include "host/db/unmodeled_entity.h"

class AcDbMLeader : public AcDbUnmodeledEntity {
 public:
  PXA_RX_DECLARE_MEMBERS(AcDbMLeader);
  AcDbMLeader() : AcDbUnmodeledEntity(L"MULTILEADER") {}

  // One leader line: its vertices from the arrowhead's tip up to the landing.
  struct LeaderLine {
    std::vector<AcGePoint3d> vertices;
  };
  // A leader: its lines, and its landing (the point they end at and the dogleg from it).
  struct Leader {
    AcGePoint3d landing;
    AcGeVector3d doglegDirection;
    double doglegLength = 0;
    std::vector<LeaderLine> lines;
  };
  // What the groups say.
  struct Shape {
    std::vector<Leader> leaders;
    bool hasText = false;
    std::wstring contents;
    AcGePoint3d textLocation;
    AcGeVector3d textDirection{1, 0, 0}, textNormal{0, 0, 1};
    AcDbObjectId textStyle;
    double textHeight = 0, textWidth = 0, arrowSize = 0;
    int attachment = 1;      // of the text, as AcDbMText::AttachmentPoint
    bool linesShown = true;  // leader lines drawn (false: invisible)
    bool doglegs = true;     // landings drawn
  };
  Shape shape() const;

  // The text's contents ("" when it has none).
  std::wstring contents() const { return shape().contents; }
  int numLeaderLines() const;

 protected:
  void subList() const override;
  bool subWorldDraw(AcGiWorldDraw* mode) override;
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entities) const override;

 private:
  // Lines, arrowheads, landings and the text as new entities with the multileader's properties.
  void graphics(std::vector<std::unique_ptr<AcDbEntity>>& out) const;
};
