/*
 * Borrows copies of a template from the pool manager, gives them back and checks which copy comes
 * next and in what condition. Some tests call the manager and others the utility functions, which
 * lead to the same pools. Comparing addresses tells a reused copy from a new one.
 */
#include <gtest/gtest.h>

#include "framework/core/pools/objects_pool.h"
#include "framework/core/pools/pool_manager.h"
#include "support/test_world.h"

namespace knockabout {
namespace {

struct Pools : testing::Test {
    int Spares() { return Manager.PoolForObject(Coin).AvailableObjectsCount(); }

    TestWorld World;
    SceneObject& Coin = World.Template("scale: 2");
    PoolManager& Manager = PoolManager::Instance();
};

TEST_F(Pools, AReturnedCopyIsLentAgainAsGoodAsNew) {
    SceneObject& holder = World.Spawn("position: [5, 0, 0]");
    SceneObject& coin = Manager.GetFromPool(Coin, &holder);
    EXPECT_EQ(coin.Name(), Coin.Name());
    EXPECT_EQ(coin.Parent(), &holder);
    // The copy stands at the world's origin although its parent is at x = 5, so a parent alone
    // does not move it.
    EXPECT_EQ(coin.Position(), Vector3(0));

    coin.SetLocalScale(Vector3(9));
    Manager.ReturnToPool(coin);
    EXPECT_FALSE(coin.IsActive());
    EXPECT_EQ(coin.Parent()->Name(), Coin.Name() + "Pool");

    EXPECT_EQ(&Manager.GetFromPool(Coin, Vector3(1, 2, 3)), &coin);
    EXPECT_TRUE(coin.IsActive());
    EXPECT_EQ(coin.Position(), Vector3(1, 2, 3));
    // The scale of 9 set by the borrower is replaced by the template's 2 when the copy is lent
    // again.
    EXPECT_EQ(coin.LocalScale(), Vector3(2));
}

TEST_F(Pools, NoCopyIsLentTwiceOrAfterItsDestruction) {
    SceneObject& coin = PoolUtils::GetFromPool(Coin);
    PoolUtils::ReturnToPool(coin);
    // The second return must not enter the copy twice, or the two requests below would both
    // receive it.
    PoolUtils::ReturnToPool(coin);
    EXPECT_EQ(&PoolUtils::GetFromPool(Coin), &coin);
    EXPECT_NE(&PoolUtils::GetFromPool(Coin), &coin);

    PoolUtils::ReturnToPool(coin);
    Destroy(&coin);
    EXPECT_NE(&PoolUtils::GetFromPool(Coin), &coin);
}

TEST_F(Pools, TemplatesOfOneNameKeepTheirCopiesApart) {
    SceneObject& sparks = World.Template("{name: Sparks, scale: 2}");
    SceneObject& armSparks = World.Template("{name: Sparks, scale: 3}");
    SceneObject& big = Manager.GetFromPool(armSparks);
    Manager.ReturnToPool(big);
    SceneObject& small = Manager.GetFromPool(sparks);
    EXPECT_NE(&small, &big);
    EXPECT_EQ(small.LocalScale(), Vector3(2));
    Manager.ReturnToPool(small);
    // Pools belong to the template and not to its name. Sharing one by name would hand out sparks
    // of scale 2 where 3 is expected.
    EXPECT_EQ(&Manager.GetFromPool(armSparks), &big);
    EXPECT_EQ(big.LocalScale(), Vector3(3));
}

TEST_F(Pools, FillingAheadHappensOnceUnlessToldOtherwise) {
    const PoolInitializeInfo info{.PoolObject = &Coin};
    PoolUtils::Initialize(info);
    EXPECT_EQ(Spares(), 0);
    PoolUtils::Initialize(info, true);
    PoolUtils::Initialize(info, true);
    // The first call fills nothing, the second adds 10 and its repetition none. Passing false
    // below lifts that limit, so 5 more make 15.
    EXPECT_EQ(Spares(), 10);
    Manager.InitializePoolForObject(Coin, 5, false);
    EXPECT_EQ(Spares(), 15);
}

}  // namespace
}  // namespace knockabout
