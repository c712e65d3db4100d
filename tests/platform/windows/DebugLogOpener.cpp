// SPDX-License-Identifier: MIT

// Opens the debug log its arguments or its environment name, as the program does as it starts,
// and writes one record to it; exits with 1 when there is no log. Run by debug_log_name_test.

#include "platform/DebugLog.h"
#include "platform/ProgramName.h"

int main(int argc, char* argv[])
{
    platform::DebugLog log;
    if (const auto file
        = platform::DebugLog::namedFile(platform::programArguments(argc, argv), platform::programName(argv)))
        log.open(*file);
    log.write("opened");
    return log.isOpen() ? 0 : 1;
}
