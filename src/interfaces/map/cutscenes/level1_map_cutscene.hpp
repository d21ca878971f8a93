#pragma once

#include "interfaces/map/cutscenes/map_cutscene.hpp"

struct MapParticle;

/// How a new game opens: the wrecked balloon comes down in the meadow, and the first button lands beside it.
class Level1MapCutscene : public MapCutscene {
public:
    explicit Level1MapCutscene(WorldMap& map);

    void update() override;

private:
    bool drift(int frame);
    void explode();
    bool blast();
    void rumbleAndSmoke();

    MapPiece& wreck;
    const MapParticle* explosion = nullptr;
    int framesFalling = 0;
};
