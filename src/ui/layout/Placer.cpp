/*
 * Finds where something floating covers least of what is to stay in sight, by weighing candidate
 * places and taking the cheapest. Keep records the rectangles to leave in sight, Try adds a
 * finished place, and Offer adds a floater whose places are made later. A candidate is the index
 * of a drawn stance and a move, so thousands cost little. Best weighs them in order and runs
 * further rounds only while none costs nothing. The weighing methods share the buffer `edges`,
 * which must be filled before it is read and saved around a nested weighing.
 */
#include "ui/layout/Placer.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <tuple>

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
    // An area of 0.3 counts as nothing, 0.7 becomes 0.5 and 0.8 becomes 1. Costs can then be
    // compared with plain equality.
    return area < hair ? 0 : std::round(area / hair) * hair;
}

// Looks at the form and the body alone, so a caller may leave the parts out of what it compares.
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

// Places offered earlier are made first, so their moves come from what was kept before this
// rectangle, though they are weighed against it too. A rectangle without width or height is
// ignored. The cached lists hold indexes, copies and pointers taken from `kept`, so they are
// dropped together: `recentRows` points into `rows`, and `weighedRoles` into `againstByRole`.
void Placer::Keep(const QString& name, const QRectF& what, const Keeping& keeping) {
    const QRectF normal = what.normalized();
    if (normal.isEmpty()) return;
    MakeOffered();
    kept.append({name, normal, keeping.need, keeping.gap.value_or(gap), keeping.by, keeping.weight});
    keptByRole.clear();
    againstByRole.clear();
    weighedRoles.clear();
    rows.clear();
    recentRows = {};
}

// Role 0 belongs to the body and role n + 1 to part n. A missing role reads as an empty string,
// which still meets what is kept by all roles.
QList<std::pair<QRectF, QString>> Placer::Drawn(const Place& place) {
    QList<std::pair<QRectF, QString>> drawn{{place.body.normalized(), place.roles.value(0)}};
    for (qsizetype at = 0; at < place.parts.size(); ++at)
        drawn.append({place.parts[at].normalized(), place.roles.value(at + 1)});
    return drawn;
}

// An empty `by` means that whatever the role, it must leave this in sight.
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

// Floaters offered before this place make theirs first, so that candidates stand in the order of
// the calls. That order matters, because of equal costs the earliest wins. The move index of -1
// names no kind: such a place is returned as given.
void Placer::Try(const Place& place) {
    MakeOffered();
    sources.emplace_back(place);
    made.push_back({.place = place});
    candidates.push_back({qsizetype(made.size()) - 1, {}, -1});
}

void Placer::TryIfNeeded(std::function<void(Placer&)> more) {
    MakeOffered();
    // A function cannot be compared with the one of the last look, so this flag stops Best from
    // reusing a remembered placement.
    hasOwnRounds = true;
    Later(std::move(more));
}

void Placer::Later(std::function<void(Placer&)> more) {
    rounds.append({qsizetype(candidates.size()), std::move(more)});
}

// Builds the place that a candidate stands for. The fit is applied after the move, because it may
// depend on where the part lands.
Placer::Place Placer::PlaceOf(const Candidate& candidate) const {
    const Made& from = made[size_t(candidate.made)];
    Place place = from.place;
    if (!from.isMoved) return place;
    place.body.translate(candidate.move);
    for (qsizetype at = 0; at < place.parts.size(); ++at) {
        place.parts[at].translate(candidate.move);
        if (from.fit && size_t(at) < from.isFitted.size() && from.isFitted[size_t(at)])
            place.parts[at] = from.fit(place.parts[at]);
    }
    place.anchor = candidate.move;
    // A stance that has its own kind keeps it at home; once moved, it is named after the way its
    // move was found.
    if (!candidate.move.isNull() || place.kind.isEmpty()) place.kind = kinds.value(candidate.kind);
    if (from.floater) {
        // The companion's way that this place leaves it, drawn after the floater's own.
        Weigh(candidate);
        if (const qsizetype way = CompanionCost(from, place.parts.size() + 1).second; way >= 0) {
            const Place& taken = from.floater->companion->ways[way];
            while (place.roles.size() < place.parts.size() + 1) place.roles.append(QString());
            place.parts.append(taken.body);
            place.roles.append(taken.roles.value(0));
            for (qsizetype at = 0; at < taken.parts.size(); ++at) {
                place.parts.append(taken.parts[at]);
                place.roles.append(taken.roles.value(at + 1));
            }
        }
    }
    return place;
}

void Placer::Prefer(const Place& place) {
    last = place;
}

// Copies what a role must leave in sight into two flat lists, so that the weighing loops need not
// look at needs or roles. RolesOf and RowOf keep pointers to the result, so an entry has to stay
// where it is until Keep clears them all.
const Placer::Against& Placer::AgainstOf(const QString& role) const {
    auto found = againstByRole.find(role);
    if (found == againstByRole.end()) {
        Against against;
        for (const qsizetype index : KeptBy(role)) {
            const Kept& what = kept[index];
            const QRectF& rect = what.rect;
            (what.need == Need::Must ? against.must : against.should)
                .push_back({rect.left(), rect.top(), rect.right(), rect.bottom(), what.gap, what.weight});
        }
        found = againstByRole.emplace(role, std::move(against)).first;
    }
    return found->second;
}

