/*
 * Keeps one profile's named values in memory and mirrors them in the system's secret service
 * through libsecret. A detached thread runs serve(), which loads what is stored and then writes
 * changes in batches until the Keyring closes. get() and set() touch only the maps, under one
 * mutex, and one condition variable carries news both ways. The thread has its own share of the
 * state, so it may outlast the Keyring.
 */
#include "platform/desktop/services/keyring.h"

#include <libsecret/secret.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/desktop/ignore_leaks.h"
#include "platform/desktop/owned.h"

namespace vemora {
namespace {

using namespace std::chrono_literals;
using Values = std::map<std::string, std::string>;

constexpr auto longestWaitToRead = 500ms;
constexpr auto longestWaitToFinish = 1500ms;

constexpr SecretSchema schema{"vemora.Credential",
                              SECRET_SCHEMA_NONE,
                              {{"profile", SECRET_SCHEMA_ATTRIBUTE_STRING}, {"name", SECRET_SCHEMA_ATTRIBUTE_STRING}}};

// These two block for as long as the service likes. Its errors are dropped: without it, values just stay in memory.

Values loadAll(const std::string& profile) {
    [[maybe_unused]] const IgnoreLeaks ofEachItemsProxy{};
    // Without ALL the search would stop at one item. UNLOCK may put a prompt before the user, so
    // the call can take long.
    const auto flags = static_cast<SecretSearchFlags>(SECRET_SEARCH_ALL | SECRET_SEARCH_UNLOCK);
    const Owned<GList> items(
        secret_password_search_sync(&schema, flags, nullptr, nullptr, "profile", profile.c_str(), nullptr),
        [](GList* list) { g_list_free_full(list, g_object_unref); });
    Values values;
    for (const GList* link = items.get(); link; link = link->next) {
        auto* item = static_cast<SecretRetrievable*>(link->data);
        const Owned<GHashTable> attributes(secret_retrievable_get_attributes(item), g_hash_table_unref);
        const Owned<void> secret(secret_retrievable_retrieve_secret_sync(item, nullptr, nullptr), secret_value_unref);
        const auto* name = static_cast<const char*>(g_hash_table_lookup(attributes.get(), "name"));
        const char* text = secret ? secret_value_get_text(static_cast<SecretValue*>(secret.get())) : nullptr;
        if (name && text) values[name] = text;
    }
    return values;
}

void store(const std::string& profile, const std::string& name, const std::string& value) {
    // Empty stands for removal, just as get() reports an empty value as none.
    if (value.empty()) {
        secret_password_clear_sync(&schema, nullptr, nullptr, "profile", profile.c_str(), "name", name.c_str(),
                                   nullptr);
    } else {
        secret_password_store_sync(&schema, SECRET_COLLECTION_DEFAULT, ("Vemora: " + name).c_str(), value.c_str(),
                                   nullptr, nullptr, "profile", profile.c_str(), "name", name.c_str(), nullptr);
    }
}

}  // namespace

struct Keyring::Shared {
    void serve(const std::string& profile) {
        Values stored = loadAll(profile);
        std::unique_lock lock(mutex);
        // An empty value counts too, so a removal made before loading ends is not undone by the
        // stored one.
        values.merge(stored);  // What has been set meanwhile is newer, and stays.
        isLoaded = true;
        changed.notify_all();

        // Closing alone does not end the loop: what is still unsaved is written first.
        while (!isClosing || !unsaved.empty()) {
            changed.wait(lock, [this] { return isClosing || !unsaved.empty(); });
            // Taken whole and written with the lock released, so get() and set() need not wait for
            // the service. Of several values set for one name in the meantime, only the last is
            // written.
            const Values batch = std::exchange(unsaved, {});
            lock.unlock();
            for (const auto& [name, value] : batch) store(profile, name, value);
            lock.lock();
        }
        isFinished = true;
        changed.notify_all();
    }

    std::mutex mutex;
    std::condition_variable changed;
    Values values;
    Values unsaved;
    bool isLoaded = false;
    bool isClosing = false;
    bool isFinished = false;
};

Keyring::Keyring(std::string profile) : shared_(std::make_shared<Shared>()) {
    std::thread(&Shared::serve, shared_, std::move(profile)).detach();
}

Keyring::~Keyring() {
    std::unique_lock lock(shared_->mutex);
    shared_->isClosing = true;
    shared_->changed.notify_all();
    // Gives the last writes 1.5 seconds; after that the thread is left to itself.
    shared_->changed.wait_for(lock, longestWaitToFinish, [this] { return shared_->isFinished; });
}

std::optional<std::string> Keyring::get(const std::string& name) {
    std::unique_lock lock(shared_->mutex);
    // Only the first call waits, for half a second at most. If loading takes longer, a stored
    // value reads as none until it is there.
    if (!std::exchange(hasWaited_, true)) {
        shared_->changed.wait_for(lock, longestWaitToRead, [this] { return shared_->isLoaded; });
    }
    const auto found = shared_->values.find(name);
    if (found == shared_->values.end() || found->second.empty()) return std::nullopt;
    return found->second;
}

void Keyring::set(const std::string& name, const std::string& value) {
    const std::lock_guard lock(shared_->mutex);
    // values answers get() at once, while unsaved is the thread's list of work.
    shared_->values[name] = shared_->unsaved[name] = value;
    shared_->changed.notify_all();
}

}  // namespace vemora
