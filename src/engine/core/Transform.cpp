/*
 * Only local placement is stored; world position, rotation and scale are worked out on each call
 * by walking up the parents, and the world setters convert into the parent's space before they use
 * the local ones. Parents hold their children by owning pointers, so a move in the tree is a
 * Detach, which hands the object out, then an Adopt, which appends it elsewhere. SetParent reads
 * the world placement before that move, restores it afterwards if asked, and last lets the scene
 * react to a change of activation.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cassert>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

Transform::Transform(GameObject& owner) : owner_(owner) {}
Transform::~Transform() = default;

Vector3 Transform::localEulerAngles() const {
  return EulerFromQuaternion(localRotation_);
}

void Transform::SetLocalPosition(Vector3 p) {
  localPosition_ = p;
  Touch();
}
void Transform::SetLocalRotation(Quaternion q) {
  // Normalized so that rounding from repeated products cannot build up and skew the matrices made
  // from it.
  localRotation_ = glm::normalize(q);
  Touch();
}
void Transform::SetLocalScale(Vector3 s) {
  localScale_ = s;
  Touch();
  // A scale moves the boxes below it on the screen.
  if (Scene* scene = owner_.scene()) scene->NoteChange(owner_);
}
void Transform::SetLocalEulerAngles(Vector3 degrees) {
  SetLocalRotation(QuaternionFromEuler(degrees));
}

Transform* Transform::parent() const {
  // The scene's own root counts as no parent, so for a top-level object local and world placement
  // are the same; parent_ itself still points there, which the sibling methods rely on.
  if (!parent_ || parent_->owner_.isSceneRoot_) return nullptr;
  return parent_;
}

Matrix4 Transform::localToWorldMatrix() const {
  // Scale applies first, then rotation, then translation: with position (5,0,0), scale 2 and no
  // rotation, the local point (1,0,0) lands at (7,0,0), not (12,0,0).
  Matrix4 local = glm::translate(Matrix4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                  glm::scale(Matrix4(1.0f), localScale_);
  const Transform* p = parent();
  return p ? p->localToWorldMatrix() * local : local;
}

Matrix4 Transform::worldToLocalMatrix() const {
  return glm::inverse(localToWorldMatrix());
}

Vector3 Transform::position() const {
  const Transform* p = parent();
  return p ? p->TransformPoint(localPosition_) : localPosition_;
}

Quaternion Transform::rotation() const {
  const Transform* p = parent();
  return p ? p->rotation() * localRotation_ : localRotation_;
}

Vector3 Transform::eulerAngles() const {
  return EulerFromQuaternion(rotation());
}

Vector3 Transform::lossyScale() const {
  const Transform* p = parent();
  // Multiplied axis by axis without regard to rotation, so it is only approximate under a rotated
  // parent with uneven scale.
  return p ? p->lossyScale() * localScale_ : localScale_;
}

void Transform::SetPosition(Vector3 world) {
  const Transform* p = parent();
  SetLocalPosition(p ? p->InverseTransformPoint(world) : world);
}

void Transform::SetRotation(Quaternion world) {
  const Transform* p = parent();
  SetLocalRotation(p ? glm::inverse(p->rotation()) * world : world);
}

void Transform::SetEulerAngles(Vector3 degrees) {
  SetRotation(QuaternionFromEuler(degrees));
}

Vector3 Transform::TransformPoint(Vector3 local) const {
  return Vector3(localToWorldMatrix() * Vector4(local, 1.0f));
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  return Vector3(worldToLocalMatrix() * Vector4(world, 1.0f));
}

Vector3 Transform::TransformDirection(Vector3 local) const {
  return rotation() * local;
}

void Transform::Rotate(Vector3 degrees, Space relativeTo) {
  const Quaternion turn = QuaternionFromEuler(degrees);
  if (relativeTo == Space::Self) {
    // A turn multiplied on the right is about the object's own axes; on the left, as below, about
    // the world's.
    SetLocalRotation(localRotation_ * turn);
  } else {
    SetRotation(turn * rotation());
  }
}

Transform* Transform::GetChild(int index) const {
  assert(index >= 0 && index < childCount());
  if (index < 0 || index >= childCount()) return nullptr;
  return &children_[static_cast<std::size_t>(index)]->transform();
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  for (std::size_t i = 0; i < siblings.size(); ++i) {
    if (siblings[i].get() == &owner_) return static_cast<int>(i);
  }
  return 0;
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  const int from = GetSiblingIndex();
  // The index is the final place, counted after the object is taken out: moving A to 2 in [A,B,C]
  // leaves [B,C], then gives [B,C,A].
  index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
  auto moved = std::move(siblings[static_cast<std::size_t>(from)]);
  siblings.erase(siblings.begin() + from);
  siblings.insert(siblings.begin() + index, std::move(moved));
  if (Scene* scene = owner_.scene()) scene->NoteChange(owner_);
}

void Transform::SetAsLastSibling() {
  if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()) - 1);
}
void Transform::SetAsFirstSibling() {
  SetSiblingIndex(0);
}

Transform* Transform::Find(std::string_view path) const {
  const std::size_t slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (const auto& child : children_) {
    if (child->name != head) continue;
    if (slash == std::string_view::npos) return &child->transform();
    // Names may repeat among siblings, so a failed descent goes on to the next child of that name.
    if (Transform* found = child->transform().Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  // Starts at this transform, so it counts as its own child, and follows parent_ up to the scene's
  // root.
  for (const Transform* t = this; t; t = t->parent_) {
    if (t == &ancestor) return true;
  }
  return false;
}

void Transform::Adopt(std::unique_ptr<GameObject> child) {
  child->transform().parent_ = this;
  // Taken before the move below, which leaves child null.
  GameObject& adopted = *child;
  children_.push_back(std::move(child));
  if (Scene* scene = owner_.scene()) scene->NoteChange(adopted);
}

std::unique_ptr<GameObject> Transform::Detach() {
  assert(parent_);
  auto& siblings = parent_->children_;
  auto it = std::find_if(siblings.begin(), siblings.end(),
                         [&](const auto& c) { return c.get() == &owner_; });
  assert(it != siblings.end());
  // Told while the object still stands under its parent, so that its place can be found.
  if (Scene* scene = owner_.scene()) scene->NoteChange(owner_);
  // Ownership leaves the slot first, so the erase drops an empty pointer and not the object.
  std::unique_ptr<GameObject> self = std::move(*it);
  siblings.erase(it);
  parent_ = nullptr;
  return self;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  if (!parent_) return;  // template roots are owned from outside the tree
  Scene* scene = owner_.scene();
  Transform* target = newParent;
  if (!target) {
    if (!scene) return;
    target = &scene->root()->transform();
  }
  // This also turns away the object itself as its new parent.
  if (target->IsChildOf(*this)) return;  // would make a cycle
  const Vector3 worldPos = position();
  const Quaternion worldRot = rotation();
  const Vector3 worldScale = lossyScale();
  const bool wasActive = owner_.activeInHierarchy();

  target->Adopt(Detach());

  if (worldPositionStays) {
    const Transform* p = parent();
    SetLocalPosition(p ? p->InverseTransformPoint(worldPos) : worldPos);
    SetLocalRotation(p ? glm::inverse(p->rotation()) * worldRot : worldRot);
    const Vector3 ps = p ? p->lossyScale() : Vector3(1);
    // Undoes the parent's scale: a world scale of 6 under a parent of 2 becomes 3 locally. An axis
    // the parent flattens to 0 gets 0, avoiding a division by zero.
    SetLocalScale({ps.x != 0 ? worldScale.x / ps.x : 0, ps.y != 0 ? worldScale.y / ps.y : 0,
                   ps.z != 0 ? worldScale.z / ps.z : 0});
  }
  // Needed even when the local values stay as they were, since the new parent may still have moved
  // the object in the world.
  Touch();
  if (scene) scene->HierarchyActivationChanged(owner_, wasActive);
}
