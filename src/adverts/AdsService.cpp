/*
 * Reaches the platform through the component's scene, so both functions throw for a component
 * without one.
 */
#include "adverts/AdsService.h"

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/platform/AdvertService.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"

AdvertService& AdsServiceOf(const Component& component) {
  return Required(Required(component.scene(), "scene").platform().ads, "advert service");
}

bool RunsOnIos(const Component& component) {
  const Device* device = Required(component.scene(), "scene").platform().device;
  // With no device the answer is false, which selects the Android identifiers.
  return device && device->platform() == RuntimePlatform::IPhonePlayer;
}
