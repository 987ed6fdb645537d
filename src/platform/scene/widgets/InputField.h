#pragma once

#include "platform/scene/SceneNode.h"

namespace tessel {

/// A text that the player types. Its template supplies a TextInput or TextEdit as `editor`.
class InputField : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QQuickItem, editor);

public:
    explicit InputField(QQuickItem* parent = nullptr);

    QString Text() const;
    void SetText(const QString& text);
    void SetTextWithoutNotify(const QString& text);
    bool IsFocused() const { return editor->hasActiveFocus(); }
    void Focus() { editor->forceActiveFocus(); }
    void Unfocus() { editor->setFocus(false); }

    /// In UTF-16 units; 0 is no limit.
    SCENE_STATE(int, characterLimit, SetCharacterLimit, 0);

    Event<QString> OnValueChanged;
    /// Return was pressed or the field lost the focus.
    Event<QString> OnEndEdit;
    /// Return was pressed; raised after OnEndEdit.
    Event<QString> OnSubmit;

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    Q_SLOT void OnEditorTextChanged();
    Q_SLOT void OnEditorAccepted();
    void EndEdit();

    QString lastText;
    bool isSilent = false;
    bool isEditing = false;
};

}  // namespace tessel
