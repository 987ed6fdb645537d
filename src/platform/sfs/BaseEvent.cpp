#include "platform/sfs/BaseEvent.h"

#include "platform/system/Error.h"

namespace tessel::sfs {

BaseEvent::BaseEvent(QString type, Parameters parameters) : type(std::move(type)), parameters(std::move(parameters)) {}

BaseEvent BaseEvent::ExtensionResponse(const QString& cmd, const SFSObject& params) {
    return BaseEvent(SFSEvent::EXTENSION_RESPONSE, {{"cmd", cmd}, {"params", params}});
}

const std::any* BaseEvent::Parameter(const QString& name) const {
    const auto found = parameters.find(name);
    return found == parameters.end() ? nullptr : &found->second;
}

void BaseEvent::ThrowUnreadable(const QString& name) const {
    throw Error(QString("The event %1 has no usable \"%2\"").arg(type, name));
}

}  // namespace tessel::sfs
