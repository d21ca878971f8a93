#pragma once

#include <memory>
#include <vector>

#include "display/container.hpp"
#include "game_utils/state_machine.hpp"

class GameSprite;
class TextMotion;
class Token;

/// One page of a balloon: it lays its words out in lines, types them, and then fades in a picture or a button.
class Paragraph : public Container {
public:
    Paragraph();
    ~Paragraph() override;

    /// The most lines a page holds.
    static int maxLines();

    bool isThereRoomForNextToken(const Token& token) const;
    void pushToken(std::unique_ptr<Token> token);

    /// What follows the last word. The balloon keeps owning it.
    void addSprite(GameSprite& picture);
    void addButton(Node& button, int centreX);

    void startRendering();
    /// Shows the rest of the words at once. A picture or a button that has not begun to appear never does.
    void renderAll();
    void update(const TextMotion& motion);
    bool isComplete() const;
    /// Back to untyped, with its picture or button taken off again.
    void reset();

    int WIDTH = 0;
    int HEIGHT = 0;

private:
    void attach(Node& node, int centreX);
    void updateWords();
    void showAttachment();
    void fadeInAttachment();

    StateMachine stateMachine;
    std::vector<std::unique_ptr<Token>> tokens;
    std::size_t currentToken = 0;
    int token_advance_x = 0;
    int token_advance_y = 0;
    int HEIGHT_LINES = 1;

    Node* attachment = nullptr;
    GameSprite* sprite = nullptr;
    int fadeCounter = 0;
};
