// A fresh engine on a virtual clock with the frame's input applied at the start of each
// frame, a 1080 x 1920 screen, and helpers that build canvases and rects and play
// touches (positions in screen pixels, origin bottom-left).
#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/device/Screen.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/EngineFixture.h"

#include <string>

// Base for UI tests that play input as a user would: a touch is queued, then a frame is run so
// that the event system can act on it. Without MakeEventSystem() no object in the scene turns
// touches into UI events.
class UiFixture : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        UseReferenceScreenWithInput();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        // Input is static, so touches or keys still queued or held would otherwise reach the next
        // test. It is reset only after the engine has been torn down.
        Input::Reset();
    }

    Canvas* MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
        GameObject* go = GameObject::CreateWith<RectTransform>(name);
        go->AddComponent<CanvasScaler>();
        auto* canvas = go->AddComponent<Canvas>();
        canvas->setSortingOrder(sortingOrder);
        return canvas;
    }

    EventSystem* MakeEventSystem() { return GameObject::Create("EventSystem")->AddComponent<EventSystem>(); }

    // The cast is unchecked: the object must have been created with a RectTransform, as MakeCanvas
    // and MakeRect do.
    static RectTransform* Rt(GameObject* go) { return static_cast<RectTransform*>(go->transform()); }
    static RectTransform* Rt(Component* c) { return Rt(c->gameObject()); }

    // A rect of the given size centred at `position` (parent's centre anchors).
    static RectTransform* MakeRect(const std::string& name, Transform* parent, Vector2 position = {},
                                   Vector2 size = {100, 100}) {
        GameObject* go = GameObject::CreateWith<RectTransform>(name, parent);
        auto* rt = Rt(go);
        rt->setAnchoredPosition(position);
        rt->setSizeDelta(size);
        return rt;
    }

    static Image* MakeImage(const std::string& name, Transform* parent, Vector2 position = {},
                            Vector2 size = {100, 100}, Color color = Color::white()) {
        RectTransform* rt = MakeRect(name, parent, position, size);
        auto* image = rt->gameObject()->AddComponent<Image>();
        image->setColor(color);
        return image;
    }

    void Touch(TouchPhase phase, Vector2 position, int finger = 0) {
        // The touch is stamped with the virtual clock before the frame runs, so timing in a test
        // depends on the frames stepped and not on real time.
        Input::QueueTouch({finger, position, phase, clock.Now()});
        Step();
    }
    void Down(Vector2 p, int finger = 0) { Touch(TouchPhase::Began, p, finger); }
    // Jumps straight to the point in one frame; a gradual drag needs several calls.
    void MoveTo(Vector2 p, int finger = 0) { Touch(TouchPhase::Moved, p, finger); }
    void Up(Vector2 p, int finger = 0) { Touch(TouchPhase::Ended, p, finger); }
    // Takes two frames, so press and release are never seen in the same one, and the finger does
    // not move between them.
    void Tap(Vector2 p, int finger = 0) {
        Down(p, finger);
        Up(p, finger);
    }
};
