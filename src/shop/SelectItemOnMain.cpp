#include "shop/SelectItemOnMain.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "shop/ProductFit.h"
#include "shop/RotationInventory.h"

// Where the inspected copy stands on the platform.
static constexpr Vector3 kInspectedPosition{0, 8, -27};

void SelectItemOnMain::Reflect(FieldVisitor& v) {
  v("isSelect", isSelect);
  v("parent", parent);
  v("rotateGameObject", rotateGameObject);
}

void SelectItemOnMain::MarkOnShelf(GameObject& copy) {
  if (copy.transform().childCount() == 0) return;
  if (auto* select = copy.transform().GetChild(0)->gameObject()->GetComponent<SelectItemOnMain>()) {
    select->isSelect = true;
  }
}

void SelectItemOnMain::Start() {
  parent = scene()->FindWithTag(kPlatformTag);
}

// The tap target of a product copy: the component on its first child, if it has one.
static SelectItemOnMain* TapTargetOf(const GameObject& product) {
  const Transform& t = product.transform();
  return t.childCount() > 0 ? t.GetChild(0)->gameObject()->GetComponent<SelectItemOnMain>()
                            : nullptr;
}

void SelectItemOnMain::OnMouseUpAsButton() {
  if (!isSelect) return;
  GameObject& inspection = Required(parent, "object tagged ParentPlatform");
  Transform& product = Required(transform().parent(), "product above the tap target");

  // Child 0 is the platform's own; child 1 is the copy inspected so far.
  const Transform& platform = inspection.transform();
  if (platform.childCount() > 1) {
    GameObject* earlier = platform.GetChild(1)->gameObject();
    const SelectItemOnMain& target =
        Required(TapTargetOf(*earlier), "product as the platform's second child");
    if (!target.isSelect) scene()->Destroy(earlier);
  }

  GameObject* copy = scene()->Instantiate(*product.gameObject(), Vector3{0, 0, 0},
                                          QuaternionIdentity(), &inspection);
  copy->transform().SetLocalPosition(kInspectedPosition);
  copy->transform().SetLocalScale({1, 1, 1});
  copy->transform().SetLocalRotation(AngleAxis(rotateGameObject, {0, 1, 0}));
  Required(copy->GetComponent<RotationInventory>(), "RotationInventory on the product")
      .SetEnabled(true);
  if (SelectItemOnMain* copied = TapTargetOf(*copy)) copied->isSelect = false;
  // Every product shows at one size, standing on the top of the platform's stand (its own child).
  FitOnFloor(*copy, kInspectionBox, platform.GetChild(0)->localPosition());
}
