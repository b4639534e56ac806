// Who last changed the current entry, asked of git on a thread of its own:
// a blame of a large file's history takes seconds, and the window never
// waits for it. Requests replace one another: the thread answers the
// newest only, and an answer that arrives after a newer request (the current
// entry moved on) is dropped. The thread keeps the blame of the file it last
// read (see EntryHistoryCache), so the next entry's answer is quick.
#pragma once

#include "data/history/EntryHistory.h"

#include <QObject>

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace torvel::ui {

class HistoryLookup : public QObject {
    Q_OBJECT
public:
    explicit HistoryLookup(QObject* parent = nullptr);
    ~HistoryLookup() override;

    // Asks for the entry `identifier` (bytes of English.txt) of `language`
    // in `folder`; answered() follows unless another request does first.
    void request(const std::filesystem::path& folder, const std::string& language, const std::string& identifier);
    // Drops the request under way and any answer still to come.
    void cancel();
    // Whether no request waits and none is being answered (its answer may
    // still be on its way to the window's thread), for tests.
    bool isIdle() const;

    // How an entry is looked up, on the thread: the cache's lookup, unless
    // a test puts something else in its place. Taken by the next request.
    using Lookup = std::function<data::HistoryAnswer(data::EntryHistoryCache& cache,
                                                     const std::filesystem::path& folder,
                                                     const std::string& language, const std::string& identifier)>;
    void setLookup(Lookup lookup);

signals:
    void answered(const data::HistoryAnswer& answer);

private:
    struct Request {
        std::uint64_t number = 0;
        std::filesystem::path folder;
        std::string language;
        std::string identifier;
        Lookup lookup;
    };
    void work(std::stop_token stop);
    void deliver(std::uint64_t number, const data::HistoryAnswer& answer);

    mutable std::mutex mutex_;
    std::condition_variable_any wake_;
    std::optional<Request> pending_;
    std::uint64_t latest_ = 0;    // the window's thread's newest request
    bool busy_ = false;
    Lookup lookup_ = [](data::EntryHistoryCache& cache, const std::filesystem::path& folder,
                        const std::string& language, const std::string& identifier) {
        return cache.lookup(folder, language, identifier);
    };
    // Last, so it stops and joins first when the lookup goes.
    std::jthread worker_;
};

}  // namespace torvel::ui
