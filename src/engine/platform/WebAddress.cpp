/*
 * Decides whether an address may be opened, and renders one for the log. WebAddressProblem returns
 * the first problem it meets, so length and characters are settled before the scheme and the host
 * are looked at.
 */
#include "engine/platform/WebAddress.h"

// The prefix must be given in lower case, since just the text is folded.
static bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != prefix[i]) return false;
  }
  return true;
}

std::optional<std::string> WebAddressProblem(std::string_view url) {
  constexpr std::size_t kMaxLength = 8192;
  if (url.empty()) return "the address is empty";
  if (url.size() > kMaxLength) return "the address is longer than 8192 characters";
  for (const char c : url) {
    // Where char is signed, bytes from 0x80 up are negative and would count as control characters
    // without this cast.
    const auto byte = static_cast<unsigned char>(c);
    if (byte == ' ') return "the address contains a space";
    if (byte < 0x20 || byte == 0x7f) return "the address contains a control character";
    if (byte > 0x7f) return "the address contains a character outside ASCII";
  }
  std::string_view rest;
  if (StartsWithIgnoringCase(url, "https://")) {
    rest = url.substr(8);
  } else if (StartsWithIgnoringCase(url, "http://")) {
    rest = url.substr(7);
  } else {
    return "only http:// and https:// addresses are opened";
  }
  if (rest.empty() || rest.front() == '/' || rest.front() == '?' || rest.front() == '#') {
    return "the address has no host";
  }
  return std::nullopt;
}

std::string PrintableAddress(std::string_view url) {
  constexpr std::size_t kMaxShown = 200;
  static const char kHex[] = "0123456789abcdef";
  std::string out;
  for (std::size_t i = 0; i < url.size() && i < kMaxShown; ++i) {
    const auto byte = static_cast<unsigned char>(url[i]);
    // The backslash is escaped too, so that \x0a in a log line means a newline byte and not those
    // four characters in the address.
    if (byte <= 0x20 || byte >= 0x7f || byte == '\\') {
      out += "\\x";
      out += kHex[byte >> 4];
      out += kHex[byte & 0xF];
    } else {
      out += static_cast<char>(byte);
    }
  }
  if (url.size() > kMaxShown) out += "...";
  return out;
}
