/*
 * Turns an error status into text in two forms: its enumerator name, and a plain clause fit for
 * showing to a user. Both forms sit in one row of a constant table, so an entry for a status
 * carries its name and its words together. The two public functions pass the status to one private
 * lookup, which gives back the matching row or null, and each then picks its own column or falls
 * back to a fixed text. Nothing here changes at run time, so a call depends on no earlier call and
 * the functions may be used in any order.
 */
#include "host/base/status.h"

namespace Acad {

namespace {

// Each status with its name, for programmers, and its words, for the planner.
struct StatusRow {
  // The key of the row, compared by value. Keep one row for a status: the search stops at the
  // first match, so a second row with an equal value would compile and never be reached.
  ErrorStatus status;
  // Written by hand and not derived from the status beside it, so renaming an enumerator means
  // changing both. The name is also what tells rows apart when their words are the same. It is a
  // narrow string, while the words are wide, so the two cannot be swapped by mistake without the
  // compiler objecting.
  const char* name;
  // A clause without a capital or a full stop, so that it can follow other text in a sentence.
  // "It" and "its" stand for whatever the caller has just named: after "cannot add the layer: ",
  // the words of eDuplicateKey read "the name is taken already". Keep new entries in this shape,
  // or the joined sentences will not read well.
  const wchar_t* words;
};

// The order of the rows affects only how soon a search ends, not its result, as long as the
// statuses differ. eOk stands first and is found at the first comparison. The words need not be
// unique: eOk and eInetOk both read "no error", and eFilerError and eDwgObjectImproperlyRead both
// read "the record is damaged". So the words cannot be mapped back to a status. A status added to
// the enumeration needs a row here too, since nothing at compile time asks for one, and without it
// both functions give their fallback texts.
constexpr StatusRow kStatuses[] = {
    {eOk, "eOk", L"no error"},
    {eNotImplementedYet, "eNotImplementedYet", L"it is not implemented yet"},
    {eNotApplicable, "eNotApplicable", L"it does not apply here"},
    {eInvalidInput, "eInvalidInput", L"the input is not valid"},
    {eAmbiguousInput, "eAmbiguousInput", L"the input is ambiguous"},
    {eAmbiguousOutput, "eAmbiguousOutput", L"the result is ambiguous"},
    {eOutOfMemory, "eOutOfMemory", L"there is not enough memory"},
    {eBufferTooSmall, "eBufferTooSmall", L"the buffer is too small"},
    {eInvalidOpenState, "eInvalidOpenState", L"the object is not open as it needs to be"},
    {eEntityInInactiveLayout, "eEntityInInactiveLayout",
     L"the entity lies in a layout that is not current"},
    {eHandleExists, "eHandleExists", L"its handle is taken already"},
    {eNullHandle, "eNullHandle", L"it has no handle"},
    {eBrokenHandle, "eBrokenHandle", L"its handle is broken"},
    {eUnknownHandle, "eUnknownHandle", L"its handle names nothing in the drawing"},
    {eHandleInUse, "eHandleInUse", L"its handle is in use"},
    {eNullObjectPointer, "eNullObjectPointer", L"there is no object"},
    {eNullObjectId, "eNullObjectId", L"no object is named"},
    {eNullBlockName, "eNullBlockName", L"the block has no name"},
    {eContainerNotEmpty, "eContainerNotEmpty", L"it is not empty"},
    {eNullEntityPointer, "eNullEntityPointer", L"there is no entity"},
    {eIllegalEntityType, "eIllegalEntityType", L"an entity of this kind does not belong there"},
    {eKeyNotFound, "eKeyNotFound", L"the name is not found"},
    {eDuplicateKey, "eDuplicateKey", L"the name is taken already"},
    {eInvalidIndex, "eInvalidIndex", L"the index is out of range"},
    {eDuplicateIndex, "eDuplicateIndex", L"the index is there twice"},
    {eAlreadyInDb, "eAlreadyInDb", L"it is in a drawing already"},
    {eOutOfDisk, "eOutOfDisk", L"the disk is full"},
    {eDeletedEntry, "eDeletedEntry", L"the entry was deleted"},
    {eNegativeValueNotAllowed, "eNegativeValueNotAllowed", L"a negative value is not allowed"},
    {eInvalidExtents, "eInvalidExtents", L"the extents are not valid"},
    {eInvalidAdsName, "eInvalidAdsName", L"the entity name is not valid"},
    {eInvalidSymbolTableName, "eInvalidSymbolTableName", L"the name is not valid"},
    {eInvalidKey, "eInvalidKey", L"the key is not valid"},
    {eWrongObjectType, "eWrongObjectType", L"the object is of another kind"},
    {eWrongDatabase, "eWrongDatabase", L"the object belongs to another drawing"},
    {eObjectToBeDeleted, "eObjectToBeDeleted", L"the object is being deleted"},
    {eInvalidDwgVersion, "eInvalidDwgVersion", L"the drawing version is not valid"},
    {eAnonymousEntry, "eAnonymousEntry", L"the entry has no name of its own"},
    {eIllegalReplacement, "eIllegalReplacement", L"it cannot be replaced so"},
    {eEndOfObject, "eEndOfObject", L"the record ends too early"},
    {eEndOfFile, "eEndOfFile", L"the file ends too early"},
    {eIsReading, "eIsReading", L"it is being read"},
    {eIsWriting, "eIsWriting", L"it is being written"},
    {eNotOpenForRead, "eNotOpenForRead", L"the object is not open for reading"},
    {eNotOpenForWrite, "eNotOpenForWrite", L"the object is not open for writing"},
    {eNotThatKindOfClass, "eNotThatKindOfClass", L"the object is not of that class"},
    {eInvalidBlockName, "eInvalidBlockName", L"the block name is not valid"},
    {eMissingDxfField, "eMissingDxfField", L"a DXF group is missing"},
    {eDuplicateDxfField, "eDuplicateDxfField", L"a DXF group is there twice"},
    {eInvalidDxfCode, "eInvalidDxfCode", L"a DXF group code is not valid"},
    {eInvalidResBuf, "eInvalidResBuf", L"a value list is not valid"},
    {eBadDxfSequence, "eBadDxfSequence", L"the DXF groups are out of order"},
    {eFilerError, "eFilerError", L"the record is damaged"},
    {eVertexAfterFace, "eVertexAfterFace", L"a vertex comes after a face"},
    {eInvalidFaceVertexIndex, "eInvalidFaceVertexIndex",
     L"a face names a vertex that is not there"},
    {eInvalidMeshVertexIndex, "eInvalidMeshVertexIndex",
     L"a mesh names a vertex that is not there"},
    {eOtherObjectsBusy, "eOtherObjectsBusy", L"other objects are busy"},
    {eMustFirstAddBlockToDb, "eMustFirstAddBlockToDb",
     L"the block must first be added to the drawing"},
    {eCannotNestBlockDefs, "eCannotNestBlockDefs", L"block definitions cannot be nested"},
    {eDwgRecoveredOK, "eDwgRecoveredOK", L"the drawing was recovered"},
    {eDwgNotRecoverable, "eDwgNotRecoverable", L"the drawing file is damaged"},
    {eDxfPartiallyRead, "eDxfPartiallyRead", L"the DXF file was read only in part"},
    {eDxfReadAborted, "eDxfReadAborted", L"reading the DXF file was stopped"},
    {eDxbPartiallyRead, "eDxbPartiallyRead", L"the DXB file was read only in part"},
    {eDwgCRCDoesNotMatch, "eDwgCRCDoesNotMatch",
     L"the drawing file is damaged: its checksum does not match"},
    {eDwgSentinelDoesNotMatch, "eDwgSentinelDoesNotMatch",
     L"the drawing file is damaged: a section mark does not match"},
    {eDwgObjectImproperlyRead, "eDwgObjectImproperlyRead", L"the record is damaged"},
    {eNoInputFiler, "eNoInputFiler", L"there is nothing to read from"},
    {eDwgNeedsAFullSave, "eDwgNeedsAFullSave", L"the drawing needs a full save"},
    {eDxbReadAborted, "eDxbReadAborted", L"reading the DXB file was stopped"},
    {eFileLockedByOtherUser, "eFileLockedByOtherUser", L"the file is locked by another user"},
    {eFileAccessErr, "eFileAccessErr", L"the file cannot be opened"},
    {eFileSystemErr, "eFileSystemErr", L"the file system failed"},
    {eFileInternalErr, "eFileInternalErr", L"the file could not be read or written"},
    {eFileTooManyOpen, "eFileTooManyOpen", L"too many files are open"},
    {eFileNotFound, "eFileNotFound", L"the file is not found"},
    {eDwgFileIsEncrypted, "eDwgFileIsEncrypted", L"the drawing file is encrypted"},
    {eUnknownDwgVersion, "eUnknownDwgVersion", L"the drawing file is of an unknown version"},
    {eNotInDatabase, "eNotInDatabase", L"the object is in no drawing"},
    {eWasErased, "eWasErased", L"the object was erased"},
    {eWasOpenForWrite, "eWasOpenForWrite", L"the object is open for writing elsewhere"},
    {eWasOpenForRead, "eWasOpenForRead", L"the object is open for reading elsewhere"},
    {eWasOpenForNotify, "eWasOpenForNotify", L"the object is open for notification"},
    {eWasNotOpenForWrite, "eWasNotOpenForWrite", L"the object was not open for writing"},
    {eWasOpenForUndo, "eWasOpenForUndo", L"the object is open for undo"},
    {eWasNotifying, "eWasNotifying", L"the object is sending notifications"},
    {eNotAllowedForThisProxy, "eNotAllowedForThisProxy",
     L"an object kept as it was read does not allow it"},
    {eNotImplemented, "eNotImplemented", L"it is not implemented"},
    {eAtMaxReaders, "eAtMaxReaders", L"the object is open for reading too many times"},
    {eSelfReference, "eSelfReference", L"it would refer to itself"},
    {eNoDatabase, "eNoDatabase", L"there is no drawing"},
    {eInvalidContext, "eInvalidContext", L"it is not allowed here"},
    {eDegenerateGeometry, "eDegenerateGeometry", L"the geometry is degenerate"},
    {eInvalidPlotSettings, "eInvalidPlotSettings", L"the plot settings are not valid"},
    {eLockViolation, "eLockViolation", L"the drawing is locked"},
    {eNotInGroup, "eNotInGroup", L"the object is not in the group"},
    {eGeneralModelingFailure, "eGeneralModelingFailure", L"the solid modelling failed"},
    {eNotInBlock, "eNotInBlock", L"the object is not in a block"},
    {eNoIntersections, "eNoIntersections", L"there are no intersections"},
    {eLoadFailed, "eLoadFailed", L"loading failed"},
    {eUnloadFailed, "eUnloadFailed", L"unloading failed"},
    {eAlreadyActive, "eAlreadyActive", L"it is active already"},
    {eInvalidLayer, "eInvalidLayer", L"the layer is not valid"},
    {eObjectIsReferenced, "eObjectIsReferenced", L"the object is referenced"},
    {eNotAnEntity, "eNotAnEntity", L"the object is not an entity"},
    {eRegappIdNotFound, "eRegappIdNotFound",
     L"the application of its extended data is not registered"},
    {eXdataSizeExceeded, "eXdataSizeExceeded",
     L"its extended data are more than an object may hold"},
    {eNoActiveTransactions, "eNoActiveTransactions", L"no transaction is active"},
    {eUserBreak, "eUserBreak", L"it was stopped"},
    {eInetOk, "eInetOk", L"no error"},
    {eMakeMeProxy, "eMakeMeProxy", L"a newer version of its class wrote it"},
    {eMakeMeProxyAndResurrect, "eMakeMeProxyAndResurrect",
     L"a newer version of its class wrote it"},
    {eUnsupportedVersion, "eUnsupportedVersion", L"its version is not supported"},
    {eCannotBeErased, "eCannotBeErased", L"the object cannot be erased"},
    {eHatchTooDense, "eHatchTooDense", L"the hatch pattern would draw too many lines"},
};

// Finds the row of a status by a plain walk through the table, so the cost grows with the number
// of rows. That suits the making of a message better than a tight loop. The pointer leads into the
// constant table, stays valid for the whole run and must not be freed.
const StatusRow* rowOf(ErrorStatus es) {
  // The row is taken by reference because its address is returned. A copy made for the loop would
  // be gone once the function ends, and the pointer would dangle.
  for (const StatusRow& row : kStatuses)
    if (row.status == es) return &row;
  // Null means that the status has no row, which can also happen when a plain number was cast to
  // ErrorStatus. Both callers test for it before they read a column.
  return nullptr;
}

}  // namespace

// Gives a pointer to a string literal, in the table or the fallback, so the caller owns nothing
// and may keep it without copying. The result is not null, whatever the status is.
const char* errorStatusName(ErrorStatus es) {
  const StatusRow* row = rowOf(es);
  // A status without a row gets a name in the same style as the others. The number itself is lost
  // here, so a caller who needs it must write it out as well.
  return row ? row->name : "eUnknownStatus";
}

// The counterpart for the reader of a message, built on the same lookup, so a status known to one
// function is known to the other. The pointer has the same lifetime as the name's. Success has
// words too: eOk gives "no error", so callers need not single it out before asking.
const wchar_t* errorStatusWords(ErrorStatus es) {
  const StatusRow* row = rowOf(es);
  // The fallback is a noun phrase and not a clause, yet it still reads well after a colon, and it
  // keeps the result from being null.
  return row ? row->words : L"an unknown error";
}

}  // namespace Acad
