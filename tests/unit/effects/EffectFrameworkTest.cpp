/*
 * Checks how a controller runs the effects that sit beside it on the same object. PZG_Start,
 * PZG_End, pointer events and OnCall move the controller through its states, and an effect acts
 * when the state matches its activeState. Some tests count these activations, while others call
 * ActiveStuff directly and step frames to check delays, fades and hiding. The last one chains two
 * controllers, so that one starts and ends the other.
 */
#include "effects/PZG_Base.h"
#include "effects/PZG__Component_DelayStartPZG.h"
#include "effects/PZG__Component_EndPZG.h"
#include "effects/PZG__Component_Hide.h"
#include "effects/PZG__Component_HideCanvasGroup.h"
#include "effects/PZG__Component_Show.h"
#include "effects/PZG__Component_ShowImage.h"
#include "effects/PZG__Component_ShowImageThenHide.h"
#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "support/EngineFixture.h"

namespace {
// An effect that counts how often it acted, and with which object.
class CountingEffect : public PZG__Componnet {
  public:
    // The base version runs first, so the effect still does what a plain one does and the counting
    // comes on top.
    void ActiveStuff(GameObject* obj) override {
        PZG__Componnet::ActiveStuff(obj);
        ++count;
        last = obj;
    }
    int count = 0;
    GameObject* last = nullptr;
};

class EffectFrameworkTest : public EngineFixture {
  protected:
    // One counting effect for `state` beside the controller (which does not start by itself).
    CountingEffect* Effect(GameStates state) {
        auto* effect = owner->AddComponent<CountingEffect>();
        effect->activeState = state;
        return effect;
    }
    float AlphaOf(const Image& image) const { return image.color().a; }
    void SetUp() override {
        EngineFixture::SetUp();
        owner = GameObject::Create("Effects");
        // Added before any effect on purpose: an effect placed on an object without a controller
        // brings its own, and that one starts by itself.
        controller = owner->AddComponent<PZG_Base>();
    }

    GameObject* owner = nullptr;
    PZG_Base* controller = nullptr;
    PointerEventData pointer;
};
} // namespace

TEST_F(EffectFrameworkTest, StartingTwiceRunsTheStartEffectsOnceAndEndThenStartRunsThemAgain) {
    CountingEffect* onStart = Effect(GameStates::Start);
    CountingEffect* onEnd = Effect(GameStates::End);
    controller->PZG_Start();
    controller->PZG_Start();
    EXPECT_EQ(onStart->count, 1);
    controller->PZG_End();
    controller->PZG_End();
    EXPECT_EQ(onEnd->count, 1);
    controller->PZG_Start();
    // Only the end in between makes this start count; the second of the two starts above did
    // nothing.
    EXPECT_EQ(onStart->count, 2);
    EXPECT_TRUE(onStart->active);
}

TEST_F(EffectFrameworkTest, EventsActOnlyWhileStartedAndAReleaseCountsOnlyAfterAPress) {
    CountingEffect* click = Effect(GameStates::Click);
    CountingEffect* released = Effect(GameStates::TapThenRelease);
    CountingEffect* called = Effect(GameStates::OnCall);
    controller->OnPointerClick(pointer);
    EXPECT_EQ(click->count, 0) << "not started yet";
    controller->PZG_Start();
    controller->OnPointerClick(pointer);
    EXPECT_EQ(click->count, 1);
    controller->OnPointerUp(pointer);
    EXPECT_EQ(released->count, 0) << "a release without a press";
    controller->OnPointerDown(pointer);
    controller->OnPointerUp(pointer);
    // This second release has no press of its own and still counts, which brings the total to 2.
    controller->OnPointerUp(pointer);
    EXPECT_EQ(released->count, 2) << "after the first press every release counts";
    controller->OnCall(owner);
    EXPECT_EQ(called->last, owner) << "a call passes its object";
    controller->PZG_End();
    controller->OnPointerClick(pointer);
    EXPECT_EQ(click->count, 1) << "ended";
}

TEST_F(EffectFrameworkTest, AnEffectOnABareObjectGetsAControllerThatStartsWithTheScene) {
    GameObject* bare = GameObject::Create("Bare");
    GameObject* shown = GameObject::Create("Shown");
    shown->SetActive(false);
    auto* show = bare->AddComponent<PZG__Component_Show>();
    show->hideGameobjs = {shown};
    PZG_Base* added = bare->GetComponent<PZG_Base>();
    ASSERT_NE(added, nullptr);
    EXPECT_TRUE(added->autoStart);
    Step();
    EXPECT_EQ(added->GameStates, GameStates::Start);
    EXPECT_TRUE(shown->activeSelf());
}

