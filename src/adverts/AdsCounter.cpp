#include "adverts/AdsCounter.h"

#include "adverts/InterstitialAdExample.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

void AdsCounter::OnEnable() {
  StartCoroutine(AdsCounte());
}

void AdsCounter::ShowAdsView() {
  StartCoroutine(AdsCounte());
}

// The label is looked up at each step: it may go while the count waits.
Routine AdsCounter::AdsCounte() {
  Required(counterText, "countdown label").text = "3";
  co_await WaitForSeconds{1};
  Required(counterText, "countdown label").text = "2";
  co_await WaitForSeconds{1};
  Required(counterText, "countdown label").text = "1";
  co_await WaitForSeconds{1};
  Required(counterText, "countdown label").text = "0";
  co_await WaitForSeconds{0.5};
  // A scene without the wrapper stops here with an error, the view left on.
  Required(scene()->FindObjectOfType<InterstitialAdExample>(), "InterstitialAdExample in the scene")
      .ShowAd();
  gameObject()->SetActive(false);
}
