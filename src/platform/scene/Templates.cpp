/*
 * Maps template paths to QML files through the lists in the resources, compiles each on demand and
 * makes copies of them. Compiled components are children of the stage's engine, which serves as
 * both cache and owner, so a stage must exist before anything is looked up by a listed path. Copy
 * builds an item in two phases, so that its parent and visibility are set before its bindings run,
 * and hands it to the lifecycle last.
 */
#include "platform/scene/Templates.h"

#include <QDirIterator>
#include <QQmlContext>
#include <QQmlEngine>

#include "platform/scene/Lifecycle.h"
#include "platform/scene/Stage.h"
#include "platform/system/Tasks.h"

namespace tessel::Templates {
namespace {

QMap<QString, QUrl> ReadLists() {
    QMap<QString, QUrl> urls;
    for (QDirIterator lists(":/qml/Tessel", {"templates.json"}, QDir::Files, QDirIterator::Subdirectories);
         lists.hasNext();) {
        QFile list(lists.next());
        list.open(QIODevice::ReadOnly);
        const QJsonObject entries = QJsonDocument::fromJson(list.readAll()).object();
        if (entries.isEmpty()) qWarning("%s lists no template", qPrintable(list.fileName()));
        for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
            // File names are relative to their list: "StoreMenu.qml" in
            // ":/qml/Tessel/Menu/templates.json" becomes "qrc:/qml/Tessel/Menu/StoreMenu.qml".
            // When two lists name the same path, the one read later wins.
            urls.insert(entry.key(), QUrl("qrc" + list.fileName()).resolved(entry->toString()));
        }
    }
    return urls;
}

const QMap<QString, QUrl>& Urls() {
    static const QMap<QString, QUrl> urls = ReadLists();
    return urls;
}

QQmlComponent* Load(const QString& path, QQmlComponent::CompilationMode mode) {
    if (!Urls().contains(path)) return nullptr;
    QQmlEngine& engine = Stage::Current().Engine();
    // The object name is the cache key, so a second request gets the same component, whatever mode
    // it asks for.
    auto* component = engine.findChild<QQmlComponent*>(path, Qt::FindDirectChildrenOnly);
    if (!component) {
        component = new QQmlComponent(&engine, Urls()[path], mode, &engine);
        component->setObjectName(path);
    }
    return component;
}

}  // namespace

QQmlComponent* Find(const QString& path) {
    QQmlComponent* component = Load(path, QQmlComponent::PreferSynchronous);
    // An earlier FindAsync may still be compiling it; loading again synchronously spares the
    // caller the wait for a signal.
    if (component && component->isLoading()) component->loadUrl(Urls()[path], QQmlComponent::PreferSynchronous);
    return component;
}

QQmlComponent* FindAsync(const QString& path) {
    QQmlComponent* component = Load(path, QQmlComponent::Asynchronous);
    if (component && component->isLoading()) {
        // The connection holds the only lasting reference, so the pending work ends with the first
        // status change or with the component.
        const auto keepPending = [pending = std::make_shared<PendingWork>()] {};
        QObject::connect(component, &QQmlComponent::statusChanged, component, keepPending, Qt::SingleShotConnection);
    }
    return component;
}

QStringList Paths() {
    return Urls().keys();
}

QQuickItem* Copy(QQmlComponent* source, QQuickItem* parent, std::optional<bool> isActive, const QMetaObject& expected) {
    Require(source, "A template");
    Require(parent, "The parent of a copy");
    // A component declared inside a template brings its own context, which lets its copies see
    // that template's ids; one loaded by path has none.
    QQmlContext* context = source->creationContext() ? source->creationContext() : source->engine()->rootContext();
    // Held here until all checks pass, so that a throw also deletes the half-made copy.
    std::unique_ptr<QObject> object(source->isReady() ? source->beginCreate(context) : nullptr);
    if (!object) throw Error(source->errorString());

    auto* item = qobject_cast<QQuickItem*>(object.get());
    if (item) {
        Lifecycle::RememberTemplateFlags(item);
        if (isActive) {
            Lifecycle::RememberOwnFlag(item, *isActive);
            item->setVisible(*isActive);
        }
        // The parent is in place before the bindings first run, so that they may use it.
        item->setParentItem(parent);
    }
    source->completeCreate();
    // Some mistakes, such as a required property left unset, show only once creation completes.
    if (source->isError()) throw Error(source->errorString());
    if (!item || !expected.cast(item)) throw Error(source->url().toString() + " is no " + expected.className());

    // The visual parent set above does not own the item; this QObject parent does.
    object.release()->setParent(parent);
    Lifecycle::Adopt(item);
    return item;
}

}  // namespace tessel::Templates
