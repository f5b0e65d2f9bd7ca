// The cell of a picture in the menu's two grids (and in the tutorial's menu step): binds a
// catalogue entry to its thumbnail, works out whether the picture is free or locked behind
// a rewarded ad, shows the "new" and reward badges, and on a tap enters the picture, opens
// the continue dialog of its saved record, or opens the reward popup to unlock it first.
#pragma once

#include "data/SvgOneBase.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

#include <memory>
#include <string>

enum class panelType;

class Button;
class GameObject;
class Image;
class RawImage;
class Texture2D;
class levelXML;

class SvgItem : public SvgOneBase {
  public:
    // Set in the scene on the cell of the tutorial's menu step.
    bool isGiudeItem = false;
    int id = 0;
    // The name the picture is entered under: the record (My works) or the entry's current
    // name (catalogue: its newest record, else the bare template name).
    std::string filename;
    std::string svgInfoname;
    std::string myLocalname;
    std::string svginfo;
    // 0 free; 1 or 2 locked behind a rewarded ad; other values straight from the catalogue.
    int picType = 0;
    std::string PicStringType;
    Ref<RawImage> svgImage;
    Ref<Button> itemButton;
    std::shared_ptr<levelXML> xml;
    std::shared_ptr<Texture2D> loading_t;
    Ref<GameObject> newType_Image;
    Ref<Image> picRewardType_Image;

    // currenIsMy: the record in My works, empty text in the catalogue. isNeedIcon: show the
    // badges (catalogue and tutorial).
    void InitListOne(const std::shared_ptr<levelXML>& _xml, const std::string& currenIsMy, bool isNeedIcon);
    void SetUI();
    void SetRawImage(const std::string& _fileName, const std::string& localName) override;
    void Clear();
    void MainContuine();
    void MyContuine();
    void OnClickState();
    void OnRewardCompleteCallback();
    Routine WaitEnterGame();
    void OnEnterGame();

    // The lock type a cell of this entry gets: 0 when ads are off, the picture was unlocked
    // ("PicState_" + id) or the catalogue type is negative; else the catalogue type.
    static int EffectiveLockType(const levelXML& entry);
    static bool IsRewardLock(int lockType) { return lockType == 1 || lockType == 2; }
    // Whether a catalogue cell of this id shows the "new" badge today.
    static bool ShowsNewBadge(int id);

  private:
    void ReportChoice(const std::string& eventName, const std::string& position) const;
    void OpenContinueDialog(panelType mode) const;
};
