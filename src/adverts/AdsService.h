#pragma once
class AdvertService;
class Component;

// The platform's advert service, as a component of the scene reaches it; a platform without one
// is a missing reference.
AdvertService& AdsServiceOf(const Component& component);
// True where the running platform is iOS: its identifiers, else the Android ones.
bool RunsOnIos(const Component& component);
