/*
 * Tests RegisterHotkeys and UnregisterHotkeys with jobs kept in a memory registry. Each registered
 * job gets a global atom named by HotkeyAtomText. The atom's value is written back as the job's
 * HotkeyID and serves as the hotkey identifier on the owner window. The second window probes
 * whether a combination is taken by trying to register it. Unregistering removes the IDs, deletes
 * the atoms and frees the combinations.
 */
#include <gtest/gtest.h>

#include "app/automation/hotkey_jobs.h"
#include "app/automation/hotkeys_win.h"
#include "app/jobs/job_values.h"
#include "common/reg_values.h"
#include "tests/support/memory_registry.h"
#include "tests/support/ui_test_win.h"

namespace mv::test {
namespace {

// Two hidden windows: the one the jobs' hotkeys are registered for, and
// another program's stand-in that tries to take the same combinations.
class HotkeysTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    if (IsSkipped()) return;
    owner_ = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
    other_ = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(owner_ && other_);
  }
  void TearDown() override {
    if (owner_) DestroyWindow(owner_);
    if (other_) DestroyWindow(other_);
  }

  JobName Job(const std::wstring& name, bool hotkey, const std::wstring& combi) {
    const JobName job = *JobName::Make(name);
    const RegValues v(registry_, JobKeyPath(job));
    registry_.CreateKey(v.Path());
    v.SetBool(jv::Hotkey, hotkey);
    v.SetText(jv::HotkeyCombi, combi);
    return job;
  }
  std::optional<std::int32_t> HotkeyId(const JobName& job) {
    return RegValues(registry_, JobKeyPath(job)).Int(jv::HotkeyID);
  }
  // Whether another window can take the combination, which it cannot while a job holds it.
  bool CombinationIsFree(UINT modifiers, UINT key) {
    // A failed RegisterHotKey means some window already holds the combination. A successful probe
    // is undone at once, so it leaves nothing registered.
    if (!RegisterHotKey(other_, 1, modifiers, key)) return false;
    UnregisterHotKey(other_, 1);
    return true;
  }

  MemoryRegistry registry_;
  HWND owner_ = nullptr;
  HWND other_ = nullptr;
};

TEST_F(HotkeysTest, RegisteringHoldsEachCombinationUnderTheJobsAtomUntilUnregistered) {
  // Combinations are stored as text with German modifier names. "Strg+Alt+F9" is probed as
  // MOD_CONTROL | MOD_ALT with VK_F9.
  const JobName fotos = Job(L"Fotos", true, L"Strg+Alt+F9");
  const JobName off = Job(L"Aus", false, L"Strg+Alt+F10");
  ASSERT_TRUE(CombinationIsFree(MOD_CONTROL | MOD_ALT, VK_F9));

  RegisterHotkeys(registry_, owner_);
  const ATOM atom = GlobalFindAtomW(HotkeyAtomText(fotos).c_str());
  ASSERT_NE(atom, 0);
  EXPECT_EQ(HotkeyId(fotos), atom);
  // A job whose Hotkey flag is off gets no HotkeyID at all.
  EXPECT_EQ(HotkeyId(off), std::nullopt);
  EXPECT_FALSE(CombinationIsFree(MOD_CONTROL | MOD_ALT, VK_F9)) << "the job holds its combination";
  EXPECT_TRUE(CombinationIsFree(MOD_CONTROL | MOD_ALT, VK_F10)) << "a job without hotkey holds none";

  UnregisterHotkeys(registry_, owner_);
  EXPECT_EQ(HotkeyId(fotos), std::nullopt);
  EXPECT_EQ(GlobalFindAtomW(HotkeyAtomText(fotos).c_str()), 0) << "the atom is deleted";
  EXPECT_TRUE(CombinationIsFree(MOD_CONTROL | MOD_ALT, VK_F9));
}

TEST_F(HotkeysTest, ACombinationHeldElsewhereStillGetsItsIdentifier) {
  const JobName first = Job(L"A", true, L"Umsch+Alt+F11");
  const JobName second = Job(L"B", true, L"Umsch+Alt+F11");
  RegisterHotkeys(registry_, owner_);
  ASSERT_TRUE(HotkeyId(first).has_value());
  ASSERT_TRUE(HotkeyId(second).has_value());
  // The two IDs differ even though both jobs name the same combination.
  EXPECT_NE(*HotkeyId(first), *HotkeyId(second));
  // The first job in registry order holds the combination.
  UnregisterHotKey(owner_, *HotkeyId(second));
  EXPECT_FALSE(CombinationIsFree(MOD_SHIFT | MOD_ALT, VK_F11));
  UnregisterHotkeys(registry_, owner_);
  EXPECT_TRUE(CombinationIsFree(MOD_SHIFT | MOD_ALT, VK_F11));
}

}  // namespace
}  // namespace mv::test
