// The installed files that no place of the game opens, each with the reason. The sweep fails on any other file that no
// place opens, so that someone decides whether it is dead or a place is missing; and on an entry here that a place
// does open, or that is no longer installed, so that the table stays true.
#pragma once

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>
#include <vector>

namespace dev {

// Each pair holds a file's path and then the reason. The path is matched as whole text, case and
// folder included, so it has to be spelled just as the installed file is, as in
// sfx_samll_game_receive_soap. The count 62 must change together with the rows: a row too many
// does not compile, while a row too few does, and leaves a last pair of two empty views that
// filesWithReasons would hand out as a file with no name. The rows stand in byte order, capitals
// before small letters, but neither function below depends on that.
inline constexpr std::array<std::pair<std::string_view, std::string_view>, 62> kUnopenedFiles{{
    {".baked", "the bake's record of what it made; the game never reads it"},
    {"Sound/bg_stage_bonus.mp3",
     "the bonus stage's music: it is in the table of sounds, and nothing plays it in this edition"},
    {"Sound/boss_die.mp3", "played by GameScene::onBossDead, which nothing calls in this edition"},
    {"Sound/sfx_burst_bubble.mp3", "played when a bubble of the stage map's BubbleLayer is tapped: no screen of this "
                                   "edition shows that layer, and the gallery taps none"},
    {"Sound/sfx_fairy_1.mp3", "played by GameScene::playFairySfx, which nothing calls in this edition"},
    {"Sound/sfx_fairy_2.mp3", "played by GameScene::playFairySfx, which nothing calls in this edition"},
    {"Sound/sfx_fairy_3.mp3", "played by GameScene::playFairySfx, which nothing calls in this edition"},
    {"Sound/sfx_league_rank_fall.mp3", "in the table of sounds, and nothing plays it in this edition"},
    {"Sound/sfx_league_rank_rise.mp3", "in the table of sounds, and nothing plays it in this edition"},
    {"Sound/sfx_new_record.mp3", "in the table of sounds, and nothing plays it in this edition"},
    {"Sound/sfx_open_chest.mp3", "in the table of sounds, and nothing plays it in this edition"},
    {"Sound/sfx_pet_ben_1.mp3",
     "a pet's voice when it is tapped on the pet screens, which no button of this edition opens"},
    {"Sound/sfx_pet_ben_2.mp3",
     "a pet's voice when it is tapped on the pet screens, which no button of this edition opens"},
    {"Sound/sfx_pet_eggy_1.mp3",
     "a pet's voice when it is tapped on the pet screens, which no button of this edition opens"},
    {"Sound/sfx_pet_eggy_2.mp3",
     "a pet's voice when it is tapped on the pet screens, which no button of this edition opens"},
    {"Sound/sfx_pet_koala_1.mp3",
     "a pet's voice when it is tapped on the pet screens, which no button of this edition opens"},
    {"Sound/sfx_pet_koala_2.mp3",
     "a pet's voice when it is tapped on the pet screens, which no button of this edition opens"},
    {"Sound/sfx_pet_lion_1.mp3",
     "a pet's voice when it is tapped on the pet screens, which no button of this edition opens"},
    {"Sound/sfx_pet_lion_2.mp3",
     "a pet's voice when it is tapped on the pet screens, which no button of this edition opens"},
    {"Sound/sfx_pet_mimi_1.mp3",
     "a pet's voice when it is tapped on the pet screens, which no button of this edition opens"},
    {"Sound/sfx_pet_mimi_2.mp3",
     "a pet's voice when it is tapped on the pet screens, which no button of this edition opens"},
    {"Sound/sfx_pet_mudhorse_1.mp3",
     "a pet's voice when it is tapped on the pet screens, which no button of this edition opens"},
    {"Sound/sfx_pet_mudhorse_2.mp3",
     "a pet's voice when it is tapped on the pet screens, which no button of this edition opens"},
    {"Sound/sfx_pet_nicy_1.mp3",
     "a pet's voice when it is tapped on the pet screens, which no button of this edition opens"},
    {"Sound/sfx_pet_nicy_2.mp3",
     "a pet's voice when it is tapped on the pet screens, which no button of this edition opens"},
    {"Sound/sfx_pet_pandy_1.mp3",
     "a pet's voice when it is tapped on the pet screens, which no button of this edition opens"},
    {"Sound/sfx_pet_pandy_2.mp3",
     "a pet's voice when it is tapped on the pet screens, which no button of this edition opens"},
    {"Sound/sfx_samll_game_receive_soap.mp3", "in the table of sounds, and nothing plays it in this edition"},
    {"Sound/sfx_score_roll.mp3", "in the table of sounds, and nothing plays it in this edition"},
    {"Sound/sfx_small_game_fail.mp3", "in the table of sounds, and nothing plays it in this edition"},
    {"Sound/sfx_small_game_hot_water_burn.mp3", "in the table of sounds, and nothing plays it in this edition"},
    {"Sound/sfx_small_game_put_hot_water.mp3", "in the table of sounds, and nothing plays it in this edition"},
    {"Sound/sfx_small_game_success.mp3", "in the table of sounds, and nothing plays it in this edition"},
    {"Sound/sfx_unlock_stage.mp3", "in the table of sounds, and nothing plays it in this edition"},
    {"armature/MainScene/main_scene_pet_cat.plist",
     "a pet's armature, which only createPetArmature makes, and nothing calls it in this edition"},
    {"armature/MainScene/main_scene_pet_cat.png",
     "a pet's armature, which only createPetArmature makes, and nothing calls it in this edition"},
    {"armature/MainScene/main_scene_pet_cat.xml",
     "a pet's armature, which only createPetArmature makes, and nothing calls it in this edition"},
    {"armature/MainScene/main_scene_pet_duck.plist",
     "a pet's armature, which only createPetArmature makes, and nothing calls it in this edition"},
    {"armature/MainScene/main_scene_pet_duck.png",
     "a pet's armature, which only createPetArmature makes, and nothing calls it in this edition"},
    {"armature/MainScene/main_scene_pet_duck.xml",
     "a pet's armature, which only createPetArmature makes, and nothing calls it in this edition"},
    {"armature/MainScene/main_scene_pet_koala.plist",
     "a pet's armature, which only createPetArmature makes, and nothing calls it in this edition"},
    {"armature/MainScene/main_scene_pet_koala.png",
     "a pet's armature, which only createPetArmature makes, and nothing calls it in this edition"},
    {"armature/MainScene/main_scene_pet_koala.xml",
     "a pet's armature, which only createPetArmature makes, and nothing calls it in this edition"},
    {"armature/MainScene/main_scene_pet_lion.plist",
     "a pet's armature, which only createPetArmature makes, and nothing calls it in this edition"},
    {"armature/MainScene/main_scene_pet_lion.png",
     "a pet's armature, which only createPetArmature makes, and nothing calls it in this edition"},
    {"armature/MainScene/main_scene_pet_lion.xml",
     "a pet's armature, which only createPetArmature makes, and nothing calls it in this edition"},
    {"armature/MainScene/main_scene_pet_orangutan.plist",
     "a pet's armature, which only createPetArmature makes, and nothing calls it in this edition"},
    {"armature/MainScene/main_scene_pet_orangutan.png",
     "a pet's armature, which only createPetArmature makes, and nothing calls it in this edition"},
    {"armature/MainScene/main_scene_pet_orangutan.xml",
     "a pet's armature, which only createPetArmature makes, and nothing calls it in this edition"},
    {"armature/MainScene/main_scene_pet_panda.plist",
     "a pet's armature, which only createPetArmature makes, and nothing calls it in this edition"},
    {"armature/MainScene/main_scene_pet_panda.png",
     "a pet's armature, which only createPetArmature makes, and nothing calls it in this edition"},
    {"armature/MainScene/main_scene_pet_panda.xml",
     "a pet's armature, which only createPetArmature makes, and nothing calls it in this edition"},
    {"armature/MainScene/main_scene_pet_rabbit.plist",
     "a pet's armature, which only createPetArmature makes, and nothing calls it in this edition"},
    {"armature/MainScene/main_scene_pet_rabbit.png",
     "a pet's armature, which only createPetArmature makes, and nothing calls it in this edition"},
    {"armature/MainScene/main_scene_pet_rabbit.xml",
     "a pet's armature, which only createPetArmature makes, and nothing calls it in this edition"},
    {"ccb/ItemDuckGuide.xml", "the duck's item guide: the game only shows the happy candy's"},
    {"default.png", "stands in for a remote picture that did not download; no place downloads one"},
    {"files.xxh3", "the list of installed files, which the reading of files itself opens by its path, not as an "
                   "asset; the tests of the list take it away and damage it"},
    {"icon.png", "the desktop window's icon; brenova-dev opens no window"},
    {"img/GameScene/common/CounterLayer/countdown_1.png",
     "a later digit of the count-down, which the game never starts in this edition; the gallery shows its first"},
    {"img/GameScene/common/CounterLayer/countdown_2.png",
     "a later digit of the count-down, which the game never starts in this edition; the gallery shows its first"},
    {"img/default_mask.png", "masks a remote picture that did download; no place downloads one"},
}};

// Empty for a file that is not in the table.
inline std::string_view reasonUnopened(std::string_view file) {
    // The search goes through the table from the top and, through the projection, compares only
    // the path of each pair, so the text of a reason can never match. For icon.png it passes 58
    // rows and stops at the 59th. Should a path stand in two rows, the upper one wins and the
    // reason in the lower one is never returned. Nothing is trimmed or normalised:
    // sound/boss_die.mp3 with a small s, or a path with another folder in front of Sound, finds
    // nothing.
    const auto entry = std::ranges::find(kUnopenedFiles, file, &std::pair<std::string_view, std::string_view>::first);
    // The iterator is compared with the end before its reason is read, since the end points past
    // the last row and must not be dereferenced. A caller tells the two outcomes apart by whether
    // the view is empty, so no row may be given an empty reason: it would look the same as a file
    // that is not listed. The reasons are views of string literals, which live as long as the
    // program, so a caller may keep the result after the argument's own text is gone.
    return entry == kUnopenedFiles.end() ? std::string_view() : entry->second;
}

// Gives the first column of the table, for a caller that starts from the listed files, where
// reasonUnopened starts from one file and looks for its row. The result has one element for each
// row, 62 as the table stands, in the table's order, and a path that stood in two rows would come
// twice. The vector is made anew at each call and belongs to the caller, who may sort it or erase
// from it without touching the table.
inline std::vector<std::string_view> filesWithReasons() {
    std::vector<std::string_view> files;
    // The number of rows is known ahead, so the room is made once and the pushes below never have
    // to move what is already there.
    files.reserve(kUnopenedFiles.size());
    // The rows are bound by reference and the reason is left unused, since a caller that wants it
    // can ask reasonUnopened with the path. A push copies a pointer and a length, not the
    // characters, so the elements refer to the table's literals and outlive the vector itself.
    for (const auto& [file, reason] : kUnopenedFiles)
        files.push_back(file);
    return files;
}

} // namespace dev
