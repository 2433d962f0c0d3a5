/*
 * Translates the advert error and completion kinds to short text names and back. Each kind has one
 * table of value and name pairs, and the public overloads pick the table by argument type, then
 * hand it to NameIn or ParseIn. Both search linearly from the front and keep no state, so a name
 * written by one direction is read back by the other.
 */
#include "engine/ads/AdsTypes.h"

#include <array>
#include <utility>

// One table a kind serves both directions.
template <class E, std::size_t N>
using NameTable = std::array<std::pair<E, const char*>, N>;

// The size must match the entries. A spare slot would be value-initialised to a null name, which
// ParseIn would then compare as text.
static constexpr NameTable<AdsInitializationError, 4> kInitializationErrors{{
    {AdsInitializationError::Other, "other"},
    {AdsInitializationError::InternalError, "internal"},
    {AdsInitializationError::InvalidArgument, "invalid-argument"},
    {AdsInitializationError::AdBlockerDetected, "ad-blocker"},
}};
static constexpr NameTable<AdsLoadError, 6> kLoadErrors{{
    {AdsLoadError::Other, "other"},
    {AdsLoadError::InitializeFailed, "initialize-failed"},
    {AdsLoadError::InternalError, "internal"},
    {AdsLoadError::InvalidArgument, "invalid-argument"},
    {AdsLoadError::NoFill, "no-fill"},
    {AdsLoadError::Timeout, "timeout"},
}};
static constexpr NameTable<AdsShowError, 8> kShowErrors{{
    {AdsShowError::Other, "other"},
    {AdsShowError::NotInitialized, "not-initialized"},
    {AdsShowError::NotReady, "not-ready"},
    {AdsShowError::VideoPlayerError, "video-player"},
    {AdsShowError::InvalidArgument, "invalid-argument"},
    {AdsShowError::NoConnection, "no-connection"},
    {AdsShowError::AlreadyShowing, "already-showing"},
    {AdsShowError::InternalError, "internal"},
}};
static constexpr NameTable<AdsShowCompletionState, 3> kCompletions{{
    {AdsShowCompletionState::Completed, "completed"},
    {AdsShowCompletionState::Skipped, "skipped"},
    {AdsShowCompletionState::Other, "other"},
}};

// A value missing from the table still gets printable text, so callers never receive a null
// pointer.
template <class E, std::size_t N>
static const char* NameIn(const NameTable<E, N>& table, E value) {
  for (const auto& [kind, name] : table) {
    if (kind == value) return name;
  }
  return "other";
}

// The match is exact and case-sensitive: "no-fill" gives NoFill, while "No-Fill" gives false. On
// false the caller's value is left untouched, so it keeps whatever it held before.
template <class E, std::size_t N>
static bool ParseIn(const NameTable<E, N>& table, std::string_view name, E& value) {
  for (const auto& [kind, text] : table) {
    if (name == text) {
      value = kind;
      return true;
    }
  }
  return false;
}

const char* AdsErrorName(AdsInitializationError error) {
  return NameIn(kInitializationErrors, error);
}
const char* AdsErrorName(AdsLoadError error) {
  return NameIn(kLoadErrors, error);
}
const char* AdsErrorName(AdsShowError error) {
  return NameIn(kShowErrors, error);
}
const char* AdsCompletionName(AdsShowCompletionState state) {
  return NameIn(kCompletions, state);
}
bool ParseAdsError(std::string_view name, AdsInitializationError& error) {
  return ParseIn(kInitializationErrors, name, error);
}
bool ParseAdsError(std::string_view name, AdsLoadError& error) {
  return ParseIn(kLoadErrors, name, error);
}
bool ParseAdsError(std::string_view name, AdsShowError& error) {
  return ParseIn(kShowErrors, name, error);
}
bool ParseAdsCompletion(std::string_view name, AdsShowCompletionState& state) {
  return ParseIn(kCompletions, name, state);
}
