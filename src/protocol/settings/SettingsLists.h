#pragma once

#include "platform/sfs/SFSObject.h"
#include "platform/system/Log.h"

namespace tessel {

/// Like SFSUtils::GetArray, but an element that cannot be read is logged and left out, so the rest stay on offer.
template <class Make>
auto ReadIntactElements(const SFSArray& array, Make make) {
    std::vector<std::invoke_result_t<Make, const SFSObject&>> elements;
    for (const sfs::SFSValue& element : array) Log::Guard([&] { elements.push_back(make(element.As<SFSObject>())); });
    return elements;
}

}  // namespace tessel
