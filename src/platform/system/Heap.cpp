#include "platform/system/Heap.h"

#include <QList>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace tessel::Heap {
namespace {

/// Blocks from this size up get pages of their own, which go back to the system when they are freed.
constexpr int ownPagesFrom = 256 << 10;

int givenBack = 0;

struct NamedCache {
    const char* name;
    std::function<CacheWeight()> weigh;
};

QList<NamedCache>& NamedCaches() {
    static QList<NamedCache> caches;
    return caches;
}

QByteArray Megabytes(qint64 bytes) {
    return QByteArray::number(double(bytes) / (1 << 20), 'f', 1);
}

}  // namespace

void SetUpForPictures() {
    // glibc raises its threshold for a block of its own to the largest block freed so far, up to 32 MB. Once a drawn
    // backdrop or a texture of the OpenGL driver is freed, every later picture comes from the heap instead, and the
    // heap keeps the freed pixels: the window grew with every round of games while what it held in use stayed level.
    // A fixed threshold also keeps glibc's trimming of the heap's top at its default.
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, ownPagesFrom);
#endif
}

void GiveBackFreePages() {
    // free() gives back only the heap's top; the freed pages between blocks in use stay in the process until this.
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
    ++givenBack;
}

int GivenBackCount() {
    return givenBack;
}

void NameCache(const char* name, std::function<CacheWeight()> weigh) {
    NamedCaches().append({name, std::move(weigh)});
}

CacheWeight WeightOf(const char* name) {
    for (const NamedCache& cache : std::as_const(NamedCaches()))
        if (qstrcmp(cache.name, name) == 0) return cache.weigh();
    return {};
}

QByteArray Weigh() {
    QByteArray answer;
#if defined(__GLIBC__)
    const struct mallinfo2 heap = mallinfo2();
    answer = "in_use_mb " + Megabytes(qint64(heap.uordblks + heap.hblkhd)) + " held_mb " +
             Megabytes(qint64(heap.arena + heap.hblkhd));
#endif
    for (const NamedCache& cache : std::as_const(NamedCaches())) {
        const CacheWeight weight = cache.weigh();
        answer += ' ' + QByteArray(cache.name) + "_mb " + Megabytes(weight.bytes) + ' ' + cache.name + ' ' +
                  QByteArray::number(weight.entries);
    }
    return answer.trimmed();
}

}  // namespace tessel::Heap
