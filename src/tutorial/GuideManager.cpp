/*
 * Runs the timeline tutorial as a small state machine fed from two sides. The timeline calls back
 * through the receivers set in Awake to name the current step or ask for a time; Update polls the
 * stored mark of that step and jumps the timeline on when it holds. Update does this only while
 * gameMode is gudie, which InitGudie sets and EndEvent or LeavePicture switches back.
 */
#include "tutorial/GuideManager.h"

#include "ads/AdsReflection.h"
#include "data/StoredKeys.h"
#include "platform/core/Debug.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/timeline/PlayableDirector.h"
#include "platform/ui/RectTransform.h"
#include "tutorial/GuidedScreen.h"

#include <array>
#include <charconv>

namespace {
constexpr float kEndTime = 26.0f;

struct StepTimes {
    const char* name;
    float resume;
};
// Must stay in step order: entry i belongs to GudieState i + 1, which SteState and NameOf rely on.
constexpr std::array<StepTimes, 5> kResumeTimes = {
    {{"step1", 1.0f}, {"step2", 6.0f}, {"step3", 11.0f}, {"step4", 16.0f}, {"step5", 21.0f}}};

bool MarkHolds(const char* mark) {
    return PlayerPrefs::GetString(mark, "none").find("true") != std::string::npos;
}

void SetAnchoredY(const Ref<RectTransform>& rect, float y) {
    if (rect) {
        rect->setAnchoredPosition({rect->anchoredPosition().x, y});
    }
}
} // namespace

void GuideManager::Awake() {
    if (!activeDirector) {
        return;
    }
    // The timeline drives the steps and may hold a step by jumping back to its start.
    activeDirector->SetReceiver("SteState", [this](const std::string& state) { SteState(state); });
    activeDirector->SetReceiver("InitiaTime", [this](const std::string& seconds) {
        float time = 0.0f;
        auto [end, error] = std::from_chars(seconds.data(), seconds.data() + seconds.size(), time);
        if (error != std::errc{}) {
            Debug::LogWarning("GuideManager: the timeline asked for the time \"" + seconds + "\"; ignored");
            return;
        }
        InitiaTime(time);
    });
}

void GuideManager::Start() {
    // Recorded before subscribing: an impression adds the banner to these base heights, not to the
    // current ones, so a repeat does not raise the panels twice (base 100 and banner 250 give 350
    // each time).
    step3Y_ = stpe3_rect ? stpe3_rect->anchoredPosition().y : 0.0f;
    step5Y_ = stpe5_rect ? stpe5_rect->anchoredPosition().y : 0.0f;
    SubscribeBannerImpression(true);
}

void GuideManager::OnDestroy() {
    SubscribeBannerImpression(false);
}

void GuideManager::SubscribeBannerImpression(bool subscribe) {
    if (Action<>* impression = AdsReflection::BridgeEvent("onBannerImpression"); impression && subscribe) {
        impression->Add(this, &GuideManager::OnBannerImpression);
    } else if (impression) {
        impression->Remove(this, &GuideManager::OnBannerImpression);
    }
}

void GuideManager::OnBannerImpression() {
    auto raise = static_cast<float>(screen ? screen->BannerWidth() : GuidedScreen::kDefaultBannerWidth);
    SetAnchoredY(stpe3_rect, step3Y_ + raise);
    SetAnchoredY(stpe5_rect, step5Y_ + raise);
}

void GuideManager::InitGudie() {
    std::string stored = PlayerPrefs::GetString(StoredKeys::GuideSystemState);
    Debug::Log("新手教程情况：   " + stored);
    float resume = 0.0f;
    if (PlayerPrefs::HasKey(StoredKeys::GuideSystemState)) {
        if (stored == "finished") {
            return;
        }
        // A stored "step3" sets the state at once and resumes at 11 s; a name not in the table
        // leaves the state at none and starts from 0 s.
        SteState(stored);
        for (const StepTimes& step : kResumeTimes) {
            if (stored == step.name) {
                resume = step.resume;
            }
        }
    } else {
        Debug::Log("新手教程开始：时间轴从头播放");
    }
    gameMode = GameMode::gudie;
    gameObject()->SetActive(true);
    InitiaTime(resume);
}

void GuideManager::InitiaTime(float _timer) {
    if (!activeDirector) {
        return;
    }
    activeDirector->Stop();
    activeDirector->initialTime = _timer;
    activeDirector->Play();
}

void GuideManager::Update() {
    if (gameMode != GameMode::gudie) {
        return;
    }
    switch (gudieState1) {
    case GudieState::step1:
        CheckMark(StoredKeys::Step1Scale, 5.0f, true);
        break;
    case GudieState::step2:
        CheckMark(StoredKeys::Step2Move, 10.0f, true);
        break;
    case GudieState::step3:
        // Steps 3 and 4 jump straight to the start of the next step (16 s and 21 s in
        // kResumeTimes) and keep their marks; the change of gudieState1 is what ends the check.
        CheckMark(StoredKeys::Step3Click, 16.0f, false);
        break;
    case GudieState::step4:
        CheckMark(StoredKeys::Step4SetColor, 21.0f, false);
        break;
    case GudieState::step5:
        if (MarkHolds(StoredKeys::Step5ClickTag)) {
            InitiaTime(kEndTime);
            EndEvent();
            Debug::Log("新手教程结束：时间轴停止");
        }
        break;
    case GudieState::none:
        break;
    }
}

void GuideManager::CheckMark(const char* mark, float outro, bool consume) {
    if (!MarkHolds(mark)) {
        return;
    }
    InitiaTime(outro);
    if (consume) {
        // "hased" does not contain "true", so MarkHolds fails from the next frame and the timeline
        // can run on from the outro instead of being sent back to it every frame.
        PlayerPrefs::SetString(mark, "hased");
    }
}

void GuideManager::EndEvent() {
    if (activeDirector) {
        activeDirector->Stop();
    }
    gameObject()->SetActive(false);
    // InitGudie returns early on this value, so a finished tutorial is not played again.
    PlayerPrefs::SetString(StoredKeys::GuideSystemState, "finished");
    gameMode = GameMode::normal;
    PlayerPrefs::SetString(StoredKeys::Step5ClickTag, "true");
}

void GuideManager::SteState(const std::string& _state) {
    gudieState1 = GudieState::none;
    for (size_t i = 0; i < kResumeTimes.size(); ++i) {
        if (_state == kResumeTimes[i].name) {
            gudieState1 = static_cast<GudieState>(i + 1);
        }
    }
}

std::string GuideManager::LeavePicture() {
    if (activeDirector) {
        activeDirector->Stop();
    }
    if (gameMode == GameMode::gudie) {
        gameMode = GameMode::normal;
        gameObject()->SetActive(false);
    }
    // The state is not cleared above, so this names the last step set; InitGudie looks up the same
    // names in GuideSystemState.
    return NameOf(gudieState1);
}

std::string GuideManager::NameOf(GudieState state) {
    return state == GudieState::none ? "none" : kResumeTimes[static_cast<size_t>(state) - 1].name;
}
