// What a script can do to the running program. The program implements it; the script
// runner turns script lines into these calls.
#pragma once

#include "platform/core/Vector2.h"

#include <string>

class ScriptHost {
  public:
    virtual ~ScriptHost() = default;
    // Runs frames of 1/60 s of virtual time each.
    virtual void RunFrames(int frames) = 0;
    // Screen positions in pixels, origin top-left (as a person reads a screenshot).
    virtual void TouchDown(int finger, Vector2 topLeftPosition) = 0;
    virtual void TouchMove(int finger, Vector2 topLeftPosition) = 0;
    virtual void TouchUp(int finger, Vector2 topLeftPosition) = 0;
    virtual void Scroll(Vector2 topLeftPosition, float delta) = 0;
    virtual void Key(const std::string& name) = 0;
    virtual void Text(const std::string& utf8) = 0;
    virtual bool Screenshot(const std::string& path) = 0;
    virtual bool DumpPrefs(const std::string& path) = 0;
    virtual bool DumpUi(const std::string& path) = 0;
    // The game's state: the colouring screen (and, once it exists, the menu).
    virtual bool DumpState(const std::string& path) = 0;
    // The centre of the active UI object at that scene path, top-left origin; false when
    // there is none.
    virtual bool FindObjectCentre(const std::string& path, Vector2& centre) = 0;
    // Whether a log line containing text was written since the script started.
    virtual bool LogContains(const std::string& text) = 0;
    // Whether the program was asked to quit: the rest of the script is not played.
    virtual bool QuitRequested() { return false; }
};
