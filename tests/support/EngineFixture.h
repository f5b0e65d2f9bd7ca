// A fresh engine on a virtual clock for each test; Step advances exact frames.
#pragma once

#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/device/Screen.h"
#include "platform/input/Input.h"

#include <gtest/gtest.h>

class EngineFixture : public ::testing::Test {
  protected:
    void SetUp() override { Engine::Instance().Reset(&clock); }
    void TearDown() override { Engine::Instance().Reset(&clock); }

    // Runs `frames` frames of `dt` seconds each.
    void Step(int frames = 1, double dt = 1.0 / 60.0) {
        for (int i = 0; i < frames; ++i) {
            clock.Advance(dt);
            Engine::Instance().RunFrame();
        }
    }

    // A phone screen at the layout's reference size (1080 x 1920, 160 dpi, no notch) with
    // input read at the start of every frame, as the program has it.
    void UseReferenceScreenWithInput() {
        Input::Reset();
        Screen::SetSize(1080, 1920);
        Screen::SetDpi(160.0f);
        Screen::SetSafeAreaTop(0);
        Engine::Instance().AddFrameHook(FramePhase::Input,
                                        [] { Input::Update(Time::realtimeSinceStartupAsDouble()); });
    }

    VirtualClock clock;
};
