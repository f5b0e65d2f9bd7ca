/*
 * Walks the enabled canvases in drawing order and turns each visited object that has a
 * RectTransform into one entry. Collect gathers the entries through Describe, which reads the
 * object's components together with the alpha and interactable state the walker passes along.
 * ToJson collects anew on each call and rounds the numbers for output.
 */
#include "platform/ui/UiDump.h"

#include "platform/device/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasRegistry.h"
#include "platform/ui/CanvasWalker.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

#include <cxxabi.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace {
std::string Demangled(const char* mangled) {
    int status = 0;
    // __cxa_demangle returns a malloc'ed buffer, so the pointer releases it with free; on failure
    // the mangled name is returned instead.
    std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     &std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(mangled);
}

// Flips y from bottom-up to top-down: on a screen 1080 high, a rect with y 100 and height 50 has
// yMax 150, so its top is at 930.
Rect TopLeftRect(const RectTransform& rt) {
    Rect r = rt.worldRect();
    return {r.x, static_cast<float>(Screen::height()) - r.yMax(), r.width, r.height};
}

UiDumpEntry Describe(GameObject& object, const RectTransform& rt, const CanvasWalker::State& state) {
    UiDumpEntry entry;
    entry.path = rt.GetPath();
    entry.screenRect = TopLeftRect(rt);
    entry.alpha = state.alpha;
    for (const auto& component : object.components()) {
        if (!component->isAlive()) {
            continue;
        }
        entry.components.push_back(UiDump::ComponentName(*component));
        // The first Text gives the text, but an InputField on the same object replaces it,
        // whichever comes first.
        if (const auto* text = dynamic_cast<const Text*>(component.get()); text && !entry.text) {
            entry.text = text->text();
        }
        if (const auto* field = dynamic_cast<const InputField*>(component.get())) {
            entry.text = field->text();
        }
        // Tests whether a value is set, not whether it is true: the first Selectable decides, even
        // when its answer is false.
        if (const auto* control = dynamic_cast<const Selectable*>(component.get());
            control && !entry.interactable) {
            entry.interactable =
                control->isActiveAndEnabled() && control->interactable() && state.interactable;
        }
    }
    return entry;
}

// Keeps one decimal, with halves going away from zero: 12.34 gives 12.3 and -0.25 gives -0.3.
float Rounded(float v) {
    return std::round(v * 10.0f) / 10.0f;
}
} // namespace

std::string UiDump::ComponentName(const Component& component) {
    if (const auto* ui = dynamic_cast<const UIBehaviour*>(&component)) {
        return ui->TypeName();
    }
    if (const auto* rt = dynamic_cast<const RectTransform*>(&component)) {
        return rt->TypeName();
    }
    // typeid gives the dynamic type of a polymorphic object, so a derived component shows its own
    // class name.
    return Demangled(typeid(component).name());
}

std::vector<UiDumpEntry> UiDump::Collect() {
    std::vector<UiDumpEntry> entries;
    for (Canvas* canvas : CanvasRegistry::CanvasesInDrawOrder()) {
        if (!canvas->isActiveAndEnabled()) {
            continue;
        }
        // Comes before the walk so that the rects are read after the canvas has had its chance to
        // update.
        canvas->UpdateIfChanged();
        CanvasWalker::Walk(*canvas->gameObject(), [&](GameObject& object, const CanvasWalker::State& state) {
            if (const auto* rt = dynamic_cast<const RectTransform*>(object.transform())) {
                entries.push_back(Describe(object, *rt, state));
            }
            return true;
        });
    }
    return entries;
}

nlohmann::ordered_json UiDump::ToJson() {
    nlohmann::ordered_json out = nlohmann::ordered_json::array();
    for (const UiDumpEntry& e : Collect()) {
        nlohmann::ordered_json item;
        item["path"] = e.path;
        item["rect"] = {Rounded(e.screenRect.x), Rounded(e.screenRect.y), Rounded(e.screenRect.width),
                        Rounded(e.screenRect.height)};
        item["components"] = e.components;
        // Unset values leave their key out rather than writing null, so an empty text still
        // appears as "".
        if (e.text) {
            item["text"] = *e.text;
        }
        if (e.interactable) {
            item["interactable"] = *e.interactable;
        }
        item["alpha"] = std::round(e.alpha * 100.0f) / 100.0f;
        out.push_back(std::move(item));
    }
    return out;
}
