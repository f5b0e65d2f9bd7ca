// The tutorial A/B test: each player is drawn once into group "A", "B" or "C" with the
// percentages of the remote A/B document (the built-in "Guide_ABTest" when the request
// fails), and the group is stored as "PlayerABState". The document is requested only
// until the player has a group. One instance (the first) lives for the whole run.
#pragma once

#include "data/VelSingleMono.h"
#include "platform/core/Routine.h"

#include <string>

class ABTestConfig : public VelSingleMono<ABTestConfig, SingletonRule::KeepFirst> {
  public:
    static constexpr const char* kRemotePath =
        "/resource/file/fennick-coloring/fennick-abtest-android-cn.json";
    static constexpr const char* kBuiltInName = "Guide_ABTest";

    int percent_A = 0;
    int percent_B = 100;
    int percent_C = 0;
    std::string url;
    // False until the player's group is known in this run.
    bool ABTestDownloadOver = false;

    // The stored group, "A", "B" or "C"; empty text while none is drawn.
    static std::string GetPlayerABState();
    // Groups "B" and "C", the two with the step tutorial: the tutorial and the ads treat
    // them alike, apart from group "A".
    static bool IsStepTutorialGroup(const std::string& group);
    // The group of a draw r in [0, 100): "A" for r <= percentA, "C" above percentA +
    // percentB, else "B".
    static std::string GroupForDraw(int r, int percentA, int percentB);

    void Awake() override;
    void Start() override;

    Routine RequestConfigData();
    void ReadJson(const std::string& data);
    // Draws the group, stores and saves it, and reports it as the user property.
    void SetPlayerABTest();
    void SetPlayerABTest(int draw);
};
