// Writes pipemat.dat into each data folder of an installation folder from the table beside this
// file, with the module's own writer:
//   pipeline_data_writer <tables folder> <installation folder>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "host/base/paths.h"
#include "pipeline/materials/pipe_mat_text.h"
#include "plandb/helpers/parameter_file.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: pipeline_data_writer <tables folder> <installation folder>\n");
    return 2;
  }
  std::ifstream in(std::string(argv[1]) + "/pipe_materials.txt", std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  pipeline::PipeMatTable table;
  CString why;
  if (!in || !pipeline::pipeMatTableFromText(text.str(), table, why) || table.materials.empty()) {
    std::fprintf(stderr, "pipe_materials.txt: %ls\n", why.GetString());
    return 1;
  }
  const std::vector<BYTE> bytes = pipeline::pipeMatBytes(table);
  const CString dist = CString(argv[2]);
  for (const wchar_t* folder : {L"Code2011", L"Code1990", L"Village"}) {
    const CString at = joinPath(joinPath(dist, L"data"), folder);
    makeFolders(at);
    if (!plandb::writeParameterFile(joinPath(at, pipeline::kPipeMatFile), bytes, why)) {
      std::fprintf(stderr, "%ls: %ls\n", at.GetString(), why.GetString());
      return 1;
    }
  }
  return 0;
}
