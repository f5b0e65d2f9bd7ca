// The states of an effect controller (PZG_Base) and the events its effects can act on.
#pragma once

enum class GameStates : int {
    Wait = 0,
    Start = 1,
    End = 2,
    Tap = 3,
    TriggerStay = 4,
    TapThenRelease = 5,
    Tap2 = 6,
    TriggerEnter = 7,
    TriggerExit = 8,
    OnCall = 9,
    OnRight = 10,
    OnWrong = 11,
    Click = 12,
};
