#pragma once

#include <any>

#include "platform/scene/widgets/Label.h"
#include "platform/scene/widgets/Toggle.h"

namespace tessel {

/// One row of an open drop-down.
class UIDropDownItem : public Toggle {
    Q_OBJECT
    QML_ELEMENT

public:
    // The drop-down plays the sound.
    UIDropDownItem() { clickSound = false; }

    SCENE_REF(Label, toggleText);
    std::any Param;
};

/// A button that shows the selected entry and opens a panel of all of them.
class UIDropDown : public SceneNode {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Button, button);
    SCENE_REF(Label, dropDownText);
    SCENE_REF(QQuickItem, popupView);
    /// Lies behind the open panel; a tap on it closes the panel.
    SCENE_OPTIONAL(Button, blocker);
    SCENE_REF(QQuickItem, contentView);
    SCENE_TEMPLATE(itemTemplate);

public:
    struct ItemArgs {
        QString Text;
        /// The caller's own payload.
        std::any Param;
        QPointer<UIDropDownItem> dropDownItem;
    };

    void AddItem(const QString& text, std::any param = {});
    /// Keeps the selected index: select again after refilling.
    void Clear();
    const QList<ItemArgs>& Items() const { return items; }

    /// -1 without a selection.
    int SelectedIndex() const { return selectedIndex; }
    /// Raises the event even for the selected entry. Throws for an index that has no entry.
    void SetSelectedIndex(int index);
    QString SelectedText() const { return items.value(selectedIndex).Text; }
    /// A text that no entry has changes nothing.
    void SetSelectedText(const QString& text);

    bool PopupviewStatus() const { return popupviewStatus; }
    void SetPopupviewStatus(bool isOpen);
    void OnShowPopupClicked();
    void ClosePopup() { SetPopupviewStatus(false); }

    Event<int, ItemArgs> OnValueChangeEvent;

protected:
    void OnCreated() override;
    void OnActivated() override { ClosePopup(); }
    virtual void PlayPickSound();

private:
    void CreateItem(ItemArgs& entry);
    void MarkSelectedRow();
    void OnSelectedItemChange(int index);
    Routine ClosePopupCoroutine();

    QList<ItemArgs> items;
    int selectedIndex = -1;
    bool popupviewStatus = false;
};

}  // namespace tessel
