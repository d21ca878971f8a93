#pragma once

#include <vector>

#include "interfaces/map/cutscenes/reveal_table.hpp"

/// Plays a row of the reveal table: after a delay the road fades in piece by piece, and the button lands at its end.
class RoadReveal : public MapCutscene {
public:
    RoadReveal(WorldMap& map, const RevealDef& def);

private:
    /// Pictures that fade in as one.
    struct Group {
        std::vector<Node*> nodes;
        double alphaPerTick = 0;
    };

    Node& showAt(double alpha, const PieceDef& piece);
    std::vector<Group> layRoad();
    void centreView();

    void fadeIn(const Group& group, int piece);
    void finishPiece(int piece, bool isLast);
    void land();
    void blowOpen();

    const RevealDef& def;
    /// One for each of the row's props.
    std::vector<Node*> props;
};
