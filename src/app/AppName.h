#pragma once

// The game's name on the desktop: it names the data folder ($XDG_DATA_HOME/mistmarket).
inline constexpr const char* kAppName = "mistmarket";
