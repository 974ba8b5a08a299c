#pragma once
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace lumivane::test {

// A file's whole contents; empty when it cannot be read.
inline std::string readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace lumivane::test
