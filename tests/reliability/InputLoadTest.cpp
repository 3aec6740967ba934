// 10,000 key messages queued at once: the loop takes one per frame, in
// order, and the space-bar key-downs among them flip sourcePassOnly one
// frame at a time.
#include "ProgramRun.h"

#include "app/Globals.h"

#include <PlatformTesting.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Key {
    int virtualKey;
    bool down;
    bool repeat;
};

// A held space bar with auto-repeat, its release, and keys that change
// nothing, over and over: 10,000 key messages in all.
std::vector<Key> KeyStorm()
{
    const Key pattern[] = {
        {VK_SPACE, true, false}, {VK_SPACE, true, true}, {VK_SPACE, true, true},  {VK_SPACE, false, false},
        {'A', true, false},      {'A', false, false},    {VK_SPACE, true, false}, {VK_RETURN, true, false},
    };
    std::vector<Key> keys;
    while (keys.size() < 10000) {
        for (const Key& key : pattern) {
            keys.push_back(key);
        }
    }
    keys.resize(10000);
    return keys;
}

}  // namespace

TEST(InputUnderLoad, TenThousandQueuedKeyMessagesAreTakenOnePerFrameAndNoneIsLost)
{
    const std::vector<Key> keys = KeyStorm();
    // The storm is queued after frame 1; frame 1 + k shows the state after
    // the k-th message. Escape follows the storm, and its quit message is
    // taken in one more iteration, which still draws its frame.
    const int stormFrame = 1;
    std::vector<bool> predictedSourcePassOnly(keys.size() + 1, false);
    for (std::size_t k = 0; k < keys.size(); ++k) {
        const bool flips = keys[k].virtualKey == VK_SPACE && keys[k].down;
        predictedSourcePassOnly[k + 1] = flips != predictedSourcePassOnly[k];
    }
    const int predictedFrames = stormFrame + static_cast<int>(keys.size()) + 2;

    std::vector<bool> sourcePassOnlyAtFrame;
    std::vector<int> messagesBeforeFrame;
    std::vector<MSG> delivered;
    int messagesSinceFrame = 0;
    const int result = RunProgram(
        predictedFrames + 100,
        [&](HWND window, int frame) {
            sourcePassOnlyAtFrame.push_back(sourcePassOnly);
            messagesBeforeFrame.push_back(messagesSinceFrame);
            messagesSinceFrame = 0;
            if (frame == stormFrame) {
                for (const Key& key : keys) {
                    platform_testing::PushKey(window, key.virtualKey, key.down, key.repeat);
                }
                platform_testing::PushKey(window, VK_ESCAPE, true, false);
            }
        },
        [&](const MSG& message) {
            ++messagesSinceFrame;
            delivered.push_back(message);
        });

    EXPECT_EQ(result, 1);
    ASSERT_EQ(static_cast<int>(sourcePassOnlyAtFrame.size()), predictedFrames);
    ASSERT_EQ(delivered.size(), keys.size() + 2);
    for (std::size_t k = 0; k < keys.size(); ++k) {
        const MSG& message = delivered[k];
        const UINT expectedMessage = keys[k].down ? WM_KEYDOWN : WM_KEYUP;
        if (message.message != expectedMessage || message.wParam != static_cast<WPARAM>(keys[k].virtualKey)) {
            FAIL() << "message " << k + 1 << " is 0x" << std::hex << message.message << " for key 0x" << message.wParam
                   << ", not the queued one";
        }
    }
    EXPECT_EQ(delivered[keys.size()].message, static_cast<UINT>(WM_KEYDOWN));
    EXPECT_EQ(delivered[keys.size()].wParam, static_cast<WPARAM>(VK_ESCAPE));
    EXPECT_EQ(delivered[keys.size() + 1].message, static_cast<UINT>(WM_QUIT));

    for (int frame = stormFrame + 1; frame <= predictedFrames; ++frame) {
        const std::size_t index = static_cast<std::size_t>(frame - 1);
        if (messagesBeforeFrame[index] != 1) {
            FAIL() << "frame " << frame << " came after " << messagesBeforeFrame[index] << " messages, not one";
        }
        const std::size_t taken = std::min(static_cast<std::size_t>(frame - stormFrame), keys.size());
        if (sourcePassOnlyAtFrame[index] != predictedSourcePassOnly[taken]) {
            FAIL() << "frame " << frame << ": sourcePassOnly " << sourcePassOnlyAtFrame[index] << ", predicted "
                   << predictedSourcePassOnly[taken];
        }
    }
    EXPECT_EQ(sourcePassOnly, predictedSourcePassOnly.back());
}
