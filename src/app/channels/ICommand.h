#pragma once

#include <typeinfo>

#include "app/channels/CmdAttribute.h"

namespace tessel {

/// The untyped face of a channel, for code that finds it by name.
class ICommand {
public:
    virtual ~ICommand() = default;

    /// Throws when `data` is neither null nor of the channel's type.
    virtual void Execute(const std::shared_ptr<EventArgs>& data) = 0;
    virtual const std::type_info& GetGenericObjType() const = 0;
    virtual bool Accepts(const EventArgs& data) const = 0;
    QString TypeName() const;

    /// The typed channel, to add or remove a listener. Throws unless it is exactly one of T.
    template <class T>
    CmdAttribute<T>& As() {
        if (typeid(T) != GetGenericObjType()) ThrowMustBe("action must be ");
        return static_cast<CmdAttribute<T>&>(Channel());
    }

protected:
    virtual ListenerList& Channel() = 0;
    [[noreturn]] void ThrowMustBe(const char* refusal) const;
};

/// The ICommand of one channel. It stands apart from CmdAttribute because only it needs T complete.
template <class T>
class Command final : public ICommand {
public:
    explicit Command(CmdAttribute<T>& channel) : channel(channel) {}

    void Execute(const std::shared_ptr<EventArgs>& data) override {
        if (data && !Accepts(*data)) ThrowMustBe("data must be ");
        channel.Execute(std::dynamic_pointer_cast<T>(data));
    }
    const std::type_info& GetGenericObjType() const override { return typeid(T); }
    bool Accepts(const EventArgs& data) const override { return dynamic_cast<const T*>(&data) != nullptr; }

private:
    ListenerList& Channel() override { return channel; }

    CmdAttribute<T>& channel;
};

}  // namespace tessel
