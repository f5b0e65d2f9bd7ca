// The timeline tutorial of group "A": plays the tutorial timeline on the colouring screen
// and moves it on as the player performs each step. The timeline sets the current step
// (SteState) as each of its sections begins; every frame the step's mark, stored by the
// gestures, the palette and the pieces, is checked, and once it holds the timeline jumps to
// the step's outro: step 1 from 1 s (outro 5 s), step 2 from 6 s (outro 10 s), step 3 from
// 11 s, step 4 from 16 s, step 5 from 21 s, the end at 26 s.
#pragma once

#include "data/VelSingleMono.h"
#include "platform/core/Ref.h"

#include <string>

class PlayableDirector;
class RectTransform;

enum class GameMode { gudie = 0, normal = 1 };
enum class GudieState { none = 0, step1 = 1, step2 = 2, step3 = 3, step4 = 4, step5 = 5 };

class GuidedScreen;

class GuideManager : public VelSingleMono<GuideManager> {
  public:
    // The colouring screen; set by the tutorial's builder (none: nothing to drive).
    GuidedScreen* screen = nullptr;
    GameMode gameMode = GameMode::normal;
    GudieState gudieState1 = GudieState::none;
    Ref<PlayableDirector> activeDirector;
    // The hint panels of steps 3 and 5, raised above a banner.
    Ref<RectTransform> stpe3_rect;
    Ref<RectTransform> stpe5_rect;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;

    void InitGudie();
    // Restarts the timeline at `_timer` seconds.
    void InitiaTime(float _timer);
    void EndEvent();
    void SteState(const std::string& _state);
    // The picture is left: the timeline stops and the tutorial is over for this run.
    // Returns the name of the step it stopped on ("none", "step1" ... "step5").
    std::string LeavePicture();

    static std::string NameOf(GudieState state);

  private:
    void CheckMark(const char* mark, float outro, bool consume);
    void OnBannerImpression();
    void SubscribeBannerImpression(bool subscribe);

    float step3Y_ = 0.0f;
    float step5Y_ = 0.0f;
};
