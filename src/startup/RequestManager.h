// The consent screen of the first scene: until the player has agreed once to the privacy
// policy and the terms of use it shows the consent panel; agreeing asks the SDK for its
// permissions, stores the agreement and goes on to the splash scene, disagreeing quits.
// A player who agreed before goes straight on to the splash.
#pragma once

#include "platform/android/AndroidJavaObject.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class GameObject;

class RequestManager : public Component {
  public:
    static constexpr const char* kSplashScene = "splash";

    Ref<GameObject> requestPanel_go;
    AndroidJavaObject AndroidAppTools;

    void Awake() override;
    void Start() override;

    // Whether the stored "userpermission" reads 1.
    static bool CheckPermission();

    void OnClickAgree();
    void OnClickDisagree();
    void OnClickPrivacy();
    void OnClickProtocol();
};
