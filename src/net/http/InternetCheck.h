#pragma once

#include <QStringList>
#include <functional>

namespace tessel::InternetCheck {

/// Probes all the addresses at once. The first that answers settles it; a captive portal's redirect is no answer.
void Run(const QStringList& addresses, std::function<void(bool)> callBack);

/// Whether two hosts agree in their first `deepCount` labels, "www" aside.
bool IsSameUrl(const QString& url1, const QString& url2, int deepCount = 3);

}  // namespace tessel::InternetCheck
