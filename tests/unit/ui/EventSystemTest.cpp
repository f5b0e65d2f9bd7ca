/*
 * Sends presses, moves and releases through the event system and checks which object receives
 * which event. The fixture sets up one canvas, one event system and a shared log, and
 * EventRecorder components write their events there in order of arrival. Buttons and scroll rects
 * stand in where the result of an event matters more than the event itself. Together the tests
 * cover the drag threshold, bubbling to ancestors, handing a drag to another list, and losing the
 * pressed object.
 */
#include "platform/ui/Button.h"
#include "platform/ui/EventInterfaces.h"
#include "platform/ui/ScrollRect.h"
#include "unit/ui/UiFixture.h"

#include <gtest/gtest.h>

#include <cmath>

#include <string>
#include <vector>

namespace {
// Writes down every pointer event it gets.
class EventRecorder : public UIBehaviour,
                      public IPointerDownHandler,
                      public IPointerUpHandler,
                      public IPointerClickHandler,
                      public IBeginDragHandler,
                      public IDragHandler,
                      public IEndDragHandler {
  public:
    // The recorder only borrows the log, which must outlive it; in these tests it is a member of
    // the fixture.
    explicit EventRecorder(std::vector<std::string>* log) : log_(log) {}
    void OnPointerDown(PointerEventData&) override { Add("down"); }
    void OnPointerUp(PointerEventData&) override { Add("up"); }
    void OnPointerClick(PointerEventData&) override { Add("click"); }
    void OnBeginDrag(PointerEventData&) override { Add("begin"); }
    void OnDrag(PointerEventData&) override { Add("drag"); }
    void OnEndDrag(PointerEventData&) override { Add("end"); }
    const char* TypeName() const override { return "EventRecorder"; }

  private:
    // Entries read object:event, for example Target:down, so one log can hold several objects'
    // events.
    void Add(const std::string& what) { log_->push_back(gameObject()->name() + ":" + what); }
    std::vector<std::string>* log_;
};
} // namespace

class EventSystemTest : public UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        canvas = MakeCanvas();
        events = MakeEventSystem();
    }
    Canvas* canvas = nullptr;
    EventSystem* events = nullptr;
    std::vector<std::string> log;
};

TEST_F(EventSystemTest, ClickUnlessTheFingerMovedPastTheThreshold) {
    Image* target = MakeImage("Target", canvas->transform(), {}, {400, 400});
    target->gameObject()->AddComponent<EventRecorder>(&log);
    Step();

    Down({540, 960});
    MoveTo({549, 960}); // 9 px: still a press
    Up({549, 960});
    EXPECT_EQ(log, (std::vector<std::string>{"Target:down", "Target:up", "Target:click"}));

    log.clear();
    Down({540, 960});
    // A movement equal to the threshold already counts as a drag. This one move produces both
    // begin and the first drag; the next move adds the second drag.
    MoveTo({550, 960}); // 10 px: a drag
    MoveTo({600, 960});
    Up({600, 960});
    // As in the engine, an object that takes both the press and the drag still gets the
    // click (with eventData.dragging set); only a press held by another object is cancelled.
    EXPECT_EQ(log, (std::vector<std::string>{"Target:down", "Target:begin", "Target:drag", "Target:drag",
                                             "Target:up", "Target:click", "Target:end"}));

    // The threshold grows with the screen's density.
    log.clear();
    Screen::SetDpi(480);
    EXPECT_FLOAT_EQ(events->dragThreshold(), 30);
    Down({540, 960});
    // 20 pixels were a drag before but are under the new threshold of 30. The last entry is
    // therefore the click; after a drag it would be the end event.
    MoveTo({560, 960});
    Up({560, 960});
    EXPECT_EQ(log.back(), "Target:click");
}

TEST_F(EventSystemTest, EventsBubbleToTheFirstAncestorThatHandlesThem) {
    Image* image = MakeImage("Button", canvas->transform(), {}, {400, 200});
    auto* button = image->gameObject()->AddComponent<Button>();
    Image* label = MakeImage("Label", Rt(image), {}, {200, 100});
    int clicks = 0;
    button->onClick.Add(Delegate<>(this, [&clicks] { ++clicks; }));
    Step();

    // The label has no handler of its own, so the press and the click climb to the button above
    // it.
    Tap({540, 960}); // on the label
    EXPECT_EQ(clicks, 1);
    // Released outside the button: no click.
    Down({540, 960});
    // The button reaches only 100 above the centre, so the release at 300 is outside it.
    Up({540, 960 + 300});
    EXPECT_EQ(clicks, 1);
    // A non-interactable button takes the event but does nothing.
    button->setInteractable(false);
    Tap({540, 960});
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(label->isActiveAndEnabled());
}

