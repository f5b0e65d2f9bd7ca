// Something the back key can close or leave: a screen, a panel, a popup. Listening with
// BackKey; the topmost open listener gets each press.
#pragma once

class BackKeyListener {
  public:
    // The back key went down and no listener above took it. Returns true when this one took
    // it (it was open and acted, or it is open and lets nothing below act), false when it
    // is not open, so the listener below gets the press.
    virtual bool OnBackKey() = 0;

  protected:
    ~BackKeyListener() = default;
};
