/*
 * Flattens the active objects under a root into two parent-first lists, then walks them four
 * times, twice per axis. Reading the element list backwards gives children-first order without a
 * second traversal. One static flag covers all roots, so a pass may not start inside another.
 */
#include "platform/ui/LayoutRebuilder.h"

#include "platform/core/Assert.h"
#include "platform/core/GameObject.h"
#include "platform/ui/LayoutInterfaces.h"
#include "platform/ui/RectTransform.h"

#include <vector>

namespace {
// Holds bare pointers that own nothing, so components must outlive the pass.
struct Participants {
    std::vector<ILayoutElement*> elements;       // parents first
    std::vector<ILayoutController*> controllers; // parents first, self-controllers first
};

void Collect(GameObject& object, Participants& out) {
    // Ordinary controllers wait here so that self-controllers come first whatever the component
    // order: a group followed by a fitter is listed as fitter, group.
    std::vector<ILayoutController*> groups;
    for (const auto& component : object.components()) {
        if (!component->isActiveAndEnabled()) {
            continue;
        }
        if (auto* self = dynamic_cast<ILayoutSelfController*>(component.get())) {
            out.controllers.push_back(self);
        } else if (auto* controller = dynamic_cast<ILayoutController*>(component.get())) {
            groups.push_back(controller);
        }
        // Only elements that are also controllers are listed; a plain element gets no calculate
        // call from this pass.
        if (auto* element = dynamic_cast<ILayoutElement*>(component.get());
            element && dynamic_cast<ILayoutController*>(component.get())) {
            out.elements.push_back(element);
        }
    }
    out.controllers.insert(out.controllers.end(), groups.begin(), groups.end());
    for (Transform* child : object.transform()->children()) {
        // activeSelf is enough, because Rebuild has checked the root's whole hierarchy and the
        // recursion enters only active objects.
        if (child->gameObject()->activeSelf()) {
            Collect(*child->gameObject(), out);
        }
    }
}
} // namespace

void LayoutRebuilder::Rebuild(RectTransform& root) {
    if (!root.gameObject()->activeInHierarchy()) {
        return;
    }
    // A controller that asks for a layout pass from inside one would work on sizes the
    // outer pass is still setting, over participants it may have changed.
    static bool building = false;
    FENNICK_ASSERT(!building, "a layout was rebuilt while it was being built");
    building = true;
    // The destructor clears the flag on each way out, including the early return for an empty
    // controller list.
    struct EndOfPass {
        ~EndOfPass() { building = false; }
    } endOfPass;
    Participants p;
    Collect(*root.gameObject(), p);
    if (p.controllers.empty()) {
        return;
    }
    for (auto it = p.elements.rbegin(); it != p.elements.rend(); ++it) {
        (*it)->CalculateLayoutInputHorizontal();
    }
    for (ILayoutController* c : p.controllers) {
        c->SetLayoutHorizontal();
    }
    for (auto it = p.elements.rbegin(); it != p.elements.rend(); ++it) {
        (*it)->CalculateLayoutInputVertical();
    }
    for (ILayoutController* c : p.controllers) {
        c->SetLayoutVertical();
    }
}
