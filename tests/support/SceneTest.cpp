/*
 * Sets up the fixtures that tests build on. DrivenTest turns the problems that its driver noted
 * into a failure at the end of a test, and gives expected texts and figures in the current
 * language. SceneTest adds a bare stage in the driver's window, lets the driver grab pictures
 * through it, and loads QML snippets onto its default layer.
 */
#include "support/SceneTest.h"

#include <QHash>
#include <QQmlEngine>
#include <QRegularExpression>

#include "app/localization/Localization.h"
#include "platform/scene/Templates.h"
#include "platform/system/Markup.h"

void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace tessel {

void DrivenTest::TearDown() {
    EXPECT_TRUE(Problems().isEmpty()) << "Unexpected in the log:\n" << Problems().join('\n').toStdString();
}

QString DrivenTest::Text(const QString& key, const QStringList& parameters) {
    return Markup{Localization::GetText(key, TextParams(parameters.begin(), parameters.end()))}.ToPlain();
}

QString DrivenTest::Figure(const QString& turkish) {
    if (!Localization::IsSameLanguage("English")) return turkish;
    static const QRegularExpression thousands(R"((?<=\d)\.(?=\d{3}))");
    // A short amount, "250,5B" for thousands and "3,1Mr" for billions in Turkish.
    static const QRegularExpression shortAmount(R"((\d),(\d)(Mr|B|M|T)\b)");
    static const QHash<QString, QString> englishUnits{{"B", "K"}, {"Mr", "B"}, {"M", "M"}, {"T", "T"}};
    QString english = QString(turkish).replace(thousands, ",");
    // Each pass rewrites one amount, "250,5B" to "250.5K" or "3,1Mr" to "3.1B". The decimal comma
    // becomes a point, so a rewritten amount cannot match again and the loop ends, even though "B"
    // is a unit in both languages.
    for (auto match = shortAmount.match(english); match.hasMatch(); match = shortAmount.match(english)) {
        english.replace(match.capturedStart(), match.capturedLength(),
                        match.captured(1) + '.' + match.captured(2) + englishUnits.value(match.captured(3)));
    }
    return english;
}

SceneTest::SceneTest() : stage(std::make_unique<Stage>(Window())) {
    stage->SetCapture([this] { return Grab(); });
    Localization::Init();
    Step();
    // A widget's pictures speak the language of the journeys' pictures.
    Localization::SetLanguageCode(qEnvironmentVariable("TESSEL_LANGUAGE", "turkish"));
    Step();
}

SceneTest::~SceneTest() = default;

QQuickItem* SceneTest::LoadAs(const QString& qml, const QMetaObject& type) {
    // The engine owns the component, which therefore lasts as long as the stage's engine.
    auto* source = new QQmlComponent(&stage->Engine(), &stage->Engine());
    source->setData("import QtQuick; import Tessel.Scene; import Tessel.App; import Tessel.Ui; " + qml.toUtf8(),
                    QUrl("qrc:/test.qml"));
    return Templates::Copy(source, stage->Layer("Default"), {}, type);
}

}  // namespace tessel