namespace {

/// How much of `what`, grown by `grow` on every side, lies under the rectangle from `left`, `top` to `right`, `bottom`.
/// Thousands of places are weighed at each placing, also in the unoptimised builds that the tests run: this is kept to
/// plain arithmetic.
inline double Covered(const double* part, const Placer::Edges& what, double grow) {
    // The growth makes standing too near count as covering. A part from 0 to 10 beside a thing
    // from 12 to 20, grown by 5, is covered from 7 to 10.
    const double left = part[0] > what.left - grow ? part[0] : what.left - grow;
    const double right = part[2] < what.right + grow ? part[2] : what.right + grow;
    if (right <= left) return 0;
    const double top = part[1] > what.top - grow ? part[1] : what.top - grow;
    const double bottom = part[3] < what.bottom + grow ? part[3] : what.bottom + grow;
    return bottom <= top ? 0 : (right - left) * (bottom - top);
}

}  // namespace

// The body goes in first and the parts after it, the same order that the roles follow. WeighEdges
// relies on that to pair each rectangle with its list.
Placer::Cost Placer::Weigh(const Place& place, const std::optional<Cost>& bound) const {
    const qsizetype drawn = place.parts.size() + 1;
    edges.resize(size_t(4 * drawn));
    const QRectF* parts = place.parts.constData();
    for (qsizetype at = 0; at < drawn; ++at) SetEdges(at, (at == 0 ? place.body : parts[at - 1]));
    return WeighEdges(place.roles, drawn, bound);
}

// Writes four numbers at 4 * `at`, so `edges` must already be large enough. Normalizing here lets
// the later arithmetic take left as less than right.
void Placer::SetEdges(qsizetype at, const QRectF& rect) const {
    const QRectF normal = rect.normalized();
    double* edge = edges.data() + 4 * at;
    edge[0] = normal.left();
    edge[1] = normal.top();
    edge[2] = normal.right();
    edge[3] = normal.bottom();
}

// Weighs a candidate without building its Place. With a bound, the result may be a partial sum,
// which shows that the candidate is worse but not by how much.
Placer::Cost Placer::Weigh(const Candidate& candidate, const std::optional<Cost>& bound) const {
    const Made& from = made[size_t(candidate.made)];
    if (!from.isMoved) return Weigh(from.place, bound);
    // Made places are weighed where they go without being made: only the one chosen is.
    const qsizetype drawn = from.place.parts.size() + 1;
    edges.resize(size_t(4 * drawn));
    const double x = candidate.move.x(), y = candidate.move.y();
    SetEdges(0, from.place.body.translated(x, y));
    const QRectF* parts = from.place.parts.constData();
    const char* fitted = from.isFitted.data();
    const qsizetype fittedCount = qsizetype(from.isFitted.size());
    for (qsizetype at = 1; at < drawn; ++at) {
        const QRectF moved = parts[at - 1].translated(x, y);
        SetEdges(at, at - 1 < fittedCount && fitted[at - 1] && from.fit ? from.fit(moved) : moved);
    }
    // RowOf may read the top and bottom of these rectangles from `edges`, so they are all set
    // before it is called.
    Cost cost = WeighEdges(RowOf(candidate, from, drawn), drawn, bound);
    // The companion can only add to the cost, so a candidate already above the bound is given up
    // here.
    if (!from.floater || (bound && *bound < cost)) return cost;
    const Cost beside = CompanionCost(from, drawn).first;
    cost.outside = Quantized(cost.outside + beside.outside);
    cost.must = Quantized(cost.must + beside.must);
    cost.should = Quantized(cost.should + beside.should);
    return cost;
}

// Picks the companion's cheapest way beside the floater as it now stands in `edges`, whose first
// `drawn` rectangles are the floater's. Returns the cost with the index of that way, or -1 when
// there is none. Of equal ways the first is taken.
std::pair<Placer::Cost, qsizetype> Placer::CompanionCost(const Made& from, qsizetype drawn) const {
    const Floater::Companion& companion = *from.floater->companion;
    // What each way costs by itself is the same wherever the floater goes.
    auto known = companionCosts.find(from.floater.get());
    if (known == companionCosts.end()) {
        // Weighing them takes the edges of the place being weighed.
        const std::vector<double> weighing = edges;
        std::vector<Cost> costs;
        for (const Place& way : companion.ways) costs.push_back(Weigh(way));
        known = companionCosts.emplace(from.floater.get(), std::move(costs)).first;
        edges = weighing;
    }
    // Taken only now, because the nested weighing and the restoring above may have moved the
    // buffer.
    const double* rects = edges.data();
    std::optional<std::pair<Cost, qsizetype>> best;
    for (qsizetype way = 0; way < companion.ways.size(); ++way) {
        Cost cost = known->second[size_t(way)];
        const Place& drawnWay = companion.ways[way];
        for (qsizetype at = 0; at <= drawnWay.parts.size(); ++at) {
            const QRectF part = (at == 0 ? drawnWay.body : drawnWay.parts[at - 1]).normalized();
            const double edge[4] = {part.left(), part.top(), part.right(), part.bottom()};
            for (qsizetype mine = 0; mine < drawn; ++mine) {
                // Just the rectangles whose roles the companion keeps off count; it may lie over
                // the others at no cost.
                if (!from.isKeptOff[size_t(mine)]) continue;
                const double* rect = rects + 4 * mine;
                // Coming nearer to the floater than the gap is charged as covering something that
                // must stay in sight, on top of what the way costs by itself.
                cost.must += Covered(edge, Edges{rect[0], rect[1], rect[2], rect[3], gap, 1}, gap);
            }
        }
        cost.must = Quantized(cost.must);
        if (!best || cost < best->first) best = {cost, way};
    }
    return best.value_or(std::pair(Cost{}, qsizetype(-1)));
}

