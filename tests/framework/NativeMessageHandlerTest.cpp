/*
 * Feeds messages for numbered receivers into the native message handler and checks what comes out
 * at dispatch. Raw pointers and sizes, or ready strings, go in together with a receiver id;
 * ProcessMessages then hands the decoded messages to whoever is registered under that id. The
 * fixture registers a RecordingReceiver, whose list the assertions read back, so a test queues
 * first, dispatches second and looks last. The handler's state is static and LambdaReceiver is a
 * singleton, so both outlive a test and are cleared in teardown. Log captures show what was
 * dropped or reported on the way.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "RecordingReceiver.h"
#include "engine/core/Log.h"
#include "framework/LambdaReceiver.h"
#include "framework/NativeMessageHandler.h"

using QV::NativeMessageHandler;
using testsupport::RecordingReceiver;

namespace {

class NativeMessageHandlerTest : public ::testing::Test {
protected:
    void SetUp() override {
        receiver = std::make_shared<RecordingReceiver>();
        // The handler does not own the receiver, so the fixture's shared_ptr has to keep it alive
        // for the whole test. Were it released early, messages for this id would go nowhere.
        id = NativeMessageHandler::RegisterMessageReceiver(receiver);
    }
    void TearDown() override {
        // Buffer sizes are checked from a fresh start: one test expects 0 and another 65536 after
        // its first growth. A buffer left over from an earlier test in the same process would
        // break both.
        NativeMessageHandler::Shutdown();
        // Initialize keeps an id it already has, so the singleton must not carry one over from
        // before the shutdown.
        QV::LambdaReceiver::Instance()->Reset();
    }
    std::shared_ptr<RecordingReceiver> receiver;
    int32_t id = 0;
};

using Args = std::optional<std::vector<std::string>>;
using Bytes = std::optional<std::vector<uint8_t>>;

// One call of the callback and the message it should produce. Pointers and sizes are separate
// fields so that a row can make them disagree, such as a null module with size 9. The want fields
// are compared when delivered is true; there nullopt means the part is absent, which is not the
// same as an empty vector.
struct DecodeCase {
    const char* name;
    const char* module;
    int32_t moduleSize;
    const char* block;
    int32_t blockSize;
    int32_t count;
    const char* data;
    int32_t dataSize;
    bool delivered;
    std::string wantModule;
    Args wantArgs;
    Bytes wantData;
};

TEST_F(NativeMessageHandlerTest, DecodesTheCallbackArguments) {
    // In the first row the block is the six bytes a, NUL, b, c, NUL, x. With count 2, "a" ends at
    // index 1 and "bc" at index 4, and the x at index 5 is left over. The NUL that the compiler
    // adds to a literal lies outside the stated size, so in the last row "bc" counts as
    // unterminated although a NUL follows it in memory.
    const DecodeCase cases[] = {
        {"strings end at each NUL, bytes after the last are ignored", "Cloud", 5, "a\0bc\0x", 6, 2, nullptr, 0, true,
         "Cloud", std::vector<std::string>{"a", "bc"}, std::nullopt},
        {"strings past the count are ignored", "", 0, "a\0b\0c\0", 6, 2, nullptr, 0, true, "",
         std::vector<std::string>{"a", "b"}, std::nullopt},
        {"an empty string is a string", "M", 1, "\0z\0", 3, 2, nullptr, 0, true, "M",
         std::vector<std::string>{"", "z"}, std::nullopt},
        {"the module name needs no terminator and stops at its size", "Perm!!", 4, nullptr, 0, 0, nullptr, 0, true,
         "Perm", std::nullopt, std::nullopt},
        {"a module size without a pointer is no name", nullptr, 9, nullptr, 0, 0, nullptr, 0, true, "", std::nullopt,
         std::nullopt},
        {"count 0 leaves the arguments absent", "", 0, "a\0", 2, 0, nullptr, 0, true, "", std::nullopt, std::nullopt},
        {"size 0 leaves the arguments absent", "", 0, "a\0", 0, 1, nullptr, 0, true, "", std::nullopt, std::nullopt},
        {"negative sizes are nothing", "X", -3, "a\0", -2, 1, "pq", -1, true, "", std::nullopt, std::nullopt},
        {"a null block is absent", "", 0, nullptr, 8, 2, nullptr, 0, true, "", std::nullopt, std::nullopt},
        {"a payload of size 0 is absent, not empty", "", 0, nullptr, 0, 0, "pq", 0, true, "", std::nullopt,
         std::nullopt},
        {"the payload is copied byte for byte, NULs too", "", 0, nullptr, 0, 0, "p\0q", 3, true, "", std::nullopt,
         std::vector<uint8_t>{'p', 0, 'q'}},
        {"fewer strings than announced is malformed and dropped", "", 0, "a\0b\0", 4, 3, nullptr, 0, false, "",
         std::nullopt, std::nullopt},
        {"a string without its NUL is malformed and dropped", "", 0, "a\0bc", 4, 2, nullptr, 0, false, "",
         std::nullopt, std::nullopt},
    };
    for (const DecodeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one receiver; emptying its list keeps the size check below about this row
        // alone.
        receiver->got.clear();
        // A new capture for each row is needed because the malformed rows use the same id and
        // method: an error line left from one would satisfy the check of the next.
        engine::LogCapture log;
        NativeMessageHandler::NativeMessageReceivedCallback(id, 7, c.module, c.moduleSize, c.block, c.blockSize,
                                                            c.count, reinterpret_cast<const uint8_t*>(c.data),
                                                            c.dataSize);
        NativeMessageHandler::ProcessMessages();
        // A dropped message has to leave a trace: the log names it as receiver id, slash, method
        // number. The want fields mean nothing here, so the row ends early.
        if (!c.delivered) {
            EXPECT_TRUE(receiver->got.empty());
            EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "(" + std::to_string(id) + "/7)"));
            continue;
        }
        // This must be an ASSERT, since the lines below index the first element and would read
        // past the end of an empty list.
        ASSERT_EQ(receiver->got.size(), 1u);
        EXPECT_EQ(receiver->got[0].method, 7);
        EXPECT_EQ(receiver->got[0].module, c.wantModule);
        EXPECT_EQ(receiver->got[0].args, c.wantArgs);
        EXPECT_EQ(receiver->got[0].data, c.wantData);
    }
}

// Both ways in are tried with receiver 0, and the second also with id + 40, well past the one id
// this test has registered. The dispatch has to run before the check, as the list would otherwise
// be empty even if a message had been queued for the wrong receiver.
TEST_F(NativeMessageHandlerTest, ReceiverZeroAndUnknownReceiversGetNothing) {
    NativeMessageHandler::NativeMessageReceivedCallback(0, 1, "M", 1, nullptr, 0, 0, nullptr, 0);
    NativeMessageHandler::FireNativeCallback(0, 1, "M");
    NativeMessageHandler::FireNativeCallback(id + 40, 1, "M");
    NativeMessageHandler::ProcessMessages();
    EXPECT_TRUE(receiver->got.empty());
}

// Doubling stops at the first size that holds the field: 40000 bytes lead to 65536, and 140000
// lead to 262144 because 131072 is still too small. That second growth doubles twice and yet logs
// one record, so the warning counts growths and not doublings.
TEST_F(NativeMessageHandlerTest, BufferDoublesUntilAFieldFitsAndWarnsOncePerGrowth) {
    const std::string big(40000, 'n');
    const std::string bigger(140000, 'm');
    {
        engine::LogCapture log;
        NativeMessageHandler::NativeMessageReceivedCallback(id, 1, big.data(), static_cast<int32_t>(big.size()),
                                                            nullptr, 0, 0, nullptr, 0);
        EXPECT_EQ(NativeMessageHandler::MessageBufferSize(), 65536);
        EXPECT_EQ(log.records().size(), 1u);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "WARNING: Need to realloc native message buffer!"));
    }
    {
        engine::LogCapture log;
        // Five bytes fit into the 65536 already there, so this call must add no warning. That
        // leaves the single record counted below to the bigger message.
        NativeMessageHandler::NativeMessageReceivedCallback(id, 2, "small", 5, nullptr, 0, 0, nullptr, 0);
        EXPECT_TRUE(log.records().empty());
        NativeMessageHandler::NativeMessageReceivedCallback(id, 3, bigger.data(), static_cast<int32_t>(bigger.size()),
                                                            nullptr, 0, 0, nullptr, 0);
        EXPECT_EQ(NativeMessageHandler::MessageBufferSize(), 262144);
        EXPECT_EQ(log.records().size(), 1u);
    }
    // Three messages wait while the buffer is replaced under them. Comparing their full text after
    // dispatch shows that queued contents survive a later growth.
    NativeMessageHandler::ProcessMessages();
    ASSERT_EQ(receiver->got.size(), 3u);
    EXPECT_EQ(receiver->got[0].module, big);
    EXPECT_EQ(receiver->got[1].module, "small");
    EXPECT_EQ(receiver->got[2].module, bigger);
}

TEST_F(NativeMessageHandlerTest, AFieldAboveTheCapIsDroppedWithoutBeingRead) {
    // The pointer holds one byte: a copy of the claimed size would read far past it.
    const char one = 'x';
    // The largest int32_t is positive, so the rule that negative sizes are nothing does not apply
    // and the cap itself has to refuse it. The three calls put this size on the module name, the
    // string block and the payload in turn.
    const int32_t huge = 0x7fffffff;
    engine::LogCapture log;
    NativeMessageHandler::NativeMessageReceivedCallback(id, 4, &one, huge, nullptr, 0, 0, nullptr, 0);
    NativeMessageHandler::NativeMessageReceivedCallback(id, 5, nullptr, 0, &one, huge, 1, nullptr, 0);
    NativeMessageHandler::NativeMessageReceivedCallback(id, 6, nullptr, 0, nullptr, 0, 0,
                                                        reinterpret_cast<const uint8_t*>(&one), huge);
    NativeMessageHandler::ProcessMessages();
    EXPECT_TRUE(receiver->got.empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "/5) dropped"));
    // Still 0, so the size was refused before the buffer was grown for it.
    EXPECT_EQ(NativeMessageHandler::MessageBufferSize(), 0);
}

// Messages queued while a frame dispatches wait for the next frame.
class Requeuer : public QV::INativeMessageReceiver {
public:
    // The receiver's own id, which exists only once it has been registered and is therefore filled
    // in by the test afterwards.
    int32_t self = 0;
    std::vector<int32_t> seen;
    void OnNativeMessageReceived(int32_t m, const std::string&, const Args&, const Bytes&) override {
        seen.push_back(m);
        // The limit ends the chain: 1 queues 11 and 2 queues 12, while 11 and 12 queue nothing
        // more.
        if (m < 3) NativeMessageHandler::FireNativeCallback(self, m + 10, "again");
    }
};

TEST_F(NativeMessageHandlerTest, DispatchKeepsArrivalOrderAndLaterMessagesWaitAFrame) {
    auto requeuer = std::make_shared<Requeuer>();
    requeuer->self = NativeMessageHandler::RegisterMessageReceiver(requeuer);
    NativeMessageHandler::FireNativeCallback(requeuer->self, 1, "");
    // A message for another receiver sits between the two for the requeuer, whose own order must
    // hold across it.
    NativeMessageHandler::FireNativeCallback(id, 5, "");
    NativeMessageHandler::FireNativeCallback(requeuer->self, 2, "");
    NativeMessageHandler::ProcessMessages();
    // 11 and 12 were queued while this frame was dispatching, so they are not seen until the
    // second call. The third call finds nothing and the count stays at 4.
    EXPECT_EQ(requeuer->seen, (std::vector<int32_t>{1, 2}));
    NativeMessageHandler::ProcessMessages();
    EXPECT_EQ(requeuer->seen, (std::vector<int32_t>{1, 2, 11, 12}));
    NativeMessageHandler::ProcessMessages();
    EXPECT_EQ(requeuer->seen.size(), 4u);
}

TEST_F(NativeMessageHandlerTest, AFailingReceiverIsLoggedAndTheFrameGoesOn) {
    // The receiver records a message before it throws, so the failed message 2 still counts among
    // the three expected below. Message 3 shows that the exception did not end the loop.
    receiver->failOn = 2;
    engine::LogCapture log;
    for (int32_t m : {1, 2, 3}) NativeMessageHandler::FireNativeCallback(id, m, "");
    NativeMessageHandler::ProcessMessages();
    ASSERT_EQ(receiver->got.size(), 3u);
    EXPECT_EQ(receiver->got[2].method, 3);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "Failed to process message (" + std::to_string(id) + "/2): receiver refused"));
    NativeMessageHandler::ProcessMessages();
    EXPECT_EQ(receiver->got.size(), 3u) << "a failed message is not tried again";
}

TEST_F(NativeMessageHandlerTest, ReceiversAreHeldWeaklyAndIdsAreNeverReused) {
    auto gone = std::make_shared<RecordingReceiver>();
    const int32_t goneId = NativeMessageHandler::RegisterMessageReceiver(gone);
    NativeMessageHandler::FireNativeCallback(goneId, 1, "");
    std::weak_ptr<RecordingReceiver> watch = gone;
    gone.reset();
    // Expired although a message for it is still queued: neither the registration nor the queue
    // holds a strong reference.
    EXPECT_TRUE(watch.expired());
    NativeMessageHandler::ProcessMessages();  // must not touch the freed receiver

    // The same object comes back under a new id, greater even than that of the receiver that has
    // gone. A late message for the old id is therefore lost instead of reaching the new
    // registration: of methods 1 and 2, just 2 arrives.
    NativeMessageHandler::UnregisterMessageReceiver(id);
    const int32_t next = NativeMessageHandler::RegisterMessageReceiver(receiver);
    EXPECT_GT(next, goneId);
    NativeMessageHandler::FireNativeCallback(id, 1, "");
    NativeMessageHandler::FireNativeCallback(next, 2, "");
    NativeMessageHandler::ProcessMessages();
    ASSERT_EQ(receiver->got.size(), 1u);
    EXPECT_EQ(receiver->got[0].method, 2);
}

TEST_F(NativeMessageHandlerTest, MarshalStringArrayTakesTheStringsAndFreesThem) {
    // The strings and the array come from malloc because MarshalStringArray takes them over and
    // frees them; memory from new would not match. The extra byte is for the NUL that strcpy
    // writes.
    auto dup = [](const char* s) {
        char* p = static_cast<char*>(std::malloc(std::strlen(s) + 1));
        std::strcpy(p, s);
        return p;
    };
    char** array = static_cast<char**>(std::malloc(2 * sizeof(char*)));
    array[0] = dup("local");
    array[1] = dup("Player");
    // The pointers are spent after this call, so the test neither reads nor frees them again.
    EXPECT_EQ(NativeMessageHandler::MarshalStringArray(array, 2), (std::vector<std::string>{"local", "Player"}));
    // This array lives on the stack and must not be freed. A count of 0 gives nullopt and leaves
    // it alone.
    char* untouched[1] = {nullptr};
    EXPECT_EQ(NativeMessageHandler::MarshalStringArray(untouched, 0), std::nullopt);
    EXPECT_EQ(NativeMessageHandler::MarshalStringArray(nullptr, 3), std::nullopt);
}

TEST_F(NativeMessageHandlerTest, LambdaReceiverCallsOneShotsOnceAndTakesThemOutFirst) {
    auto& lambdas = *QV::LambdaReceiver::Instance();
    lambdas.Initialize();
    const int32_t rid = lambdas.GetReceiverId();
    ASSERT_GT(rid, id);
    // Initializing again must keep the id, since callers address their messages with it.
    lambdas.Initialize();
    EXPECT_EQ(lambdas.GetReceiverId(), rid);

    std::vector<std::string> calls;
    int32_t again = 0;
    // The last argument makes this a one-shot. Its lambda captures locals by reference, so they
    // have to outlive the dispatch below.
    const int32_t once = lambdas.CreateReceiver(
        [&](const Args& a, const Bytes&) {
            calls.push_back("once:" + (a ? a->at(0) : std::string("-")));
            // Registering from inside the call must not be undone by the one-shot's removal.
            again = lambdas.CreateReceiver([&](const Args&, const Bytes&) { calls.push_back("again"); }, true);
            // The exception shows that removal comes before the call. Were it done afterwards, the
            // throw would skip it and the second message would add "once:y" to the calls.
            throw std::runtime_error("after registering");
        },
        true);
    const int32_t kept = lambdas.CreateReceiver([&](const Args&, const Bytes&) { calls.push_back("kept"); }, false);
    NativeMessageHandler::FireNativeCallback(rid, once, "", std::vector<std::string>{"x"});
    NativeMessageHandler::FireNativeCallback(rid, once, "", std::vector<std::string>{"y"});
    NativeMessageHandler::FireNativeCallback(rid, kept, "");
    NativeMessageHandler::FireNativeCallback(rid, kept, "");
    // No callback was created under this number; the message must pass without disturbing the
    // others.
    NativeMessageHandler::FireNativeCallback(rid, 999, "");
    engine::LogCapture log;
    NativeMessageHandler::ProcessMessages();
    EXPECT_EQ(calls, (std::vector<std::string>{"once:x", "kept", "kept"}));
    EXPECT_FALSE(lambdas.HasReceiver(once));
    EXPECT_TRUE(lambdas.HasReceiver(again));
    NativeMessageHandler::FireNativeCallback(rid, again, "");
    NativeMessageHandler::ProcessMessages();
    EXPECT_EQ(calls.back(), "again");
    EXPECT_FALSE(lambdas.HasReceiver(again));
}

}  // namespace
