// The completion screen's hints for a new player of the step-tutorial groups: the save hint
// then the next-picture hint on the first finished picture, only the next-picture hint
// later, and none once the player has more than five works.
#include "data/GameRoot.h"
#include "data/StoredKeys.h"
#include "platform/core/GameObject.h"
#include "platform/storage/PlayerPrefs.h"
#include "unit/completion/CompletionFixture.h"

#include <string>

namespace {
class GuideEndPanelTest : public CompletionFixture {
  protected:
    void SetUp() override {
        CompletionFixture::SetUp();
        PlayerPrefs::SetString(StoredKeys::PlayerABState, "B");
        BuildScene();
        root = GameObject::Create("GameRoot")->AddComponent<GameRoot>();
        Step();
        saveHint = panel->transform()->Find("Buttons/SaveButton/SaveHint")->gameObject();
        nextHint = panel->nextAnim.get();
    }
    void Complete() { panel->InitBaseInfo("pic-1", "", 0, "free", panelType::share); }
    int Shown() const { return PlayerPrefs::GetInt(StoredKeys::FisterOpenEnd, -1); }

    GameRoot* root = nullptr;
    GameObject* saveHint = nullptr;
    GameObject* nextHint = nullptr;
};
} // namespace

TEST_F(GuideEndPanelTest, TheFirstCompletionShowsSaveThenNextAndLaterOnesOnlyNext) {
    Complete();
    EXPECT_EQ(Shown(), 1);
    Step(6);
    EXPECT_TRUE(saveHint->activeSelf());
    EXPECT_FALSE(nextHint->activeSelf());
    Step(120); // 2.1 s
    EXPECT_FALSE(saveHint->activeSelf());
    EXPECT_TRUE(nextHint->activeSelf());
    Step(120); // 4.1 s
    EXPECT_FALSE(nextHint->activeSelf());

    for (int completion = 2; completion <= 3; ++completion) {
        SCOPED_TRACE(completion);
        Complete();
        Step(15);
        EXPECT_FALSE(nextHint->activeSelf()) << "after 0.3 s";
        Step(6);
        EXPECT_TRUE(nextHint->activeSelf());
        EXPECT_FALSE(saveHint->activeSelf());
        EXPECT_EQ(Shown(), 1);
        nextHint->SetActive(false);
    }
}

TEST_F(GuideEndPanelTest, SixSavedWorksSilenceTheHintsForGood) {
    root->playerSaveData = {"a-1", "b-1", "c-1", "d-1", "e-1", "f-1"};
    Complete();
    EXPECT_EQ(Shown(), 999);
    Step(30);
    EXPECT_FALSE(saveHint->activeSelf());
    EXPECT_FALSE(nextHint->activeSelf());
    root->playerSaveData.resize(2);
    Complete();
    Step(30);
    EXPECT_FALSE(nextHint->activeSelf()) << "silenced for good";
}
