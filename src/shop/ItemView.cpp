#include "shop/ItemView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

void ItemView::OnEnable() {
  if (cover) cover->SetActive(true);
}

void ItemView::OnDisable() {
  if (cover) cover->SetActive(false);
}

void ItemView::OnCloseView() {
  // Every copy goes, not only the first: two opens before a close leave two.
  const Transform& t = transform();
  for (int i = kOwnChildren; i < t.childCount(); ++i) scene()->Destroy(t.GetChild(i)->gameObject());
  gameObject()->SetActive(false);
}
