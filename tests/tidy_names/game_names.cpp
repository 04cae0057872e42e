// Names as the game writes them, for the tidy_names test. A line marked "flagged" must be reported
// by the naming check in a game folder; every other line must pass.
// The engine's names, declared in a game file, are held to the game's rules; only overrides of them
// pass.
namespace engine {

class Component {
 public:
  virtual ~Component() = default;
  virtual void on_update() {}  // flagged
  virtual void describe() {}   // flagged
};

template <typename E>
struct EnumNames;

}  // namespace engine

namespace fivezones {

class Probe : public engine::Component {
 public:
  void on_update() override {}
  void describe() override {}
  void on_start();  // flagged
  void GetDamage(float amount, bool byPlayer);
  void get_damage(float amount);  // flagged
  int Team = 0;
  float firingVolume = 0.25f;
  float _minDetectDist = 100.0f;
  float Bad_field = 0.0f;  // flagged
  static constexpr int kMaxCount = 4;
  static constexpr int ZoneCount = 5;
  static constexpr int max_count = 4;  // flagged
  static inline int Instance = 0;
  static inline int instance = 0;  // flagged

 protected:
  float _health = 1.0f;
  bool isFriendly = false;
  bool is_friendly = false;  // flagged

 private:
  void idleStep();
  void ChooseSpawnPoint();
  void choose_spawn_point();  // flagged
  bool dying = false;
  bool taken_ = false;
  bool countingDown_ = false;  // flagged
  bool Dying = false;          // flagged
  static inline bool started_ = false;
};

struct Row {
  int arms_pose = 0;
  int shoot_kind = 0;
};

enum class WeaponType {
  None,
  Pistol1,
  ak47,  // flagged
};

inline int SumOf(int team_a, int teamB) {
  const int best_distance = team_a + teamB;
  int bestDistance = best_distance;  // flagged
  return bestDistance;
}

int sum_of(int a, int b);  // flagged

}  // namespace fivezones

template <>
struct engine::EnumNames<fivezones::WeaponType> {
  static int entries() {
    static constexpr int names[] = {1};
    return names[0];
  }
  static int Entries();
  static int other_entries();  // flagged
};
