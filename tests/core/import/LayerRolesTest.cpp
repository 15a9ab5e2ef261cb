// Layer roles guessed from the names architects use.
#include "import/LayerRoles.h"

#include <gtest/gtest.h>

namespace {

// Checks that GuessRole reads a role from English and Russian layer names in differing letter
// case, with or without a prefix, and that an id made by RoleId leads RoleFromId back to the same
// role.
struct TGuess {
    const char* Name;
    TLayerRole Role;
};

class LayerRoleGuess : public testing::TestWithParam<TGuess> {};

TEST_P(LayerRoleGuess, FromTheLayerName) { EXPECT_EQ(GuessRole(GetParam().Name), GetParam().Role); }

// A name that merely begins with a known word is not enough: "WALLPAPER" gives Skip, while
// "A-WALL-EXT" still gives Walls.
INSTANTIATE_TEST_SUITE_P(
    Names, LayerRoleGuess,
    testing::Values(TGuess{"A-WALL", TLayerRole::Walls}, TGuess{"wall", TLayerRole::Walls},
                    TGuess{"Walls", TLayerRole::Walls}, TGuess{"стены", TLayerRole::Walls},
                    TGuess{"A-WALL-EXT", TLayerRole::Walls}, TGuess{"A-DOOR", TLayerRole::Doors},
                    TGuess{"Door", TLayerRole::Doors}, TGuess{"Двери", TLayerRole::Doors},
                    TGuess{"a-glaz", TLayerRole::Windows}, TGuess{"WINDOW", TLayerRole::Windows},
                    TGuess{"окна", TLayerRole::Windows}, TGuess{"WALLPAPER", TLayerRole::Skip},
                    TGuess{"A-FURN", TLayerRole::Skip}, TGuess{"0", TLayerRole::Skip}));

TEST(LayerRoleIds, ReadBackAsTheRoleTheyName)
{
    for (const TLayerRole role : AllLayerRoles)
        EXPECT_EQ(RoleFromId(RoleId(role)), role) << RoleId(role);
    // "wall" is a layer name GuessRole accepts, not an id.
    EXPECT_EQ(RoleFromId("wall"), std::nullopt);
}

} // namespace
