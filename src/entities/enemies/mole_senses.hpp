#pragma once

#include "base/geometry.hpp"

class Entity;

/// How both kinds of mole notice the cat, and show that they have.
namespace MoleSenses {

/// Whether the cat is not far ahead of the mole, and on about its level.
bool isHeroAhead(const Entity& mole);
/// Whether it is, with nothing in the mole's row to hide it.
bool seesHeroAhead(const Entity& mole);
/// Flashes a glint in the eye of a level mole, so far below its position.
void glint(const Entity& mole, double eyeDepth = 0);

}  // namespace MoleSenses
