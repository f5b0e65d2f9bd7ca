// The game's side of the parts built below the ones they must reach up to: the
// thumbnail loader root (builds the menu, refreshes the grids), the panels and screens
// that switch what the menu shows, the picture's pieces and the tutorial (the colouring
// screen), the colouring screen (the completion panel, the progress capture, the palette
// reward popup) and the completion panel (the continue dialogs, entering pictures, the
// picture reward popup). Each call
// goes to the current instance of the part and, while there is none, logs a warning and
// does nothing. The scene builders hand Shared() to those parts.
#pragma once

#include "coloring/ColoringHandOver.h"
#include "completion/CompletionMenu.h"
#include "data/CatalogueMenu.h"
#include "data/MenuPanels.h"
#include "picture/PieceHost.h"
#include "tutorial/GuidedScreen.h"

class SceneLinks : public CatalogueMenu,
                   public MenuPanels,
                   public PieceHost,
                   public GuidedScreen,
                   public ColoringHandOver,
                   public CompletionMenu {
  public:
    static SceneLinks& Shared();

    // CatalogueMenu
    void Init() override;
    void InitGridData(bool isRefresh) override;
    void InitMyData() override;
    void HideLoadingOverlay() override;

    // MenuPanels
    void SettingPanelState(bool state) override;
    void ContactPanelState(bool state) override;
    void LoadingUIState(bool state) override;
    void EnterGuideStep1() override;
    void ShowColoringScreen() override;
    void EnterMenu(const std::string& levelName) override;
    void ShowNotice(const std::string& text) override;

    // PieceHost
    PieceColor Unpainted() const override;
    PieceColor UnpaintedBg() const override;
    std::shared_ptr<Material> BlingMaterial() const override;
    std::shared_ptr<Material> HighLightMaterial() const override;
    bool HasStepTutorial() const override;
    void OnSetColor() override;

    // GuidedScreen
    void GamingGuideAnim(int guideType) override;
    void SetPlaying(bool playing) override;
    int BannerWidth() const override;

    // ColoringHandOver
    void OpenCompletion(const std::string& levelName, const std::string& svg, int id,
                        const std::string& picType) override;
    bool CanSaveProgImage() const override;
    void SaveProgImage(const std::string& levelName) override;
    void OfferBoardReward(const std::string& currentPlayingId, const std::string& currentPaletteId) override;

    // CompletionMenu
    void InitCountineUI(panelType dialog, const std::string& levelName, const std::string& svg, int id,
                        const std::string& picType) override;
    void OnClickContinue(panelType dialog) override;
    void OnClickDuplicate(panelType dialog) override;
    void OnClickDelete() override;
    void EnterGame(const std::string& levelName, const std::string& svg, bool isRestart) override;
    void RewardPopupUIState(bool state) override;
    void InitRewardPopupUI(const std::string& levelName, const std::string& svg, int id) override;
};