// Finds the lists for a whole set of roles by the address of its data, which spares comparing
// strings. The number of rectangles must match too, since one list of roles can serve places with
// different numbers of parts. The returned reference holds until another entry is added.
const Placer::Roles& Placer::RolesOf(const QStringList& roles, qsizetype drawn) const {
    // Thousands of places share the roles of the few stances that they were made of: each list of roles is looked up
    // once, and kept so that no other list takes its place in memory.
    const void* const rolesData = roles.constData();
    const qsizetype rolesSize = roles.size();
    const Roles* known = nullptr;
    const Roles* const allRoles = weighedRoles.data();
    for (size_t at = 0, count = weighedRoles.size(); at < count && !known; ++at) {
        if (allRoles[at].data == rolesData && allRoles[at].names.size() == rolesSize &&
            qsizetype(allRoles[at].against.size()) == drawn)
            known = &allRoles[at];
    }
    if (!known) {
        Roles found{roles, roles.constData(), {}};
        // A rectangle without a role of its own gets the list of the empty role, so there is one
        // pointer for each rectangle drawn.
        for (qsizetype at = 0; at < drawn; ++at) found.against.push_back(&AgainstOf(roles.value(at)));
        weighedRoles.push_back(std::move(found));
        known = &weighedRoles.back();
    }
    return *known;
}

// Returns one list for each rectangle, cut down to what can matter at this height. The key is the
// stance and its vertical move, so moves that differ only sideways share a row.
const Placer::Against* const* Placer::RowOf(const Candidate& candidate, const Made& from, qsizetype drawn) const {
    // The places made along a row share its height: each of their rectangles is weighed only against what reaches
    // into the band that it covers there, and what lies above or below it, which it cannot cover, is left out.
    const std::pair<qsizetype, double> key{candidate.made, candidate.move.y()};
    // A row's places come one after another, each in every stance: the last few rows are looked at first.
    for (const auto& [recent, row] : recentRows) {
        if (row && recent == key) return row->pointers.data();
    }
    const Roles& known = RolesOf(from.place.roles, drawn);
    auto [row, isNew] = rows.try_emplace(key);
    // The newest row overwrites the oldest of the few remembered. It is stored before it is
    // filled, which works because the pointer is to the row and not to its contents.
    recentRows[nextRecentRow++ % recentRows.size()] = {key, &row->second};
    if (!isNew) return row->second.pointers.data();
    Row& band = row->second;
    // Sized once before pointers into it are handed out below; growing it later would leave them
    // dangling.
    band.against.resize(size_t(drawn));
    for (qsizetype at = 0; at < drawn; ++at) {
        const bool isFitted = at > 0 && size_t(at - 1) < from.isFitted.size() && from.isFitted[size_t(at - 1)];
        // A fitted part may change its top or bottom with its sideways position, so what the first
        // place of the row reaches says nothing about the next. It keeps the full list.
        if (isFitted) {
            band.pointers.push_back(known.against[size_t(at)]);
            continue;
        }
        const double* rect = edges.data() + 4 * at;
        const auto reaches = [rect](const Edges& what, double grow) {
            // For a part from 100 to 150, a thing from 160 to 200 is kept with a gap of 12, as it
            // then begins at 148, and left out with a gap of 8, as it begins at 152.
            return std::min(rect[3], what.bottom + grow) > std::max(rect[1], what.top - grow);
        };
        Against& within = band.against[size_t(at)];
        for (const Edges& what : known.against[size_t(at)]->must) {
            if (reaches(what, what.gap)) within.must.push_back(what);
        }
        for (const Edges& what : known.against[size_t(at)]->should) {
            // No gap here, as WeighEdges grows only what must stay in sight. The two have to
            // agree, or a row would drop something that still costs.
            if (reaches(what, 0)) within.should.push_back(what);
        }
        band.pointers.push_back(&within);
    }
    return band.pointers.data();
}

Placer::Cost Placer::WeighEdges(const QStringList& roles, qsizetype drawn, const std::optional<Cost>& bound) const {
    return WeighEdges(RolesOf(roles, drawn).against.data(), drawn, bound);
}

