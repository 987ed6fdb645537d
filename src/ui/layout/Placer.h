#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

namespace tessel {

class PlacerMemo;

/// Finds where something that floats over a screen rests: a notice, a tip, a reminder, a flash. The floater names its
/// places in the order that it likes them, its home first, and what the screen shows that it must leave in sight or
/// should; the placer weighs every place against all of it at once and returns the best, and says what that one still
/// covers when none keeps everything in sight. It knows nothing of the screens: they ask it, with plain rectangles.
class Placer {
public:
    /// Whether a part of the screen must stay in sight (a seat's photo, a title, a choice being asked) or only should
    /// where a place allows it (the tiles, the rest of the table).
    enum class Need { Must, Should };

    /// One place that the floater may take.
    struct Place {
        /// Its body, as drawn there.
        QRectF body;
        /// What else of it is drawn there and may cover something too, as a tail or a stalk.
        QList<QRectF> parts;
        /// Where its tail points or its holder stands there, and what else it needs to draw itself there, as how far
        /// its bubble moves off its tail: the floater's own figures.
        QPointF anchor;
        double detail = 0;
        /// Which of its forms it takes there, as a narrower wrap: the floater's own number.
        int form = 0;
        /// What kind of place it is, for the reports: "home", "beside", "raised"...
        QString kind;
        /// What each drawn rectangle is, the body's first and then each part's, for what is kept in sight of only some
        /// of them: a guide beside a bubble may stand on a hand of cards that the bubble must leave whole.
        QStringList roles;

        bool operator==(const Place&) const = default;
    };

    /// The place chosen, and what it covers.
    struct Placement {
        Place place;
        /// What it covers of what must stay in sight, by name, and of what should, leaving the gap aside.
        QStringList coversMust;
        QStringList coversShould;
        /// Whether it keeps its gap to all of it too, and lies on the screen.
        bool isClear = false;
        /// How many places were weighed, for the reports.
        int weighed = 0;
        bool KeepsAllInSight() const { return coversMust.isEmpty() && coversShould.isEmpty(); }
    };

    /// `screen` is where the floater may lie, `margin` how far inside its edges it keeps and `gap` how far it keeps
    /// from what must stay in sight.
    explicit Placer(const QRectF& screen, double margin = 0, double gap = 0);

    /// `ownGap` is how far the floater keeps from it where that is not the placer's gap, as from what a dimmed screen
    /// still shows, which it may touch.
    void Keep(const QString& name, const QRectF& what, Need need = Need::Must,
              std::optional<double> ownGap = std::nullopt);
    /// What only some of the floater's rectangles must leave in sight, by their roles, and how much more an area of it
    /// weighs than one of the rest: the words of what a hand points at weigh more than any word beside it.
    struct Keeping {
        Need need = Need::Must;
        std::optional<double> gap = std::nullopt;
        QStringList by = {};
        double weight = 1;
    };
    void Keep(const QString& name, const QRectF& what, const Keeping& keeping);
    /// Offers a place, after those offered before it.
    void Try(const Place& place);
    /// Offers a round of places that is made only when none of the places offered before it keeps everything in
    /// sight, as a raised or narrower form that costs more to work out.
    void TryIfNeeded(std::function<void(Placer&)> more);
    /// The place that costs the least of those weighed so far, for a round that looks for a better one near it; none
    /// before any is weighed.
    std::optional<Place> Leading() const;
    /// The place that the floater rested at last: it keeps it while nothing better has come up, so that it stays
    /// where it is when nothing moved.
    void Prefer(const Place& last);

    /// The first place that keeps everything in sight; else the one that covers the least of what must stay in sight,
    /// then of what should, and stays on the screen; of equals, the first.
    Placement Best();

    /// What a floater's look weighed and the place it took, which the floater keeps until its next look.
    using Memo = PlacerMemo;
    /// As `Best()`, but where `memo` holds a look at the same screen, with the same things to keep in sight, the same
    /// places and floaters offered and the same last place, the place that look took, without weighing anything anew:
    /// a floater that looks again and again while nothing under it moves weighs once. `memo` then holds this look. A
    /// round of `TryIfNeeded` is the caller's own code, which the placer cannot compare: a look that has one weighs.
    Placement Best(Memo& memo);

    /// Whether `place` covers nothing that must or should stay in sight and lies on the screen.
    bool IsClear(const Place& place) const;

