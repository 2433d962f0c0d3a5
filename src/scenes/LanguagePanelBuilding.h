#pragma once

class GameObject;
class LocalizationManager;

// The language panel, hidden until its button on the canvas opens it: one button per language,
// each on an object named with its code. Returns the panel.
GameObject* BuildLanguagePanel(GameObject* canvas, LocalizationManager* manager);
