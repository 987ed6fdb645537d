#pragma once

#include <QSizeF>
#include <QVector2D>
#include <QVector3D>
#include <vector>

/// Geometry and combinatorics. Angles are degrees, counter-clockwise from the x axis, with y up.
namespace tessel::MathUtils {

/// Where each card of a hand lies, and its Euler angles.
struct Fan {
    std::vector<QVector3D> positions;
    std::vector<QVector3D> rotations;
};

/// The direction from one point to the other, in [0, 360).
float Vector2ToDegree(QVector2D from, QVector2D to);
QVector2D DegreeToVector2(double degrees, float radiusX, float radiusY, QVector2D origin);

/// A hand on a circular arc that fits `sortRect`. With several rows the first is the short one, and lies highest.
Fan CalculateEllipse(int cardCount, float distance, float cardZOffset, int maxCardCountInRow, float centerOffsetY,
                     float radiusMultiplier, QVector3D startPos, QSizeF sortRect);
/// A single row on an ellipse around the origin.
Fan CalculateEllipse1(int cardCount, float degreeInterval, float radiusX, float radiusY, float cardZOffset,
                      float zRotMultiplier, QVector3D startPos, float xPositionMultiplier);

/// The first wins a tie; -1 when there are no values.
int GetClosestValueIndex(const std::vector<float>& values, float targetVal);
/// Throws when there are no values.
float GetClosestValue(const std::vector<float>& values, float targetVal);

/// Every selection of `k` elements from position `first` on, each in the input's order.
template <class T>
std::vector<std::vector<T>> Combinations(const std::vector<T>& elements, int k, size_t first = 0) {
    if (k == 0) return std::vector<std::vector<T>>(1);
    std::vector<std::vector<T>> selections;
    for (size_t position = first; position < elements.size(); ++position) {
        for (std::vector<T>& rest : Combinations(elements, k - 1, position + 1)) {
            rest.insert(rest.begin(), elements[position]);
            selections.push_back(std::move(rest));
        }
    }
    return selections;
}

}  // namespace tessel::MathUtils
