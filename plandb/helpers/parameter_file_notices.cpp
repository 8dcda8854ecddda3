// Parameter files of the data folder, and what the planner is told and asked about damaged ones.
#include "host/win/message_box.h"
#include "plandb/helpers/failures.h"
#include "plandb/helpers/parameter_file.h"
#include "plandb/helpers/registry_folders.h"

namespace plandb {

ParameterFileRead readDataFolderFile(const CString& name, const RecordLoader& load) {
  CString folder;
  // The folder and the name are joined as they stand, so this relies on the folder ending in a
  // separator.
  if (M_GetPxaDataDir(folder)) return readParameterFile(folder + name, load);
  // The state stays at its default kMissing, so damaged() is false: tellDamage keeps quiet and
  // confirmReplacing answers true without asking.
  ParameterFileRead read;
  read.path = name;
  read.why = M_FileReason(name, installationProblem());
  return read;
}

bool tellDamage(const ParameterFileRead& read) {
  if (!read.damaged()) return false;
  M_TellReason(read.why);
  return true;
}

bool confirmReplacing(const ParameterFileRead& read, const CWnd* owner) {
  if (!read.damaged()) return true;
  const CString question = L"参数文件" + read.path +
                           L"打开时已损坏, 没有完整读入。\n确实要用现在的内容替换它吗?\n" +
                           read.why;
  // Anything but Yes, a box that could not be shown included, counts as a refusal.
  return MessageBox(owner, question, AfxGetAppName(), MB_YESNO | MB_ICONWARNING) == IDYES;
}

}  // namespace plandb
