#pragma once

#include <QString>
#include <vector>

namespace tessel::store {

/// A list of ids on the device, by how often each was used.
class RecentlyItemKeeper {
public:
    /// A stored text that cannot be read gives an empty list.
    explicit RecentlyItemKeeper(QString saveKey);

    /// The most used first; equals in the order of their first use.
    std::vector<int> Items() const;
    /// Counts a use without storing it.
    void Add(int data);
    void Save() const;
    void Save(int data);
    QString ToString() const;

private:
    struct Item {
        int Data = 0;
        int Frequency = 0;
    };

    std::vector<Item> items;
    QString saveKey;
};

}  // namespace tessel::store
