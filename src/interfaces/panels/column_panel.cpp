/*
 * Assembles a panel from a title, side columns of buttons and a body, placed by the layout. The
 * constructor puts the title and both columns outside the view and slides them in; buttons and the
 * body are added afterwards, and the body fades in instead.
 */
#include "interfaces/panels/column_panel.hpp"

#include <utility>

#include "interfaces/buttons/game_button.hpp"
#include "strings_manager.hpp"

ColumnPanel::ColumnPanel(std::string_view titleKey, Columns columns)
    : layout(columns), title(StringsManager::GetString(titleKey), layout.body_width, ColumnLayout::TitleHeight) {
    // With a column of 72 and a margin of 22, the left column starts at -94 and rests at 22, and
    // the right one rests 94 short of the screen's right edge.
    const int reach = layout.column_width + layout.outer_x_margin;
    addColumn(buttonSXContainer, -reach, layout.outer_x_margin);
    addColumn(buttonDXContainer, layout.screen_width, layout.screen_width - reach);

    title.setPosition(layout.body.x, -ColumnLayout::TitleHeight);
    addChild(title);
    slideIn(title, Point(title.x, layout.outer_y_margin));
}

void ColumnPanel::addColumn(Container& column, int hiddenX, int restX) {
    column.setPosition(hiddenX, layout.outer_y_margin);
    addChild(column);
    slideIn(column, Point(restX, column.y));
    lockWhileMoving(column);
}

Button& ColumnPanel::addButton(Place place, Picture icon, std::string name, std::function<void()> onTap) {
    const bool isTall = place == Place::WholeLeft || place == Place::WholeRight;
    Container& column = place == Place::WholeRight ? buttonDXContainer : buttonSXContainer;
    auto& button =
        column.emplace<GameButton>(icon, layout.column_width, isTall ? layout.body_height : layout.column_width);
    // The value of the place serves as the row number, so reordering those enumerators would move
    // the buttons. A tall button stays at the column's top.
    if (!isTall) button.y = static_cast<int>(place) * (layout.column_width + layout.inner_margin);
    button.name = std::move(name);
    button.onTriggered = std::move(onTap);
    return button;
}

void ColumnPanel::addBody(Node& body, BodyEntrance entrance) {
    body.setPosition(layout.body.x, layout.body.y);
    addChild(body);
    // The body was added after the title and would otherwise cover it as it slides in.
    title.bringToFront();
    fadeWithVeil(body, entrance);
}
