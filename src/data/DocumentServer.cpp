/*
 * Joins the build setting's host and a document path into an address and hands it to the browser;
 * an empty address means nothing is opened.
 */
#include "data/DocumentServer.h"

#include "analytics/BuildSettings.h"
#include "platform/core/Debug.h"
#include "platform/device/UrlOpener.h"

std::string DocumentServer::Url(const std::string& path) {
    std::string host = BuildSettings::Current().documentHost;
    // The paths bring their own leading slash, so "host//" and "/a" give "host/a".
    while (!host.empty() && host.back() == '/') {
        host.pop_back();
    }
    if (host.empty()) {
        Debug::LogWarning("DocumentServer: no document server is set; cannot open " + path);
        return "";
    }
    return host + path;
}

void DocumentServer::Open(const std::string& path) {
    if (std::string url = Url(path); !url.empty()) {
        UrlOpener::Open(url);
    }
}
