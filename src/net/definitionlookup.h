#pragma once

#include <QDeadlineTimer>
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>

#include "definitionfetch.h"
#include "setup/gamecontext.h"

// The dictionary panel's definition lookup: schedules a lookup after the requesting event,
// shows the cached page of a word or fetches it from the definitions service without holding
// the window, and caches what the service answered (the file is written off the window's
// thread).
class DefinitionLookup : public QObject {
    Q_OBJECT
public:
    // Shows a page: "about:blank", "about:" + HTML text, or the path of a cache file.
    using Navigator = std::function<void(const QString& target)>;
    // Receives a history line: an unusable reply, or that meanings cannot be kept (text,
    // colour, bold, italic).
    using HistorySink = std::function<void(const QString&, ColourValue, bool, bool)>;
    // Calls `then` once a definitions service that is still starting listens, has failed, or
    // the deadline has passed (at once when none is starting); it must not wait itself.
    using ServiceWait = std::function<void(QDeadlineTimer deadline, std::function<void()> then)>;
    // Starts the game's own definitions service after the one in use did not answer. True
    // when one is being started: the lookup then waits for it and asks once more.
    using ServiceRestart = std::function<bool()>;

    // The section of Settings.ini that holds DefinitionHost and DefinitionServiceName.
    static constexpr const char* SettingsSection = "Definitions";
    // The port of the bundled definitions service.
    static constexpr quint16 DefaultDefinitionPort = 8466;
    static constexpr const char* DefaultDefinitionServiceName = "WordNet";
    // How long one request may take in all, in milliseconds (a wait for the service included).
    static constexpr int DefaultTimeoutMs = 4000;

    // Where this user's own definitions service listens by default: an address of the
    // loopback net 127.0.0.0/8 of its own (127.B.C.D from the user id, B never 0) on port
    // 8466, so users of one computer never share, nor stop, each other's service.
    static QString defaultDefinitionHost();
    // The same for the user id `uid`.
    static QString defaultDefinitionHostFor(quint32 uid);

    explicit DefinitionLookup(GameContext& context, QObject* parent = nullptr);

    // Where pages go.
    void setNavigator(Navigator navigator) { m_navigator = std::move(navigator); }
    // Where history lines go.
    void setHistorySink(HistorySink sink) { m_history = std::move(sink); }
    // What a request waits for first, within its time-out (the game's own service starting).
    void setServiceWait(ServiceWait wait) { m_serviceWait = std::move(wait); }
    // How the game starts its own service when the one in use does not answer.
    void setServiceRestart(ServiceRestart restart) { m_serviceRestart = std::move(restart); }

    // Records `word` as pendingWord and (re)starts lookupTimer, so the lookup runs
    // once after the current event, for the last word requested.
    void requestLookup(const QString& word);

    // Shows the waiting page, then the cached page of `word`, or fetches, caches and shows it
    // later; every outcome ends in one of the panel's pages and in shown(). Returns at once; a
    // lookup still running is dropped (its page never comes).
    void lookupDefinition(const QString& word);

    // The word the next tick of lookupTimer looks up.
    const QString& pendingWord() const { return m_pendingWord; }
    // The 1 ms one-shot timer that runs the pending lookup.
    QTimer& lookupTimer() { return m_lookupTimer; }
    // Whether a lookup is waiting for the service or for its cache file.
    bool busy() const { return m_busy; }

    // The service's "host" or "host:port", from Settings.ini or this user's default.
    QString definitionHost() const;
    // The service's display name, from Settings.ini or the default.
    QString definitionServiceName() const;

    // Replaces the request time-out (tests use a short one).
    void setTimeoutMs(int timeoutMs) { m_timeoutMs = timeoutMs; }

    // Writes `text` as the whole content of `path` (through a temporary file renamed over it),
    // creating missing folders first. Returns false when the file could not be written. Safe
    // on any thread.
    static bool saveCacheFile(const QString& text, const QString& path);

signals:
    // The last page of the lookup of `word` is shown.
    void shown(const QString& word);

private:
    struct Pending {
        QString word;
        QString path;  // its cache file; empty without a cache folder
        bool retried = false;
    };
    void ask();
    void answered(const DefinitionFetch::Result& result);
    void showPage(const QString& page);
    void finish();
    void navigate(const QString& target) const;
    QString setting(const char* key, const QString& fallback) const;

    GameContext& m_context;
    Navigator m_navigator;
    HistorySink m_history;
    ServiceWait m_serviceWait;
    ServiceRestart m_serviceRestart;
    DefinitionFetch m_fetch;
    Pending m_pending;
    quint64 m_generation = 0;  // which lookup a later report belongs to
    bool m_busy = false;
    bool m_toldUnkept = false;  // the history said once that meanings cannot be kept
    QString m_pendingWord;
    QTimer m_lookupTimer;
    int m_timeoutMs = DefaultTimeoutMs;
};
