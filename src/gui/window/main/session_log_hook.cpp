// SPDX-License-Identifier: MIT
#include "window/main/session_log_hook.h"

#include <exception>
#include <utility>
#include <vector>

#include "log/log_entry.h"
#include "log/session_log.h"
#include "ports/messages.h"

namespace olvar {

SessionLogHook::SessionLogHook(Messages& messages, QObject* parent)
    : QObject(parent), messages_(messages) {}

void SessionLogHook::setLog(log::SessionLog* log) {
    recorder_.setLog(log);
    source_ = {};
}

void SessionLogHook::setSource(std::function<log::SessionLog*()> source) {
    recorder_.setLog(nullptr);
    source_ = std::move(source);
}

log::SessionLog* SessionLogHook::log() {
    if (source_) {
        recorder_.setLog(source_());
        source_ = {};
    }
    return recorder_.log();
}

std::int64_t SessionLogHook::record(const SessionResult& result) {
    log();  // asked for at the first result
    const RecordOutcome recorded = recorder_.record(result);
    if (!recorded.notice.empty()) messages_.showMessage(recorded.notice);
    // Told once for a run of failures, not for every result while the disk stays full.
    if (!recorded.failureToTell.empty())
        messages_.showMessage("The session log could not be written: " + recorded.failureToTell +
                              ". The result is shown but not kept.");
    return recorded.appended ? recorded.id : 0;
}

ResultMarks SessionLogHook::marksOf(std::int64_t id) const {
    if (id == 0 || recorder_.log() == nullptr) return {};
    try {
        const std::vector<log::LogEntry> found =
            recorder_.log()->entries(std::vector<std::int64_t>{id});
        if (found.empty()) return {};
        return {found.front().pinned, found.front().note};
    } catch (const std::exception&) {
        // A log that cannot be read shows no marks; marking then says why.
        return {};
    }
}

bool SessionLogHook::setMarks(std::int64_t id, const ResultMarks& marks, const std::string& what) {
    log::SessionLog* open = log();
    if (id == 0 || open == nullptr) return false;
    if (const std::string why = open->setMarks(id, marks.pinned, marks.note); !why.empty())
        messages_.showMessage(what + ": " + why);
    return true;
}

}  // namespace olvar
