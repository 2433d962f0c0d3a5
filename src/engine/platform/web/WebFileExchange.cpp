#include "engine/platform/web/WebFileExchange.h"

#include <emscripten.h>

#include "engine/platform/web/BrowserCalls.h"

// One page, one picker: what the page read last, until the game takes it.
static std::optional<FileExchange::Picked> picked;

// Called by the page once the picked file is read (error empty), or could not be.
extern "C" EMSCRIPTEN_KEEPALIVE void MistmarketFilePicked(const char* bytes, int length,
                                                          const char* error) {
  FileExchange::Picked file;
  if (error && *error) {
    file.error = error;
  } else if (bytes && length > 0) {
    file.bytes.assign(bytes, static_cast<std::size_t>(length));
  }
  picked = std::move(file);
}

bool WebFileExchange::Offer(const std::string& fileName, std::string_view bytes) {
  return mistmarket_offer_file(fileName.c_str(), bytes.data(), static_cast<int>(bytes.size())) != 0;
}

void WebFileExchange::Pick(std::size_t maxBytes) {
  picked.reset();
  mistmarket_pick_file(static_cast<double>(maxBytes));
}

std::optional<FileExchange::Picked> WebFileExchange::TakePicked() {
  std::optional<Picked> taken = std::move(picked);
  picked.reset();
  return taken;
}
