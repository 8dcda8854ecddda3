// The export's copy of the login: dialog 143 with the program's icon.
#include "plandb/helpers/gis_mapping/sde_connect.h"
#include "plandb/helpers/registration.h"

namespace plandb {

const SdeLoginResources kExportSdeLogin{143, 210, 212, 214, 215, 216, 217, &M_GetPxaIcon};

CSdeConnect::CSdeConnect(CWnd* parent) : CSdeConnect(kExportSdeLogin, parent) {}

}  // namespace plandb