// Sums the three costs in the order in which they are compared. Where several rectangles cover the
// same spot, each is charged for it, so the sums are not areas of a union.
Placer::Cost Placer::WeighEdges(const Against* const* against, qsizetype drawn,
                                const std::optional<Cost>& bound) const {
    const double* rects = edges.data();
    const Edges inside{
        screen.left() + margin, screen.top() + margin, screen.right() - margin, screen.bottom() - margin, 0, 1};
    // Costs only grow as more is summed, and are compared off the screen first, then by what must stay in sight,
    // then by what should: a place is given up as soon as it is sure to cost more than the best one so far.
    Cost cost;
    for (qsizetype at = 0; at < drawn; ++at) {
        const double* rect = rects + 4 * at;
        const double area = rect[2] > rect[0] && rect[3] > rect[1] ? (rect[2] - rect[0]) * (rect[3] - rect[1]) : 0;
        // What lies within the screen's margin counts as outside as well, since the inner
        // rectangle is the screen less its margin.
        cost.outside += area - Covered(rect, inside, 0);
    }
    cost.outside = Quantized(cost.outside);
    if (bound && cost.outside > bound->outside) return cost;
    // Later costs can rule a place out only while the earlier ones are level. If this place is
    // already better off the screen, all its sums are finished, because it will be the new best
    // and needs its full cost.
    const bool isLevel = bound && cost.outside == bound->outside;
    for (qsizetype at = 0; at < drawn; ++at) {
        const double* rect = rects + 4 * at;
        const std::vector<Edges>& must = against[at]->must;
        const Edges* what = must.data();
        for (const Edges* end = what + must.size(); what != end; ++what)
            cost.must += what->weight * Covered(rect, *what, what->gap);
        // If the best so far has no area outside and 100 of what must stay in sight, a place with
        // no area outside is dropped once it reaches 100.5. The 0 for the last cost is never
        // decisive then.
        if (isLevel && Quantized(cost.must) > bound->must) return {cost.outside, Quantized(cost.must), 0};
    }
    cost.must = Quantized(cost.must);
    const bool isLevelToo = isLevel && cost.must == bound->must;
    for (qsizetype at = 0; at < drawn; ++at) {
        const double* rect = rects + 4 * at;
        const std::vector<Edges>& should = against[at]->should;
        const Edges* what = should.data();
        for (const Edges* end = what + should.size(); what != end; ++what)
            cost.should += what->weight * Covered(rect, *what, 0);
        if (isLevelToo && Quantized(cost.should) > bound->should) break;
    }
    cost.should = Quantized(cost.should);
    return cost;
}

// The best candidate when the current round began, or nothing before the first round or while
// there are no candidates. It is kept as an index, since the list grows during rounds.
std::optional<Placer::Place> Placer::Leading() const {
    if (!leading || *leading >= qsizetype(candidates.size())) return std::nullopt;
    return PlaceOf(candidates[size_t(*leading)]);
}

// Exact comparison is enough, because the sums have been rounded and tiny remainders are already
// 0.
bool Placer::IsNothing(const Cost& cost) const {
    return cost == Cost{};
}

// Weighs in the order offered and stops at the first place that costs nothing, so cheap and near
// places should be offered first. Gives an empty placement when there is no candidate at all.
Placer::Placement Placer::Best() {
    MakeOffered();
    std::optional<qsizetype> best;
    Cost bestCost;
    qsizetype weighed = 0;
    qsizetype round = 0;
    for (;;) {
        // `weighed` is not reset between rounds, so each round weighs just what it added.
        for (; weighed < qsizetype(candidates.size()); ++weighed) {
            const Cost cost = Weigh(candidates[size_t(weighed)], best ? std::optional(bestCost) : std::nullopt);
            // Strictly less, so that of equal places the one offered first stays.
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
        // A floater that the round offered makes its places now, after what the round tried before it.
        MakeOffered();
    }
    if (!best) return {};
    const Candidate* chosen = &candidates[size_t(*best)];
    // A place that costs as much as the best and lies where the floater was last is taken instead,
    // so that the floater does not jump between equals. Candidates that the loop above never
    // reached are looked at too.
    if (last) {
        for (const Candidate& candidate : candidates) {
            const Place& drawn = made[size_t(candidate.made)].place;
            if (drawn.form != last->form) continue;
            const Place moved{.body = drawn.body.translated(candidate.move), .form = drawn.form};
            // The cheap comparison of position comes first, so few places are weighed again. This
            // weighing has no bound, as a partial sum could not be compared for equality.
            if (!IsSame(moved, *last) || !(Weigh(candidate) == bestCost)) continue;
            chosen = &candidate;
            break;
        }
    }
    const Place place = PlaceOf(*chosen);
    // After an early stop `weighed` is the index of the last one weighed, hence the + 1; after a
    // full pass it is already the count, hence the minimum.
    Placement placement = Describe(place, int(std::min(weighed + 1, qsizetype(candidates.size()))));
    placement.isClear = IsNothing(Weigh(place));
    return placement;
}

// Returns the remembered placement if all that decides it is unchanged, without making the places
// of the floaters offered.
Placer::Placement Placer::Best(Memo& memo) {
    if (hasOwnRounds) {
        // Forgotten rather than left, so that a later call cannot match a look from before this
        // placement.
        memo.look.reset();
        return Best();
    }
    Look now{.screen = screen, .margin = margin, .gap = gap, .kept = kept, .offered = sources, .last = last};
    if (memo.look && *memo.look == now) return memo.placement;
    memo.placement = Best();
    memo.look = std::move(now);
    return memo.placement;
}

// Names what the place really lies over, using the bare rectangles. Standing 4 away from something
// with a gap of 8 has a cost but adds no name here, so empty lists do not mean that the place is
// clear.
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
        // Several rectangles may be kept under one name, which is listed once.
        if (!list.contains(what.name)) list.append(what.name);
    }
    return placement;
}

bool Placer::IsClear(const Place& place) const {
    return IsNothing(Weigh(place));
}

