#pragma once

enum class BulletKind {
    // These hurt the cat.
    Baseball,
    Snowball,
    BigSnowball,
    /// Lobbed by a lizard.
    Fireball,
    /// Flies level.
    CannonFireball,
    /// Half of a big fireball that has landed.
    SplitFireball,
    BigFireball,
    /// Spat by a fire plant, or left by a fireball that has landed.
    FireBlob,
    /// The burning trail of a crawling flame.
    Flame,
    BigComet,
    SmallComet,

    // The helpers' shots, which hurt enemies.
    Seed,
    Thunder,
    /// Blown in the air, where it has a short range.
    Bubble,
    UnderwaterBubble,
};
