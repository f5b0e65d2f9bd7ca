/*
 * Plays tweens on UI objects, on anchored positions, image colours and group alpha, through
 * timelines like those of a game screen. The tests set the start values, step the fixture's clock
 * to the key moments and check two things: the animated value, and that the other axis or colour
 * channels stay as they were.
 */
#include "platform/tween/UiTweens.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/EngineFixture.h"

namespace {
using UiTweenTest = EngineFixture;

RectTransform* MakeRect(const char* name) {
    // The cast relies on CreateWith<RectTransform> giving the object a RectTransform as its
    // transform.
    return static_cast<RectTransform*>(GameObject::CreateWith<RectTransform>(name)->transform());
}
} // namespace

TEST_F(UiTweenTest, ADropDownBannerMovesOneAxisAndStopsByItsRect) {
    // The notice banner: down 200 in 0.45 s, back up after 2 s; a new notice restarts it.
    RectTransform* banner = MakeRect("banner");
    banner->setAnchoredPosition({40, 0});
    auto drop = [&] {
        // Must come first: the previous call may have left a delayed return tween on the banner,
        // which would pull the new notice up too early.
        Tween::Kill(banner);
        banner->setAnchoredPosition({40, 0});
        UiTweens::AnchorPosY(banner, -200.0f, 0.45f);
        UiTweens::AnchorPosY(banner, 0.0f, 0.45f).SetDelay(2.0f);
    };
    drop();
    Step(9, 0.05);
    EXPECT_NEAR(banner->anchoredPosition().y, -200.0f, 1e-4f);
    EXPECT_EQ(banner->anchoredPosition().x, 40.0f) << "the other axis stays";
    drop();
    Step(9, 0.05);
    // 40 steps after the second drop are 2 s, and 2.45 s after the first. The first notice's
    // return would have reached 0 at this very moment, so -200 shows that it was killed.
    Step(31, 0.05);
    EXPECT_NEAR(banner->anchoredPosition().y, -200.0f, 1e-4f) << "the first notice's way back was stopped";
    Step(9, 0.05);
    EXPECT_NEAR(banner->anchoredPosition().y, 0.0f, 1e-4f);
}

TEST_F(UiTweenTest, FadesChangeOnlyAlpha) {
    auto* image = MakeRect("star")->gameObject()->AddComponent<Image>();
    image->setColor({1.0f, 0.6f, 0.0f, 1.0f});
    auto* group = MakeRect("panel")->gameObject()->AddComponent<CanvasGroup>();
    auto* tinted = MakeRect("hint")->gameObject()->AddComponent<Image>();
    // Starts fully transparent, so the colour tween has to bring in the alpha as well as the
    // channels.
    tinted->setColor(Color::clear());

    UiTweens::Fade(image, 0.0f, 1.2f).SetDelay(3.0f).SetEase(Ease::Linear);
    UiTweens::Fade(group, 0.0f, 0.5f).SetEase(Ease::Linear);
    Sequence hint = Sequence::Create();
    hint.Append(UiTweens::ColorTo(tinted, {1.0f, 156 / 255.0f, 0.0f, 1.0f}, 0.5f))
        .AppendInterval(1.5f)
        .Append(UiTweens::Fade(tinted, 0.0f, 0.5f));

    Step(1, 0.25);
    EXPECT_FLOAT_EQ(group->alpha(), 0.5f);
    Step(3, 0.25); // 1 s: the hint is orange and opaque
    EXPECT_EQ(tinted->color(), Color(1.0f, 156 / 255.0f, 0.0f, 1.0f));
    EXPECT_EQ(group->alpha(), 0.0f);
    Step(8, 0.25); // 3 s: the hint has faded out again
    EXPECT_EQ(tinted->color(), Color(1.0f, 156 / 255.0f, 0.0f, 0.0f));
    EXPECT_EQ(image->color().a, 1.0f) << "still in its delay";
    // The fade starts at 3 s and lasts 1.2 s, so 0.6 s later the alpha is half-way.
    Step(2, 0.3); // 3.6 s
    EXPECT_NEAR(image->color().a, 0.5f, 1e-5f);
    EXPECT_EQ(image->color().g, 0.6f) << "a fade keeps the colour channels";
    Step(4, 0.3);
    EXPECT_EQ(image->color(), Color(1.0f, 0.6f, 0.0f, 0.0f));
}
