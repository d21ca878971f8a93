#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "interfaces/panels/column_layout.hpp"
#include "interfaces/panels/modal_panel.hpp"
#include "interfaces/panels/text_panel.hpp"
#include "picture.hpp"

class Button;

/// A modal panel with a title plate that drops in over a body, and columns of buttons that come in from the sides.
class ColumnPanel : public ModalPanel {
protected:
    /// The three squares of the left column, or the whole of a column.
    enum class Place { Top, Middle, Bottom, WholeLeft, WholeRight };

    ColumnPanel(std::string_view titleKey, Columns columns);

    /// The button answers only while the panel stands still.
    Button& addButton(Place place, Picture icon, std::string name, std::function<void()> onTap);
    /// Shows a body of `bodyWidth()` by `bodyHeight()` under the title.
    void addBody(Node& body, BodyEntrance entrance = BodyEntrance::AtOnce);
    int bodyWidth() const { return layout.body_width; }
    int bodyHeight() const { return static_cast<int>(layout.body.height); }

    const ColumnLayout layout;
    TextPanel title;

private:
    void addColumn(Container& column, int hiddenX, int restX);

    Container buttonSXContainer;
    Container buttonDXContainer;
};
