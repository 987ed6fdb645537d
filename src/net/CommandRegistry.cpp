/*
 * Keeps the tables that link command names to channels, echoes and special handlers. Each family's
 * constant adds a function to a shared list during static initialisation, and RegisterCmds later
 * runs them all against one registry. Responses, echoes and special cases have separate maps, so
 * one name may appear in each.
 */
#include "net/CommandRegistry.h"

#include "platform/system/Error.h"

namespace tessel {
namespace {

/// Filled before `main` and constant afterwards.
std::vector<CommandFamily::Registration>& Families() {
    // Built on first use, so it exists whichever family's constant is initialised first.
    static std::vector<CommandFamily::Registration> families;
    return families;
}

template <class Value>
void AddOnce(std::map<QString, Value>& map, const QString& cmd, Value value) {
    // emplace leaves an existing entry untouched and returns false in second, so a duplicate
    // throws and never replaces the first.
    if (!map.emplace(cmd, std::move(value)).second) throw Error("The command is registered twice: " + cmd);
}

template <class Value>
QStringList NamesOf(const std::map<QString, Value>& map) {
    QStringList names;
    // Names come out in the map's sorted order, not the order of registration.
    for (const auto& [name, value] : map) names.append(name);
    return names;
}

}  // namespace

void CommandRegistry::AddCmd(const QString& cmd, Route route) {
    AddOnce(cmdsMap, cmd, std::move(route));
}

void CommandRegistry::AddEchoRoute(const QString& cmd, Echo echo) {
    AddOnce(requestMap, cmd, std::move(echo));
}

void CommandRegistry::AddSpecialCase(const QString& cmd, std::function<void(const BaseEvent&)> handler) {
    AddOnce(specialCases, cmd, std::move(handler));
}

CommandRegistry::Route* CommandRegistry::FindRoute(const QString& cmd) {
    const auto found = cmdsMap.find(cmd);
    // Null means the name is unknown. A found pointer stays valid as other routes are added,
    // because map entries do not move.
    return found == cmdsMap.end() ? nullptr : &found->second;
}

QStringList CommandRegistry::ResponseNames() const {
    return NamesOf(cmdsMap);
}

QStringList CommandRegistry::EchoNames() const {
    return NamesOf(requestMap);
}

CommandFamily::CommandFamily(Registration registration) {
    Families().push_back(registration);
}

void CommandFamily::RegisterCmds(CommandRegistry& commands, SFSObserver& hub) {
    // The order between families in different source files is not fixed, so none may rely on
    // another having run.
    for (const Registration registration : Families()) registration(commands, hub);
}

}  // namespace tessel
