#pragma once
#include <optional>
#include <string>

class Log;

// The data folder in the browser lives in memory and is kept in the page's IndexedDB: the page
// reads it in before the game starts (web/storage.js) and every write is flushed back at once.

// Where a flush that fails later (it runs after the write returns) is logged.
void SetWebStorageLog(Log* log);

// Starts writing the data folder to IndexedDB (or queues one more write behind the one under
// way). An error text when it cannot: the folder was never read from IndexedDB, so writing it
// there would replace the player's stored game.
std::optional<std::string> FlushWebStorage();
