#pragma once
#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

class AudioSource;
class GameObject;
class Image;

// The overlay the main scene opens behind: its bar fills in timed steps over four seconds, then it
// hides itself and starts the music. It also hides the tutorial beneath it once the player has
// closed that for good.
class Loading : public ComponentOf<Loading> {
 public:
  // The bar's fill at each second of loading; the overlay hides one second after the last.
  static constexpr float kSteps[] = {0.25f, 0.7f, 1.0f};
  static constexpr double kStepSeconds = 1;

  Ref<Image> slider;
  Ref<AudioSource> music;
  Ref<GameObject> training;

  void Reflect(FieldVisitor& v) override;
  void Start() override;

  // Shows the overlay and runs the bar again from empty.
  void StartLoadingGame();
  // The tutorial's closing control: records in the save file that it was seen. The control's
  // own configuration hides the tutorial.
  void ClosePromt();

 private:
  Routine LoadingSteps();
};
