// The back key goes to the topmost shown listener in drawing order and no further: canvases
// by sorting order, among equals the one that listened last; a hidden one lets it through.
#include "platform/ui/BackKey.h"
#include "platform/ui/BackKeyAction.h"
#include "platform/ui/CanvasGroup.h"
#include "unit/ui/UiFixture.h"

#include <string>
#include <vector>

namespace {
class BackKeyTest : public UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        GameObject::Create("BackKey")->AddComponent<BackKey>();
    }
    // A panel on the canvas whose back action writes its name down.
    BackKeyAction* Panel(Canvas* canvas, const std::string& name) {
        GameObject* go = GameObject::CreateWith<RectTransform>(name, canvas->transform());
        auto* back = go->AddComponent<BackKeyAction>();
        back->onBack.Add(Delegate<>(go, [this, name] { taken.push_back(name); }));
        return back;
    }
    void Press(const std::string& key = BackKey::kDesktopKey) {
        Input::QueueKey(key, true);
        Input::QueueKey(key, false);
        Step();
    }
    std::vector<std::string> taken;
};
} // namespace

TEST_F(BackKeyTest, TheTopmostShownListenerTakesEachPress) {
    Canvas* screen = MakeCanvas("Screen", 0);
    Canvas* popups = MakeCanvas("Popups", 15);
    auto* group = screen->gameObject()->AddComponent<CanvasGroup>();
    Panel(screen, "screen");
    BackKeyAction* first = Panel(popups, "first popup");
    BackKeyAction* second = Panel(popups, "second popup");

    Press();
    EXPECT_EQ(taken, std::vector<std::string>{"second popup"}) << "the later of two equals";
    second->gameObject()->SetActive(false);
    Press(BackKey::kAndroidKey);
    first->gameObject()->SetActive(false);
    Press();
    EXPECT_EQ(taken, (std::vector<std::string>{"second popup", "first popup", "screen"}));

    group->setBlocksRaycasts(false);
    group->setAlpha(0.0f);
    EXPECT_FALSE(BackKey::Dispatch()) << "a hidden screen lets the key through";
    Press("return");
    EXPECT_EQ(taken.size(), 3u) << "other keys are not the back key";

    group->setBlocksRaycasts(true);
    GameObject::Create("SecondBackKey")->AddComponent<BackKey>();
    Press();
    EXPECT_EQ(taken.size(), 4u) << "a second BackKey hands nothing on";
}

// Something drawn over the game (a full-screen advertisement) takes the key presses: the
// back key reaches no screen behind it, and does again once it is gone.
TEST_F(BackKeyTest, AFilteredPressReachesNoListener) {
    Panel(MakeCanvas(), "screen");
    bool advertisement = true;
    Input::SetKeyFilter([&advertisement](const std::string&) { return advertisement; });
    Press();
    EXPECT_TRUE(taken.empty());
    advertisement = false;
    Press();
    EXPECT_EQ(taken, std::vector<std::string>{"screen"});
}