TEST_F(EffectFrameworkTest, HideEffectsHideAtOnceOrLaterOnlyWhileTheirObjectIsActive) {
    auto* hideSelf = owner->AddComponent<PZG__Component_Hide>();
    // Called directly, so neither the controller nor activeState plays a part here.
    hideSelf->ActiveStuff(nullptr);
    EXPECT_FALSE(owner->activeSelf()) << "an empty list with no delay hides its own object at once";

    GameObject* target = GameObject::Create("Target");
    auto* later = owner->AddComponent<PZG__Component_Hide>();
    later->hideGameobjs = {target};
    later->delay = 0.5f;
    later->ActiveStuff(nullptr);
    // 60 frames are about 1 s, twice the delay, so the target would be hidden by now if the call
    // had been taken up.
    Step(60);
    EXPECT_TRUE(target->activeSelf()) << "its own object is inactive: nothing happens";

    owner->SetActive(true);
    later->ActiveStuff(nullptr);
    // About 0.33 s of the 0.5 s delay, so the effect is still pending when its object is switched
    // off and on again below.
    Step(20);
    EXPECT_TRUE(target->activeSelf()) << "not yet";
    owner->SetActive(false);
    owner->SetActive(true);
    Step(60);
    EXPECT_TRUE(target->activeSelf()) << "deactivating its object stopped the delayed effect";
    later->ActiveStuff(nullptr);
    // About 0.67 s, past the delay counted from the new call.
    Step(40);
    EXPECT_FALSE(target->activeSelf());
}

TEST_F(EffectFrameworkTest, AFlashTriggeredAgainRestartsItsTime) {
    auto* image = GameObject::CreateWith<RectTransform>("Flash")->AddComponent<Image>();
    image->setColor({1, 0, 0, 0});
    auto* flash = owner->AddComponent<PZG__Component_ShowImageThenHide>();
    flash->hideGameobjs = {image};
    flash->ActiveStuff(nullptr);
    EXPECT_EQ(AlphaOf(*image), 1.0f);
    // The smaller step gives finer control over time. Together with the steps below it fixes how
    // long a flash lasts: the image is still shown 0.25 s after the last trigger and hidden after
    // 0.325 s.
    Step(12, 0.0125); // 0.15 s
    flash->ActiveStuff(nullptr);
    Step(20, 0.0125); // 0.4 s after the first, 0.25 s after the second
    EXPECT_EQ(AlphaOf(*image), 1.0f) << "the first flash no longer hides it";
    Step(6, 0.0125); // 0.325 s after the second
    EXPECT_EQ(AlphaOf(*image), 0.0f);
    EXPECT_EQ(image->color().r, 1.0f) << "only the alpha changes";
    EXPECT_TRUE(image->enabled());
}

TEST_F(EffectFrameworkTest, ControllersChainThroughStartAndEndEffectsAndFadeTheirGraphics) {
    GameObject* second = GameObject::Create("Second");
    auto* next = second->AddComponent<PZG_Base>();
    auto* image = GameObject::CreateWith<RectTransform>("Image")->AddComponent<Image>();
    image->setColor({0, 0, 1, 0});
    image->setEnabled(false);
    auto* fadeIn = second->AddComponent<PZG__Component_ShowImage>();
    fadeIn->hideGameobjs = {image};
    fadeIn->fade = 0.5f;
    auto* group = GameObject::CreateWith<RectTransform>("Group")->AddComponent<CanvasGroup>();
    auto* hideGroup = second->AddComponent<PZG__Component_HideCanvasGroup>();
    hideGroup->gameobjs = {group};
    hideGroup->blockRaycast = true;
    // The other effects here keep their default and act on the start of their controller; this one
    // waits for the end of second's controller.
    hideGroup->activeState = GameStates::End;

    auto* start = owner->AddComponent<PZG__Component_DelayStartPZG>();
    start->startPZG_Arr = {next};
    // Both delays count from the start of the first controller: the second one starts after 0.25 s
    // and is ended after 1 s, which leaves its 0.5 s fade time to finish in between.
    start->delay = 0.25f;
    auto* end = owner->AddComponent<PZG__Component_EndPZG>();
    end->endPZG_Arr = {next};
    end->delay = 1.0f;

    controller->PZG_Start();
    Step(12);
    EXPECT_EQ(next->GameStates, GameStates::Wait) << "0.2 s: not yet";
    // 18 frames in total are about 0.3 s, just past the start delay of 0.25 s.
    Step(6);
    EXPECT_EQ(next->GameStates, GameStates::Start);
    EXPECT_TRUE(image->enabled());
    // 33 more frames are about 0.55 s, a little longer than the fade.
    Step(33);
    EXPECT_NEAR(image->color().a, 1.0f, 1e-4f) << "faded in over 0.5 s";
    EXPECT_EQ(image->color().b, 1.0f);
    // Stops at the very frame in which the state becomes End, because the next checks look at that
    // frame and the one after it. A fixed number of steps could run past it. The limit of 30
    // frames keeps the loop from running forever if the end does not come.
    for (int frame = 0; frame < 30 && next->GameStates != GameStates::End; ++frame) {
        Step();
    }
    ASSERT_EQ(next->GameStates, GameStates::End) << "ended after 1 s";
    EXPECT_EQ(group->alpha(), 1.0f) << "the group hides a frame later";
    Step();
    EXPECT_EQ(group->alpha(), 0.0f);
    EXPECT_FALSE(group->interactable());
    EXPECT_FALSE(group->blocksRaycasts());
}
