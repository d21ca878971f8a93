#pragma once

#include <initializer_list>

#include "interfaces/map/cutscenes/map_cutscene.hpp"

class MapLevels;

/// How the road to one level appears. Its pieces fade in one by one, and are counted from 1 in that order; "after
/// piece 0" is the end of the delay.
struct RevealDef {
    enum class Pace { Usual, Quick, WithPrevious };

    /// Like pieces in a row.
    struct Stretch {
        PieceDef first;
        int count = 1;
        Point stride;
        Pace pace = Pace::Usual;
    };

    /// Something beside the road. It takes the first of its `alphas` after piece `from`, and so on.
    struct Prop {
        PieceDef piece;
        int from = 1;
        std::initializer_list<double> alphas;
        double alphaAtStart = 0;
        /// It fades out as fast as piece `from` fades in.
        bool fadesAgainst = false;
    };

    static constexpr int Never = -1;

    int level = 0;
    std::initializer_list<Stretch> road;
    std::initializer_list<Prop> props;
    Landing landing;

    /// In frames; 0 for the usual delay.
    int delay = 0;
    /// The x that the view is centred on, if that is not the button's.
    double (*focus)(const MapLevels&) = nullptr;
    /// The piece after which a door is blown open, and the frames for which the dust then settles.
    int blastAfter = Never;
    int pauseAfterBlast = 0;
    /// The numbers of the flowers that grow after pieces 1, 2 and so on.
    std::initializer_list<int> flowers;
    /// A decoration that bursts open as the button starts to fall.
    const char* opensWithLanding = nullptr;
    /// The lasting road comes with the button, a frame before the end.
    bool settlesWithLanding = false;
    std::initializer_list<PieceDef> fadesInAfterLanding;
};

/// For levels 2 to 54.
const RevealDef& revealOf(int level);
