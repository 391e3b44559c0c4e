// Developer lines that go to standard output rather than to a logger.
#pragma once

#include <cstdio>
#include <string>

namespace Tessel {

// One write, so that lines from several threads do not mix.
inline void WriteConsoleLine(std::string line) {
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fflush(stdout);
}

}  // namespace Tessel
