/*
 * Turns the recipe files under the source folder into MP3 jobs on a plan. planSound() parses each
 * file and hands its recipes to planRecipe(), which reads the score at once, because its text goes
 * into the job's digest, and leaves compiling, mixing and encoding to a closure that the plan
 * receives.
 */
#include "bake/sound/SoundStage.h"

#include "bake/sound/Converters.h"
#include "bake/sound/Mixdown.h"

#include <algorithm>

namespace bake {

namespace {

// Raise this with any change to the code that alters what a recipe sounds like.
constexpr std::string_view kSoundVersion = "sound 1";

void planRecipe(Plan& plan, const sound::Recipe& recipe) {
    const bool scored = std::ranges::count(recipe.layers, "part", &sound::Line::kind) > 0;
    const fs::path scorePath = plan.sourceFolder() / "music" / (recipe.name() + ".abc");
    const std::string score = scored ? readFile(scorePath) : std::string();

    // Captures by value, since the recipe belongs to a loop in planSound() that may be over when
    // the plan runs this.
    const auto make = [=] {
        const auto compile = [&] { return sound::compileScore(score); };
        const std::string midi = scored ? blaming([&] { return locate(scorePath); }, compile) : std::string();
        return std::vector{sound::encodeMp3(sound::mixDown(recipe, midi))};
    };
    plan.add({recipe.heading.place(),
              {"Sound/" + recipe.name() + ".mp3"},
              digest({kSoundVersion, recipe.text, score}),
              make});
}

} // namespace

void planSound(Plan& plan) {
    for (const fs::path& file : filesBelow(plan.sourceFolder() / "sound")) {
        plan.attempt(locate(file), [&] {
            for (const sound::Recipe& recipe : sound::parseRecipes(readFile(file), file))
                plan.attempt(recipe.heading.place(), [&] { planRecipe(plan, recipe); });
        });
    }
}

} // namespace bake
