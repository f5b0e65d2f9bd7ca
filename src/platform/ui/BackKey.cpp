#include "platform/ui/BackKey.h"

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/input/Input.h"
#include "platform/ui/BackKeyListener.h"
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <climits>
#include <vector>

namespace {
struct Entry {
    BackKeyListener* listener;
    Ref<Component> owner;
    unsigned sequence;
};

std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}

unsigned& NextSequence() {
    static unsigned sequence = 0;
    return sequence;
}

// The sorting order of the root canvas above the owner's object, as the canvases draw.
int LayerOf(const Component& owner) {
    int layer = INT_MIN;
    for (const GameObject* g = owner.gameObject(); g; g = g->ParentObject()) {
        if (const auto* canvas = g->GetComponent<Canvas>()) {
            layer = canvas->sortingOrder();
        }
    }
    return layer;
}
} // namespace

void BackKey::Listen(BackKeyListener& listener, Component& owner) {
    StopListening(listener);
    Entries().push_back({&listener, Ref<Component>(&owner), ++NextSequence()});
}

void BackKey::StopListening(const BackKeyListener& listener) {
    std::erase_if(Entries(), [&](const Entry& e) { return e.listener == &listener; });
}

bool BackKey::WentDown() {
    return Input::GetKeyDown(kDesktopKey) || Input::GetKeyDown(kAndroidKey);
}

bool BackKey::Dispatch() {
    std::vector<Entry>& entries = Entries();
    std::erase_if(entries, [](const Entry& e) { return !e.owner; });
    struct Candidate {
        int layer;
        unsigned sequence;
        BackKeyListener* listener;
        Ref<Component> owner;
    };
    std::vector<Candidate> order;
    for (const Entry& e : entries) {
        order.push_back({LayerOf(*e.owner), e.sequence, e.listener, e.owner});
    }
    std::sort(order.begin(), order.end(), [](const Candidate& a, const Candidate& b) {
        return a.layer != b.layer ? a.layer > b.layer : a.sequence > b.sequence;
    });
    // A listener may close, open or destroy others while it acts: each is asked only while
    // its owner still lives.
    for (const Candidate& c : order) {
        if (c.owner && c.listener->OnBackKey()) {
            return true;
        }
    }
    return false;
}

void BackKey::Awake() {
    // One press is handed on once: a second BackKey (another scene's) stays switched off.
    static Ref<BackKey> first;
    if (first && first.get() != this) {
        setEnabled(false);
        return;
    }
    first = this;
}

void BackKey::Update() {
    if (WentDown()) {
        Dispatch();
    }
}
