// vexel-drive as a program of its own, beside the test program that runs it.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

namespace Vexel {

inline std::filesystem::path DriveProgram() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "vexel-drive";
}

// Runs vexel-drive with the arguments, which may redirect its errors, and returns what it printed.
inline std::string RunDriveProgram(const std::string& arguments) {
    const std::string command = DriveProgram().string() + " " + arguments;
    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        while (const std::size_t read = fread(buffer, 1, sizeof buffer, pipe))
            output.append(buffer, read);
        pclose(pipe);
    }
    return output;
}

}  // namespace Vexel