// Cuts the band's width at each kept thing that reaches into its height, whatever role that thing
// is kept by. In a band from 0 to 100, a thing from 40 to 60 with a reach of 5 leaves 0 to 35 and
// 65 to 100. Returns an empty list when nothing is left.
QList<std::pair<double, double>> Placer::FreeStretches(const QRectF& band, double towards, std::optional<double> keep,
                                                       bool onlyWhatMust) const {
    const QRectF normal = band.normalized();
    QList<std::pair<double, double>> free{{normal.left(), normal.right()}};
    for (const Kept& what : kept) {
        if (onlyWhatMust && what.need != Need::Must) continue;
        // A given `keep` replaces every gap, also for what only should stay in sight, which
        // otherwise has none.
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
        // Zero for a stretch that holds `towards`, otherwise the way to its nearer end. At 50, the
        // stretches 0 to 35 and 65 to 100 are both 15 away, and the left one stays first.
        return std::max({0.0, stretch.first - towards, towards - stretch.second});
    };
    std::ranges::stable_sort(free, {}, distance);
    return free;
}

// Finds the left edge nearest to the wanted one at which the whole width fits a free stretch.
// `from` and `to` bound the left edge, not the right. With 0 to 35 and 65 to 100 free, a width of
// 30 wanted at 20 goes to 5, as 65 is farther. Nothing is returned if no stretch is wide enough.
std::optional<double> Placer::FreeLeftAlong(const QRectF& band, double width, double wantedLeft, double from, double to,
                                            std::optional<double> keep) const {
    std::optional<double> found;
    for (const auto& [start, end] : FreeStretches(band, wantedLeft + width / 2, keep)) {
        const double lowest = std::max(start, from);
        const double highest = std::min(end - width, to);
        // Lets a width that fits exactly pass despite rounding. The upper bound of the clamp is
        // then raised to the lower one, since a clamp with crossed bounds is undefined.
        if (lowest > highest + 1e-6) continue;
        const double left = std::clamp(wantedLeft, lowest, std::max(lowest, highest));
        // The stretches are sorted by their distance from the wanted middle, which need not be the
        // order of the left edges they give, so all of them are compared.
        if (!found || std::abs(left - wantedLeft) < std::abs(*found - wantedLeft)) found = left;
    }
    return found;
}

namespace {

/// The distinct values, nearest to zero first, at most `most` of them.
std::vector<double> NearestFirst(const std::set<double>& values, int most) {
    std::vector<double> sorted(values.begin(), values.end());
    // The set runs upwards and the sort is stable, so of -3 and 3 the move to the left, or up,
    // comes first.
    std::ranges::stable_sort(sorted, {}, [](double value) { return std::abs(value); });
    if (sorted.size() > size_t(std::max(0, most))) sorted.resize(size_t(std::max(0, most)));
    return sorted;
}

void NearestFirst(std::vector<QPointF>& moves, QPointF from = {}) {
    std::ranges::stable_sort(moves, {},
                             [from](QPointF move) { return std::hypot(move.x() - from.x(), move.y() - from.y()); });
}

QString InForm(qsizetype form) {
    return form == 0 ? QString() : QString(" in form %1").arg(form);
}

}  // namespace

bool Placer::Floater::Form::Leeway::Holds(QPointF move) const {
    return Clamped(move) == move;
}

// The bounds are widened to include 0, so staying at home is always allowed, even with a least
// move above 0.
QPointF Placer::Floater::Form::Leeway::Clamped(QPointF move) const {
    return {std::clamp(move.x(), std::min(leastAcross, 0.0), std::max(mostAcross, 0.0)),
            std::clamp(move.y(), std::min(leastUpOrDown, 0.0), std::max(mostUpOrDown, 0.0))};
}

// Functions cannot be compared, so only whether both have a fit counts. Best with a memo relies on
// this: a fit that would act differently must come with some other change to be noticed.
bool Placer::Floater::Form::operator==(const Form& other) const {
    return stances == other.stances && fitted == other.fitted && bool(fit) == bool(other.fit) &&
           leeway == other.leeway && isBesideTargets == other.isBesideTargets && isOnGrid == other.isOnGrid;
}

void Placer::Offer(const Floater& floater) {
    sources.emplace_back(floater);
    // One shared copy serves the rounds, which may run after the caller's floater is gone.
    const auto shared = std::make_shared<const Floater>(floater);
    // Its address is the key of `madeOf` and `companionCosts`, so it must stay alive as long as
    // they may be searched.
    offered.push_back(shared);
    if (floater.last) Prefer(*floater.last);
    // Its places are made once they are weighed, against what is kept in sight by then, unless more is offered or
    // kept first: a look that weighs as the last one did takes its place without making them.
    unmade.push_back(shared);
}

void Placer::MakeOffered() {
    // The list is emptied before the loop, so a nested call finds nothing left to make.
    for (const std::shared_ptr<const Floater>& shared : std::exchange(unmade, {})) {
        for (qsizetype form = 0; form < shared->forms.size(); ++form) {
            if (form == 0) {
                OfferForm(shared, form);
            } else {
                // Further forms wait for a round of their own. With two forms the order is: the
                // first one's moves, its places beside and anywhere, the second one's moves, the
                // nudges, then the second one's places beside and anywhere.
                Later([shared, form](Placer& more) { more.OfferForm(shared, form); });
            }
        }
    }
}

