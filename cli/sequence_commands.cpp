#include "cli/cli.h"

namespace myrtavo::cli {

int CmdPanel(Context&, const std::vector<std::string>&) { throw UsageError("panel: not built yet"); }
int CmdRefresh(Context&, const std::vector<std::string>&) { throw UsageError("refresh: not built yet"); }
int CmdZakah(Context&, const std::vector<std::string>&) { throw UsageError("zakah: not built yet"); }
int CmdLira(Context&, const std::vector<std::string>&) { throw UsageError("lira: not built yet"); }
int CmdGrade(Context&, const std::vector<std::string>&) { throw UsageError("grade: not built yet"); }
int CmdBuy(Context&, const std::vector<std::string>&) { throw UsageError("buy: not built yet"); }
int CmdSell(Context&, const std::vector<std::string>&) { throw UsageError("sell: not built yet"); }

}  // namespace myrtavo::cli
