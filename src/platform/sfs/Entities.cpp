#include "platform/sfs/Entities.h"

#include <algorithm>

#include "platform/system/Error.h"

namespace tessel::sfs {
namespace {

SFSValue Widened(const SFSValue& value) {
    switch (value.Type()) {
        case SFSDataType::BYTE: return int(value.As<quint8>());
        case SFSDataType::SHORT: return int(value.As<short>());
        case SFSDataType::LONG: return double(value.As<qint64>());
        case SFSDataType::FLOAT: return double(value.As<float>());
        default: return value;
    }
}

VariableType VariableTypeOf(const SFSValue& value) {
    switch (value.Type()) {
        case SFSDataType::NULL_VALUE: return VariableType::NULL_VALUE;
        case SFSDataType::BOOL: return VariableType::BOOL;
        case SFSDataType::INT: return VariableType::INT;
        case SFSDataType::DOUBLE: return VariableType::DOUBLE;
        case SFSDataType::UTF_STRING:
        case SFSDataType::TEXT: return VariableType::STRING;
        case SFSDataType::SFS_OBJECT: return VariableType::OBJECT;
        case SFSDataType::SFS_ARRAY: return VariableType::ARRAY;
        default: throw Error("GetVariable Type is not supported :" + EnumName(value.Type()));
    }
}

std::vector<UserPtr> Those(std::vector<UserPtr> users, bool (User::*test)() const) {
    std::erase_if(users, [&](const UserPtr& user) { return !std::invoke(test, *user); });
    return users;
}

}  // namespace

Variable::Variable(QString name, const SFSValue& value)
    : name(std::move(name)), value(Widened(value)), type(VariableTypeOf(this->value)) {}

const Variable* VariableHolder::GetVariable(const QString& name) const {
    const auto found = std::ranges::find(variables, name, &Variable::Name);
    return found == variables.end() ? nullptr : &*found;
}

void VariableHolder::SetVariable(Variable variable) {
    const auto found = std::ranges::find(variables, variable.Name(), &Variable::Name);
    if (found == variables.end()) {
        variables.push_back(std::move(variable));
    } else {
        *found = std::move(variable);
    }
}

std::vector<UserPtr> Room::PlayerList() const {
    return Those(users, &User::IsPlayer);
}

std::vector<UserPtr> Room::SpectatorList() const {
    return Those(users, &User::IsSpectator);
}

UserPtr Room::GetUserById(int id) const {
    const auto found = std::ranges::find(users, id, &User::Id);
    return found == users.end() ? nullptr : *found;
}

void Room::AddUser(UserPtr user) {
    RemoveUser(user->Id());
    users.push_back(std::move(user));
}

void Room::RemoveUser(int id) {
    std::erase_if(users, [id](const UserPtr& user) { return user->Id() == id; });
}

BuddyPtr BuddyManager::GetBuddyByName(const QString& name) const {
    const auto found = std::ranges::find(buddies, name, &Buddy::Name);
    return found == buddies.end() ? nullptr : *found;
}

void BuddyManager::Init(std::vector<BuddyPtr> list) {
    buddies = std::move(list);
    inited = true;
}

void BuddyManager::AddBuddy(BuddyPtr buddy) {
    RemoveBuddy(buddy->Name());
    buddies.push_back(std::move(buddy));
}

void BuddyManager::RemoveBuddy(const QString& name) {
    std::erase_if(buddies, [name](const BuddyPtr& buddy) { return buddy->Name() == name; });
}

}  // namespace tessel::sfs
