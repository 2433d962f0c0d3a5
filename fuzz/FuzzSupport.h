#pragma once
// What the fuzz targets share: a scratch folder for the life of the process, whole-file reads
// and writes, and the way a target reports a broken promise (an abort, which libFuzzer keeps
// as a crash with its input).
#include <filesystem>
#include <string>
#include <string_view>

// A fresh folder under the system's temporary folder, named for this process; the first call of
// a process removes those of processes that have ended. Each call makes another one.
std::filesystem::path ScratchFolder(std::string_view name);

// An empty folder at path: whatever was there goes.
void EmptyFolder(const std::filesystem::path& path);

void WriteFileText(const std::filesystem::path& path, std::string_view bytes);
std::string FileText(const std::filesystem::path& path);

// Prints what went wrong and aborts.
[[noreturn]] void Broken(std::string_view what);

// The input as text.
inline std::string_view InputText(const unsigned char* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}
