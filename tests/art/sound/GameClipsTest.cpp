/*
 * Checks that the clip names used by two scenes and by the content's JSON files can all be found.
 * Both sources feed one set of names, and each name is looked up once at the end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "art/sound/SoundClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "scenes/Scenes.h"
#include "support/TestPlatform.h"

// The clips of every sound source in the content's product models.
static void ContentClips(const nlohmann::ordered_json& json, std::set<std::string>& clips) {
  // An object is checked first and its values are then searched as well, so a source is found at
  // any depth. {"type": "AudioSource", "clip": "puff"} adds "puff"; without a "clip" it adds
  // nothing.
  if (json.is_object()) {
    const auto type = json.find("type");
    if (type != json.end() && *type == "AudioSource" && json.contains("clip")) {
      clips.insert(json["clip"].get<std::string>());
    }
    for (const auto& [key, value] : json.items()) ContentClips(value, clips);
  } else if (json.is_array()) {
    for (const auto& value : json) ContentClips(value, clips);
  }
}

TEST(GameClips, EveryClipTheScenesAndTheContentNameHasASound) {
  TestPlatform tp({.assetsDir = MISTMARKET_ASSETS});
  Engine engine(tp.platform());
  RegisterScenes(engine);
  std::set<std::string> clips;
  for (const char* name : {"MainScene", "ClickerScene"}) {
    ASSERT_TRUE(engine.LoadSceneNow(name));
    engine.scene()->ForEachActive([&](GameObject& o) {
      for (AudioSource* source : o.GetComponentsInChildren<AudioSource>(true))
        clips.insert(source->clip);
      return true;
    });
  }
  // The lookup loop at the end would pass on an empty set, so one known name from each origin
  // proves that the gathering worked.
  EXPECT_TRUE(clips.count("music")) << "the main scene's sources were found";
  EXPECT_TRUE(clips.count("tap")) << "the clicker's sources were found";
  for (const auto& entry : std::filesystem::recursive_directory_iterator(
           std::filesystem::path(MISTMARKET_ASSETS) / "Resources")) {
    if (entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path());
    ContentClips(nlohmann::ordered_json::parse(in), clips);
  }
  EXPECT_TRUE(clips.count("puff")) << "the products' sources were found";

  for (const std::string& clip : clips) EXPECT_NE(FindSoundClip(clip), nullptr) << clip;
}
