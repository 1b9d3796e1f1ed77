// Whole files in and out. Both operations throw `std::runtime_error`, naming the path.
#pragma once

#include <filesystem>
#include <string>

namespace mirvo {

std::string ReadFile(const std::filesystem::path& path);
void WriteFile(const std::filesystem::path& path, const std::string& bytes);

}  // namespace mirvo
