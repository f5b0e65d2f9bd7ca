// The steps of the step tutorial, by what each one teaches.
#pragma once

enum class GuideType { none = 0, zoom = 1, move = 2, downBoard = 3, moveBoard = 4, setBg = 5 };
