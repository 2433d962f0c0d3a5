#pragma once
#include <string>
#include <string_view>

// What an advert service answers, in the kinds a phone's advert network reports.
enum class AdsInitializationError { Other, InternalError, InvalidArgument, AdBlockerDetected };
enum class AdsLoadError {
  Other,
  InitializeFailed,
  InternalError,
  InvalidArgument,
  NoFill,
  Timeout
};
enum class AdsShowError {
  Other,
  NotInitialized,
  NotReady,
  VideoPlayerError,
  InvalidArgument,
  NoConnection,
  AlreadyShowing,
  InternalError
};
enum class AdsShowCompletionState { Completed, Skipped, Other };

// The names the log and the script driver use ("internal", "no-fill", "skipped", ...).
const char* AdsErrorName(AdsInitializationError error);
const char* AdsErrorName(AdsLoadError error);
const char* AdsErrorName(AdsShowError error);
const char* AdsCompletionName(AdsShowCompletionState state);
// The kind of that name; false when no kind has it.
bool ParseAdsError(std::string_view name, AdsInitializationError& error);
bool ParseAdsError(std::string_view name, AdsLoadError& error);
bool ParseAdsError(std::string_view name, AdsShowError& error);
bool ParseAdsCompletion(std::string_view name, AdsShowCompletionState& state);
