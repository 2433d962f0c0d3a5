#pragma once
#include <string>

class AdsInitializationListener;
class AdsLoadListener;
class AdsShowListener;

// The advert service of the platform, as the game asks it: initialise once with the game's
// identifier, then load and show units by their identifiers. Every answer comes later, to the
// listener passed in, from DeliverAnswers: on the game's thread at the start of a frame, never
// inside a request. A phone's advert network goes behind this interface as one more
// implementation; the game sees only these calls and the listeners' answers.
class AdvertService {
 public:
  virtual ~AdvertService() = default;
  virtual void Initialize(const std::string& gameId, bool testMode,
                          AdsInitializationListener* listener) = 0;
  virtual void Load(const std::string& adUnitId, AdsLoadListener* listener) = 0;
  virtual void Show(const std::string& adUnitId, AdsShowListener* listener) = 0;

  // Called by the engine at the start of every frame with the frame's scene time: answers what
  // is due. What a listener asks for while it is answered is answered at a later frame.
  virtual void DeliverAnswers(double sceneSeconds) = 0;
};
