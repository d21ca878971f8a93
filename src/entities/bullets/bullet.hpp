#pragma once

#include "entities/blink.hpp"
#include "entities/bullets/bullet_kind.hpp"
#include "entities/entity.hpp"

/// One slot of the projectile pool. Its position is the projectile's centre, and it is free while it has no sprite.
///
/// bullet.cpp is what all kinds share; bullet_kinds.cpp is the table of kinds and what each does its own way.
class Bullet final : public Entity {
public:
    explicit Bullet(Level& level);

    /// Fires the slot, whatever was in it.
    void assignNewValues(BulletKind kind, Point at, Point velocity, double friction);
    void removeSprite() { sprite.reset(); }
    bool isFree() const { return !sprite; }

    BulletKind kind() const { return traits->kind; }
    /// The energy that a helper's shot takes from an enemy; 0 for those that hurt the cat.
    double power() const { return traits->POWER; }
    bool isComet() const { return kind() == BulletKind::BigComet || kind() == BulletKind::SmallComet; }
    /// A comet that can still strike a cat on the floor it falls to: on its way down, or bouncing there before it
    /// crashes through.
    bool isFallingComet() const;

    void update() override;
    void checkEntitiesCollision();
    void updateScreenPosition(const ScreenCamera& camera) override;
    bool isInsideScreen() const override;

    void groundCollision() override { run(traits->onGround); }
    void wallCollision(TileValue) override { run(traits->onWall); }
    void ceilCollision() override { run(traits->onCeiling); }

private:
    using Rule = void (Bullet::*)();

    /// Puffs left along the way.
    struct Trail {
        const SpriteDef* puff = nullptr;
        int period = 0;
        bool lingers = false;
    };

    struct Traits {
        BulletKind kind;
        const SpriteDef& sprite;
        /// The picture held, from 1; 0 lets the clip play.
        int picture = 0;
        bool onTopLayer = false;
        Rect box;
        Rect tileBox = box;
        double POWER = 0;
        double gravity = 0;
        /// It rises undisturbed for this many frames first.
        int weightlessFrames = 0;
        Trail trail{};

        Rule fly = nullptr;
        Rule onGround = nullptr;
        Rule onWall = &Bullet::rebound;
        Rule onCeiling = nullptr;
        Rule onCat = nullptr;
    };

    /// What one shot remembers.
    struct Flight {
        /// 1 during the first frame.
        int age = 0;
        int bounces = 0;
        int lastBounceAge = 0;
        bool passesTiles = false;
        bool harmless = false;
        bool blinkingOut = false;
        Blink blink{4, 2};
        /// A seed's picture, from 0.
        double roll = 0;
        /// A comet feels no gravity up to this age.
        int hangsUntil = 1;
        bool aboveLowerFloor = false;
        bool sinking = false;
    };

    static const Traits& traitsOf(BulletKind kind);

    void run(Rule rule);
    void leaveTrail();
    void strikeFirstEnemy();
    void strikeSnowballTargets();
    void blinkOut();
    void rebound() { xVel = -xVel; }
    void vanish() { dead = true; }
    void vanishOffScreen();
    /// Bounces a little lower every time.
    void bounce(double firstSpeed);
    void split(BulletKind halves);

    void flyBaseball();
    void bounceBaseball();
    void dropBaseball();
    void flySnowball();
    void bounceSnowball();
    void splatSnowball();
    void flyBigSnowball();
    bool bounceInsideArena();
    void splatBigSnowball();
    void flyFireball();
    void landFireball();
    void landBigFireball();
    void flyFireBlob();
    void burnFlame();
    void flyComet();
    void splashComet();
    void bounceComet();
    void flySeed();
    void bounceSeed();
    void flyThunder();
    void landThunder();
    void flyBubble();
    void flyUnderwaterBubble();

    // These end the projectile.
    void blow();
    void blowBig();
    void fireBulletImpact();
    void throwSnow(const SpriteDef& puff, int count, double spread);

    const Traits* traits;
    Flight flight;
};
