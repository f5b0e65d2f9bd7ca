/*
 * Builds the basic SVG transforms through FromSvg, whose arguments run column by column, and
 * composes and measures the resulting matrices.
 */
#include "platform/svg/Matrix2D.h"

#include <cmath>

Matrix2D Matrix2D::Translate(Vector2 t) {
    return FromSvg(1, 0, 0, 1, t.x, t.y);
}

Matrix2D Matrix2D::Scale(Vector2 s) {
    return FromSvg(s.x, 0, 0, s.y, 0, 0);
}

Matrix2D Matrix2D::RotateRadians(float angle) {
    float c = std::cos(angle);
    float s = std::sin(angle);
    return FromSvg(c, s, -s, c, 0, 0);
}

Matrix2D Matrix2D::SkewX(float angleRadians) {
    return FromSvg(1, 0, std::tan(angleRadians), 1, 0, 0);
}

Matrix2D Matrix2D::SkewY(float angleRadians) {
    return FromSvg(1, std::tan(angleRadians), 0, 1, 0, 0);
}

// The implied bottom row is 0 0 1, so o's translation passes through this matrix's linear part
// before m02 and m12 are added.
Matrix2D Matrix2D::operator*(const Matrix2D& o) const {
    Matrix2D r;
    r.m00 = m00 * o.m00 + m01 * o.m10;
    r.m01 = m00 * o.m01 + m01 * o.m11;
    r.m02 = m00 * o.m02 + m01 * o.m12 + m02;
    r.m10 = m10 * o.m00 + m11 * o.m10;
    r.m11 = m10 * o.m01 + m11 * o.m11;
    r.m12 = m10 * o.m02 + m11 * o.m12 + m12;
    return r;
}

// Takes the root of the larger eigenvalue of the matrix times its transpose. Scale(3, 2) gives sum
// 13, det 6, disc 5 and sqrt(18 / 2) = 3. The fmax stops rounding from putting a negative number
// under the root.
float Matrix2D::MaxScale() const {
    double a = m00, b = m01, c = m10, d = m11;
    double sum = a * a + b * b + c * c + d * d;
    double det = a * d - b * c;
    double disc = std::sqrt(std::fmax(0.0, sum * sum - 4.0 * det * det));
    return static_cast<float>(std::sqrt((sum + disc) * 0.5));
}

bool Matrix2D::IsFinite() const {
    return std::isfinite(m00) && std::isfinite(m01) && std::isfinite(m02) && std::isfinite(m10) &&
           std::isfinite(m11) && std::isfinite(m12);
}
