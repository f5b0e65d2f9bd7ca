#include "platform/render/RenderContext.h"
#include "support/TestSupport.h"
#include "unit/render/RenderFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {
// Half-transparent art with an opaque middle, as sliced panels are.
std::shared_ptr<Texture2D> FramedArt(Color edge, Color middle) {
    auto art = std::make_shared<Texture2D>(8, 8);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            bool inner = x >= 2 && x < 6 && y >= 2 && y < 6;
            art->SetPixel(x, y, inner ? middle : edge);
        }
    }
    art->Apply();
    return art;
}
} // namespace

// Overlays over a world that moves every frame (as a pan does): an opaque panel whose
// inside changes now and then, draws that cross its edge, draws under it and a popup over
// everything. Each frame must equal the same frame with every overlay drawn whole, and a
// frame that changed nothing in the panel must copy it.
class KeptPanelsTest : public RenderFixture {
  protected:
    void SetUp() override {
        RenderFixture::SetUp();
        MakeCamera();
        quad_ = MakeQuad("quad", {0, 0, 0}, 3, Color(1, 0, 0), Plain());
        art_ = FramedArt(Color(0, 0, 1, 0.4f), Color(0.2f, 0.8f, 0.3f));
        RenderSystem& render = RenderSystem::Instance();
        // Under the panel, drawn before it: covered by it, or reaching out of it.
        render.AddOverlay(-1, [this](RenderContext& c) {
            c.FillRect({10, 4, 6, 6}, Color(1, 1, 0, 0.5f));
            c.FillRect({40, 20, 8, 10}, Color(1, 1, 0, 0.5f));
        });
        render.AddOverlay(0, [this](RenderContext& c) {
            c.FillRect({0, 0, 64, 24}, Color(0.9f, 0.9f, 0.9f));
            // A slice of the art: its opaque middle, stretched, widens the panel upwards.
            c.DrawTexture(*art_, {8, 24, 48, 8}, Color::white(), {0.25f, 0.25f, 0.5f, 0.5f});
            c.FillRect({4.5f, 3.25f, 20, 10}, ink_);
            c.PushClipRect({30, 0, 20, 20});
            c.DrawTexture(*art_, {26, 2, 30, 30}, Color::white());
            c.PopClipRect();
            c.DrawTexture(*art_, {2, 14, 13, 17}, Color(1, 1, 1, 0.7f));
        });
        render.AddOverlay(1, [this](RenderContext& c) {
            if (popup_) {
                c.FillRect({0, 0, 64, 64}, Color(0, 0, 0, 0.5f));
                c.FillRect({16, 16, 32, 32}, Color::white());
            }
        });
    }

    // The frame as drawn against the same frame drawn whole; returns the drawn frame's counts.
    RenderStats ExpectLikeWhole(const std::string& after) {
        RenderSystem& render = RenderSystem::Instance();
        auto kept = render.ReadScreen();
        RenderStats stats = render.lastStats();
        render.setKeepsPanels(false);
        render.RequestRedraw();
        auto whole = render.ReadScreen();
        render.setKeepsPanels(true);
        render.RequestRedraw();
        render.ReadScreen();
        EXPECT_TRUE(kept && whole);
        if (kept && whole) {
            EXPECT_EQ(DifferentPixels(*kept, *whole, 0, true), 0) << "after " << after;
        }
        return stats;
    }

    void MoveWorld() {
        step_ += 0.37f;
        quad_->transform()->setPosition({-1.5f + step_, 0.8f - step_ * 0.5f, 0});
    }

    GameObject* quad_ = nullptr;
    std::shared_ptr<Texture2D> art_;
    Color ink_{0.1f, 0.2f, 0.9f, 0.6f};
    bool popup_ = false;
    float step_ = 0.0f;
};

TEST_F(KeptPanelsTest, EveryFrameDrawsLikeAWholeRedraw) {
    struct Case {
        const char* change;
        std::function<void()> make;
        bool keeps;
    };
    const std::vector<Case> cases = {
        {"only the world moving", [] {}, true},
        {"a colour inside the panel", [this] { ink_ = Color(0.8f, 0.1f, 0.1f, 0.5f); }, false},
        {"the world again", [] {}, true},
        {"the art's pixels (same texture)",
         [this] {
             art_->SetPixel(3, 3, Color(1, 0, 1));
             art_->Apply();
         },
         false},
        {"a popup opening", [this] { popup_ = true; }, false},
        {"the popup staying", [] {}, true},
        {"the popup closing", [this] { popup_ = false; }, false},
    };
    Step();
    ExpectLikeWhole("the first frame");
    for (const Case& c : cases) {
        c.make();
        MoveWorld();
        RenderSystem::Instance().RequestRedraw();
        Step();
        RenderStats stats = ExpectLikeWhole(c.change);
        EXPECT_EQ(stats.keptPanels, c.keeps ? 1 : 0) << c.change;
        EXPECT_EQ(stats.redrawnPanels, c.keeps ? 0 : 1) << c.change;
    }
}
