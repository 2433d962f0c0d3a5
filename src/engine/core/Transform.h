#pragma once
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"

class GameObject;

enum class Space { Self, World };

// Placement of an object relative to its parent, and the tree of objects. A parent owns its
// children; the order of the children is the order in which scripts count them.
class Transform {
 public:
  explicit Transform(GameObject& owner);
  ~Transform();
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject* gameObject() const { return &owner_; }

  Vector3 localPosition() const { return localPosition_; }
  Quaternion localRotation() const { return localRotation_; }
  Vector3 localScale() const { return localScale_; }
  Vector3 localEulerAngles() const;
  void SetLocalPosition(Vector3 p);
  void SetLocalRotation(Quaternion q);
  void SetLocalScale(Vector3 s);
  void SetLocalEulerAngles(Vector3 degrees);

  Vector3 position() const;
  Quaternion rotation() const;
  Vector3 eulerAngles() const;
  Vector3 lossyScale() const;
  void SetPosition(Vector3 world);
  void SetRotation(Quaternion world);
  void SetEulerAngles(Vector3 degrees);

  Matrix4 localToWorldMatrix() const;
  Matrix4 worldToLocalMatrix() const;
  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;
  Vector3 TransformDirection(Vector3 local) const;

  // Turns by Euler angles (degrees) about this object's own axes or the world's.
  void Rotate(Vector3 degrees, Space relativeTo = Space::Self);

  // The parent, or null for a scene root or a template root.
  Transform* parent() const;
  // Moves the object under a new parent (null: a root of its scene) as the last child.
  // With worldPositionStays the object keeps its world placement.
  void SetParent(Transform* parent, bool worldPositionStays = true);

  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();
  // A direct child by name, or a path of names separated by '/'.
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform& ancestor) const;

  // Bumped by every change of local placement; systems that mirror placement compare it.
  std::uint32_t version() const { return version_; }

 private:
  friend class GameObject;
  friend class Scene;
  void Adopt(std::unique_ptr<GameObject> child);
  std::unique_ptr<GameObject> Detach();
  void Touch() { ++version_; }

  GameObject& owner_;
  Vector3 localPosition_{0, 0, 0};
  Quaternion localRotation_{1, 0, 0, 0};
  Vector3 localScale_{1, 1, 1};
  Transform* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::uint32_t version_ = 0;
};