// Adds each move in each stance as a candidate. Stances of one move stand together, so of equal
// costs the nearer move wins before the stance matters.
void Placer::OfferMoves(const std::shared_ptr<const Floater>& floater, qsizetype form,
                        const std::vector<QPointF>& moves, const QString& kind) {
    const Floater::Form& shape = floater->forms[form];
    // Its stances are kept once, as drawn at home, and each place is a move of one of them.
    const auto key = std::pair(floater.get(), form);
    auto first = madeOf.find(key);
    if (first == madeOf.end()) {
        // The index of the first stance. The others are pushed right after it, and the candidates
        // below count on from it.
        first = madeOf.emplace(key, qsizetype(made.size())).first;
        for (const Place& stance : shape.stances) {
            Made drawn{.place = stance, .isMoved = true, .fit = shape.fit};
            drawn.isFitted.assign(size_t(stance.parts.size()), 0);
            for (const qsizetype at : shape.fitted) {
                // Indexes count parts without the body, so the body is never fitted; those out of
                // range are ignored.
                if (at >= 0 && at < stance.parts.size()) drawn.isFitted[size_t(at)] = 1;
            }
            if (floater->companion && !floater->companion->ways.isEmpty()) {
                drawn.floater = floater;
                for (qsizetype at = 0; at <= stance.parts.size(); ++at)
                    drawn.isKeptOff.push_back(floater->companion->keepsOff.contains(stance.roles.value(at)) ? 1 : 0);
            }
            made.push_back(std::move(drawn));
        }
    }
    // Candidates carry the index of this text instead of a copy each.
    kinds.append(kind);
    const qsizetype kindAt = kinds.size() - 1;
    const qsizetype count = shape.stances.size();
    candidates.reserve(candidates.size() + moves.size() * size_t(count));
    for (const QPointF move : moves) {
        for (qsizetype stance = 0; stance < count; ++stance)
            candidates.push_back({first->second + stance, move, kindAt});
    }
}

