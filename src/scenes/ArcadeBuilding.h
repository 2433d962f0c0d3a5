#pragma once
#include <string>

#include "engine/math/Math.h"

class AudioSource;
class Button;
class GameObject;
class SaveData;
class Scene;
class Text;

// What the flying and the dodging scenes share: their store, camera, sound holders, texts and
// result screen.

// The scene's save store, starting a new game as the main scene does when no save exists yet.
SaveData* BuildArcadeStore(Scene& scene);
// The language table, for the labels bound to keys.
void BuildArcadeLanguages(Scene& scene);
// A flat view looking along +Z at the origin; halfHeight world units above and below it.
void BuildArcadeCamera(Scene& scene, float halfHeight);

// The music (started by the first tap) and the holder of the effects.
struct ArcadeAudio {
  GameObject* music = nullptr;
  AudioSource* track = nullptr;
  GameObject* sound = nullptr;
};
ArcadeAudio BuildArcadeAudio(Scene& scene);
// An effect under the sound holder, played by code.
AudioSource* ArcadeEffect(const ArcadeAudio& audio, std::string name, std::string clip);

// A label showing the text of key in the player's language.
Text* LocalizedLabel(GameObject* parent, std::string name, std::string key, Vector2 position,
                     Vector2 size, float fontSize);

// The result screen, hidden: the earnings, the bonus, back and play again, and the advert view
// the return rule shows over it.
struct ArcadeResult {
  GameObject* panel = nullptr;
  Text* earnings = nullptr;
  Button* bonus = nullptr;
  Button* back = nullptr;
  Button* playAgain = nullptr;
  GameObject* adsView = nullptr;
};
ArcadeResult BuildArcadeResult(GameObject* canvas);

// A control covering the whole screen, drawn as nothing: a tap anywhere reaches it.
Button* FullScreenControl(GameObject* canvas, std::string name);
