/*
 * Files an address under opened or refused by WebAddressProblem's answer, in call order and with
 * repeats kept.
 */
#include "engine/platform/RecordingWebLinks.h"

#include "engine/platform/Log.h"
#include "engine/platform/WebAddress.h"

bool RecordingWebLinks::OpenURL(const std::string& url) {
  if (const auto problem = WebAddressProblem(url)) {
    if (log_) log_->Warning("web link refused (" + *problem + "): " + PrintableAddress(url));
    refused_.push_back(url);
    return false;
  }
  opened_.push_back(url);
  return true;
}
