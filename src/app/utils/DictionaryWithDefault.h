#pragma once

#include <map>

namespace tessel {

/// A map that answers a fixed default for a missing key, without adding the key.
template <class Key, class Value>
class DictionaryWithDefault : public std::map<Key, Value> {
public:
    explicit DictionaryWithDefault(Value defaultValue = {}) : defaultValue(std::move(defaultValue)) {}

    const Value& DefaultValue() const { return defaultValue; }
    void SetDefaultValue(Value value) { defaultValue = std::move(value); }

    const Value& operator[](const Key& key) const {
        const auto found = this->find(key);
        return found == this->end() ? defaultValue : found->second;
    }

    void Set(const Key& key, Value value) { this->insert_or_assign(key, std::move(value)); }

private:
    Value defaultValue;
};

}  // namespace tessel
