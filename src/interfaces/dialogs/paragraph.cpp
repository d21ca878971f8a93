/*
 * Places words one after another in lines and then reveals them in order, each token starting when
 * the one before has finished. Pushing all tokens comes first, since an attached picture or button
 * is placed from the size and line reached so far. After startRendering(), update() carries the
 * page through the words and the fade to Complete; renderAll() jumps there directly.
 */
#include "interfaces/dialogs/paragraph.hpp"

#include <algorithm>

#include "interfaces/dialogs/token.hpp"
#include "sprites/game_sprite.hpp"
#include "utils.hpp"

namespace {

constexpr State Waiting{"IS_WAITING_STATE"};
constexpr State Rendering{"IS_RENDERING_STATE"};
constexpr State RenderingSprite{"IS_RENDERING_SPRITE_STATE"};
constexpr State Complete{"IS_COMPLETE_STATE"};
constexpr Action Start{"START_ACTION"};
constexpr Action ShowSprite{"SPRITE_ACTION"};
constexpr Action End{"END_ACTION"};

constexpr int MAX_WIDTH = 144;
constexpr int WordSpacing = 6;
constexpr int ButtonSpacing = 16;
constexpr int LineHeight = 12;
constexpr int FontHeight = 9;
constexpr int ButtonHeight = 27;

constexpr int UpdatesPerFadeStep = 9;
constexpr double FadeStep = 0.5;

}  // namespace

Paragraph::Paragraph() {
    stateMachine.setRules({
        {Waiting, Start, Rendering},
        {Rendering, ShowSprite, RenderingSprite},
        {Rendering, End, Complete},
        {RenderingSprite, End, Complete},
    });
    // Needs at least one token; Dialog pushes one as soon as it has made a page.
    stateMachine.setFunctionToState(Rendering, [this] { tokens.front()->startRendering(); });
    stateMachine.setFunctionToState(RenderingSprite, [this] { showAttachment(); });
    stateMachine.setState(Waiting);
}

Paragraph::~Paragraph() = default;

int Paragraph::maxLines() {
    // The system font's lines are closer together than the pixel font's.
    return Utils.EnableFontStrings ? 5 : 4;
}

bool Paragraph::isThereRoomForNextToken(const Token& token) const {
    return token_advance_x + token.WIDTH <= MAX_WIDTH || HEIGHT_LINES < maxLines();
}

void Paragraph::pushToken(std::unique_ptr<Token> token) {
    // With 100 already used, a word of 44 fits exactly at 144, while one of 45 goes to the next
    // line, 12 lower.
    if (token_advance_x + token->WIDTH > MAX_WIDTH || token->breakBefore == WordBreak::LINE) {
        ++HEIGHT_LINES;
        token_advance_x = 0;
        token_advance_y += LineHeight;
    }
    token->place(Point(token_advance_x, token_advance_y));
    WIDTH = std::max(WIDTH, token_advance_x + token->WIDTH);
    // The space after a word is added only to the advance, so it does not count in WIDTH or in the
    // fit of the last word.
    token_advance_x += token->WIDTH + (token->isButton ? ButtonSpacing : WordSpacing);

    if (Utils.EnableFontStrings) {
        HEIGHT = truncToInt(token->height());
    } else {
        // Taken anew from each token, so the last one decides: three lines of words give 24 + 9 =
        // 33.
        HEIGHT = token_advance_y + (token->isButton ? ButtonHeight : FontHeight);
    }
    addChild(*token);
    tokens.push_back(std::move(token));
}

void Paragraph::addSprite(GameSprite& picture) {
    sprite = &picture;
    // Set before attach(), which reads the picture's width to centre it.
    picture.gfxHandleClip().showFrame(1);
    attach(picture, WIDTH / 2);
}

void Paragraph::addButton(Node& button, int centreX) {
    attach(button, Utils.EnableFontStrings ? WIDTH / 2 : centreX);
}

void Paragraph::attach(Node& node, int centreX) {
    attachment = &node;
    node.pivotX = truncToInt(node.width() * 0.5);
    node.setPosition(centreX, Utils.EnableFontStrings ? HEIGHT : token_advance_y + LineHeight);
}

void Paragraph::startRendering() {
    stateMachine.performAction(Start);
}

void Paragraph::renderAll() {
    for (const auto& token : tokens) token->renderAll();
    // A fade under way is cut short here, as update() no longer calls fadeInAttachment() once the
    // page is Complete.
    if (stateMachine.isIn(RenderingSprite)) attachment->setAlpha(1);
    stateMachine.setState(Complete);
}

void Paragraph::reset() {
    for (const auto& token : tokens) token->reset();
    if (attachment) attachment->removeFromParent();
    if (sprite) sprite->gfxHandleClip().showFrame(1);
    currentToken = 0;
    fadeCounter = 0;
    stateMachine.setState(Waiting);
}

bool Paragraph::isComplete() const {
    return stateMachine.isIn(Complete);
}

void Paragraph::update(const TextMotion& motion) {
    for (const auto& token : tokens) token->update(motion);
    if (stateMachine.isIn(Rendering)) {
        updateWords();
    } else if (stateMachine.isIn(RenderingSprite)) {
        fadeInAttachment();
    }
}

void Paragraph::updateWords() {
    // The system font's text is one picture, which cannot be typed.
    if (Utils.EnableFontStrings) tokens[currentToken]->renderAll();
    if (!tokens[currentToken]->hasFinished()) return;

    // Past the last word either action leaves Rendering at once, so tokens[currentToken] is not
    // read again with an index beyond the end.
    if (++currentToken == tokens.size()) {
        stateMachine.performAction(attachment ? ShowSprite : End);
    } else if (tokens[currentToken]->isButton) {
        // Reaching a button's room finishes the page, so any words after it appear together
        // instead of being typed.
        renderAll();
    } else {
        tokens[currentToken]->startRendering();
    }
}

void Paragraph::showAttachment() {
    // Made transparent before it is added, so that it does not show at full strength before the
    // fade.
    attachment->setAlpha(0);
    addChild(*attachment);
    if (sprite) sprite->gfxHandleClip().playFrom(1);
}

void Paragraph::fadeInAttachment() {
    // Each ninth update adds half, so the attachment is at 0.5 after 9 updates and fully shown
    // after 18.
    if (++fadeCounter < UpdatesPerFadeStep) return;
    fadeCounter = 0;
    attachment->setAlpha(attachment->alpha() + FadeStep);
    if (attachment->alpha() >= 1) stateMachine.performAction(End);
}
