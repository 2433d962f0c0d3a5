// A content reader: the input takes the place of one shipped content file (MISTMARKET_FUZZ_FILE,
// under the assets folder), and the main scene loads over a saved game and runs two frames. Its
// readers may refuse the file (an error in the log) but never crash the game. An event stands
// alone in its folder and is offered at once and accepted, so that its values are used.
#include <cstdint>
#include <filesystem>
#include <string>

#include "ContentFolder.h"
#include "FuzzGame.h"
#include "FuzzSupport.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "events/EventManager.h"

namespace fs = std::filesystem;

static const ContentFolder& Content() {
  static const ContentFolder content("content", MISTMARKET_FUZZ_FILE, MISTMARKET_FUZZ_DATA);
  return content;
}

static bool IsEvent() {
  return fs::path(MISTMARKET_FUZZ_FILE).parent_path().filename() == "Events";
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (IsEvent()) Content().LeaveAlone();
  return 0;
}

static void Frames(Engine& engine, int n) {
  for (int i = 0; i < n; ++i) engine.Frame(1.0 / 60.0);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const ContentFolder& content = Content();
  content.Prepare(InputText(data, size));
  FuzzGame game(content);
  Engine& engine = game.engine;
  EventManager* events = IsEvent() ? engine.scene()->FindObjectOfType<EventManager>() : nullptr;
  if (events) events->timeOutEvent = 0;
  Frames(engine, 2);
  if (events && events->_acceptButton && events->_acceptButton->interactable) {
    events->_acceptButton->Tap();
    Frames(engine, 2);
  }
  return 0;
}