    /// Where along `band` a body `width` wide lies clear of what must and should stay in sight, its left edge as near
    /// `wantedLeft` as that allows and within `from` to `to`; none where no stretch holds it. It keeps `keep` from
    /// everything there, or the placer's gap from what must stay in sight.
    std::optional<double> FreeLeftAlong(const QRectF& band, double width, double wantedLeft, double from, double to,
                                        std::optional<double> keep = std::nullopt) const;
    /// The stretches of `band` that nothing to keep in sight reaches, with the gap, nearest to `towards` first; with
    /// `onlyWhatMust`, that nothing reaches that must stay in sight, as for a place over what only should.
    QList<std::pair<double, double>> FreeStretches(const QRectF& band, double towards,
                                                   std::optional<double> keep = std::nullopt,
                                                   bool onlyWhatMust = false) const;

    const QRectF& Screen() const { return screen; }

    /// A rectangle's edges, with how far it is kept from and how much an area of it weighs, as it is weighed.
    struct Edges {
        double left, top, right, bottom, gap, weight;
    };

    /// A floater whose places the placer makes itself: its forms as drawn at its home, and how far it may go from
    /// there. It names what it leaves in sight with `Keep` as before.
    struct Floater {
        /// One size or wrap of it, as drawn at its home: each of its stances is the whole place drawn there, its parts
        /// where they stand from the body (a guide on one side or the other, large or small, a tail, a glove), in the
        /// order that it likes them. The floater numbers them in `form`, which every place made of them keeps.
        struct Form {
            QList<Place> stances;
            /// Which of the parts are not moved with the rest but fitted again to where the rest goes, as a glove that
            /// the screen's edge turns inwards: it gets the part as moved and answers what is drawn there.
            QList<qsizetype> fitted = {};
            std::function<QRectF(const QRectF& moved)> fit = {};
            /// How far from its home its places may go, across and up or down, as a tip whose tail must stay under
            /// what it explains moves across only and no farther than its tail reaches. Its moves along the edges stop
            /// at these bounds, and no place of its grid or nudges lies past them; beside its targets it goes wherever
            /// they are.
            struct Leeway {
                double leastAcross = -std::numeric_limits<double>::infinity();
                double mostAcross = std::numeric_limits<double>::infinity();
                double leastUpOrDown = -std::numeric_limits<double>::infinity();
                double mostUpOrDown = std::numeric_limits<double>::infinity();

                static Leeway Across(double least = -std::numeric_limits<double>::infinity(),
                                     double most = std::numeric_limits<double>::infinity()) {
                    return {least, most, 0, 0};
                }
                static Leeway UpOrDown(double least = -std::numeric_limits<double>::infinity(),
                                       double most = std::numeric_limits<double>::infinity()) {
                    return {0, 0, least, most};
                }
                /// Home, and beside its targets, only.
                static Leeway None() { return {0, 0, 0, 0}; }
                bool Holds(QPointF move) const;
                QPointF Clamped(QPointF move) const;
                bool operator==(const Leeway&) const = default;
            };
            Leeway leeway = {};
            /// Whether it is offered beside its targets, and anywhere on the grid, where nothing nearer home keeps
            /// everything in sight: a tip that hangs from what it explains has no place beside it.
            bool isBesideTargets = true;
            bool isOnGrid = true;

