#pragma once

#include <vector>

#include "display/container.hpp"
#include "levels/cutscenes/sequence_cutscene.hpp"

class GameSprite;

/// The counting game: schools of fish parade past, and the bell lies in the lane whose sign tells how many they were.
class FishesCutscene : public SequenceCutscene {
public:
    explicit FishesCutscene(Level& level);

    void updateScreenPosition(const ScreenCamera& camera) override;

private:
    struct School {
        /// 1 for a school that swims to the right, and -1.
        int heading = 1;
        Point leader;
        /// Frames until it sets off.
        int delay = 0;
        double phase = 0;
        std::vector<GameSprite*> fishes;
    };

    void buildSchools();
    School buildSchool(int heading, int turn);
    void swim();
    bool hasParadePassed() const;
    void placeAnswers();

    /// Owns the sprites of the fish.
    Container parade;
    /// Those that come from the left in their order, and then those from the right.
    std::vector<School> schools;
    int FISH_AMOUNT = 0;
};
