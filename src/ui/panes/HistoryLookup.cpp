/*
 * Runs one lookup at a time on a worker thread and brings the answer back to the thread the object
 * lives on. request fills the single slot pending_ and wakes the worker; work empties the slot,
 * looks up without holding the mutex, and queues deliver. The number a request takes from latest_
 * decides whether deliver emits its answer.
 */
#include "ui/panes/HistoryLookup.h"

#include "ui/common/ThreadFailure.h"

#include <QMetaObject>

namespace torvel::ui {

HistoryLookup::HistoryLookup(QObject* parent) : QObject(parent) {
    qRegisterMetaType<data::HistoryAnswer>();
    worker_ = std::jthread([this](std::stop_token stop) { work(stop); });
}

HistoryLookup::~HistoryLookup() {
    worker_.request_stop();
    // Assigning an empty thread joins the old one, so a lookup under way is waited for while the
    // mutex and other members still exist.
    worker_ = std::jthread();
}

void HistoryLookup::request(const std::filesystem::path& folder, const std::string& language,
                            const std::string& identifier) {
    {
        const std::lock_guard lock(mutex_);
        // If 1 is being looked up when 2 and 3 arrive, 3 overwrites 2, and the answer to 1 is
        // dropped because latest_ is 3.
        pending_ = Request{++latest_, folder, language, identifier, lookup_};
    }
    wake_.notify_one();
}

void HistoryLookup::setLookup(Lookup lookup) {
    const std::lock_guard lock(mutex_);
    lookup_ = std::move(lookup);
}

void HistoryLookup::cancel() {
    const std::lock_guard lock(mutex_);
    pending_.reset();
    ++latest_;
}

bool HistoryLookup::isIdle() const {
    const std::lock_guard lock(mutex_);
    return !pending_ && !busy_;
}

// The cache lives on this thread alone, as libgit2 wants a repository used
// by one thread at a time.
void HistoryLookup::work(std::stop_token stop) {
    data::EntryHistoryCache cache;
    while (true) {
        Request request;
        {
            std::unique_lock lock(mutex_);
            if (!wake_.wait(lock, stop, [this] { return pending_.has_value(); })) return;
            request = std::move(*pending_);
            pending_.reset();
            // Set under the lock that emptied pending_, so isIdle sees no gap between the two.
            busy_ = true;
        }
        data::HistoryAnswer answer;
        try {
            answer = request.lookup(cache, request.folder, request.language, request.identifier);
        } catch (const std::exception& failure) {
            answer.inRepository = true;
            answer.error =
                "The history of " + request.language + ".txt cannot be read: " + failureReason(failure) + ".";
        }
        QMetaObject::invokeMethod(
            this, [this, number = request.number, answer = std::move(answer)] { deliver(number, answer); },
            Qt::QueuedConnection);
        const std::lock_guard lock(mutex_);
        busy_ = false;
    }
}

void HistoryLookup::deliver(std::uint64_t number, const data::HistoryAnswer& answer) {
    {
        // Released before the signal, because a slot may call request or cancel, which take the
        // same mutex.
        const std::lock_guard lock(mutex_);
        if (number != latest_) return;  // asked for an entry no longer current
    }
    emit answered(answer);
}

}  // namespace torvel::ui
