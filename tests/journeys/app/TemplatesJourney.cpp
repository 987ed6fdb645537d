#include <QQmlComponent>

#include "platform/scene/Stage.h"
#include "platform/scene/Templates.h"
#include "support/Journey.h"

namespace tessel {
namespace {

class TemplatesJourney : public Journey {};

// Journeys reach most templates; this reaches the rest, so that a broken one that no journey opens still fails. A
// warning while copying one fails the test through the driver.
TEST_F(TemplatesJourney, EveryTemplateCompilesAndCopiesWithoutAWarning) {
    SignIn();
    QQuickItem shelf;
    shelf.setParentItem(Stage::Current().Canvas());
    shelf.setVisible(false);
    const QStringList paths = Templates::Paths();
    EXPECT_GT(paths.size(), 80);
    for (const QString& path : paths) {
        QQmlComponent* component = Templates::Find(path);
        ASSERT_TRUE(component) << path.toStdString();
        ASSERT_TRUE(component->isReady()) << path.toStdString() << ": " << component->errorString().toStdString();
        QQuickItem* copy = Instantiate(component, &shelf, false);
        ASSERT_TRUE(copy) << path.toStdString();
        delete copy;
        Advance(0);
    }
}

}  // namespace
}  // namespace tessel
