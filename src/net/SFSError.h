#pragma once

#include <QDateTime>

#include "app/vocabulary/Login.h"
#include "net/ServerResponse.h"

namespace tessel {

/// A refusal of the server (login, room, group or buddy), worded for the player.
class SFSError : public ServerResponse {
public:
    struct BaseError {
        virtual ~BaseError() = default;

        /// As the server sent it.
        QString errorMessage;
        short errorCode = 0;
        /// Markup, with the server's share escaped.
        QString userErrorMessage;
        LOGIN_ERRORS genericErrorType = LOGIN_ERRORS::SFS_LOGIN_ERROR;
    };

    struct VersionError : BaseError {
        QString currentVersionNumber;
        QString newVersionNumber;
        QString link;
        QString whatsNew;
    };

    struct BanError : BaseError {
        /// When the ban ends, on the local clock.
        QDateTime openDate;
    };

    struct AgeGateError : BaseError {
        bool isFailed = false;
        int maxFailCountForLock = 0;
        int failCount = 0;
        int lockRemainingTimeMs = 0;

        bool IsLocked() const { return failCount >= maxFailCountForLock; }
    };

    const BaseError& ErrorData() const { return *errorData; }
    /// Null when the error is of another kind.
    template <class Kind>
    const Kind* ErrorDataAs() const {
        return dynamic_cast<const Kind*>(errorData.get());
    }

    QString ToString() const;

private:
    void ParseEvent(const BaseEvent& event) override;

    std::shared_ptr<const BaseError> errorData = std::make_shared<BaseError>();
};

}  // namespace tessel
