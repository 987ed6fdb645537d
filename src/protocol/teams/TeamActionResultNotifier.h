#pragma once

#include "protocol/teams/TeamResults.h"

/// Turns the result code of a team action into its toast.
namespace tessel::TeamActionResultNotifier {

/// Empty for a kind of result that has no texts.
template <class Result>
constexpr const char* PrefixesByResultType = "";

// clang-format off
template <> inline constexpr const char* PrefixesByResultType<CREATE_TEAM_AID_RESULT> = "CREATE_TEAM_AID_RESULT";
template <> inline constexpr const char* PrefixesByResultType<CREATE_TEAM_RESULT> = "CREATE_TEAM_RESULT";
template <> inline constexpr const char* PrefixesByResultType<EDIT_TEAM_RESULT> = "EDIT_TEAM_RESULT";
template <> inline constexpr const char* PrefixesByResultType<JOIN_TEAM_RESULT> = "JOIN_TEAM_RESULT";
template <> inline constexpr const char* PrefixesByResultType<KICK_FROM_TEAM_RESULT> = "KICK_FROM_TEAM_RESULT";
template <> inline constexpr const char* PrefixesByResultType<LEAVE_TEAM_RESULT> = "LEAVE_TEAM_RESULT";
template <> inline constexpr const char* PrefixesByResultType<SEND_TEAM_AID_RESULT> = "SEND_TEAM_AID_RESULT";
template <> inline constexpr const char* PrefixesByResultType<SET_TEAM_ROLE_RESULT> = "SET_TEAM_ROLE_RESULT";
template <> inline constexpr const char* PrefixesByResultType<TEAM_REQUEST_RESPONSE> = "TEAM_REQUEST_RESPONSE_RESULT";
template <> inline constexpr const char* PrefixesByResultType<TEAM_REQUEST_RESULT> = "TEAM_REQUEST_RESULT";
template <> inline constexpr const char* PrefixesByResultType<INVITE_TEAM_RESULT> = "INVITE_TEAM_RESULT";
// clang-format on

/// An empty key shows nothing. A repeat replaces the toast that is still queued.
void Toast(const QString& key);

template <class Result>
QString GetKey(Result result) {
    const QString prefix = PrefixesByResultType<Result>;
    return prefix.isEmpty() ? QString() : "TEAM.NOTIFICATIONS." + prefix + "." + EnumName(result);
}

template <class Result>
bool IsSuccess(Result result) {
    const QString name = EnumName(result);
    return name == "SUCCESS" || name == "ACCEPTED";
}

/// Returns whether it was a success.
template <class Result>
bool NotifyUnique(Result result) {
    Toast(GetKey(result));
    return IsSuccess(result);
}

/// Returns whether it was a success.
template <class Result>
bool NotifyUniqueExceptSuccess(Result result) {
    return IsSuccess(result) || NotifyUnique(result);
}

}  // namespace tessel::TeamActionResultNotifier
