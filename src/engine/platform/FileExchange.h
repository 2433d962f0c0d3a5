#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Files the player carries in and out of the game by hand, where the game's own files are out of
// the player's reach (in a browser: a download, and a file the player picks). A platform whose
// files the player reaches anyway offers none (Platform::fileExchange stays null).
class FileExchange {
 public:
  // What the player picked: its bytes, or why it could not be read (error not empty).
  struct Picked {
    std::string bytes;
    std::string error;
  };

  virtual ~FileExchange() = default;

  // Hands the player a copy of bytes as a file of that name. False when the platform could not.
  virtual bool Offer(const std::string& fileName, std::string_view bytes) = 0;
  // Asks the player to pick a file; what they pick (a file over maxBytes is an error) comes from
  // TakePicked in a later frame, or never if they give up.
  virtual void Pick(std::size_t maxBytes) = 0;
  // The file picked since the last call, once.
  virtual std::optional<Picked> TakePicked() = 0;
};
