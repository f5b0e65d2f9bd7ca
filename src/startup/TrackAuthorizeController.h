// The explanation panel before the tracking permission: its sections (the children of
// allContent, top to bottom) fade in and slide up one after another once the layout has
// settled; its two buttons ask for the permission or dismiss the panel, and both go on
// with the splash sequence.
#pragma once

#include "data/VelSingleMono.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "startup/Section.h"

#include <memory>
#include <vector>

class AudioSource;
class RectTransform;
class Transform;

class TrackAuthorizeController : public Component {
  public:
    static constexpr float kLayoutSeconds = 0.3f;
    static constexpr float kStepSeconds = 0.1f;
    static constexpr float kSectionSeconds = 0.3f;
    static constexpr float kRequestDelaySeconds = 0.5f;

    Ref<AudioSource> audioSource;
    Ref<RectTransform> allContent;
    Ref<RectTransform> middleContent;
    std::vector<Ref<Transform>> allSectionTrans;
    std::vector<std::unique_ptr<Section>> allSections;

    void Start() override;

    void SendIDFARequest();
    void HideWindow();
    void requestIDFAUI();
    void VertialGroupRefresh();
    void AllContentRefrsh();
    void Show();

  private:
    void BuildSections();
    void ClearSections();
    Routine StagedLayout();
    Routine ShowSections();
    void PlayClick();
};
