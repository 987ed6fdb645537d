/*
 * Checks how a login refusal from the server is turned into typed error data and a message for the
 * player. Refusal builds the event the way the network layer would deliver it, and Generic wraps
 * JSON in code 28, whose message is base64 text holding a second, game-specific error code.
 * ErrorDataAs then gives access to the details that belong to one kind of error. Input that cannot
 * be unpacked ends as an unknown login error and a log line.
 */
#include "net/SFSError.h"

#include "app/config/GameConfigs.h"
#include "app/localization/Localization.h"
#include "support/LogLines.h"
#include "support/PlainFrames.h"

namespace tessel {
namespace {

struct SFSErrorTest : testing::Test {
    void SetUp() override {
        Localization::Init();
        PassPlainFrames();
    }

    static SFSError Refusal(short code, const QString& message) {
        return *MakeResponse<SFSError>(BaseEvent("loginError", {{"errorCode", code}, {"errorMessage", message}}));
    }
    static SFSError Generic(const QByteArray& json) { return Refusal(28, json.toBase64()); }
};

TEST_F(SFSErrorTest, WordsTheProtocolsOwnCodes) {
    // The server's text contains a tag on purpose: after conversion to plain text the tag must
    // still be readable, which shows that it was escaped and not applied as markup.
    const SFSError error = Refusal(0, "<b>1.2");
    EXPECT_TRUE(Markup{error.ErrorData().userErrorMessage}.ToPlain().contains("(<b>1.2)"));
    EXPECT_TRUE(error.ErrorData().userErrorMessage.contains("{1}"));
    EXPECT_EQ(error.ErrorData().genericErrorType, LOGIN_ERRORS::SFS_LOGIN_ERROR);
    EXPECT_EQ(error.ToString(), "Error Message : <b>1.2  Error Code :0");
}

TEST_F(SFSErrorTest, ReportsEveryBan) {
    // The message is a duration in milliseconds, a bar and a reason: 3600000 is 3600 seconds. The
    // exact comparison needs LocalNow to give the same time on both calls.
    const SFSError hour = Refusal(4, "3600000|rude");
    EXPECT_EQ(hour.ErrorDataAs<SFSError::BanError>()->openDate, Clock::LocalNow().addSecs(3600));
    // This number does not fit in 64 bits, yet it still counts as a ban, capped at 36500 days.
    // Text that is no number, as below, is no ban at all.
    const SFSError forever = Refusal(4, "99999999999999999999999|");
    EXPECT_EQ(forever.ErrorDataAs<SFSError::BanError>()->openDate, Clock::LocalNow().addDays(36'500));
    EXPECT_EQ(Refusal(4, "soon|rude").ErrorData().genericErrorType, LOGIN_ERRORS::SFS_LOGIN_ERROR);
}

TEST_F(SFSErrorTest, UnpacksTheGamesOwnCodes) {
    const SFSError update = Generic(R"({"errorCode": 101, "errorMessage": "old", "newVersionNumber": "9.9"})");
    const auto* version = update.ErrorDataAs<SFSError::VersionError>();
    ASSERT_TRUE(version);
    // The JSON names no link, so the app's own address takes its place.
    EXPECT_EQ(version->link, GameConfigs::Instance().AppUrl());
    EXPECT_TRUE(version->userErrorMessage.contains("9.9"));
    EXPECT_TRUE(version->userErrorMessage.contains(GameConfigs::Instance().AppVersion()));

    const SFSError age = Generic(R"({"errorCode": 112, "errorMessage": "", "failCount": 2, "maxFailCountForLock": 3})");
    EXPECT_FALSE(age.ErrorDataAs<SFSError::AgeGateError>()->IsLocked());
    EXPECT_EQ(Generic(R"({"errorCode": 102, "errorMessage": "no guests"})").ErrorData().userErrorMessage, "no guests");

    LogLines log;
    // Each input breaks at a different stage: the base64, the object, the missing errorMessage,
    // and a code of 70000 that is too big for a short. Each leaves one log line.
    for (const SFSError& error : {Refusal(28, "not base64!"), Generic("[]"), Generic(R"({"errorCode": 100})"),
                                  Generic(R"({"errorCode": 70000, "errorMessage": ""})")}) {
        EXPECT_EQ(error.ErrorData().genericErrorType, LOGIN_ERRORS::SFS_GENERIC_LOGIN_ERROR_UNKNOWN);
    }
    EXPECT_EQ(log.Take().size(), 4);
}

}  // namespace
}  // namespace tessel
