/*
 * Keeps one process-wide client state and passes attribution records to the game. Start stores the
 * config, loads the saved id and delivers a record set beforehand; DeliverAttribution sends a
 * record as JSON to the configured scene object, and ReceiveAttribution parses such text and calls
 * the config's delegate. Records that arrive before Start are dropped.
 */
#include "platform/adjust/AdjustClient.h"

#include "platform/core/Debug.h"
#include "platform/core/NativeMessages.h"
#include "platform/files/FileUtil.h"
#include "platform/files/Paths.h"

#include <filesystem>
#include <random>

namespace AdjustSdk {

namespace {
struct ClientState {
    std::optional<AdjustConfig> config;
    std::optional<AdjustAttribution> attributionOnStart;
    std::string adid;
    bool readOaid = false;
    bool readImei = false;
};

ClientState& State() {
    static ClientState state;
    return state;
}

std::filesystem::path AdidPath() {
    return std::filesystem::path(Paths::persistentDataPath()) / AdjustClient::kAdidFile;
}

std::string NewDeviceId() {
    std::random_device random;
    std::uniform_int_distribution<int> digit(0, 15);
    std::string id;
    for (int i = 0; i < 32; ++i) {
        id += "0123456789abcdef"[digit(random)];
    }
    return id;
}

std::string StoredAdid() {
    std::optional<std::string> stored = FileUtil::ReadAllText(AdidPath());
    return stored ? *stored : std::string();
}

// Makes an id only when none is known and saves it for the next Start to load. Start must have run
// first: with the stored id not yet loaded, a new one would overwrite it.
const std::string& EnsureAdid() {
    ClientState& s = State();
    if (s.adid.empty()) {
        s.adid = NewDeviceId();
        FileUtil::WriteAllTextAtomic(AdidPath(), s.adid);
    }
    return s.adid;
}
} // namespace

void AdjustClient::ReadOaid() {
    State().readOaid = true;
}
void AdjustClient::ReadImei() {
    State().readImei = true;
}
bool AdjustClient::oaidReadEnabled() {
    return State().readOaid;
}
bool AdjustClient::imeiReadEnabled() {
    return State().readImei;
}

void AdjustClient::Start(const AdjustConfig& config) {
    ClientState& s = State();
    // Config and id must be in place before the delivery below, which drops records without a
    // config and would make a new id if the stored one were not loaded.
    s.config = config;
    s.adid = StoredAdid();
    if (config.logLevel != AdjustLogLevel::Suppress) {
        Debug::Log(std::string("Adjust: started in ") +
                   (config.environment == AdjustEnvironment::Production ? "production" : "sandbox") +
                   (config.defaultTracker.empty() ? "" : ", default tracker " + config.defaultTracker));
    }
    if (s.attributionOnStart) {
        DeliverAttribution(*s.attributionOnStart);
    }
}

bool AdjustClient::isStarted() {
    return State().config.has_value();
}

// The pointer leads into the shared state: a second Start changes what it shows, and Reset ends
// its use.
const AdjustConfig* AdjustClient::config() {
    return State().config ? &*State().config : nullptr;
}

std::string AdjustClient::GetAdid() {
    return State().adid;
}

void AdjustClient::DeliverAttribution(AdjustAttribution record) {
    ClientState& s = State();
    if (!s.config) {
        Debug::LogWarning("Adjust: attribution before start is dropped");
        return;
    }
    if (!record.adid) {
        record.adid = EnsureAdid();
    }
    SendMessage(s.config->sceneObjectName, kAttributionMethod, record.ToJson());
}

// Only Start reads this record, and it is not cleared afterwards, so a second Start delivers it
// again.
void AdjustClient::SetAttributionOnStart(std::optional<AdjustAttribution> record) {
    State().attributionOnStart = std::move(record);
}

void AdjustClient::ReceiveAttribution(const std::string& json) {
    ClientState& s = State();
    if (!s.config || !s.config->attributionChangedDelegate) {
        Debug::LogWarning("Adjust: attribution without a handler is dropped");
        return;
    }
    s.config->attributionChangedDelegate(AdjustAttribution::FromJson(json));
}

// The id file stays on disk, so a later Start finds the same id.
void AdjustClient::Reset() {
    State() = ClientState{};
}

} // namespace AdjustSdk
