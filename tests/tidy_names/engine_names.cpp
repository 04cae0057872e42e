// Names as the engine writes them, for the tidy_names test. A line marked "flagged" must be reported
// by the naming check under src/platform; every other line must pass.
namespace engine {

class Base {
 public:
  virtual ~Base() = default;
  virtual void on_update() {}
};

class Probe : public Base {
 public:
  void on_update() override {}
  void set_speed(float speed);
  void SetSpeed(float speed);          // flagged
  void set_target(float targetSpeed);  // flagged
  float public_field = 0.0f;
  float PublicField = 0.0f;  // flagged
  static constexpr int max_count = 4;
  static constexpr int kMaxCount = 4;  // flagged

 private:
  void rebuild();
  void reBuild();  // flagged
  int count_ = 0;
  int count = 0;   // flagged
  int _count = 0;  // flagged
  static const int empty_name;
};

enum class Mode {
  idle,
  Chase,  // flagged
};

template <typename T, int N, bool keep_duplicates>
struct Buffer {};
template <int MaxCount>  // flagged
struct Capped {};
template <typename value_type>  // flagged
struct Holder {};

struct is_probe {};
struct probe_state {};  // flagged

inline int sum_of(int first_value, int second_value) {
  const int total = first_value + second_value;
  int runningTotal = total;  // flagged
  return runningTotal;
}

int SumOf(int a, int b);  // flagged

}  // namespace engine
