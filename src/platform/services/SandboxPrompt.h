#pragma once

#include <QStringList>
#include <functional>
#include <vector>

namespace tessel {

/// What a local provider shows where a person would see a vendor's own sheet: sign in, pay, watch an ad, share.
struct SandboxPrompt {
    /// One button. `name` is its objectName and the answer that it gives.
    struct Choice {
        QString name;
        QString textKey;
        QString tone = "green";
    };

    /// The chosen name, or an empty one when the sheet was closed.
    using Answer = std::function<void(const QString& choice)>;
    using Presenter = std::function<void(const SandboxPrompt&, Answer)>;

    /// Asks the player. While nothing can draw a sheet, the first choice is taken in the next frame.
    void Show(Answer answer) const;
    static void SetPresenter(Presenter presenter);

    QString sprite;
    QString titleKey;
    QString messageKey;
    QStringList messageParams;
    std::vector<Choice> choices;
};

}  // namespace tessel
