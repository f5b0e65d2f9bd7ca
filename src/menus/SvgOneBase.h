// The base of a picture cell, as the thumbnail loader sees it: LoadRoot routes a cell's
// thumbnail request to the cell through this type without knowing the menu's classes.
// It has no behaviour of its own.
#pragma once

#include "platform/core/Component.h"

class SvgOneBase : public Component {};
