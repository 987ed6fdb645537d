#pragma once

#include <QByteArray>
#include <QCache>
#include <QHash>
#include <QtGlobal>
#include <functional>

namespace tessel::Heap {

/// Where the allocator is glibc's, sets it up for a program that draws pictures of every size and lets them go again.
/// Called first thing in `main`, before anything large is allocated.
void SetUpForPictures();

/// Hands the pages that the heap holds free back to the system. It walks the whole heap, about a millisecond in the
/// window, so it is for the moments just after a screen was left.
void GiveBackFreePages();

/// How often GiveBackFreePages ran in this process, for the tests.
int GivenBackCount();

/// What a cache holds: its bytes and its entries.
struct CacheWeight {
    qint64 bytes = 0;
    int entries = 0;
};

/// Names a cache that lives for the whole run, so that Weigh reports what it holds.
void NameCache(const char* name, std::function<CacheWeight()> weigh);

/// A QCache that lives for the whole run and is named to Weigh, its cost counted in bytes.
template <class Key, class T>
class Cache : public QCache<Key, T> {
public:
    Cache(const char* name, qsizetype maxBytes) : QCache<Key, T>(maxBytes) {
        NameCache(name, [this] { return CacheWeight{this->totalCost(), int(this->count())}; });
    }
};

/// A Cache of drawings that also finds one it let go for as long as anything else holds its pixels, as a picture that
/// shows it does: such a drawing costs nothing more than what shows it, since they share the pixels, so the budget
/// pays only for what nothing holds. `T` is a shared image type, such as QImage.
template <class Key, class T>
class SharedCache {
public:
    SharedCache(const char* name, qsizetype maxBytes) : kept(name, maxBytes) {}

    /// The drawing kept or still held under that key, or null; valid until the next insert.
    const T* object(const Key& key) {
        if (const T* found = kept.object(key)) return found;
        const auto found = held.find(key);
        if (found == held.end()) return nullptr;
        if (!found->isDetached()) return &*found;
        held.erase(found);
        return nullptr;
    }

    void insert(const Key& key, const T& drawing, qsizetype bytes) {
        // What nothing else holds any longer is let go first.
        for (auto each = held.begin(); each != held.end();) each = each->isDetached() ? held.erase(each) : ++each;
        if (!drawing.isNull()) held.insert(key, drawing);
        kept.insert(key, new T(drawing), bytes);
    }

private:
    Cache<Key, T> kept;
    /// Every drawing inserted, while something besides this list holds its pixels.
    QHash<Key, T> held;
};

/// What the cache of that name holds now; nothing for a name that no cache has.
CacheWeight WeightOf(const char* name);

/// "in_use_mb X held_mb X", the heap's blocks in use and what it holds from the system (glibc's count, which takes
/// the blocks in its per-thread caches as in use), then "NAME_mb X NAME N" for each named cache.
QByteArray Weigh();

}  // namespace tessel::Heap