            /// Two forms are the same where all they hold is: a `fit` is taken to fit alike wherever the rest is the
            /// same, as it fits what its stances hold.
            bool operator==(const Form& other) const;
        };
        /// Its forms, its home's first: a later one, as a narrower wrap, is weighed only where no place of the
        /// earlier ones keeps everything in sight.
        QList<Form> forms;
        /// What it points at or speaks of: beside it is where it goes next after the moves along the edges, on any of
        /// its sides, level with its middle or in line with either end, slid along it as far as the screen asks.
        QList<QRectF> targets = {};
        /// How far beside its targets it stands, as the length of a tail that points at one; the placer's gap where
        /// none is given.
        std::optional<double> besideGap = std::nullopt;
        /// Where it may also rest just off the edge of something in each column of the grid, as below the corners of
        /// a hand of cards: the body's greater-y edge `ledgeGap` short of their least y, where it lies across them.
        QList<QRectF> ledges = {};
        double ledgeGap = 0;
        /// How far apart the grid's places are, across and up or down.
        double gridStep = 25;
        /// How many moves along one way are weighed, nearest first; how many times the leading place is moved off what
        /// it still covers, and how many moves along each way each time.
        int mostMovesAlong = 240;
        int mostNudges = 2;
        int mostNudgesAlong = 8;
        /// Where it rested last: it stays there while nothing better comes up.
        std::optional<Place> last = std::nullopt;
        /// What is placed with it but does not move with it, as the hand that points at a card from one of its sides
        /// while the words speak of it: each place of the floater takes the one of these `ways` that costs the least
        /// there, weighed against what is kept in sight of its roles and, as what must stay in sight, against the
        /// floater's own rectangles of the roles in `keepsOff`. The way taken is drawn after the floater's parts.
        struct Companion {
            QList<Place> ways;
            QStringList keepsOff;
            bool operator==(const Companion&) const = default;
        };
        std::optional<Companion> companion = std::nullopt;
        /// Whether it rests in rows, as a notice beside what holds the top: rather than the straight moves, it goes up
        /// or down as those do, nearest first, and at each depth along the band it lies in there, just off what lies
        /// across it, nearest first, before it goes to the next depth.
        bool acrossAtEachDepth = false;

        bool operator==(const Floater&) const = default;
    };
    /// Makes the floater's places after those offered before, each with `anchor` the move from its home and `kind`
    /// what made it: for its first form, home and the moves along the edges of the screen and of what it leaves in
    /// sight, up or down first, then across, nearest first, each stance at each; where none keeps everything in sight,
    /// beside what it points at, then anywhere on a grid, nearest first, then off what the leading place still covers
    /// by as little as it takes, each within the form's leeway and without the rounds that it leaves out. Then the same
    /// for each narrower form, where still needed.
    void Offer(const Floater& floater);

private:
    friend class PlacerMemo;
    struct Kept {
        QString name;
        QRectF rect;
        Need need;
        double gap = 0;
        QStringList by;
        double weight = 1;
        bool operator==(const Kept&) const = default;
    };
    /// All that a look weighs, as offered before it weighs: what it keeps in sight, and its places and floaters in
    /// the order offered.
    struct Look {
        QRectF screen;
        double margin = 0;
        double gap = 0;
        QList<Kept> kept;
        std::vector<std::variant<Place, Floater>> offered;
        std::optional<Place> last;
        bool operator==(const Look&) const = default;
    };
    std::vector<std::variant<Place, Floater>> sources;
    /// Whether the caller offered a round of its own, which a look cannot be compared by.
    bool hasOwnRounds = false;
    /// Adds a round of places to be made where the earlier ones do not keep everything in sight.
    void Later(std::function<void(Placer&)> more);
    /// The floaters offered whose places are not made yet, and the making of them, in the order offered.
    std::vector<std::shared_ptr<const Floater>> unmade;
    void MakeOffered();
    struct Cost {
        double outside = 0;
        double must = 0;
        double should = 0;
        auto operator<=>(const Cost&) const = default;
    };

