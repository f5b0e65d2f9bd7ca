// A picture file drawn fully painted by the real picture root, as the comparisons with a
// reference renderer need it: a headless screen of Size x Size pixels, one picture per call.
#pragma once

#include "picture/PictureViewer.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Texture2D.h"
#include "scenes/PictureRootBuilder.h"
#include "support/EngineFixture.h"

#include <filesystem>
#include <memory>

template <int Size> class PaintedPictureFixture : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ASSERT_TRUE(RenderSystem::Instance().InitHeadless(Size, Size));
    }
    void TearDown() override {
        EngineFixture::TearDown();
        RenderSystem::Instance().Shutdown();
    }

    // The painted picture captured at Size x Size, drawn `supersample` times larger first.
    std::shared_ptr<Texture2D> RenderPainted(const std::filesystem::path& svg, int supersample) {
        Engine::Instance().Reset(&clock);
        PictureRootBuilder::Built built = PictureRootBuilder::Build();
        auto* viewer = GameObject::Create("PictureViewer")->AddComponent<PictureViewer>();
        viewer->path = svg.string();
        viewer->svgImport = built.svgImport;
        viewer->camera = built.camera;
        Step();
        return RenderSystem::Instance().Capture(*built.camera, Size, Size, supersample);
    }
};
