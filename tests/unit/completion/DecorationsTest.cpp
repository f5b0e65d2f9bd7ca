/*
 * Checks three small decorative components on objects built by hand, without the completion
 * screen. Each test sets up what the component reads, advances time with Step and compares the
 * sprite, position or angle that results. The flip book works from elapsed time, while the two
 * rotation components work from their parent's angles and so need a frame after each change of the
 * parent.
 */
#include "completion/FrameAnimation.h"
#include "completion/FrezzRotate.h"
#include "completion/FrezzRotateZ.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Transform.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "support/EngineFixture.h"

#include <memory>
#include <vector>

namespace {

std::shared_ptr<Sprite> OnePixelSprite() {
    return Sprite::Create(std::make_shared<Texture2D>(1, 1));
}

} // namespace

class DecorationsTest : public EngineFixture {};

TEST_F(DecorationsTest, ATwoSpriteFlipBookStaysOnItsSecondFrameWhileTheArrowsSwing) {
    GameObject* go = GameObject::Create("Flip");
    // Inactive until its pictures and arrows are set, so the components wake with everything in
    // place.
    go->SetActive(false);
    auto* image = go->AddComponent<Image>();
    auto* animation = go->AddComponent<FrameAnimation>();
    animation->pictures = {OnePixelSprite(), OnePixelSprite()};
    auto arrow = [](const char* name, float x) {
        auto* rect = GameObject::CreateWith<RectTransform>(name)->GetComponent<RectTransform>();
        rect->setAnchoredPosition({x, 7});
        return rect;
    };
    animation->leftArrow = arrow("Left", -100);
    animation->rightArrow = arrow("Right", 100);
    go->SetActive(true);

    Step(1, 0.01);
    EXPECT_EQ(image->sprite(), animation->pictures[0]) << "frame 0 at the start";
    const float lefts[] = {-80, -120, -80, -120};
    // Each frame of 0.105 s swings the arrows to the other side, 20 from their start: left -80,
    // then -120, with the right one mirrored.
    for (float left : lefts) {
        Step(1, 0.105);
        EXPECT_EQ(image->sprite(), animation->pictures[1]);
        EXPECT_FLOAT_EQ(animation->leftArrow->anchoredPosition().x, left);
        EXPECT_FLOAT_EQ(animation->rightArrow->anchoredPosition().x, -left);
        EXPECT_FLOAT_EQ(animation->rightArrow->anchoredPosition().y, 7) << "y unchanged";
    }

    // The index goes back to 0 along with the shrunken list, where 1 would point past the end.
    animation->pictures.resize(1);
    animation->index = 0;
    Step(1, 0.105);
    EXPECT_EQ(animation->index, 0) << "one sprite has nowhere to flip to";
}

TEST_F(DecorationsTest, FrezzRotateFollowsTheParentsRollWithinAQuarterTurnAndMirrorsItBeyond) {
    struct Case {
        float parentRoll;
        float shown;
    };
    // 120 and 200 are mirrored as 180 minus the roll: 180 - 120 = 60 and 180 - 200 = -20.
    const Case cases[] = {{0, 0}, {30, 30}, {90, 90}, {120, 60}, {200, -20}, {270, 270}, {300, 300}};
    GameObject* parent = GameObject::Create("Wheel");
    GameObject* label = GameObject::Create("Label", parent->transform());
    label->AddComponent<FrezzRotate>();
    for (const Case& c : cases) {
        parent->transform()->setEulerAngles({0, 0, c.parentRoll});
        Step();
        Vector3 shown = label->transform()->eulerAngles();
        // DeltaAngle compares modulo a full turn, so -20 also matches an angle read back as 340.
        EXPECT_NEAR(Mathf::DeltaAngle(shown.z, c.shown), 0.0f, 0.01f) << c.parentRoll;
        EXPECT_NEAR(Mathf::DeltaAngle(shown.x, 0), 0.0f, 0.01f);
        EXPECT_NEAR(Mathf::DeltaAngle(shown.y, 0), 0.0f, 0.01f);
    }
}

TEST_F(DecorationsTest, FrezzRotateZRollsByTheParentsTurnAboutX) {
    GameObject* parent = GameObject::Create("Flap");
    GameObject* mark = GameObject::Create("Mark", parent->transform());
    mark->AddComponent<FrezzRotateZ>();
    parent->transform()->setEulerAngles({35, 0, 0});
    Step();
    EXPECT_NEAR(Mathf::DeltaAngle(mark->transform()->eulerAngles().z, 35), 0.0f, 0.01f);
}
