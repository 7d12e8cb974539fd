// Moving a damaged SQLite file aside, with its -wal, -shm and -journal companions, without ever
// replacing what lies at the new name: the preference store and the games service share it.
#pragma once

#include "platform/sqlite/sqlite_store.h"

#include <string>

namespace ninesquare {

// The companions SQLite may keep beside a database file.
inline const char* const kSqliteCompanions[] = {"-wal", "-shm", "-journal"};

// Renames without ever replacing what is at `to`; false with `error` set.
bool renameNoReplace(const std::string& from, const std::string& to, std::string& error);

// Moves the file (or folder) and its companions to a fresh "<path>.broken-YYYYMMDD-HHMMSS" name
// (UTC, "-2", "-3", ... when taken). Returns the new name, or "" with `error` set.
std::string moveAside(const std::string& path, const WallClock& clock, std::string& error);

}  // namespace ninesquare
