/*
 * Lays cards out in fans along an arc and finds the nearest of a set of values. Angles are in
 * degrees, counted anticlockwise from the right, with 90 straight up. Both fans start at
 * FirstAngle and step clockwise, so cards run from left to right, and each card adds one position
 * and one rotation at the same index.
 */
#include "app/utils/MathUtils.h"

#include <QtMath>

#include "platform/system/Error.h"

namespace tessel::MathUtils {
namespace {

constexpr float straightUp = 90;

/// Where the first of `count` cards stands, so that the row is centred on straight up.
float FirstAngle(int count, float step) {
    // With a step of 10, five cards start at 110 and end at 70; four start at 105 and end at 75.
    return straightUp + step * float(count / 2) - (count % 2 == 0 ? step / 2 : 0);
}

/// The angle between neighbours: the wanted distance, or less when the row would not fit.
float StepAngle(int rowCapacity, float distance, float radius, QVector2D center, QSizeF rect) {
    const float halfWidth = float(rect.width()) / 2;
    const float top = float(rect.height()) / 2;
    // The angle between the rectangle's upper corners, seen from the circle's centre. The corners
    // must lie above the centre, or the jump from 360 to 0 would spoil the difference.
    const float spread = Vector2ToDegree(center, {-halfWidth, top}) - Vector2ToDegree(center, {halfWidth, top});
    const float cardStep = std::abs(straightUp - Vector2ToDegree(center, center + QVector2D(-distance, radius)));
    return std::min(cardStep, spread / float(rowCapacity));
}

}  // namespace

float Vector2ToDegree(QVector2D from, QVector2D to) {
    const QVector2D direction = to - from;
    // Moves atan2's negative half into 0 to 360: straight down is 270, not -90.
    return std::fmod(std::atan2(direction.y(), direction.x()) * 57.29578f + 360, 360.f);
}

QVector2D DegreeToVector2(double degrees, float radiusX, float radiusY, QVector2D origin) {
    const double radians = qDegreesToRadians(degrees);
    return {float(origin.x() + std::cos(radians) * radiusX), float(origin.y() + std::sin(radians) * radiusY)};
}

Fan CalculateEllipse(int cardCount, float distance, float cardZOffset, int maxCardCountInRow, float centerOffsetY,
                     float radiusMultiplier, QVector3D startPos, QSizeF sortRect) {
    // Checked first, since the row count divides by it; it throws even when there are no cards.
    if (maxCardCountInRow < 1) throw Error("A row must hold at least one card");
    Fan fan;
    if (cardCount < 1) return fan;

    const float radius = float(sortRect.width()) * radiusMultiplier;
    // One radius below the start, so that straight up on the circle is `startPos` itself.
    const QVector2D center(startPos.x(), startPos.y() - radius);
    const int rowCapacity = std::min(cardCount, maxCardCountInRow);
    const float step = StepAngle(rowCapacity, distance, radius, center, sortRect);
    const int rowCount = (cardCount + maxCardCountInRow - 1) / maxCardCountInRow;

    for (int row = 0; row < rowCount; ++row) {
        const int rowsBelow = rowCount - 1 - row;
        // The first row takes the remainder and the others are full: 12 cards at 5 a row make rows
        // of 2, 5 and 5.
        const int cardsInRow = row == 0 ? cardCount - rowsBelow * maxCardCountInRow : maxCardCountInRow;
        for (int column = 0; column < cardsInRow; ++column) {
            // Uses the full row's capacity, so a short first row lines up with the left end of the
            // rows below.
            const float angle = FirstAngle(rowCapacity, step) - float(column) * step;
            const QVector2D point = DegreeToVector2(angle, radius, radius, center);
            fan.positions.emplace_back(point.x(), point.y() + float(rowsBelow) * centerOffsetY,
                                       startPos.z() - float(row) * cardZOffset);
            fan.rotations.emplace_back(0, 0, angle - straightUp);
        }
    }
    return fan;
}

Fan CalculateEllipse1(int cardCount, float degreeInterval, float radiusX, float radiusY, float cardZOffset,
                      float zRotMultiplier, QVector3D startPos, float xPositionMultiplier) {
    Fan fan;
    for (int card = 0; card < cardCount; ++card) {
        const float angle = FirstAngle(cardCount, degreeInterval) - float(card) * degreeInterval;
        const QVector2D point = DegreeToVector2(angle, radiusX, radiusY, {});
        // Taking off `radiusY` puts the arc's top at the height of `startPos`.
        fan.positions.emplace_back((startPos.x() + point.x()) * xPositionMultiplier, startPos.y() + point.y() - radiusY,
                                   float(card) * cardZOffset);
        fan.rotations.emplace_back(0, 0, point.x() * zRotMultiplier);
    }
    return fan;
}

int GetClosestValueIndex(const std::vector<float>& values, float targetVal) {
    if (values.empty()) return -1;
    const auto distance = [targetVal](float value) { return std::abs(value - targetVal); };
    // On a tie the earlier value wins: for 2 in {1, 3} the index is 0.
    return int(std::ranges::min_element(values, {}, distance) - values.begin());
}

float GetClosestValue(const std::vector<float>& values, float targetVal) {
    // For an empty list the index is -1, which `at` turns into std::out_of_range.
    return values.at(GetClosestValueIndex(values, targetVal));
}

}  // namespace tessel::MathUtils
