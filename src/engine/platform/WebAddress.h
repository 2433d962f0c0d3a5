#pragma once
#include <optional>
#include <string>
#include <string_view>

// Why an address may not be opened in the browser, or nothing when it may: it must be an
// absolute http:// or https:// address (the scheme in any letter case) with a host, at most
// 8192 characters of printable ASCII: no spaces, no control characters, nothing above 0x7e
// (an address from outside is percent-encoded). Both web link services apply this.
std::optional<std::string> WebAddressProblem(std::string_view url);

// The address for a log line: control characters, spaces and bytes outside ASCII written as
// \xNN, cut after 200 characters.
std::string PrintableAddress(std::string_view url);
