#include "ui/layout/Placer.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace tessel {
namespace {

/// Areas are summed from many rectangles, which leaves a hair where nothing is covered.
constexpr double hair = 0.5;

double Area(const QRectF& rect) {
    return rect.isEmpty() ? 0 : rect.width() * rect.height();
}

double Overlap(const QRectF& one, const QRectF& other) {
    return Area(one.intersected(other));
}

/// Rounded to the hair, so that two places that cover as much compare equal.
double Quantized(double area) {
    return area < hair ? 0 : std::round(area / hair) * hair;
}

bool IsSame(const Placer::Place& one, const Placer::Place& other) {
    const auto near = [](const QRectF& a, const QRectF& b) {
        return std::abs(a.left() - b.left()) < hair && std::abs(a.top() - b.top()) < hair &&
               std::abs(a.width() - b.width()) < hair && std::abs(a.height() - b.height()) < hair;
    };
    return one.form == other.form && near(one.body, other.body);
}

}  // namespace

Placer::Placer(const QRectF& screen, double margin, double gap)
    : screen(screen.normalized()), margin(margin), gap(gap) {}

void Placer::Keep(const QString& name, const QRectF& what, Need need, std::optional<double> ownGap) {
    Keep(name, what, {.need = need, .gap = ownGap});
}

void Placer::Keep(const QString& name, const QRectF& what, const Keeping& keeping) {
    const QRectF normal = what.normalized();
    if (normal.isEmpty()) return;
    kept.append({name, normal, keeping.need, keeping.gap.value_or(gap), keeping.by, keeping.weight});
    keptByRole.clear();
}

QList<std::pair<QRectF, QString>> Placer::Drawn(const Place& place) {
    QList<std::pair<QRectF, QString>> drawn{{place.body.normalized(), place.roles.value(0)}};
    for (qsizetype at = 0; at < place.parts.size(); ++at)
        drawn.append({place.parts[at].normalized(), place.roles.value(at + 1)});
    return drawn;
}

bool Placer::IsKeptBy(const Kept& what, const QString& role) {
    return what.by.isEmpty() || what.by.contains(role);
}

const QList<qsizetype>& Placer::KeptBy(const QString& role) const {
    // Thousands of places are weighed against the same few roles.
    auto found = keptByRole.find(role);
    if (found == keptByRole.end()) {
        QList<qsizetype> indexes;
        for (qsizetype at = 0; at < kept.size(); ++at) {
            if (IsKeptBy(kept[at], role)) indexes.append(at);
        }
        found = keptByRole.emplace(role, std::move(indexes)).first;
    }
    return found->second;
}

void Placer::Try(const Place& place) {
    places.append(place);
}

void Placer::TryIfNeeded(std::function<void(Placer&)> more) {
    rounds.append({places.size(), std::move(more)});
}

void Placer::Prefer(const Place& place) {
    last = place;
}

Placer::Cost Placer::Weigh(const Place& place, const std::optional<Cost>& bound) const {
    const QRectF inside = screen.adjusted(margin, margin, -margin, -margin);
    const qsizetype drawn = place.parts.size() + 1;
    const auto rectOf = [&place](qsizetype at) { return (at == 0 ? place.body : place.parts[at - 1]).normalized(); };
    const auto keptBy = [&](qsizetype at) -> const QList<qsizetype>& { return KeptBy(place.roles.value(at)); };
    // Costs only grow as more is summed, and are compared off the screen first, then by what must stay in sight,
    // then by what should: a place is given up as soon as it is sure to cost more than the best one so far.
    Cost cost;
    for (qsizetype at = 0; at < drawn; ++at) {
        const QRectF normal = rectOf(at);
        cost.outside += Area(normal) - Overlap(normal, inside);
    }
    cost.outside = Quantized(cost.outside);
    if (bound && cost.outside > bound->outside) return cost;
    const bool isLevel = bound && cost.outside == bound->outside;
    for (qsizetype at = 0; at < drawn; ++at) {
        const QRectF normal = rectOf(at);
        for (const qsizetype index : keptBy(at)) {
            const Kept& what = kept[index];
            if (what.need != Need::Must) continue;
            cost.must += what.weight * Overlap(normal.adjusted(-what.gap, -what.gap, what.gap, what.gap), what.rect);
        }
        if (isLevel && Quantized(cost.must) > bound->must) return {cost.outside, Quantized(cost.must), 0};
    }
    cost.must = Quantized(cost.must);
    const bool isLevelToo = isLevel && cost.must == bound->must;
    for (qsizetype at = 0; at < drawn; ++at) {
        const QRectF normal = rectOf(at);
        for (const qsizetype index : keptBy(at)) {
            const Kept& what = kept[index];
            if (what.need == Need::Must) continue;
            cost.should += what.weight * Overlap(normal, what.rect);
        }
        if (isLevelToo && Quantized(cost.should) > bound->should) break;
    }
    cost.should = Quantized(cost.should);
    return cost;
}

std::optional<Placer::Place> Placer::Leading() const {
    if (!leading || *leading >= places.size()) return std::nullopt;
    return places[*leading];
}

bool Placer::IsNothing(const Cost& cost) const {
    return cost == Cost{};
}

