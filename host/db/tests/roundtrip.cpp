/*
 * Carries single objects and whole drawings through the writers and back through the readers in
 * memory, so that tests can compare the result with the source. For one object, dxfRoundTrip
 * writes its groups and dxfReadText splits the text and feeds the target. For a drawing, a failed
 * write returns its status and the reader is not run.
 */
#include "host/db/tests/roundtrip.h"

#include <vector>

#include "host/db/blocktable.h"
#include "host/db/database.h"
#include "host/db/filer/drawingfile.h"
#include "host/db/filer/dxf_drawing_writer.h"
#include "host/db/filer/dxf_groupfiler.h"
#include "host/db/filer/dxf_reader.h"
#include "host/db/filer/dxf_text.h"
#include "host/db/filer/dxf_tokens.h"
#include "host/db/filer/dxf_writer.h"
#include "host/db/opened.h"

Acad::ErrorStatus dxfRoundTrip(const AcDbObject* from, AcDbObject* to, AcDbDatabase* db,
                               std::string& text) {
  DxfWriterFiler writer(db);
  if (Acad::ErrorStatus es = from->dxfOutFields(&writer); es != Acad::eOk) return es;
  text = writer.text();
  return dxfReadText(text, to, db);
}

Acad::ErrorStatus dxfReadText(const std::string& text, AcDbObject* to, AcDbDatabase* db) {
  DxfTokenizer tokens(text);
  // The reader below works on the complete list of groups, so the text is split to its end first.
  std::vector<DxfGroup> groups;
  DxfGroup group;
  while (tokens.next(group) == Acad::eOk) groups.push_back(group);
  DxfTextCodec codec;
  codec.setVersion("AC1015");
  codec.setCodePage("ANSI_936");  // what DxfWriterFiler writes
  DxfGroupFiler reader(groups, codec, db);
  return to->dxfInFields(&reader);
}

Acad::ErrorStatus drawingRoundTrip(AcDbDatabase& db, AcDbDatabase& loaded) {
  std::vector<unsigned char> bytes;
  std::wstring error;
  if (Acad::ErrorStatus es = AcDbDrawingFileWriter(&db).encode(bytes, error); es != Acad::eOk)
    return es;
  return AcDbDrawingFileReader(&loaded).decode(bytes.data(), bytes.size(), error);
}

Acad::ErrorStatus dxfDrawingRoundTrip(AcDbDatabase& db, AcDbDatabase& loaded) {
  std::string bytes;
  DxfWriteReport written;
  if (Acad::ErrorStatus es = acdbWriteDxf(&db, bytes, written); es != Acad::eOk) return es;
  DxfReadReport read;
  return acdbReadDxf(&loaded, bytes, read);
}

AcDbObjectId appendToModelSpace(AcDbDatabase& db, AcDbEntity* entity) {
  Opened<AcDbBlockTableRecord> model(db.modelSpaceId(), AcDb::kForWrite);
  AcDbObjectId id;
  // The entity is used up either way: deleted here on failure, closed and left to the database on
  // success. Callers must go on with the id, not their pointer.
  if (!model || model->appendAcDbEntity(id, entity) != Acad::eOk) {
    delete entity;
    return AcDbObjectId::kNull;
  }
  entity->close();
  return id;
}

std::vector<unsigned char> drawingBytes(AcDbDatabase& db) {
  std::vector<unsigned char> bytes;
  std::wstring error;
  // Clearing keeps a partly encoded drawing from passing as a result.
  if (AcDbDrawingFileWriter(&db).encode(bytes, error) != Acad::eOk) bytes.clear();
  return bytes;
}
