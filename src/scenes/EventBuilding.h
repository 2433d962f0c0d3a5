#pragma once

class EventManager;
class GameObject;
class Load;
class SaveData;
class Scene;

// The random events of the main scene: a canvas of their own drawn above the rest of the UI, with
// the event panel (hidden until an offer comes) and the popup container, the popup template, the
// two event sounds under sound, and the EventManager that runs them.
EventManager* BuildEvents(Scene& scene, GameObject* sound, SaveData* store, Load* catalogue);
