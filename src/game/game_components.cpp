/*
 * Binds component classes to the text names by which content refers to them.
 * RegisterGameComponents gets the registry from its caller, makes one add call per class and keeps
 * nothing itself. Each call names the class twice, as a template argument for the compiler and as
 * a string for content, and the includes supply the class definitions. A new component therefore
 * needs both its header and a line in the function before content can name it through this list.
 */
#include "game/game_components.h"

#include "frontend/full_screen_objective_ui.h"
#include "frontend/level_button.h"
#include "frontend/location_button.h"
#include "frontend/location_button_new.h"
#include "frontend/location_objectives_ui_on_map.h"
#include "frontend/location_objectives_ui_on_map_new.h"
#include "frontend/main_menu_controller.h"
#include "frontend/map_screen_controller.h"
#include "frontend/map_zone_buttons.h"
#include "frontend/map_zone_ui.h"
#include "frontend/notification_window.h"
#include "frontend/objective_icon.h"
#include "frontend/scenes_menu.h"
#include "frontend/tutorial_arrow_first_mission.h"
#include "gameplay/enemies/enemy_spawner.h"
#include "gameplay/enemies/enemy_spider.h"
#include "gameplay/enemies/enemy_stickman.h"
#include "gameplay/enemies/enemy_stickman_melee.h"
#include "gameplay/enemies/enemy_stickman_zombie.h"
#include "gameplay/enemies/lava_ball.h"
#include "gameplay/enemies/level_enemy_spawner.h"
#include "gameplay/enemies/training_enemy.h"
#include "gameplay/enemies/training_enemy_activate_trigger.h"
#include "gameplay/flow/ambient_light_settings.h"
#include "gameplay/flow/apply_level_settings.h"
#include "gameplay/flow/game_controller.h"
#include "gameplay/flow/game_controller_levels.h"
#include "gameplay/flow/game_finish_trigger.h"
#include "gameplay/flow/game_health_decrease_trigger.h"
#include "gameplay/flow/game_restart_trigger.h"
#include "gameplay/flow/gate_activator.h"
#include "gameplay/flow/level_settings.h"
#include "gameplay/flow/load_game_controller.h"
#include "gameplay/flow/scene_button.h"
#include "gameplay/flow/set_fog_n_background.h"
#include "gameplay/hud/blood_screen.h"
#include "gameplay/hud/game_over_ui.h"
#include "gameplay/hud/game_texts_effects.h"
#include "gameplay/hud/game_ui_view.h"
#include "gameplay/hud/game_ui_view_levels.h"
#include "gameplay/hud/kills_stats_label.h"
#include "gameplay/hud/ui_loading.h"
#include "gameplay/objects/auto_destruct.h"
#include "gameplay/objects/destroy_after_time.h"
#include "gameplay/objects/destroy_on_animation_finished.h"
#include "gameplay/objects/destroy_sound_on_finish.h"
#include "gameplay/objects/object_group.h"
#include "gameplay/objects/object_group_controller.h"
#include "gameplay/pickups/add_random_force.h"
#include "gameplay/pickups/food_pickup.h"
#include "gameplay/pickups/food_spawner.h"
#include "gameplay/pickups/health_pickup.h"
#include "gameplay/pickups/health_spawner.h"
#include "gameplay/pickups/kitten_ai.h"
#include "gameplay/pickups/look_at_stickman.h"
#include "gameplay/pickups/mission_item_spawner.h"
#include "gameplay/pickups/player_spawn_positions.h"
#include "gameplay/pickups/waypoints_list.h"
#include "gameplay/player/stickman_controller.h"
#include "gameplay/weapons/set_random_weapon_animation_time.h"
#include "gameplay/weapons/stickman_sounds.h"
#include "gameplay/weapons/stickman_weapons_view.h"
#include "gameplay/weapons/weapon_firing.h"
#include "gameplay/weapons/weapon_pickup.h"
#include "gameplay/weapons/weapon_spawner.h"
#include "platform/core/component_registry.h"
#include "scenefx/animated_uvs.h"
#include "scenefx/animation_activator.h"
#include "scenefx/animation_buttons.h"
#include "scenefx/animation_trigger.h"
#include "scenefx/billboard.h"
#include "scenefx/bird.h"
#include "scenefx/blink_image_sequence_eye.h"
#include "scenefx/blinks_image_sequence_controller.h"
#include "scenefx/button_on_select.h"
#include "scenefx/camera_behaviors.h"
#include "scenefx/camera_control.h"
#include "scenefx/clouds_control.h"
#include "scenefx/enable_disable_objects.h"
#include "scenefx/fairy_costume_settings.h"
#include "scenefx/fairy_costumes.h"
#include "scenefx/fire_light_control.h"
#include "scenefx/move_transform.h"
#include "scenefx/rotate.h"
#include "scenefx/scrolling_uvs.h"
#include "scenefx/select_button_on_enable.h"
#include "scenefx/set_sorting_order.h"
#include "scenefx/sun_control.h"
#include "scenefx/swarm.h"
#include "scenefx/swarm_center.h"
#include "scenefx/water_fade.h"
#include "services/dont_destroy_on_load.h"
#include "services/interstitial_integration.h"
#include "services/more_apps_button.h"
#include "services/preload_stuff.h"
#include "services/privacy_policy.h"
#include "services/review.h"
#include "services/screen_shot_maker.h"
#include "services/sounds_controller.h"
#include "services/sounds_group.h"

