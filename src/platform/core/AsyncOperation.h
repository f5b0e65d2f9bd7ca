// Progress of a scene loaded in the background. With allowSceneActivation false the load
// stops at progress 0.9 and the scene is only built once activation is allowed.
#pragma once

#include <string>

struct AsyncOperation {
    std::string sceneName;
    bool additive = false;
    float progress = 0.0f;
    bool isDone = false;
    bool allowSceneActivation = true;
};
