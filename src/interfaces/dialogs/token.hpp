#pragma once

#include <vector>

#include "display/container.hpp"
#include "interfaces/dialogs/markup.hpp"

class TextMotion;

/// A word in a balloon: it is typed out glyph by glyph, and may shake or wave. In the system font it is the whole text.
class Token : public Container {
public:
    Token(const Word& word, int firstGlyphNumber);

    int glyphCount() const { return static_cast<int>(images.size()); }
    bool hasFinished() const { return finished; }

    /// Where the word rests on its page.
    void place(Point position);
    void startRendering() { started = true; }
    /// Shows the rest at once, in silence.
    void renderAll();
    void update(const TextMotion& motion);
    /// Back to untyped and at rest, as it was built.
    void reset();

    const WordBreak breakBefore;
    const bool isButton;
    int WIDTH = 0;

private:
    void addChars(const Word& word);
    void addSystemText(const Word& word);
    void type();
    void animate(const TextMotion& motion);

    std::vector<Node*> images;
    const WordAnimation builtAnimation;
    WordAnimation animation;
    int firstGlyphNumber;
    Point origin;
    bool started = false;
    bool finished = false;
    int counter = 0;
    int char_index = 0;
};
