#pragma once

class Level;

/// Writes what the run has earned into the save record and stores it: the best time, the collectibles and coins, and
/// the next level. A visit that ends in any other way than a win saves none of them.
void saveWonLevel(const Level& level);
