/*
 * Records players' feedback in the public containers of the class and sends no answer. Ratings and
 * recordings are maps by database id, where a newer entry replaces the older one, while reports
 * are a list without repeats.
 */
#include "devserver/features/FeedbackFeature.h"

#include "devserver/DevServer.h"

namespace tessel::devserver {

FeedbackFeature::FeedbackFeature(DevServer& server) : Feature(server) {
    server.OnCommand("setratingresult", this, &FeedbackFeature::Rate);
    server.OnCommand("mr", this, &FeedbackFeature::ReportLine);
    server.OnCommand("srtvu", this, &FeedbackFeature::KeepRecording);
}

void FeedbackFeature::Rate(Account& sender, const SFSObject& params) {
    ratings[sender.DbId()] = {params.Require<int>("result"), params.Get<QString>("place"),
                              params.Get<QString>("message")};
}

void FeedbackFeature::ReportLine(Account& sender, const SFSObject& params) {
    const Report report{sender.DbId(), params.Require<int>("i"), params.Require<int>("m")};
    // Equality covers reporter, sender and message, so the same line reported by two players is
    // kept twice, but a repeat by one player is ignored.
    if (std::ranges::find(reports, report) == reports.end()) reports.push_back(report);
}

void FeedbackFeature::KeepRecording(Account& sender, const SFSObject& params) {
    recordings[sender.DbId()] = params.Require<QString>("u");
}

const RegisterFeature<FeedbackFeature> registration;

}  // namespace tessel::devserver
