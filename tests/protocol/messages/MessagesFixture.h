/*
 * Gives the message tests short ways to parse a literal or a stored sample, project a list onto
 * one member and record a channel.
 */
#pragma once

#include "protocol/messages/MessageSamples.h"
#include "protocol/models/ModelsFixture.h"

namespace tessel {

using testing::Pair;

template <class Response>
Response Read(const char* json) {
    return ParseAs<Response>(FromJson(json));
}

template <class Response>
Response ReadSample(const char* cmd) {
    return ParseAs<Response>(MessageSamples().Require<SFSObject>(cmd));
}

/// One member of each element.
template <class List, class Member>
auto Column(const List& list, Member member) {
    // The decltype operand is not evaluated, so an empty list is fine and gives an empty vector;
    // decay makes the elements plain values.
    std::vector<std::decay_t<decltype(std::invoke(member, list.front()))>> values;
    for (const auto& element : list) values.push_back(std::invoke(member, element));
    return values;
}

/// Keeps what a channel delivers.
template <class T>
class Heard : public std::vector<std::shared_ptr<T>>, public Tracked {
public:
    explicit Heard(CmdAttribute<T>& channel) {
        channel.AddListener(this, [this](const std::shared_ptr<T>& message) { this->push_back(message); });
    }
};

}  // namespace tessel