Placer::Placement Placer::Best() {
    std::optional<qsizetype> best;
    Cost bestCost;
    qsizetype weighed = 0;
    qsizetype round = 0;
    for (;;) {
        for (; weighed < places.size(); ++weighed) {
            const Cost cost = Weigh(places[weighed], best ? std::optional(bestCost) : std::nullopt);
            if (!best || cost < bestCost) {
                best = weighed;
                bestCost = cost;
            }
            if (IsNothing(bestCost)) break;
        }
        if ((best && IsNothing(bestCost)) || round >= rounds.size()) break;
        leading = best;
        // Each round adds its places after those offered before it; it may add rounds of its own.
        auto more = std::move(rounds[round++].second);
        if (more) more(*this);
    }
    if (!best) return {};
    Place chosen = places[*best];
    if (last) {
        const auto same = std::ranges::find_if(places, [&](const Place& place) { return IsSame(place, *last); });
        if (same != places.end() && Weigh(*same) == bestCost) chosen = *same;
    }
    Placement placement = Describe(chosen, int(std::min(weighed + 1, places.size())));
    placement.isClear = IsNothing(Weigh(chosen));
    return placement;
}

Placer::Placement Placer::Describe(const Place& place, int weighed) const {
    Placement placement{.place = place, .weighed = weighed};
    const QList<std::pair<QRectF, QString>> drawn = Drawn(place);
    for (const Kept& what : kept) {
        const bool isMust = what.need == Need::Must;
        const bool covers = std::ranges::any_of(drawn, [&](const std::pair<QRectF, QString>& part) {
            return IsKeptBy(what, part.second) && Overlap(part.first, what.rect) >= hair;
        });
        if (!covers) continue;
        QStringList& list = isMust ? placement.coversMust : placement.coversShould;
        if (!list.contains(what.name)) list.append(what.name);
    }
    return placement;
}

bool Placer::IsClear(const Place& place) const {
    return IsNothing(Weigh(place));
}

QList<std::pair<double, double>> Placer::FreeStretches(const QRectF& band, double towards, std::optional<double> keep,
                                                       bool onlyWhatMust) const {
    const QRectF normal = band.normalized();
    QList<std::pair<double, double>> free{{normal.left(), normal.right()}};
    for (const Kept& what : kept) {
        if (onlyWhatMust && what.need != Need::Must) continue;
        const double reach = keep.value_or(what.need == Need::Must ? what.gap : 0);
        const QRectF near = what.rect.adjusted(-reach, -reach, reach, reach);
        if (near.bottom() <= normal.top() || near.top() >= normal.bottom()) continue;
        QList<std::pair<double, double>> rest;
        for (const auto& [from, to] : free) {
            if (near.left() > from) rest.append({from, std::min(to, near.left())});
            if (near.right() < to) rest.append({std::max(from, near.right()), to});
        }
        free = std::move(rest);
    }
    const auto distance = [&](const std::pair<double, double>& stretch) {
        return std::max({0.0, stretch.first - towards, towards - stretch.second});
    };
    std::ranges::stable_sort(free, {}, distance);
    return free;
}

std::optional<double> Placer::FreeLeftAlong(const QRectF& band, double width, double wantedLeft, double from, double to,
                                            std::optional<double> keep) const {
    std::optional<double> found;
    for (const auto& [start, end] : FreeStretches(band, wantedLeft + width / 2, keep)) {
        const double lowest = std::max(start, from);
        const double highest = std::min(end - width, to);
        if (lowest > highest + 1e-6) continue;
        const double left = std::clamp(wantedLeft, lowest, std::max(lowest, highest));
        if (!found || std::abs(left - wantedLeft) < std::abs(*found - wantedLeft)) found = left;
    }
    return found;
}

namespace Placements {
namespace {

struct Recorded {
    Placer::Placement placement;
    std::function<bool()> isShown;
};

std::map<QString, Recorded>& All() {
    static std::map<QString, Recorded> all;
    return all;
}

}  // namespace

void Record(const QString& floater, const Placer::Placement& placement, std::function<bool()> isShown) {
    All()[floater] = {placement, std::move(isShown)};
}

QList<std::pair<QString, Placer::Placement>> Shown() {
    QList<std::pair<QString, Placer::Placement>> shown;
    for (auto at = All().begin(); at != All().end();) {
        if (!at->second.isShown || !at->second.isShown()) {
            at = All().erase(at);
            continue;
        }
        shown.append({at->first, at->second.placement});
        ++at;
    }
    return shown;
}

namespace {

std::map<QString, Measure>& Watched() {
    static std::map<QString, Measure> watched;
    return watched;
}

}  // namespace

void Watch(const QString& floater, Measure now) {
    All().erase(floater);
    Watched()[floater] = std::move(now);
}

QList<std::pair<QString, Placer::Placement>> ShownNow() {
    QList<std::pair<QString, Placer::Placement>> shown;
    for (const auto& [floater, placement] : Shown()) {
        if (!Watched().contains(floater)) shown.append({floater, placement});
    }
    for (const auto& [floater, now] : Watched()) {
        if (const std::optional<Placer::Placement> placement = now ? now() : std::nullopt)
            shown.append({floater, *placement});
    }
    return shown;
}

}  // namespace Placements

}  // namespace tessel