TEST_F(EventSystemTest, DraggingAListReleasesTheButtonPressedInIt) {
    Image* view = MakeImage("View", canvas->transform(), {}, {600, 600});
    view->gameObject()->AddComponent<EventRecorder>(&log);
    Image* item = MakeImage("Item", Rt(view), {}, {300, 100});
    auto* button = item->gameObject()->AddComponent<Button>();
    int clicks = 0;
    button->onClick.Add(Delegate<>(this, [&clicks] { ++clicks; }));
    Step();

    Down({540, 960});
    EXPECT_TRUE(button->isPointerDown());
    // 40 pixels are past the threshold but still on the item, which reaches 50 above the centre.
    // The button lets go because the view's drag begins, not because the finger left it.
    MoveTo({540, 1000});
    EXPECT_FALSE(button->isPointerDown());
    // Released over the button again, and still no click: the start of the drag has cancelled the
    // press for good.
    Up({540, 960});
    EXPECT_EQ(clicks, 0);
    // The drag went to the view, the press to the button.
    EXPECT_EQ(log, (std::vector<std::string>{"View:begin", "View:drag", "View:end"}));
}

namespace {
// A vertical list inside a horizontal one: a mostly sideways drag goes to the outer list.
class NestedList : public ScrollRect {
  public:
    // Decides once, when the drag begins, by comparing the sideways and vertical distance from the
    // press point; on a tie this list keeps the drag. It needs a ScrollRect among its ancestors.
    void OnBeginDrag(PointerEventData& eventData) override {
        Vector2 moved = eventData.position - eventData.pressPosition;
        if (std::fabs(moved.x) > std::fabs(moved.y)) {
            // The search starts at the parent, because starting here would find this list itself.
            ScrollRect* outer = gameObject()->ParentObject()->GetComponentInParent<ScrollRect>();
            // Later drag and end events go to pointerDrag, so the outer list gets the rest of the
            // gesture. It must also be given the begin event by hand, since that one was delivered
            // here; the return keeps this list from starting a drag too.
            eventData.pointerDrag = outer->gameObject();
            outer->OnBeginDrag(eventData);
            return;
        }
        ScrollRect::OnBeginDrag(eventData);
    }
};
} // namespace

TEST_F(EventSystemTest, AListCanPassADragOnToItsParent) {
    Image* outerView = MakeImage("Outer", canvas->transform(), {}, {600, 600});
    auto* outer = outerView->gameObject()->AddComponent<ScrollRect>();
    outer->setVertical(false);
    // Without inertia the content stops where the finger leaves it.
    outer->setInertia(false);
    RectTransform* outerContent = MakeRect("OuterContent", Rt(outerView), {}, {1800, 600});
    outer->setContent(outerContent);
    Image* innerView = MakeImage("Inner", outerContent, {}, {600, 600});
    auto* inner = innerView->gameObject()->AddComponent<NestedList>();
    inner->setHorizontal(false);
    RectTransform* innerContent = MakeRect("InnerContent", Rt(innerView), {}, {600, 1800});
    inner->setContent(innerContent);
    Step();

    Down({540, 960});
    // 40 sideways against 2 vertical passes the drag to the outer list.
    MoveTo({500, 962});
    MoveTo({400, 962});
    EXPECT_TRUE(outer->isDragging());
    EXPECT_FALSE(inner->isDragging());
    // The drag is measured from where it began, 500, not from the press at 540: 400 - 500 = -100.
    EXPECT_FLOAT_EQ(outerContent->anchoredPosition().x, -100);
    Up({400, 962});
    EXPECT_FALSE(outer->isDragging());

    Step(120);
    Down({540, 960});
    // 1 sideways against 60 vertical stays with the inner list.
    MoveTo({541, 900});
    MoveTo({541, 1100});
    EXPECT_TRUE(inner->isDragging());
    EXPECT_FALSE(outer->isDragging());
    Up({541, 1100});
}

TEST_F(EventSystemTest, PointerOverUiFollowsTheFinger) {
    // Centred 760 below the middle and 400 high, the panel covers the screen from y = 0 to 400: a
    // touch at 200 is over it, one at 1500 is not.
    MakeImage("Panel", canvas->transform(), {0, -760}, {1080, 400});
    Step();
    EXPECT_FALSE(events->IsPointerOverGameObject(0));
    Input::QueueTouch({3, {540, 200}, TouchPhase::Began, 0});
    Step();
    EXPECT_TRUE(events->IsPointerOverGameObject(3));
    Input::QueueTouch({3, {540, 1500}, TouchPhase::Moved, 0});
    Step();
    EXPECT_FALSE(events->IsPointerOverGameObject(3));
    // A finger that never touched the screen is over nothing.
    EXPECT_FALSE(events->IsPointerOverGameObject(7));
}

TEST_F(EventSystemTest, DestroyingThePressedObjectMidPressIsSafe) {
    Image* target = MakeImage("Target", canvas->transform(), {}, {400, 400});
    target->gameObject()->AddComponent<EventRecorder>(&log);
    Step();
    Down({540, 960});
    // The object goes away at once, while the event system still has a press on it. The move and
    // the release must reach nobody, so the log ends with the press.
    Object::DestroyImmediate(target->gameObject());
    MoveTo({600, 960});
    Up({600, 960});
    EXPECT_EQ(log, (std::vector<std::string>{"Target:down"}));
}
