/*
 * Pins down the rules for ordering team members, changing their roles and dividing the chest list.
 * The tests call plain functions on hand-made people, so they need neither the app nor a server.
 * Each table of cases is walked in a loop, and the role and order loops name the failing case by
 * its enum value.
 */
#include <gtest/gtest.h>

#include "teams/events/TeamChestTabItem.h"
#include "teams/team_view/MemberOptionsPopover.h"
#include "teams/team_view/TeamMemberItem.h"

namespace tessel::teams {

namespace {

// Only these fields are set; the rest, such as the level, keep their defaults and are equal for
// everyone.
TeamPerson Member(QString name, TEAM_ROLE role, int cups, qint64 lastOnline, std::optional<bool> online = {},
                  qint64 aid = 0) {
    TeamPerson person;
    person.name = std::move(name);
    person.role = role;
    person.collectedCupCount = cups;
    person.chipAid = aid;
    person.isOnline = online;
    person.SetLastOnline(lastOnline);
    return person;
}

QStringList Names(const std::vector<TeamPerson>& people) {
    QStringList names;
    for (const TeamPerson& person : people) names.append(person.name);
    return names;
}

TEST(TeamMemberOrder, EachOrderAndItsReverse) {
    using enum TeamMemberOrderArgs::OrderType;
    using OrderBy = TeamMemberOrderArgs::OrderBy;
    // Ece is online, so she counts as active right now.
    const std::vector<TeamPerson> members{Member("Ali", TEAM_ROLE::MEMBER, 5, 1000, {}, 300),
                                          Member("Ece", TEAM_ROLE::LEADER, 5, 10, true, 100),
                                          Member("Can", TEAM_ROLE::CO_LEADER, 2, 500, false, 200)};
    // Ece and Ali tie on 5 cups, and the ascending order is the exact reverse of the descending
    // one, ties included. MEMBER_INFO puts the highest role first. ACTIVENESS puts the latest
    // first: Ece leads through her online flag despite the oldest time, then 1000 comes before
    // 500. No levels are set, so LEVEL shows the tie-break, which here gives the same order as
    // descending cups.
    const struct {
        TeamMemberOrderArgs order;
        QStringList expected;
    } cases[] = {
        {{EVENT_EARNING, OrderBy::DESC}, {"Ece", "Ali", "Can"}}, {{EVENT_EARNING, OrderBy::ASC}, {"Can", "Ali", "Ece"}},
        {{MEMBER_INFO, OrderBy::ASC}, {"Ece", "Can", "Ali"}},    {{ACTIVENESS, OrderBy::ASC}, {"Ece", "Ali", "Can"}},
        {{CHIP_AID, OrderBy::ASC}, {"Ece", "Can", "Ali"}},       {{CHIP_AID, OrderBy::DESC}, {"Ali", "Can", "Ece"}},
        {{LEVEL, OrderBy::DESC}, {"Ece", "Ali", "Can"}},
    };
    for (const auto& sample : cases) {
        EXPECT_EQ(Names(SortedMembers(members, sample.order)), sample.expected)
            << EnumName(sample.order.orderType).toStdString() << " " << int(sample.order.orderBy);
    }
}

TEST(TeamMemberOrder, EqualCupsPutMembersBeforeLeadersByDefault) {
    // Cups and times are equal and the leader is listed first, so leaving the input order alone
    // would fail.
    const std::vector<TeamPerson> members{Member("Lider", TEAM_ROLE::LEADER, 3, 50),
                                          Member("Üye", TEAM_ROLE::MEMBER, 3, 50)};
    EXPECT_EQ(Names(SortedMembers(members, {})), (QStringList{"Üye", "Lider"}));
}

TEST(MemberRoles, PromotionAndDemotionStopAtTheEnds) {
    using enum TEAM_ROLE;
    // Promoting a leader changes nothing, while demoting a plain member leads out of the team, to
    // NOT_MEMBER.
    const struct {
        TEAM_ROLE role, promoted, demoted;
    } cases[] = {{LEADER, LEADER, CO_LEADER}, {CO_LEADER, LEADER, MEMBER}, {MEMBER, CO_LEADER, NOT_MEMBER}};
    for (const auto& sample : cases) {
        EXPECT_EQ(MemberOptionsPopover::Promoted(sample.role), sample.promoted) << EnumName(sample.role).toStdString();
        EXPECT_EQ(MemberOptionsPopover::Demoted(sample.role), sample.demoted) << EnumName(sample.role).toStdString();
    }
}

TEST(TeamChestDivider, StandsBeforeTheFirstMemberWithoutACup) {
    const auto people = [](std::vector<int> cups) {
        std::vector<TeamPerson> list;
        for (const int count : cups) list.push_back(Member("x", TEAM_ROLE::MEMBER, count, 0));
        return list;
    };
    // The divider needs people on both sides. With 9, 4, 0, 0 it stands at index 2, the first
    // without a cup; if everyone has cups, nobody has, or the list is empty, there is none.
    EXPECT_EQ(ContributionDividerIndex(people({9, 4, 0, 0})), 2);
    EXPECT_EQ(ContributionDividerIndex(people({9, 4})), std::nullopt);
    EXPECT_EQ(ContributionDividerIndex(people({0, 0})), std::nullopt);
    EXPECT_EQ(ContributionDividerIndex({}), std::nullopt);
}

}  // namespace

}  // namespace tessel::teams