// Offers the moves near home at once and leaves the costlier searches to later rounds. Only moves
// at which some edge just meets another are worth trying, as between two of them the cover changes
// gradually.
void Placer::OfferForm(const std::shared_ptr<const Floater>& floater, qsizetype form) {
    const Floater::Form& shape = floater->forms[form];
    if (shape.stances.isEmpty()) return;
    // The moves that bring a part just off one of what it leaves in sight, or back inside the screen's margin.
    const QRectF inside = screen.adjusted(margin, margin, -margin, -margin);
    // Zero is in both sets, so that home itself is a candidate.
    std::set<double> across{0}, upOrDown{0};
    // The stances of a form share most of their parts: each is looked at once.
    std::set<std::tuple<double, double, double, double, QString>> seen;
    for (const Place& stance : shape.stances) {
        for (const auto& [part, role] : Drawn(stance)) {
            if (!seen.emplace(part.left(), part.top(), part.width(), part.height(), role).second) continue;
            // With an inside from 8 to 400, a part from 300 to 420 gives -292, which lines up the
            // left edges, and -20, which just brings it back in.
            across.insert({inside.left() - part.left(), inside.right() - part.right()});
            upOrDown.insert({inside.top() - part.top(), inside.bottom() - part.bottom()});
            const auto off = [&](const QRectF& thing, double reach) {
                // For a thing from 100 to 150 with a reach of 8 and a part from 140 to 200, the
                // moves are -108 and 18. The part then lies from 32 to 92 or from 158 to 218.
                across.insert({thing.left() - reach - part.right(), thing.right() + reach - part.left()});
                upOrDown.insert({thing.top() - reach - part.bottom(), thing.bottom() + reach - part.top()});
            };
            for (const qsizetype index : KeptBy(role)) {
                const Kept& thing = kept[index];
                off(thing.rect, thing.need == Need::Must ? thing.gap : 0);
            }
            // Off each way that its companion may take.
            if (floater->companion && floater->companion->keepsOff.contains(role)) {
                for (const Place& way : floater->companion->ways) {
                    for (const auto& [drawn, wayRole] : Drawn(way)) off(drawn, gap);
                }
            }
        }
    }
    std::erase_if(across, [this](double x) { return std::abs(x) > screen.width(); });
    std::erase_if(upOrDown, [this](double y) { return std::abs(y) > screen.height(); });
    // A move past its leeway stops at its bound, which is the farthest place that way.
    const Floater::Form::Leeway& leeway = shape.leeway;
    const auto held = [](const std::set<double>& moves, double least, double most) {
        std::set<double> within;
        // Moves that stop at the same bound become one, as the values go into a set.
        for (const double move : moves) within.insert(std::clamp(move, std::min(least, 0.0), std::max(most, 0.0)));
        return within;
    };
    across = held(across, leeway.leastAcross, leeway.mostAcross);
    upOrDown = held(upOrDown, leeway.leastUpOrDown, leeway.mostUpOrDown);
    std::vector<QPointF> straight;
    for (const double y : NearestFirst(upOrDown, floater->mostMovesAlong)) straight.emplace_back(0, y);
    for (const double x : NearestFirst(across, floater->mostMovesAlong)) {
        // The move by nothing is already among those up or down.
        if (x != 0) straight.emplace_back(x, 0);
    }
    NearestFirst(straight);
    // One that rests in rows takes its row's places before it moves to another row.
    if (floater->acrossAtEachDepth) {
        OfferAlongEachDepth(floater, form, NearestFirst(upOrDown, floater->mostMovesAlong));
    } else {
        OfferMoves(floater, form, straight, "moved" + InForm(form));
    }
    // Takes the Placer it is given and captures the shared floater and the index of the form, so
    // it holds no reference that could outlive its target.
    Later([floater, form](Placer& more) {
        const Floater::Form& shape = floater->forms[form];
        const QRectF home = shape.stances.first().body.normalized();
        const QRectF inside = more.screen.adjusted(more.margin, more.margin, -more.margin, -more.margin);
        // Beside what it points at, on each of its sides, level with its middle or with either of its ends, or as
        // near that as the screen's edges let it while it still lies beside it.
        std::vector<QPointF> beside;
        const double besideGap = floater->besideGap.value_or(more.gap);
        const auto within = [](double move, double from, double to, double least, double most) {
            // A box from 0 to 100 in a room from 8 to 300 may move by 8 to 200, so a wanted 250
            // becomes 200. If it is longer than the room, it is left as wanted, since the bounds
            // would cross.
            return to - from > most - least ? move : std::clamp(move, least - from, most - to);
        };
        for (const QRectF& target : shape.isBesideTargets ? floater->targets : QList<QRectF>{}) {
            const QRectF normal = target.normalized();
            const QRectF aim = normal.adjusted(-besideGap, -besideGap, besideGap, besideGap);
            const QPointF middle = aim.center() - home.center();
            for (const double level : {middle.y(), normal.top() - home.top(), normal.bottom() - home.bottom()}) {
                const double y = within(level, home.top(), home.bottom(), inside.top(), inside.bottom());
                // The first stance's body is what gets placed here; the parts and other stances
                // come along and show in the cost.
                beside.emplace_back(aim.left() - home.right(), y);
                beside.emplace_back(aim.right() - home.left(), y);
            }
            for (const double along : {middle.x(), normal.left() - home.left(), normal.right() - home.right()}) {
                const double x = within(along, home.left(), home.right(), inside.left(), inside.right());
                beside.emplace_back(x, aim.top() - home.bottom());
                beside.emplace_back(x, aim.bottom() - home.top());
            }
        }
        NearestFirst(beside);
        more.OfferMoves(floater, form, beside, "beside" + InForm(form));
        // Anywhere on the screen, nearest first.
        std::vector<QPointF> anywhere;
        // At least 1, as a step of 0 would never end the loops below.
        const double step = std::max(1.0, floater->gridStep);
        for (double x = inside.left(); shape.isOnGrid && x + home.width() <= inside.right(); x += step) {
            for (double y = inside.top(); y + home.height() <= inside.bottom(); y += step)
                anywhere.push_back(QPointF(x, y) - home.topLeft());
            // One more place for each column: resting on the highest of the ledges below it. With
            // a ledge at 500, a ledge gap of 4 and a height of 60, the top comes to 436. The grid
            // alone would seldom hit that.
            std::optional<double> line;
            for (const QRectF& ledge : floater->ledges) {
                if (ledge.right() > x && ledge.left() < x + home.width())
                    line = std::min(line.value_or(ledge.top()), ledge.top());
            }
            if (line) anywhere.push_back(QPointF(x, *line - floater->ledgeGap - home.height()) - home.topLeft());
        }
        // Dropped rather than clamped, which would heap many of them onto the same bound.
        std::erase_if(anywhere, [&shape](QPointF move) { return !shape.leeway.Holds(move); });
        NearestFirst(anywhere);
        more.OfferMoves(floater, form, anywhere, "anywhere" + InForm(form));
        // Queued from inside the round, so the nudges start from the best place after these have
        // been weighed.
        more.Later([floater](Placer& after) { after.OfferNudges(floater, floater->mostNudges); });
    });
}

// Works out the sideways moves afresh for each vertical move, since other things lie in the way at
// each height.
void Placer::OfferAlongEachDepth(const std::shared_ptr<const Floater>& floater, qsizetype form,
                                 const std::vector<double>& depths) {
    const Floater::Form& shape = floater->forms[form];
    const QRectF inside = screen.adjusted(margin, margin, -margin, -margin);
    std::vector<QPointF> moves;
    for (const double y : depths) {
        // Off what lies across the band that each part covers at that depth, or back inside the screen's margin.
        std::set<double> across;
        for (const Place& stance : shape.stances) {
            for (const auto& [drawn, role] : Drawn(stance)) {
                const QRectF part = drawn.translated(0, y);
                across.insert({inside.left() - part.left(), inside.right() - part.right()});
                for (const qsizetype index : KeptBy(role)) {
                    const Kept& thing = kept[index];
                    const double reach = thing.need == Need::Must ? thing.gap : 0;
                    // Things that only touch the band are skipped too, as they cover none of it.
                    if (thing.rect.top() - reach >= part.bottom() || thing.rect.bottom() + reach <= part.top())
                        continue;
                    across.insert({thing.rect.left() - reach - part.right(), thing.rect.right() + reach - part.left()});
                }
            }
        }
        across.insert(0);
        std::erase_if(across, [this](double x) { return std::abs(x) > screen.width(); });
        for (const double x : NearestFirst(across, floater->mostMovesAlong)) {
            // The list is not sorted by distance again: all the places of a nearer row stay ahead
            // of those of the next row.
            if (shape.leeway.Holds({x, y})) moves.emplace_back(x, y);
        }
    }
    OfferMoves(floater, form, moves, "along a row" + InForm(form));
}

