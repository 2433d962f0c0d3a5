#pragma once
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string_view>
#include <vector>

struct Folders;
class GameObject;
class Log;
class Scene;

// Turns one asset (its name and JSON) into a template object tree: objects made with scene
// null (GameObject(name, nullptr) and CreateChild). The formats belong to the content, so the
// game supplies the readers. A reader throws (any std::exception) to reject an asset.
using TemplateReader = std::function<std::unique_ptr<GameObject>(
    std::string_view name, const nlohmann::ordered_json& json)>;

// LoadAll(folders, folder), each asset read into a template that the scene adopts
// (Scene::AdoptTemplate), in the same order. An asset whose reader throws, returns nothing or
// returns an object that belongs to a scene is skipped with an error in the log naming it.
std::vector<GameObject*> LoadTemplates(const Folders& folders, std::string_view folder,
                                       Scene& scene, const TemplateReader& reader);
// The same, logging to the given log rather than to the scene's.
std::vector<GameObject*> LoadTemplates(const Folders& folders, std::string_view folder,
                                       Scene& scene, const TemplateReader& reader, Log& log);
