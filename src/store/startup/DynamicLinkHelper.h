#pragma once

#include "app/utils/JsonUtils.h"
#include "platform/system/Event.h"

namespace tessel::store {

/// Keeps the action that the latest app link carried, for the login to report and the lobby to run.
class DynamicLinkHelper : public Tracked {
public:
    static constexpr char LINK_REF[] = "jref";

    static void Init();
    static DynamicLinkHelper& Instance();

    bool HasDynamicLink() const { return dynamicLink.has_value(); }
    /// Empty when none is held.
    QJsonObject DynamicDynamicLink() const { return dynamicLink.value_or(QJsonObject()); }
    /// The name of the held action, or an empty text.
    QString Event() const;
    void Clear() { dynamicLink.reset(); }

    template <class T>
    T TryGetParameterByEvent(const QString& evt, const QString& param, T defaultValue) const {
        return Event() == evt ? JsonUtils::TryToGetOrDefault(DynamicDynamicLink(), param, defaultValue) : defaultValue;
    }

    /// Raised with the link's text.
    tessel::Event<QString> OnLinkParsed;

private:
    void ParseDynamicLink(const QString& link);
    void ReadPayload(const QString& link);

    std::optional<QJsonObject> dynamicLink;
};

}  // namespace tessel::store
