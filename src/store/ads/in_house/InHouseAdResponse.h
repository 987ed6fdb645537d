/*
 * Unpacks the JSON description of an ad into plain strings and adds the place that the caller
 * names.
 */
#pragma once

#include "app/utils/JsonUtils.h"

namespace tessel::store {

/// The addresses of an in-house ad that a web service describes.
struct InHouseAdResponse {
    InHouseAdResponse(const QJsonObject& creative, QString place)
        : ImageUrl(JsonUtils::TryToGetOrDefault<QString>(creative, "image_url")),
          StoreUrl(JsonUtils::TryToGetOrDefault<QString>(creative, "store_url")),
          ViewRequestUrl(JsonUtils::TryToGetOrDefault<QString>(creative, "view_request_url")),
          RedirectUrl(JsonUtils::TryToGetOrDefault<QString>(creative, "redirect_url")),
          ClickRequestUrl(JsonUtils::TryToGetOrDefault<QString>(creative, "click_request_url")),
          Place(std::move(place)) {}

    // Members are built in this order, whatever the constructor's list says, so keep the two alike
    // when adding one.
    QString ImageUrl, StoreUrl, ViewRequestUrl, RedirectUrl, ClickRequestUrl, Place;
};

}  // namespace tessel::store
