/*
 * Builds one Audio object with two children: a looping music track, and a holder for effects.
 */
#include "scenes/AudioBuilding.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"

SceneAudio BuildAudio(Scene& scene) {
  GameObject* audio = scene.CreateObject("Audio");
  SceneAudio built;
  built.music = audio->CreateChild("Music");
  auto* track = built.music->AddComponent<AudioSource>();
  track->clip = "music";
  track->loop = true;
  // The loading screen starts it when it goes.
  track->playOnAwake = false;
  // Gets no AudioSource here; it only serves as a parent.
  built.sound = audio->CreateChild("Sound");
  return built;
}
