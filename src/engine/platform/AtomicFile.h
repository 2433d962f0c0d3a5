#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Replaces a file so that a crash or a power cut leaves either the old content or the new one:
// a temporary file in the same folder is written, flushed and synced, renamed over the target,
// and the folder is synced. Returns an error text on failure (the old file is then untouched),
// and the failing call's errno in *errorNumber when given (ENOSPC: the disk is full).
std::optional<std::string> WriteFileAtomically(const std::filesystem::path& path,
                                               std::string_view bytes, int* errorNumber = nullptr);

// The temporary name this process writes a file under ("." + name + ".tmp" + process id): the
// pid keeps two processes on one data folder from sharing one.
std::filesystem::path TemporaryNameOf(const std::filesystem::path& file);

// Syncs a folder, so that a rename in it survives a power cut.
std::optional<std::string> SyncFolder(const std::filesystem::path& folder);

// The whole content of a file, or nothing if it cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

// Makes a folder and whatever parents it lacks, syncing the parent of each level it makes, so
// that the new names survive a power cut before anything is written into them.
std::optional<std::string> CreateFoldersDurably(const std::filesystem::path& folder);
