#pragma once

#include <QString>
#include <memory>

#include "netgamehooks.h"
#include "setup/gamecontext.h"

class frmGlyphquest;
class frmSingleMulti;

// One running copy of the game: its context, its two windows, and the binding of the network
// play to them. A test process may hold several copies at once.
class GameCopy : public NetGameHooks {
public:
    // A copy whose files (dictionary.dic, Settings.ini, Cache) live in `programDir`, or where
    // `paths` says when given.
    explicit GameCopy(const QString& programDir,
                      std::shared_ptr<RandomSource> random = std::make_shared<TwisterRandom>(),
                      std::optional<GamePaths> paths = std::nullopt);
    ~GameCopy() override;

    // The program's start: the setup dialog loads, which loads the main window. Returns false
    // when the main window could not load.
    bool Load();

    GameContext& context() { return m_context; }
    frmGlyphquest& main() { return *m_main; }
    frmSingleMulti& setup() { return *m_setup; }

    // NetGameHooks: the network play reaching the windows.
    void AddHistory(const QString& text, ColourValue colour, bool bold, bool italic) override;
    void SetCounterPos(qint16 square, qint16 slot) override;
    void ClearPlayerName(int slot) override;
    void RequestLookup(const QString& word) override;
    void AddPlayerWord(int slot, const QString& word) override;
    void ShowPlayerWordScore(int slot, qint16 score) override;
    int PlayerScore(int slot) override;
    void SetPlayerScore(int slot, qint16 total) override;
    void HighlightDice() override;
    void SetMyTurn(bool myTurn) override;
    int LocalTurns() override;
    void EnableRowCounterDrag() override;
    void StartMultiPlayerGame() override;
    void HideSetupDialog() override;
    void LobbyChanged() override;
    void SetJoinEnabled(bool enabled) override;
    void SetStartEnabled(bool enabled) override;
    void ShowMessageBox(const QString& text) override;
    void ShowReceiveError(const QString& step, const QString& description,
                          const QString& raw) override;
    void EndProgram() override;

private:
    void connectSetup();

    GameContext m_context;
    std::unique_ptr<frmGlyphquest> m_main;
    std::unique_ptr<frmSingleMulti> m_setup;
};
