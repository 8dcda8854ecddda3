// The one reader shape of the modules' parameter files (the archives of the data folders' .dat
// files and the files a user picks for them): a file is read whole, or it is told damaged with
// the byte where it broke; a damaged file's bytes are kept beside it as NAME.damaged before
// anything writes it again, and a dialog opened on one asks before its OK replaces it.
#pragma once

#include <functional>
#include <span>

#include "host/base/archive.h"
#include "host/base/cstring.h"
#include "host/win/window.h"
#include "plandb/helpers/export.h"

namespace plandb {

enum class ParameterFileState {
  kComplete,    // every record read, and no byte after the last one
  kMissing,     // no file of the name, or no data folder to look in
  kUnreadable,  // the name holds what cannot be read: a folder, a link loop, no permission
  kDamaged,     // the records break off, count past the end, hold a value no record takes, or
                // bytes follow the last one
};

// What reading a parameter file came to.
struct ParameterFileRead {
  CString path;
  ParameterFileState state = ParameterFileState::kMissing;
  ULONGLONG length = 0;   // bytes read
  ULONGLONG brokeAt = 0;  // kDamaged: the byte at which the records stopped making sense
  CString why;            // unless complete: "FILE: reason", for the planner
  CString error;          // kMissing, kUnreadable: the system's words ("Is a directory")

  bool complete() const { return state == ParameterFileState::kComplete; }
  bool missing() const { return state == ParameterFileState::kMissing; }
  // The name holds something that could not be read whole: told, and asked before replacing.
  bool damaged() const {
    return state == ParameterFileState::kUnreadable || state == ParameterFileState::kDamaged;
  }
};

// Loads a file's records from the archive. It answers false for a record that holds what such
// a file cannot (a negative count, an unknown flag); the archive's own failure (bytes cut short,
// a count or length past the end, text that does not convert) counts as damage as well.
using RecordLoader = std::function<bool(CArchive&)>;

// The bytes as a file of the loader's records, with nothing read from or written to disk:
// complete when the loader answered true, the archive stayed whole and every byte was taken.
PLANDB_API ParameterFileRead readParameterBytes(std::span<const BYTE> bytes,
                                                const RecordLoader& load);
// The file at `path` through the loader. A damaged file is kept as `path`.damaged (written only
// when that does not hold the same bytes already, never through a link), and `why` says where.
PLANDB_API ParameterFileRead readParameterFile(const CString& path, const RecordLoader& load);
// The data folder's file `name` through the loader; missing without a data folder.
PLANDB_API ParameterFileRead readDataFolderFile(const CString& name, const RecordLoader& load);

// Writes a parameter file's bytes whole through a temporary file (a failure leaves the old file);
// false, with the system's reason, when it cannot.
PLANDB_API bool writeParameterFile(const CString& path, std::span<const BYTE> bytes, CString& why);

// Says why on the command line (M_TellReason) when the read was damaged; true when it told.
PLANDB_API bool tellDamage(const ParameterFileRead& read);
// Before a dialog's OK writes over a file that it opened damaged: asks whether to replace it;
// true to write (always for a file that was read whole or was missing).
PLANDB_API bool confirmReplacing(const ParameterFileRead& read, const CWnd* owner);

}  // namespace plandb
