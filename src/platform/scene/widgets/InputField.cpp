/*
 * Wraps a text editor item and turns its signals into the field's events. isEditing tells whether
 * a loss of focus still has an edit to end: typing or gaining focus sets it, while Return or
 * hiding the field clears it.
 */
#include "platform/scene/widgets/InputField.h"

#include <QScopedValueRollback>

namespace tessel {

InputField::InputField(QQuickItem* parent) : SceneNode(parent) {
    SetTouchable(true);
}

void InputField::componentComplete() {
    SceneNode::componentComplete();
    if (!editor) return;
    // The editors' classes are private to Qt, so their signals are reached by name.
    connect(editor, SIGNAL(textChanged()), this, SLOT(OnEditorTextChanged()));
    // A TextEdit has no such signal, and connecting to it by name would fail with a warning.
    if (editor->metaObject()->indexOfSignal("accepted()") >= 0) {
        connect(editor, SIGNAL(accepted()), this, SLOT(OnEditorAccepted()));
    }
    connect(editor, &QQuickItem::activeFocusChanged, this, [this](bool hasFocus) {
        if (hasFocus) isEditing = true;
        if (!hasFocus && isEditing) EndEdit();
    });
}

void InputField::itemChange(ItemChange change, const ItemChangeData& data) {
    SceneNode::itemChange(change, data);
    if (change != ItemVisibleHasChanged || data.boolValue || !editor) return;
    // A hidden field must not go on taking keys.
    isEditing = false;
    Unfocus();
}

void InputField::mousePressEvent(QMouseEvent* event) {
    event->accept();
    if (IsUsable()) Focus();
}

QString InputField::Text() const {
    return editor->property("text").toString();
}

void InputField::SetText(const QString& text) {
    editor->setProperty("text", text);
}

void InputField::SetTextWithoutNotify(const QString& text) {
    const QScopedValueRollback silence(isSilent, true);
    SetText(text);
}

void InputField::OnEditorTextChanged() {
    const QString text = Text();
    if (characterLimit > 0 && text.size() > characterLimit) {
        // With a limit of 5, a low surrogate at index 5 has its other half at 4, so 4 units are
        // kept rather than half a character.
        const int kept = text[characterLimit].isLowSurrogate() ? characterLimit - 1 : characterLimit;
        // This enters the slot again with the shortened text, and that inner call notifies.
        SetText(text.left(kept));
        editor->setProperty("cursorPosition", kept);
        return;
    }
    isEditing = IsFocused();
    // lastText is updated even while silent, so the next change is compared with the text set
    // silently.
    if (std::exchange(lastText, text) != text && !isSilent) OnValueChanged.Execute(text);
}

void InputField::OnEditorAccepted() {
    // Read before EndEdit, whose listeners may change the text.
    const QString text = Text();
    EndEdit();
    OnSubmit.Execute(text);
}

void InputField::EndEdit() {
    isEditing = false;
    OnEndEdit.Execute(Text());
}

}  // namespace tessel