namespace fivezones {

// The string is spelled like the class in each line, but nothing ties the two together: the
// compiler checks the class and not the string. A renamed class still compiles with its old
// string, and that string has to stay as long as content uses it. The lines follow neither the
// alphabet nor the order of the includes, so search the whole list before adding a name.
void RegisterGameComponents(engine::ComponentRegistry& registry) {
  // One line per component type, under the name content uses.
  registry.add<AutoDestruct>("AutoDestruct");
  // From here to FairyCostumeSettings the classes come from scenefx. The strings carry no folder,
  // so a class with the same plain name in another folder would need a different string.
  registry.add<Billboard>("Billboard");
  registry.add<CameraBehaviors>("CameraBehaviors");
  registry.add<CameraControl>("CameraControl");
  registry.add<CloudsControl>("CloudsControl");
  registry.add<FireLightControl>("FireLightControl");
  registry.add<MoveTransform>("MoveTransform");
  registry.add<Rotate>("Rotate");
  registry.add<SetSortingOrder>("SetSortingOrder");
  registry.add<SunControl>("SunControl");
  registry.add<AnimatedUVs>("AnimatedUVs");
  registry.add<AnimationActivator>("AnimationActivator");
  registry.add<AnimationTrigger>("AnimationTrigger");
  registry.add<Bird>("Bird");
  // This name starts with "Blink" and the controller's below with "Blinks"; content has to match
  // each spelling exactly.
  registry.add<BlinkImageSequenceEye>("BlinkImageSequenceEye");
  registry.add<BlinksImageSequenceController>("BlinksImageSequenceController");
  registry.add<ButtonOnSelect>("ButtonOnSelect");
  registry.add<ScrollingUVs>("ScrollingUVs");
  registry.add<SelectButtonOnEnable>("SelectButtonOnEnable");
  registry.add<Swarm>("Swarm");
  registry.add<SwarmCenter>("SwarmCenter");
  registry.add<WaterFade>("WaterFade");
  registry.add<AnimationButtons>("AnimationButtons");
  registry.add<EnableDisableObjects>("EnableDisableObjects");
  registry.add<FairyCostumes>("FairyCostumes");
  registry.add<FairyCostumeSettings>("FairyCostumeSettings");
  // Its column appears only in a world that has the ImmediateGui system, because on_create
  // registers the drawing there and otherwise does nothing.
  registry.add<ScenesMenu>("ScenesMenu");
  registry.add<BloodScreen>("BloodScreen");
  registry.add<EnemySpawner>("EnemySpawner");
  // The stickman enemies stand apart in this list: EnemyStickmanMelee and EnemyStickmanZombie
  // follow further down. A line names exactly the class in its angle brackets, so a derived class
  // needs a line of its own.
  registry.add<EnemyStickman>("EnemyStickman");
  registry.add<EnemySpider>("EnemySpider");
  registry.add<LavaBall>("LavaBall");
  registry.add<TrainingEnemy>("TrainingEnemy");
  registry.add<TrainingEnemyActivateTrigger>("TrainingEnemyActivateTrigger");
  registry.add<LevelEnemySpawner>("LevelEnemySpawner");
  registry.add<EnemyStickmanMelee>("EnemyStickmanMelee");
  registry.add<FullScreenObjectiveUI>("FullScreenObjectiveUI");
  // GameController and GameControllerLevels are separate names, as are GameUIView and
  // GameUIViewLevels below, so content chooses between them by the full string.
  registry.add<GameController>("GameController");
  registry.add<GameControllerLevels>("GameControllerLevels");
  registry.add<GameFinishTrigger>("GameFinishTrigger");
  registry.add<GameHealthDecreaseTrigger>("GameHealthDecreaseTrigger");
  registry.add<GameRestartTrigger>("GameRestartTrigger");
  registry.add<SceneButton>("SceneButton");
  // A button's activator is placed as one of its kinds; the base, which does nothing, is no content type.
  registry.add<GateActivator>("GateActivator");
  registry.add<LoadGameController>("LoadGameController");
  registry.add<GameUIView>("GameUIView");
  registry.add<GameUIViewLevels>("GameUIViewLevels");
  registry.add<InterstitialIntegration>("InterstitialIntegration");
  registry.add<KillsStatsLabel>("KillsStatsLabel");
  registry.add<LevelButton>("LevelButton");
  registry.add<MainMenuController>("MainMenuController");
  // GameModel::CurrentMission must be set before this component starts, since the counter picks
  // its refresh once, in on_start. With a target of 20 food items and 7 eaten it then writes
  // "7/20" on each update.
  registry.add<ObjectiveIcon>("ObjectiveIcon");
  // MapZoneButtons holds its list as references to this class.
  registry.add<LocationButton>("LocationButton");
  registry.add<LocationButtonNew>("LocationButtonNew");
  // The map controller has a separate reference for each of the two panel classes, this one and
  // the one below, so both names are needed while content fills both. ObjectivesPanelViews, which
  // does their view switching, has no line because it is a static helper that cannot be
  // constructed.
  registry.add<LocationObjectivesUIOnMap>("LocationObjectivesUIOnMap");
  registry.add<LocationObjectivesUIOnMapNew>("LocationObjectivesUIOnMapNew");
  // Besides the two panels, this class refers to NotificationWindow and PrivacyPolicy, which are
  // registered further down under their own names.
  registry.add<MapScreenController>("MapScreenController");
  registry.add<MapZoneButtons>("MapZoneButtons");
  // Belongs on the root of a zone template, whose path is "MenuMap/ZonesNewUI/MapZone" followed by
  // the zone. Renaming the string would affect the template of each zone, not just the map scene.
  registry.add<MapZoneUI>("MapZoneUI");
  // It has to start before the map's controller, or its on_start would hide a notice already
  // shown. Its place in the scene takes care of that, not its place after the controller in this
  // list.
  registry.add<NotificationWindow>("NotificationWindow");
  // A map visit after the first press still creates this component; its on_start then finds the
  // stored press and destroys the object.
  registry.add<TutorialArrowFirstMission>("TutorialArrowFirstMission");
  registry.add<UILoading>("UILoading");
  registry.add<DestroyAfterTime>("DestroyAfterTime");
  registry.add<EnemyStickmanZombie>("EnemyStickmanZombie");
  registry.add<DestroyOnAnimationFinished>("DestroyOnAnimationFinished");
  registry.add<DestroySoundOnFinish>("DestroySoundOnFinish");
  registry.add<ObjectGroup>("ObjectGroup");
  registry.add<ObjectGroupController>("ObjectGroupController");
  registry.add<AddRandomForce>("AddRandomForce");
  registry.add<FoodPickup>("FoodPickup");
  registry.add<FoodSpawner>("FoodSpawner");
  registry.add<HealthPickup>("HealthPickup");
  registry.add<HealthSpawner>("HealthSpawner");
  registry.add<KittenAI>("KittenAI");
  registry.add<LookAtStickman>("LookAtStickman");
  registry.add<MissionItemSpawner>("MissionItemSpawner");
  registry.add<PlayerSpawnPositions>("PlayerSpawnPositions");
  registry.add<WaypointsList>("WaypointsList");
  // The classes from here to SoundsGroup come from services, but InterstitialIntegration, from the
  // same folder, is registered much higher up.
  registry.add<PrivacyPolicy>("PrivacyPolicy");
  registry.add<DontDestroyOnLoad>("DontDestroyOnLoad");
  registry.add<PreloadStuff>("PreloadStuff");
  registry.add<ScreenShotMaker>("ScreenShotMaker");
  registry.add<MoreAppsButton>("MoreAppsButton");
  registry.add<Review>("Review");
  registry.add<SoundsController>("SoundsController");
  registry.add<SoundsGroup>("SoundsGroup");
  registry.add<StickmanController>("StickmanController");
  registry.add<StickmanSounds>("StickmanSounds");
  registry.add<StickmanWeaponsView>("StickmanWeaponsView");
  registry.add<WeaponFiring>("WeaponFiring");
  registry.add<WeaponPickup>("WeaponPickup");
  registry.add<WeaponSpawner>("WeaponSpawner");
  registry.add<SetRandomWeaponAnimationTime>("SetRandomWeaponAnimationTime");
  // The last six lines return to gameplay/flow and gameplay/hud, whose other classes are
  // registered above, so the end of the list is no group of its own.
  registry.add<AmbientLightSettings>("AmbientLightSettings");
  registry.add<ApplyLevelSettings>("ApplyLevelSettings");
  registry.add<LevelSettings>("LevelSettings");
  registry.add<SetFogNBackground>("SetFogNBackground");
  registry.add<GameOverUI>("GameOverUI");
  registry.add<GameTextsEffects>("GameTextsEffects");
}

}  // namespace fivezones
