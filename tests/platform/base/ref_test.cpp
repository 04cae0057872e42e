#include "platform/base/ref.h"

#include <gtest/gtest.h>

#include <memory>

namespace engine {
namespace {

// Something a ref can name, destroyed at will.
struct Target : Handled {
  using Handled::invalidate_handle;
};

// Declared and never defined in this file: the checks below must not need its definition.
struct Opaque;

TEST(Ref, ChecksWhetherItsTargetExistsWithoutItsDefinition) {
  const Ref<Opaque> unset;
  EXPECT_FALSE(unset.alive());
  EXPECT_FALSE(unset);
  EXPECT_TRUE(unset.empty());
  EXPECT_EQ(unset, Ref<Opaque>(nullptr));
}

TEST(Ref, EveryCheckReadsEmptyFromTheMomentItsTargetGoes) {
  auto target = std::make_unique<Target>();
  const Ref<Target> ref = target.get();
  EXPECT_TRUE(ref.alive());
  EXPECT_TRUE(ref);
  EXPECT_FALSE(ref.empty());
  EXPECT_EQ(ref.get(), target.get());

  // Invalidated while the memory is still there, as a destroy inside a frame leaves it.
  target->invalidate_handle();
  EXPECT_FALSE(ref.alive());
  EXPECT_FALSE(ref);
  EXPECT_TRUE(ref.empty());
  EXPECT_EQ(ref.get(), nullptr);

  // The freed slot goes to the next target; the old ref must not read it.
  target.reset();
  const auto next = std::make_unique<Target>();
  EXPECT_EQ(next->handle().slot, ref.handle().slot);
  EXPECT_FALSE(ref.alive());
  EXPECT_EQ(ref.get(), nullptr);
  EXPECT_TRUE(Ref<Target>(next.get()).alive());
}

}  // namespace
}  // namespace engine
