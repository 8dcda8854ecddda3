// The exchange file written from a selection of the working drawing and read into it: the table
// sections, the entity records and their progress.
#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "host/base/archive.h"
#include "host/db/objectid.h"
#include "pxa/core/exchange/exchange_reading.h"

class AcDbEntity;

namespace pxa {

// Told the index of the entity (saving, from 0) or record (loading, from 1) about to be done, and
// the range of the display: the number of entities selected, as the file says when loading.
using ExchangeProgress = std::function<void(int at, int total)>;

// How many of each kind (an entity's DXF name, a block's name) a command tells about.
using KindCounts = std::map<std::wstring, int>;

// What a file could not add to the drawing.
struct ExchangeCounts {
  KindCounts withoutBlock;      // block references whose block the drawing lacks, by block name
  KindCounts objectsNotCopied;  // entities of the objects record the drawing did not take
};

// One table section of the working drawing: its count, then every record that opens (blocks
// whose names begin with "*" left out).
void WriteLinetypeTable(CArchive& ar);
void WriteLayerTable(CArchive& ar);
void WriteTextStyleTable(CArchive& ar);
void WriteBlockTable(CArchive& ar);
// The class name and record of an entity of the eight kinds; 0, with nothing written, for
// another entity and for a reference to an anonymous block ("*" names, tables among them): the
// file carries no such block, and the reference would show another of the name where it is read.
int WriteEntityRecord(const AcDbEntity* entity, CArchive& ar);

// A whole file: the number of entities selected, the four sections, a record for each entity
// that opens and is of the eight kinds (in selection order), the objects record of the parcels,
// street blocks and tables among them, and the terminator. Answers the kinds of the selected
// entities that were left out, by DXF name; when the objects record could not be made, its
// entities are among them and `objectsWhy` says why.
KindCounts writeExchange(CArchive& ar, const std::vector<AcDbObjectId>& selection,
                         const ExchangeProgress& progress = {},
                         std::wstring* objectsWhy = nullptr);

// Reads a whole file into the working drawing: the table records it lacks (those of a name it
// has are dropped), the entities of the objects record (read ahead) before the block section, so
// that a parcel's index block comes whole, then each entity appended to the current space as
// soon as its record is whole. A block reference whose block the drawing lacks is not appended;
// `counts`, when given, tells what was not added.
ExchangeEnd readExchangeIntoDrawing(std::span<const BYTE> bytes,
                                    const ExchangeProgress& progress = {},
                                    ExchangeCounts* counts = nullptr);

}  // namespace pxa
