// How a material's pixels combine with what is already drawn. Normal is alpha blending,
// Multiply darkens by the source colour (shadows), Additive brightens (lighting).
#pragma once

enum class BlendMode { Normal, Multiply, Additive };
