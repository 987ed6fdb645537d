/*
 * Builds a modal sheet from a prompt and passes the player's choice to the waiting callback.
 * Present creates the sheet in the overlay layer and hands it the callback before Fill wires the
 * buttons. Those buttons and Dismiss all end in Choose, which removes the sheet and then answers.
 */
#include "ui/sandbox/SandboxSheet.h"

#include <ranges>

#include "platform/scene/Stage.h"
#include "platform/scene/Templates.h"

namespace tessel {
namespace {

QQuickItem* Overlay() {
    return Stage::Current().Layer("Overlay");
}

}  // namespace

void SandboxSheet::Present(const SandboxPrompt& prompt, SandboxPrompt::Answer answer) {
    auto* sheet = Instantiate<SandboxSheet>("Prefabs/SandboxSheet", Overlay());
    sheet->answer = std::move(answer);
    sheet->Fill(prompt);
}

bool SandboxSheet::Dismiss() {
    const QList<QQuickItem*> shown = Overlay()->childItems();
    // Later children are drawn over earlier ones at equal z, so the search runs from the back of
    // the list to find the front sheet.
    for (QQuickItem* item : std::views::reverse(shown)) {
        auto* sheet = qobject_cast<SandboxSheet*>(item);
        if (!sheet || !sheet->IsActiveSelf()) continue;
        sheet->Choose({});
        return true;
    }
    return false;
}

void SandboxSheet::Fill(const SandboxPrompt& prompt) {
    titleText->SetProperties(prompt.titleKey);
    messageText->SetKeyAndParams(prompt.messageKey,
                                 TextParams(prompt.messageParams.begin(), prompt.messageParams.end()));
    image->setProperty("source", prompt.sprite);
    closeButton->OnClick.AddListener(this, [this] { Choose({}); });
    for (const SandboxPrompt::Choice& choice : prompt.choices) {
        auto* button = Instantiate<Button>(choiceTemplate, choiceRow);
        button->setObjectName(choice.name);
        button->setProperty("key", choice.textKey);
        button->setProperty("tone", choice.tone);
        // The name is copied into the handler, since the prompt is only a reference and the click
        // comes later.
        button->OnClick.AddListener(this, [this, name = choice.name] { Choose(name); });
    }
}

void SandboxSheet::Choose(const QString& choice) {
    Destroy();
    // The callback is taken out before it is called, so it runs at most once, even if Choose is
    // entered again.
    if (const auto waiting = std::exchange(answer, nullptr)) waiting(choice);
}

}  // namespace tessel
