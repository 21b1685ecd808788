#include "cli/cli.h"

namespace myrtavo::cli {

int CmdGet(Context&, const std::vector<std::string>&) { throw UsageError("get: not built yet"); }
int CmdSet(Context&, const std::vector<std::string>&) { throw UsageError("set: not built yet"); }
int CmdSetInt(Context&, const std::vector<std::string>&) { throw UsageError("set-int: not built yet"); }

}  // namespace myrtavo::cli