// Refines the leading place, which may still cover something after the searches. It ends when
// `times` runs out, when there is no leader, or when the leader's form is none of this floater's.
void Placer::OfferNudges(const std::shared_ptr<const Floater>& floater, int times) {
    const std::optional<Place> leader = Leading();
    if (!leader || times <= 0) return;
    std::optional<qsizetype> form;
    for (qsizetype at = 0; at < floater->forms.size() && !form; ++at) {
        if (std::ranges::any_of(floater->forms[at].stances,
                                [&](const Place& stance) { return stance.form == leader->form; }))
            form = at;
    }
    if (!form) return;
    // The leading place moved as little as it takes off what it still covers, across, up or down or both; again from
    // the best of those, a few times.
    std::set<double> across, upOrDown;
    for (const auto& [part, role] : Drawn(*leader)) {
        for (const qsizetype index : KeptBy(role)) {
            const Kept& thing = kept[index];
            const double keep = thing.need == Need::Must ? thing.gap : 0;
            // What the part already clears gives no nudge, so the sets hold only moves that take
            // it off something.
            if (!part.adjusted(-keep, -keep, keep, keep).intersects(thing.rect)) continue;
            // Off by its gap, or only just, where the gap leaves no room.
            for (const double reach : {keep, 0.0}) {
                // A part from 140 to 200 on a thing from 100 to 150 with a gap of 8 gets -108.5
                // and 18.5, then -100.5 and 10.5 without the gap. The extra half unit keeps
                // rounding from leaving it touching.
                across.insert(
                    {thing.rect.left() - reach - part.right() - hair, thing.rect.right() + reach - part.left() + hair});
                upOrDown.insert(
                    {thing.rect.top() - reach - part.bottom() - hair, thing.rect.bottom() + reach - part.top() + hair});
            }
        }
    }
    const std::vector<double> nearAcross = NearestFirst(across, floater->mostNudgesAlong);
    const std::vector<double> nearUpOrDown = NearestFirst(upOrDown, floater->mostNudgesAlong);
    std::vector<QPointF> moves;
    // The anchor is the leader's own move from home. Candidates are moves of the stances at home,
    // so each nudge is added to it.
    for (const double x : nearAcross) moves.push_back(leader->anchor + QPointF(x, 0));
    for (const double y : nearUpOrDown) moves.push_back(leader->anchor + QPointF(0, y));
    // Both ways at once, for a corner where neither alone is enough. With 4 nudges along each axis
    // this makes 4 + 4 + 16 moves, each in every stance of the form.
    for (const double x : nearAcross) {
        for (const double y : nearUpOrDown) moves.push_back(leader->anchor + QPointF(x, y));
    }
    std::erase_if(moves, [&](QPointF move) { return !floater->forms[*form].leeway.Holds(move); });
    NearestFirst(moves, leader->anchor);
    OfferMoves(floater, *form, moves, "nudged" + InForm(*form));
    // Looks up the leader again when it runs, so the next nudges start from the best of these.
    Later([floater, times](Placer& after) { after.OfferNudges(floater, times - 1); });
}

namespace Placements {
namespace {

struct Recorded {
    Placer::Placement placement;
    std::function<bool()> isShown;
};

std::map<QString, Recorded>& All() {
    // Made at its first use and kept for the whole run, so `isShown` has to stay callable until
    // its entry is dropped.
    static std::map<QString, Recorded> all;
    return all;
}

}  // namespace

// A later placement of the same name replaces the earlier one.
void Record(const QString& floater, const Placer::Placement& placement, std::function<bool()> isShown) {
    All()[floater] = {placement, std::move(isShown)};
}

// Also clears out the entries whose floater is no longer shown, so the records do not pile up. An
// entry without an `isShown` counts as not shown.
QList<std::pair<QString, Placer::Placement>> Shown() {
    QList<std::pair<QString, Placer::Placement>> shown;
    for (auto at = All().begin(); at != All().end();) {
        if (!at->second.isShown || !at->second.isShown()) {
            // Erasing gives the next entry; the iterator of the erased one must not be advanced.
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

// Drops the recorded placement of that name, since a watched floater is measured whenever it is
// asked for.
void Watch(const QString& floater, Measure now) {
    All().erase(floater);
    Watched()[floater] = std::move(now);
}

QList<std::pair<QString, Placer::Placement>> ShownNow() {
    QList<std::pair<QString, Placer::Placement>> shown;
    for (const auto& [floater, placement] : Shown()) {
        // A floater recorded after it was watched would otherwise be listed twice.
        if (!Watched().contains(floater)) shown.append({floater, placement});
    }
    for (const auto& [floater, now] : Watched()) {
        // A measure that is empty or returns nothing leaves its floater out of the list, but it
        // stays watched and is asked again next time.
        if (const std::optional<Placer::Placement> placement = now ? now() : std::nullopt)
            shown.append({floater, *placement});
    }
    return shown;
}

}  // namespace Placements

}  // namespace tessel
