#include "platform/audio/AudioResourceHelper.h"

#include "engine/core/Singleton.h"
#include "korvlib/random/Random.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <string_view>

namespace {

using enum AUDIO_ID;

struct Sound {
    AUDIO_ID id;
    std::string_view name;
};

constexpr std::array<Sound, kAudioIdCount> kSounds{{
    {MenuMusic, "bg_ui"},
    {StageMusic, "bg_stage_normal"},
    {BonusMusic, "bg_stage_bonus"},
    {AmbienceChina, "sfx_stage_china"},
    {AmbienceFinland, "sfx_stage_finland"},
    {AmbienceJapan, "sfx_stage_japan"},
    {AmbienceRoman, "sfx_stage_roman"},
    {AmbienceTurkey, "sfx_stage_turkey"},
    {AmbienceSouthKorea, "sfx_stage_southkorea"},
    {AmbienceRussia, "sfx_stage_russia"},
    {AmbienceForest, "sfx_stage_forest"},
    {AmbiencePirate, "sfx_stage_pirate"},
    {AmbienceCandy, "sfx_stage_candy"},
    {AmbienceTribe, "sfx_stage_tribe"},
    {AmbienceAlien, "sfx_stage_alien"},
    {ChangeUI, "sfx_change_ui"},
    {ButtonClicked, "sfx_button_clicked"},
    {BurstBubble, "sfx_burst_bubble"},
    {PetUpgrade, "sfx_pet_upgrade"},
    {PetFeed, "sfx_pet_feed"},
    {PetLottery, "sfx_pet_lottery"},
    {PopCoin, "sfx_pop_coin"},
    {PopItem, "sfx_pop_item"},
    {RankBumpUp, "sfx_rank_bump_up"},
    {Score, "sfx_score"},
    {ScoreRoll, "sfx_score_roll"},
    {NewRecord, "sfx_new_record"},
    {ItemDoubleScore, "sfx_item_double_score"},
    {ItemHappyCandy, "sfx_item_happy_candy"},
    {ItemDoorPlate, "sfx_item_door_plate"},
    {ItemTransformDoor, "sfx_item_transform_door"},
    {ItemFrozenIce, "sfx_item_frozen_ice"},
    {ItemDuckTransform, "sfx_item_duck_transform"},
    {ItemRestoreHp, "sfx_item_restore_hp"},
    {AngryExplosion, "sfx_customer_angry_explosion"},
    {OperationError, "sfx_customer_operation_error"},
    {AngryWarning, "sfx_customer_angry_warning"},
    {TroubleMakerEntrance, "sfx_customer_troublemaker_entrance"},
    {TroubleMakerDestroyed, "sfx_customer_troublemaker_destory"},
    {UnlockStage, "sfx_unlock_stage"},
    {BonusStageEnterExit, "sfx_bonus_stage_enter_eixt"},
    {SwitchStage, "sfx_bonus_switch_stage"},
    {StartGame, "sfx_start_game"},
    {OpenChest, "sfx_open_chest"},
    {KnockIceCube, "sfx_boss_stage_knock_icecube"},
    {LightUp, "sfx_boss_stage_light_up"},
    {MiniGameSuccess, "sfx_small_game_success"},
    {MiniGameFail, "sfx_small_game_fail"},
    {PutHotWater, "sfx_small_game_put_hot_water"},
    {HotWaterBurn, "sfx_small_game_hot_water_burn"},
    {ReceiveSoap, "sfx_samll_game_receive_soap"},
    {LeagueRankRise, "sfx_league_rank_rise"},
    {LeagueRankFall, "sfx_league_rank_fall"},
    {Robot, "sfx_robot"},
    {ThrowTroubleMaker, "sfx_bonus_stage_throw_troublemaker"},
    {Countdown, "sfx_countdown"},
    {Fairy1, "sfx_fairy_1"},
    {Fairy2, "sfx_fairy_2"},
    {Fairy3, "sfx_fairy_3"},
    {PetBen1, "sfx_pet_ben_1"},
    {PetBen2, "sfx_pet_ben_2"},
    {PetEggy1, "sfx_pet_eggy_1"},
    {PetEggy2, "sfx_pet_eggy_2"},
    {PetKoala1, "sfx_pet_koala_1"},
    {PetKoala2, "sfx_pet_koala_2"},
    {PetLion1, "sfx_pet_lion_1"},
    {PetLion2, "sfx_pet_lion_2"},
    {PetMimi1, "sfx_pet_mimi_1"},
    {PetMimi2, "sfx_pet_mimi_2"},
    {PetMudhorse1, "sfx_pet_mudhorse_1"},
    {PetMudhorse2, "sfx_pet_mudhorse_2"},
    {PetNicy1, "sfx_pet_nicy_1"},
    {PetNicy2, "sfx_pet_nicy_2"},
    {PetPandy1, "sfx_pet_pandy_1"},
    {PetPandy2, "sfx_pet_pandy_2"},
    {GameOver, "sfx_gameover"},
    {Gold, "gold"},
    {BossComing, "boss_coming"},
    {BossDie, "boss_die"},
    {BossHit, "sfx_boss_hitted"},
    {GameSuccess, "sfx_game_success"},
    {FullPool, "sfx_full_pool"},
}};

struct PetVoices {
    _pet_id pet;
    AUDIO_ID first;
    AUDIO_ID second;
};

constexpr std::array<PetVoices, 8> kPetVoices{{
    {_pet_id::Eggy, PetEggy1, PetEggy2},
    {_pet_id::Lion, PetLion1, PetLion2},
    {_pet_id::Nicy, PetNicy1, PetNicy2},
    {_pet_id::Pandy, PetPandy1, PetPandy2},
    {_pet_id::Mudhorse, PetMudhorse1, PetMudhorse2},
    {_pet_id::Koala, PetKoala1, PetKoala2},
    {_pet_id::Ben, PetBen1, PetBen2},
    {_pet_id::Mimi, PetMimi1, PetMimi2},
}};

constexpr int kHighestDraw = 100;
constexpr int kSecondPetVoiceFrom = 50;
constexpr int kSecondFairyVoiceFrom = 33;
constexpr int kThirdFairyVoiceFrom = 66;

} // namespace

AudioResourceHelper& AudioResourceHelper::sharedInstance() {
    return engine::singleton<AudioResourceHelper>();
}

std::string AudioResourceHelper::getAudioFileName(AUDIO_ID id) const {
    const auto sound = std::ranges::find(kSounds, id, &Sound::id);
    return fmt::format("Sound/{}.mp3", sound == kSounds.end() ? std::string_view() : sound->name);
}

std::string AudioResourceHelper::getPetAudioFileName(_pet_id pet) const {
    const int draw = Korvlib::Random::getValue(kHighestDraw);
    const auto voices = std::ranges::find(kPetVoices, pet, &PetVoices::pet);
    if (voices == kPetVoices.end())
        return {};
    return getAudioFileName(draw < kSecondPetVoiceFrom ? voices->first : voices->second);
}

std::string AudioResourceHelper::getFairyAudioFileName() const {
    const int draw = Korvlib::Random::getValue(kHighestDraw);
    if (draw < kSecondFairyVoiceFrom)
        return getAudioFileName(Fairy1);
    return getAudioFileName(draw < kThirdFairyVoiceFrom ? Fairy2 : Fairy3);
}
