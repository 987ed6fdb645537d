/*
 * Counts how often each id is used and keeps the counts as JSON in the preferences. The
 * constructor reads them, Add changes them in memory only, and Save writes them back under the
 * same key.
 */
#include "store/keepers/RecentlyItemKeeper.h"

#include <QJsonArray>

#include "platform/system/Json.h"
#include "platform/system/Preferences.h"

namespace tessel::store {

RecentlyItemKeeper::RecentlyItemKeeper(QString key) : saveKey(std::move(key)) {
    const QJsonObject stored = Json::TryParseObject(Preferences::GetString(saveKey)).value_or(QJsonObject());
    for (const QJsonValue item : stored["items"].toArray())
        items.push_back({item["Data"].toInt(), item["Frequency"].toInt()});
}

std::vector<int> RecentlyItemKeeper::Items() const {
    // Sorts a copy, since the order of items is the order of first use that settles ties. Ids 7, 4
    // and 9 with counts 2, 5 and 2 come out as 4, 7, 9.
    std::vector<Item> ranked = items;
    std::ranges::stable_sort(ranked, std::greater(), &Item::Frequency);
    std::vector<int> ids;
    for (const Item& item : ranked) ids.push_back(item.Data);
    return ids;
}

void RecentlyItemKeeper::Add(int data) {
    const auto known = std::ranges::find(items, data, &Item::Data);
    if (known == items.end()) {
        items.push_back({data, 1});
    } else {
        ++known->Frequency;
    }
}

void RecentlyItemKeeper::Save() const {
    Preferences::SetString(saveKey, ToString());
}

void RecentlyItemKeeper::Save(int data) {
    Add(data);
    Save();
}

QString RecentlyItemKeeper::ToString() const {
    QJsonArray list;
    for (const Item& item : items) list.append(QJsonObject{{"Data", item.Data}, {"Frequency", item.Frequency}});
    return Json::Write(QJsonObject{{"items", list}});
}

}  // namespace tessel::store
