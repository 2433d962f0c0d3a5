#pragma once
#include "engine/platform/FileExchange.h"

// The browser's download of a file, and its file picker; the picked file is read by the page and
// handed over in a later frame.
class WebFileExchange final : public FileExchange {
 public:
  bool Offer(const std::string& fileName, std::string_view bytes) override;
  void Pick(std::size_t maxBytes) override;
  std::optional<Picked> TakePicked() override;
};
