/*
 * Runs two small effect components on simulated time and checks what they change: the sprite shown
 * by an Image, and a vector stored in a material. Both tests attach the component, step to just
 * short of a time threshold, check that nothing moved, then step past it and look again.
 */
#include "effects/FingerDownAnim.h"
#include "effects/RandomPos.h"
#include "platform/core/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "support/EngineFixture.h"

#include <memory>
#include <vector>

namespace {
using SmallAnimationsTest = EngineFixture;

std::vector<std::shared_ptr<Sprite>> Frames(int count) {
    std::vector<std::shared_ptr<Sprite>> frames;
    for (int i = 0; i < count; ++i) {
        frames.push_back(Sprite::Create(std::make_shared<Texture2D>(1, 1)));
    }
    return frames;
}

// Sprites are matched by shared_ptr identity, so the result is an index into the list given to the
// component, or -1 when the image shows none of them.
int ShownFrame(const Image& image, const std::vector<std::shared_ptr<Sprite>>& frames) {
    for (size_t i = 0; i < frames.size(); ++i) {
        if (image.sprite() == frames[i]) {
            return static_cast<int>(i);
        }
    }
    return -1;
}
} // namespace

// The wrap skips frame 0: with 3 pictures the index runs 1, 2, 1. With 2 it stays at 1, so there
// the ripple count is what shows that changes still happen.
TEST_F(SmallAnimationsTest, TheFingerFlipsPastFrameZeroAtMostOncePerFrame) {
    struct Case {
        int frames;
        std::vector<int> shown; // after 0, 1, 2, 3 and 4 changes
    };
    for (const Case& c : {Case{3, {1, 2, 1, 2, 1}}, Case{2, {1, 1, 1, 1, 1}}, Case{4, {1, 2, 3, 1, 2}}}) {
        SCOPED_TRACE(c.frames);
        auto* image = GameObject::CreateWith<RectTransform>("Finger")->AddComponent<Image>();
        auto* anim = image->gameObject()->AddComponent<FingerDownAnim>();
        std::vector<std::shared_ptr<Sprite>> frames = Frames(c.frames);
        anim->pictures = frames;
        int ripples = 0;
        anim->star_anim = [&ripples] {
            ++ripples;
            return Tween();
        };
        anim->calTime = Time::time();
        Step(1, 0.001); // Start shows frame 1
        std::vector<int> shown = {ShownFrame(*image, frames)};
        for (int change = 0; change < 4; ++change) {
            // Three steps change nothing and the fourth does, which puts the period between 0.09 s
            // and about 0.12 s.
            Step(3, 0.03); // 0.09 s: not yet past the frequence
            EXPECT_EQ(ShownFrame(*image, frames), shown.back());
            Step(1, 0.03);
            shown.push_back(ShownFrame(*image, frames));
        }
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(ripples, 4);
        Step(1, 2.0);
        EXPECT_EQ(ripples, 5) << "a long frame still changes one frame only";
        // star_anim refers to this iteration's ripples, so the object has to go before that
        // variable does.
        Object::DestroyImmediate(image->gameObject());
    }
}

TEST_F(SmallAnimationsTest, TheShimmerFirstMovesTheSharedOffsetAfterItsDelay) {
    GameObject* surface = GameObject::Create("Surface");
    auto material = std::make_shared<Material>();
    surface->AddComponent<MeshRenderer>()->setSharedMaterial(material);
    surface->AddComponent<RandomPos>();
    Step(41); // 0.68 s
    EXPECT_EQ(material->GetVector("_Offset"), Vector4{});
    // 43 steps of 1/60 s make about 0.72 s, so the first move falls between 0.68 s and 0.72 s.
    Step(2);
    Vector4 offset = material->GetVector("_Offset");
    EXPECT_NE(offset, Vector4{});
    EXPECT_LE(std::abs(offset.x), RandomPos::kReach);
    EXPECT_LE(std::abs(offset.y), RandomPos::kReach);
    EXPECT_EQ(offset.z, 0.0f);
}
