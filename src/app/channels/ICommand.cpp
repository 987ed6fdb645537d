#include "app/channels/ICommand.h"

#include <cxxabi.h>

#include <cstdlib>

#include "platform/system/Error.h"

namespace tessel {

QString ICommand::TypeName() const {
    const char* mangled = GetGenericObjType().name();
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : mangled;
}

void ICommand::ThrowMustBe(const char* refusal) const {
    throw Error(QString(refusal) + TypeName());
}

}  // namespace tessel
