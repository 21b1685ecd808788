#include "cli/cli.h"

namespace myrtavo::cli {

int CmdParse(Context&, const std::vector<std::string>&) { throw UsageError("parse: not built yet"); }
int CmdGeneral(Context&, const std::vector<std::string>&) { throw UsageError("general: not built yet"); }
int CmdFormat(Context&, const std::vector<std::string>&) { throw UsageError("format: not built yet"); }

}  // namespace myrtavo::cli