    struct Against {
        std::vector<Edges> must, should;
    };
    const Against& AgainstOf(const QString& role) const;
    /// A place as offered, or as the floater draws it at home for the places that `Offer` makes of it.
    struct Made {
        Place place;
        bool isMoved = false;
        std::function<QRectF(const QRectF& moved)> fit = {};
        std::vector<char> isFitted = {};
        /// The floater's companion, and whether each of the place's rectangles keeps off it.
        std::shared_ptr<const Floater> floater = {};
        std::vector<char> isKeptOff = {};
    };
    /// What the companion's way costs besides the place `edges` hold now, and which way is the cheapest there.
    std::pair<Cost, qsizetype> CompanionCost(const Made& made, qsizetype drawn) const;
    /// What each of the companion's ways costs against what is kept in sight of its roles, by floater.
    mutable std::map<const Floater*, std::vector<Cost>> companionCosts;
    mutable std::vector<double> companionEdges;
    /// One place to weigh: a made one moved, and what made it.
    struct Candidate {
        qsizetype made = 0;
        QPointF move;
        qsizetype kind = -1;
    };
    Place PlaceOf(const Candidate& candidate) const;
    Cost Weigh(const Candidate& candidate, const std::optional<Cost>& bound = std::nullopt) const;
    void SetEdges(qsizetype at, const QRectF& rect) const;
    Cost WeighEdges(const QStringList& roles, qsizetype drawn, const std::optional<Cost>& bound) const;
    Cost WeighEdges(const Against* const* against, qsizetype drawn, const std::optional<Cost>& bound) const;
    /// What the place costs; where `bound` is given, it stops summing once the place costs more than that, and then
    /// returns a cost above `bound` that is not the whole of it.
    Cost Weigh(const Place& place, const std::optional<Cost>& bound = std::nullopt) const;
    /// The rectangles that the place draws with their roles, the body first.
    static QList<std::pair<QRectF, QString>> Drawn(const Place& place);
    static bool IsKeptBy(const Kept& what, const QString& role);
    /// What the rectangles of that role are weighed against, by index.
    const QList<qsizetype>& KeptBy(const QString& role) const;
    bool IsNothing(const Cost& cost) const;
    /// The offering of `Offer`, one form and one way of making places at a time.
    void OfferMoves(const std::shared_ptr<const Floater>& floater, qsizetype form, const std::vector<QPointF>& moves,
                    const QString& kind);
    void OfferForm(const std::shared_ptr<const Floater>& floater, qsizetype form);
    void OfferNudges(const std::shared_ptr<const Floater>& floater, int times);
    void OfferAlongEachDepth(const std::shared_ptr<const Floater>& floater, qsizetype form,
                             const std::vector<double>& depths);
    Placement Describe(const Place& place, int weighed) const;

    QRectF screen;
    double margin;
    double gap;
    QList<Kept> kept;
    mutable std::map<QString, QList<qsizetype>> keptByRole;
    mutable std::map<QString, Against> againstByRole;
    /// The lists of roles of the places weighed, and what each rectangle with them is weighed against.
    struct Roles {
        QStringList names;
        const void* data = nullptr;
        std::vector<const Against*> against;
    };
    mutable std::vector<Roles> weighedRoles;
    const Roles& RolesOf(const QStringList& roles, qsizetype drawn) const;
    /// What each rectangle of a made place is weighed against along the row it lies in, by stance and height: what
    /// lies wholly above or below it there is left out.
    struct Row {
        std::vector<Against> against;
        std::vector<const Against*> pointers;
    };
    mutable std::map<std::pair<qsizetype, double>, Row> rows;
    mutable std::array<std::pair<std::pair<qsizetype, double>, const Row*>, 4> recentRows = {};
    mutable size_t nextRecentRow = 0;
    const Against* const* RowOf(const Candidate& candidate, const Made& from, qsizetype drawn) const;
    /// The edges of the rectangles of the place being weighed.
    mutable std::vector<double> edges;
    std::vector<Made> made;
    /// The floaters offered, kept while the placer lives, and where each of their forms' stances begin in `made`.
    std::vector<std::shared_ptr<const Floater>> offered;
    std::map<std::pair<const Floater*, qsizetype>, qsizetype> madeOf;
    std::vector<Candidate> candidates;
    QStringList kinds;
    QList<std::pair<qsizetype, std::function<void(Placer&)>>> rounds;
    std::optional<Place> last;
    std::optional<qsizetype> leading;
};

/// Where the floaters that show rest, and what each covers there, as each last found its place: the journeys' pictures
/// are checked against it, so that a floater over what it must leave in sight is named with what it covers.
namespace Placements {

/// Records a floater's place; `isShown` tells whether it still shows.
void Record(const QString& floater, const Placer::Placement& placement, std::function<bool()> isShown);
/// The floaters that show now, each with its place.
QList<std::pair<QString, Placer::Placement>> Shown();

/// What a floater covers where it is drawn at this moment, weighed against what it must leave in sight there, measured
/// then; none while it does not show.
using Measure = std::function<std::optional<Placer::Placement>()>;
/// Has the floater read where it is drawn whenever it is asked for, rather than where it last found its place: one
/// that moved since, or under which the screen moved, is seen there. It takes the place of what was recorded under
/// that name, and lasts until another takes its name.
void Watch(const QString& floater, Measure now);
/// The floaters that show at this moment, each with what it covers: those watched where they are drawn now, the
/// others as they last found their place.
QList<std::pair<QString, Placer::Placement>> ShownNow();

}  // namespace Placements

class PlacerMemo {
    friend class Placer;
    std::optional<Placer::Look> look;
    Placer::Placement placement;
};

}  // namespace tessel
