#include "base/temporary_files.hpp"

#include <signal.h>
#include <string.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <vector>

namespace amplora::base {
namespace {

// The registered paths as the signal handler sees them: a table of slots that only grows.
// A full table is replaced by a larger copy; old tables are kept, so a handler that still
// reads one never reads freed memory.
struct Table {
    explicit Table(size_t size) : size(size), slots(new std::atomic<char*>[size]) {
        for (size_t i = 0; i < size; ++i) slots[i].store(nullptr);
    }
    size_t size;
    std::unique_ptr<std::atomic<char*>[]> slots;
};

std::mutex registryMutex;
std::vector<std::unique_ptr<Table>> tables;  // every table made; the last is current
std::atomic<Table*> current{nullptr};

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGXFSZ};

void RemoveAll(int signal) {
    const int savedErrno = errno;
    if (Table* table = current.load()) {
        for (size_t i = 0; i < table->size; ++i) {
            if (char* path = table->slots[i].load()) unlink(path);
        }
    }
    errno = savedErrno;
    // The handler was installed with SA_RESETHAND: the signal now ends the program as usual.
    raise(signal);
}

// Installs RemoveAll for each signal that still has its default action.
void InstallHandlers() {
    for (int signal : kSignals) {
        struct sigaction old {};
        if (sigaction(signal, nullptr, &old) != 0 || old.sa_handler != SIG_DFL) continue;
        struct sigaction action {};
        action.sa_handler = RemoveAll;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESETHAND;
        sigaction(signal, &action, nullptr);
    }
}

Table& TableWithFreeSlot() {
    Table* table = current.load();
    if (table != nullptr) {
        for (size_t i = 0; i < table->size; ++i) {
            if (table->slots[i].load() == nullptr) return *table;
        }
    }
    auto grown = std::make_unique<Table>(table == nullptr ? 16 : table->size * 2);
    if (table != nullptr) {
        for (size_t i = 0; i < table->size; ++i) grown->slots[i].store(table->slots[i].load());
    }
    tables.push_back(std::move(grown));
    current.store(tables.back().get());
    return *tables.back();
}

}  // namespace

void RemoveOnSignal(const std::string& path) {
    std::lock_guard lock(registryMutex);
    if (tables.empty()) InstallHandlers();
    Table& table = TableWithFreeSlot();
    for (size_t i = 0; i < table.size; ++i) {
        if (table.slots[i].load() == nullptr) {
            table.slots[i].store(strdup(path.c_str()));
            return;
        }
    }
}

void KeepOnSignal(const std::string& path) {
    std::lock_guard lock(registryMutex);
    Table* table = current.load();
    if (table == nullptr) return;
    for (size_t i = 0; i < table->size; ++i) {
        char* registered = table->slots[i].load();
        if (registered != nullptr && path == registered) {
            table->slots[i].store(nullptr);
            free(registered);
            return;
        }
    }
}

}  // namespace amplora::base
