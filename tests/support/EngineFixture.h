// A fresh engine on a virtual clock for each test; Step advances exact frames.
#pragma once

#include "platform/core/Clock.h"
#include "platform/core/Engine.h"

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

    VirtualClock clock;
};
