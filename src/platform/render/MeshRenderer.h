// Draws its object's MeshFilter mesh with a shared material, for every camera whose
// culling mask holds the object's layer, while it is enabled on an active object. The
// world is drawn by sortingOrder, then back to front by depth, then in hierarchy order.
// Shadow settings are kept as data only: the renderer draws no shadows.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Bounds.h"

#include <memory>

class Material;
class MeshFilter;

enum class ShadowCastingMode { Off, On, TwoSided, ShadowsOnly };

class MeshRenderer : public Component {
  public:
    const std::shared_ptr<Material>& sharedMaterial() const { return sharedMaterial_; }
    void setSharedMaterial(std::shared_ptr<Material> material);

    ShadowCastingMode shadowCastingMode() const { return shadowCastingMode_; }
    void setShadowCastingMode(ShadowCastingMode mode) { shadowCastingMode_ = mode; }
    bool receiveShadows() const { return receiveShadows_; }
    void setReceiveShadows(bool receive) { receiveShadows_ = receive; }

    // Lower orders are drawn first, whatever their depth.
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order);

    // The object's MeshFilter (looked up once and remembered), or null.
    MeshFilter* filter();
    // The mesh's box in world space (a zero box at the object without a mesh).
    Bounds bounds();

    void OnEnable() override;
    void OnDisable() override;

  private:
    std::shared_ptr<Material> sharedMaterial_;
    ShadowCastingMode shadowCastingMode_ = ShadowCastingMode::On;
    bool receiveShadows_ = true;
    int sortingOrder_ = 0;
    Ref<MeshFilter> filter_;
};
