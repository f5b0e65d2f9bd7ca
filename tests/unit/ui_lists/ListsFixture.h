// A fresh engine on a virtual clock with a 1080 x 1920 screen (one layout unit per pixel),
// a canvas, an event system fed from Input each frame, scroll views to put recycling views
// on, item templates of plain images, and finger drags in screen pixels.
#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/device/Screen.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/lists/ItemTemplate.h"
#include "platform/ui/lists/RecyclingView.h"
#include "support/EngineFixture.h"

#include <string>

class ListsFixture : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        UseReferenceScreenWithInput();
        GameObject* canvasObject = GameObject::CreateWith<RectTransform>("Canvas");
        canvasObject->AddComponent<CanvasScaler>();
        canvas = canvasObject->AddComponent<Canvas>();
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        Input::Reset();
    }

    static RectTransform* Rt(GameObject* go) { return static_cast<RectTransform*>(go->transform()); }

    static RectTransform* MakeRect(const std::string& name, Transform* parent, Vector2 size) {
        RectTransform* rt = Rt(GameObject::CreateWith<RectTransform>(name, parent));
        rt->setSizeDelta(size);
        return rt;
    }

    static void Stretch(RectTransform* rt) {
        rt->setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        rt->setSizeDelta({0.0f, 0.0f});
        rt->setAnchoredPosition({0.0f, 0.0f});
    }

    // Adds a view of type TView to `object`, with a clipping viewport filling it and an
    // empty content inside.
    template <class TView> static TView* AddView(GameObject& object) {
        RectTransform* viewport = MakeRect("Viewport", object.transform(), {});
        Stretch(viewport);
        viewport->gameObject()->AddComponent<RectMask2D>();
        // Touches on the gaps between items reach the view too.
        viewport->gameObject()->AddComponent<Image>()->setColor(Color(1.0f, 1.0f, 1.0f, 0.0f));
        RectTransform* content = MakeRect("Content", viewport, {});
        auto* view = object.AddComponent<TView>();
        view->setViewport(viewport);
        view->setContent(content);
        return view;
    }

    // A view of `size` at the middle of the canvas.
    template <class TView> TView* MakeView(const std::string& name, Vector2 size) {
        RectTransform* rt = MakeRect(name, canvas->transform(), size);
        return AddView<TView>(*rt->gameObject());
    }

    // An item of `size`: an image root (so touches find it) with an image child "Label".
    static ItemTemplate ImageItem(const std::string& name, Vector2 size) {
        return ItemTemplate(name, size, [](GameObject& root) {
            root.AddComponent<Image>();
            RectTransform* label = MakeRect("Label", root.transform(), {20.0f, 20.0f});
            label->gameObject()->AddComponent<Image>();
        });
    }

    // The view's rect on the screen.
    static Rect ScreenRectOf(const RecyclingView& view) { return view.viewRect()->worldRect(); }

    void Touch(TouchPhase phase, Vector2 position) {
        Input::QueueTouch({0, position, phase, clock.Now()});
        Step();
    }
    // Presses at `from`, moves to `to` in `steps` frames, holds still for `holdFrames`
    // (the view's speed dies down) and lets go.
    void Drag(Vector2 from, Vector2 to, int steps = 10, int holdFrames = 40) {
        Touch(TouchPhase::Began, from);
        for (int i = 1; i <= steps; ++i) {
            Touch(TouchPhase::Moved,
                  from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
        }
        Step(holdFrames);
        Touch(TouchPhase::Ended, to);
    }

    Canvas* canvas = nullptr;
};
