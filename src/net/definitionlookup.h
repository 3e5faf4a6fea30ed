#pragma once

#include <QDeadlineTimer>
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>

#include "setup/gamecontext.h"

// The dictionary panel's definition lookup: schedules a lookup after the requesting event,
// shows the cached page of a word or fetches it from the definitions service, and caches what
// the service answered.
class DefinitionLookup : public QObject {
    Q_OBJECT
public:
    // Shows a page: "about:blank", "about:" + HTML text, or the path of a cache file.
    using Navigator = std::function<void(const QString& target)>;
    // Receives the history line of an unusable reply (text, colour, bold, italic).
    using HistorySink = std::function<void(const QString&, ColourValue, bool, bool)>;
    // Waits, until the deadline at most, for a definitions service that is still starting.
    using ServiceWait = std::function<void(QDeadlineTimer deadline)>;

    // The section of Settings.ini that holds DefinitionHost and DefinitionServiceName.
    static constexpr const char* SettingsSection = "Definitions";
    // Where the bundled definitions service listens by default.
    static constexpr const char* DefaultDefinitionHost = "127.0.0.1:8466";
    static constexpr const char* DefaultDefinitionServiceName = "WordNet";
    // How long one request may take in all, in milliseconds (a wait for the service included).
    static constexpr int DefaultTimeoutMs = 4000;

    explicit DefinitionLookup(GameContext& context, QObject* parent = nullptr);

    // Where pages go.
    void setNavigator(Navigator navigator) { m_navigator = std::move(navigator); }
    // Where the raw text of an unusable reply goes.
    void setHistorySink(HistorySink sink) { m_history = std::move(sink); }
    // What a request waits for first, within its time-out (the game's own service starting).
    void setServiceWait(ServiceWait wait) { m_serviceWait = std::move(wait); }

    // Records `word` as PendingLookupWord and (re)starts tmrComboLookup, so the lookup runs
    // once after the current event, for the last word requested.
    void RequestLookup(const QString& word);

    // Shows the waiting page, then the cached page of `word`, or fetches, caches and shows it;
    // every failure ends in one of the panel's own pages. Blocks until the request ends.
    void LookupDefinition(const QString& word);

    // The word the next tick of tmrComboLookup looks up.
    const QString& PendingLookupWord() const { return m_pendingLookupWord; }
    // The 1 ms one-shot timer that runs the pending lookup.
    QTimer& tmrComboLookup() { return m_tmrComboLookup; }

    // The service's "host" or "host:port", from Settings.ini or the default.
    QString DefinitionHost() const;
    // The service's display name, from Settings.ini or the default.
    QString DefinitionServiceName() const;

    // Replaces the request time-out (tests use a short one).
    void setTimeoutMs(int timeoutMs) { m_timeoutMs = timeoutMs; }

    // Writes `text` as the whole content of `path` (through a temporary file renamed over it),
    // creating missing folders first. Returns false when the file could not be written.
    static bool SaveCacheFile(const QString& text, const QString& path);

private:
    void navigate(const QString& target) const;
    QString setting(const char* key, const char* fallback) const;

    GameContext& m_context;
    Navigator m_navigator;
    HistorySink m_history;
    ServiceWait m_serviceWait;
    QString m_pendingLookupWord;
    QTimer m_tmrComboLookup;
    int m_timeoutMs = DefaultTimeoutMs;
};
