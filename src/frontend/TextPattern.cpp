/*
 * Replaces the first "{0}" of a line, leaving later ones as they stand.
 */
#include "frontend/TextPattern.h"

std::string FillPattern(std::string line, std::string_view value) {
  const std::size_t at = line.find("{0}");
  if (at == std::string::npos) {
    line += ' ';
    line += value;
  } else {
    line.replace(at, 3, value);
  }
  return line;
}
