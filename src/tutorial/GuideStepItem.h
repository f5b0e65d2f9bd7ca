// One step of the step tutorial: an overlay that demonstrates an action with an animated
// pointer (the anim object: a hand picture with its flip-book animator) while the picture
// camera plays the matching demonstration, then hands over to the next step. The zoom and
// move steps loop until their OK control is pressed; downBoard waits for the first colour
// pick; moveBoard and setBg end with their own animation.
#pragma once

#include "data/VelSingleMono.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Vector3.h"
#include "tutorial/GuideType.h"

#include <memory>

class Image;
class RectTransform;
class Snapper;
class Sprite;

class GuidedScreen;

class GuideStepItem : public VelSingleMono<GuideStepItem> {
  public:
    // The colouring screen; set by the tutorial's builder (none: nothing to drive).
    GuidedScreen* screen = nullptr;
    GuideType guideType = GuideType::none;
    Ref<RectTransform> _topBg;
    Ref<RectTransform> _bottomBg;
    Ref<RectTransform> _canvasRect;
    Ref<GameObject> _animObject;
    std::shared_ptr<Sprite> _animDefaultSprite;
    Ref<Snapper> snapper8;
    Ref<GameObject> OKButton;
    Ref<GameObject> topBGImage;
    // The OK control's scale as set in the scene, recorded when the item first starts.
    Vector3 defaultVect3 = Vector3::one();

    // When the item first becomes active.
    void Awake() override;
    void OnDestroy() override;

    Routine StartCurrentGuide();
    void EndCurrentGuide();
    void SetUI();

  private:
    Image* AnimImage() const;
    // The anim object's flip-book animation, switched on and off like an animator.
    void SetAnimatorEnabled(bool enabled) const;
    void FadePointer(float alpha) const;
    void GrowOkButton() const;
    bool StepStillShown(int index) const;
    void SetPlaying(bool playing) const;
    void ShowTopBackground(bool shown) const;

    Routine Zoom();
    Routine Move();
    Routine DownBoard();
    Routine MoveBoard();
    Routine SetBg();
    // Slides the pointer to the left over the palette pages while the pages start to turn.
    void SwipePalette();
};
