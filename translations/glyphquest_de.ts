<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
    <context>
        <name>About</name>
        <message>
            <source>A board-and-word game for one to four players.</source>
            <translation>Ein Brett- und Wortspiel für ein bis vier Spieler.</translation>
        </message>
        <message>
            <source>Glyphquest is distributed under the licence %1.</source>
            <extracomment>%1 is the licence's short name, such as MIT.</extracomment>
            <translation>Glyphquest wird unter der Lizenz %1 verbreitet.</translation>
        </message>
        <message>
            <source>Credits</source>
            <translation>Mitwirkende</translation>
        </message>
        <message>
            <source>The word list is compiled from SCOWL (Spell Checker Oriented Word Lists) by Kevin Atkinson and its contributors, as packaged by Debian in wamerican-huge, wbritish-huge and wcanadian-huge.</source>
            <translation>Die englische Wortliste ist aus SCOWL (Spell Checker Oriented Word Lists) von Kevin Atkinson und seinen Mitwirkenden zusammengestellt, wie Debian es in wamerican-huge, wbritish-huge und wcanadian-huge paketiert.</translation>
        </message>
        <message>
            <source>Meanings come from WordNet 3.0, Princeton University, as packaged by Debian in wordnet-base, served by the game's own glyphdefs.</source>
            <translation>Die englischen Bedeutungen stammen aus WordNet 3.0, Princeton University, wie Debian es in wordnet-base paketiert, und werden von glyphdefs, dem eigenen Dienst des Spiels, bereitgestellt.</translation>
        </message>
        <message>
            <source>The pictures are drawn by the game itself.</source>
            <translation>Die Bilder zeichnet das Spiel selbst.</translation>
        </message>
        <message>
            <source>Licence of the word lists</source>
            <translation>Lizenz der Wortlisten</translation>
        </message>
        <message>
            <source>Licence of WordNet</source>
            <translation>Lizenz von WordNet</translation>
        </message>
    </context>
    <context>
        <name>AccessNames</name>
        <message>
            <source>Message history</source>
            <translation>Nachrichtenverlauf</translation>
        </message>
        <message>
            <source>Chat message</source>
            <translation>Chat-Nachricht</translation>
        </message>
        <message>
            <source>Definition</source>
            <translation>Bedeutung</translation>
        </message>
        <message>
            <source>Word check result</source>
            <translation>Ergebnis der Wortprüfung</translation>
        </message>
        <message>
            <source>Whose word is shown</source>
            <translation>Wessen Wort angezeigt wird</translation>
        </message>
        <message>
            <source>Game instructions</source>
            <translation>Spielanleitung</translation>
        </message>
        <message>
            <source>Your words</source>
            <translation>Ihre Wörter</translation>
        </message>
        <message>
            <source>Square %1, %2, you may move here</source>
            <extracomment>Accessible name of a board square: its number and its letters.</extracomment>
            <translation>Feld %1, %2, Sie können hierher ziehen</translation>
        </message>
        <message>
            <source>Square %1, %2</source>
            <translation>Feld %1, %2</translation>
        </message>
        <message>
            <source>Die %1, ready to roll</source>
            <translation>Würfel %1, bereit zum Würfeln</translation>
        </message>
        <message>
            <source>Die %1, %2, used</source>
            <extracomment>Accessible name of a die: its number, then the value it shows.</extracomment>
            <translation>Würfel %1, %2, verbraucht</translation>
        </message>
        <message>
            <source>Die %1, rolling</source>
            <translation>Würfel %1, rollt</translation>
        </message>
        <message>
            <source>Die %1, %2</source>
            <extracomment>Accessible name of a die: its number, then the value it shows.</extracomment>
            <translation>Würfel %1, %2</translation>
        </message>
        <message>
            <source>empty</source>
            <extracomment>What a rack slot holds, in its accessible name.</extracomment>
            <translation>leer</translation>
        </message>
        <message>
            <source>double word token</source>
            <translation>Wortwert-Verdoppler</translation>
        </message>
        <message>
            <source>Word slot %1, %2</source>
            <extracomment>Accessible name of a rack slot: its place, then what it holds (a letter, empty, ...).</extracomment>
            <translation>Wortplatz %1, %2</translation>
        </message>
        <message>
            <source>Rack slot %1, %2</source>
            <translation>Ablageplatz %1, %2</translation>
        </message>
        <message>
            <source>Words of player %1</source>
            <translation>Wörter von Spieler %1</translation>
        </message>
        <message>
            <source>Words of %1</source>
            <translation>Wörter von %1</translation>
        </message>
    </context>
    <context>
        <name>BestGames</name>
        <message>
            <source>it is damaged or not a table of best games</source>
            <extracomment>Why the table of best games cannot be read (after "cannot be read: ").</extracomment>
            <translation>sie ist beschädigt oder keine Bestenliste</translation>
        </message>
        <message>
            <source>it was written by a newer version of Glyphquest</source>
            <translation>sie wurde von einer neueren Version von Glyphquest geschrieben</translation>
        </message>
        <message>
            <source>The table of best games in %1 cannot be read: %2. The file is left as it is, and no game is entered in it.</source>
            <extracomment>%1 is the file of best games, %2 why it cannot be read.</extracomment>
            <translation>Die Bestenliste in %1 kann nicht gelesen werden: %2. Die Datei bleibt unverändert, und es wird kein Spiel darin eingetragen.</translation>
        </message>
        <message>
            <source>it is not a file</source>
            <extracomment>Why the table of best games cannot be read: it is a folder or the like.</extracomment>
            <translation>es ist keine Datei</translation>
        </message>
        <message>
            <source>the folder cannot be created</source>
            <extracomment>Why the table of best games cannot be written.</extracomment>
            <translation>der Ordner kann nicht angelegt werden</translation>
        </message>
        <message>
            <source>The table of best games cannot be saved in %1: %2.</source>
            <extracomment>%1 is the file of best games, %2 why it cannot be written.</extracomment>
            <translation>Die Bestenliste kann nicht in %1 gespeichert werden: %2.</translation>
        </message>
    </context>
    <context>
        <name>BestGamesWindow</name>
        <message>
            <source>Rank</source>
            <translation>Platz</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Gesamt</translation>
        </message>
        <message>
            <source>Played to</source>
            <extracomment>Column of the best games: the "Play to" choice of the game ("50 points", "5 rounds").</extracomment>
            <translation>Gespielt bis</translation>
        </message>
        <message>
            <source>Best word</source>
            <translation>Bestes Wort</translation>
        </message>
        <message>
            <source>Hints</source>
            <extracomment>Column of the best games: how many hints the player used (empty: none).</extracomment>
            <translation>Tipps</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>Datum</translation>
        </message>
        <message>
            <source>Best Games</source>
            <translation>Bestenliste</translation>
        </message>
        <message>
            <source>&amp;Play to:</source>
            <translation>Spielen &amp;bis:</translation>
        </message>
        <message>
            <source>Play to</source>
            <translation>Spielen bis</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <translation>&amp;Schließen</translation>
        </message>
        <message>
            <source>No best word yet</source>
            <translation>Noch kein bestes Wort</translation>
        </message>
        <message>
            <source>Best word ever: %1 (%2), %3</source>
            <translation>Rekordwort: %1 (%2), %3</translation>
        </message>
        <message>
            <source>%1 (%2)</source>
            <extracomment>The best word and its score.</extracomment>
            <translation>%1 (%2)</translation>
        </message>
        <message numerus="yes">
            <source>Played with %n hint(s)</source>
            <translation>
                <numerusform>Mit %n Tipp gespielt</numerusform>
                <numerusform>Mit %n Tipps gespielt</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>Board</name>
        <message>
            <source>SELECT ANY VOWEL</source>
            <extracomment>The caption of a large special square on the board, in capitals; its font shrinks to fit the square.</extracomment>
            <translation>BELIEBIGEN VOKAL WÄHLEN</translation>
        </message>
        <message>
            <source>ROLL ALL DICE AGAIN</source>
            <extracomment>The caption of a large special square on the board, in capitals; its font shrinks to fit the square.</extracomment>
            <translation>ALLE WÜRFEL NEU WERFEN</translation>
        </message>
        <message>
            <source>DOUBLE WORD SCORE</source>
            <extracomment>The caption of a large special square on the board, in capitals; its font shrinks to fit the square.</extracomment>
            <translation>DOPPELTER WORTWERT</translation>
        </message>
        <message>
            <source>SELECT ANY CONSONANT</source>
            <extracomment>The caption of a large special square on the board, in capitals; its font shrinks to fit the square.</extracomment>
            <translation>BELIEBIGEN KONSONANTEN WÄHLEN</translation>
        </message>
    </context>
    <context>
        <name>BotCommandLine</name>
        <message>
            <source>A computer player for Glyphquest: joins a hosted game as a joining player does
and plays its turns. It reads dictionary.dic beside itself in a build tree or a
portable folder, else from PREFIX/share/glyphquest (/usr/share/glyphquest).
Without :PORT it joins on Port in [Network] of the game's Settings.ini, else it
tries 101 and then 10101, as the game's own join does.</source>
            <extracomment>ADDRESS, :PORT, Port, [Network], Settings.ini, dictionary.dic and the folders are names: keep them. Lines of up to 80 characters.</extracomment>
            <translation>Ein Computerspieler für Glyphquest: tritt einem eröffneten Spiel bei, wie ein
beitretender Spieler es tut, und spielt seine Züge. Er liest dictionary.dic
neben sich in einem Build-Verzeichnis oder portablen Ordner, sonst aus
PREFIX/share/glyphquest (/usr/share/glyphquest). Ohne :PORT tritt er über Port
in [Network] der Settings.ini des Spiels bei, sonst versucht er 101 und dann
10101, wie es das Spiel selbst beim Beitreten tut.</translation>
        </message>
        <message>
            <source>The hosting game: name or IP address, with :PORT when it is not the game's port.</source>
            <translation>Das eröffnete Spiel: Name oder IP-Adresse, mit :PORT, wenn es nicht der Port des Spiels ist.</translation>
        </message>
        <message>
            <source>The player's name.</source>
            <translation>Der Name des Spielers.</translation>
        </message>
        <message>
            <source>Counter colour 1..6 (default 5).</source>
            <translation>Farbe der Spielfigur 1..6 (Vorgabe 5).</translation>
        </message>
        <message>
            <source>easy, normal or hard (default normal).</source>
            <extracomment>easy, normal and hard are the option's values: keep them.</extracomment>
            <translation>easy, normal oder hard (Vorgabe normal).</translation>
        </message>
        <message>
            <source>Seed for its dice and choices (default: the clock).</source>
            <translation>Startwert für seine Würfel und Entscheidungen (Vorgabe: die Uhr).</translation>
        </message>
        <message>
            <source>Pause between its moves in ms (default 400).</source>
            <translation>Pause zwischen seinen Zügen in ms (Vorgabe 400).</translation>
        </message>
        <message>
            <source>Usage: %1</source>
            <extracomment>%1 is the program's name, glyphbot.</extracomment>
            <translation>Aufruf: %1</translation>
        </message>
        <message>
            <source>Unexpected argument: %1.</source>
            <translation>Unerwartetes Argument: %1.</translation>
        </message>
        <message>
            <source>--host needs ADDRESS or ADDRESS:PORT (port 1..65535).</source>
            <translation>--host braucht ADDRESS oder ADDRESS:PORT (Port 1..65535).</translation>
        </message>
        <message>
            <source>--name needs the player's name.</source>
            <translation>--name braucht den Namen des Spielers.</translation>
        </message>
        <message>
            <source>--colour must be a number 1..6.</source>
            <translation>--colour muss eine Zahl von 1 bis 6 sein.</translation>
        </message>
        <message>
            <source>--level must be easy, normal or hard.</source>
            <extracomment>easy, normal and hard are the option's values: keep them.</extracomment>
            <translation>--level muss easy, normal oder hard sein.</translation>
        </message>
        <message>
            <source>--seed must be a whole number.</source>
            <translation>--seed muss eine ganze Zahl sein.</translation>
        </message>
        <message>
            <source>--pace must be 0..60000 milliseconds.</source>
            <translation>--pace muss zwischen 0 und 60000 Millisekunden liegen.</translation>
        </message>
        <message>
            <source>A file for its rack in a saved game: read when it comes back, then kept up to date.</source>
            <translation>Eine Datei für seine Ablage in einem gespeicherten Spiel: bei der Rückkehr gelesen, dann laufend aktualisiert.</translation>
        </message>
    </context>
    <context>
        <name>BotProcesses</name>
        <message>
            <source>The computer player program glyphbot was not found at %1.</source>
            <translation>Das Computerspieler-Programm glyphbot wurde unter %1 nicht gefunden.</translation>
        </message>
        <message>
            <source>Install glyphbot beside glyphquest to play against the computer.</source>
            <translation>Installieren Sie glyphbot neben glyphquest, um gegen den Computer zu spielen.</translation>
        </message>
        <message>
            <source>The computer player program %1 could not be started: %2</source>
            <translation>Das Computerspieler-Programm %1 konnte nicht gestartet werden: %2</translation>
        </message>
    </context>
    <context>
        <name>BotSeat</name>
        <message>
            <source>The game could not be joined.</source>
            <translation>Dem Spiel konnte nicht beigetreten werden.</translation>
        </message>
    </context>
    <context>
        <name>ClientSession</name>
        <message>
            <source>the host</source>
            <extracomment>Who sent or gets the messages, in a red line about a connection.</extracomment>
            <translation>Gastgeber</translation>
        </message>
        <message>
            <source>The game has started!</source>
            <translation>Das Spiel hat begonnen!</translation>
        </message>
        <message>
            <source>Successfully connected to server</source>
            <translation>Erfolgreich mit dem Server verbunden</translation>
        </message>
        <message>
            <source>It's your go!</source>
            <translation>Sie sind am Zug!</translation>
        </message>
        <message>
            <source>The host closed the connection without taking you into its game: it may already have a player of that name, or its game may have started. The host's history says why.</source>
            <translation>Der Gastgeber hat die Verbindung geschlossen, ohne Sie in sein Spiel aufzunehmen: Vielleicht gibt es dort schon einen Spieler dieses Namens, oder sein Spiel hat bereits begonnen. Der Verlauf des Gastgebers nennt den Grund.</translation>
        </message>
        <message>
            <source>The host closed the connection before it answered: its game may be full or may have started.</source>
            <translation>Der Gastgeber hat die Verbindung geschlossen, bevor er geantwortet hat: Sein Spiel ist vielleicht voll oder hat bereits begonnen.</translation>
        </message>
    </context>
    <context>
        <name>ColourClash</name>
        <message>
            <source>Your counter colour, %1, is taken by %2: click your counter in Game Setup to choose another.</source>
            <translation>Ihre Spielfigurenfarbe %1 hat bereits %2: Klicken Sie in „Spiel einrichten“ auf Ihre Spielfigur, um eine andere zu wählen.</translation>
        </message>
    </context>
    <context>
        <name>ComputerGame</name>
        <message>
            <source>The computer players did not join the game within %1 seconds (still waiting for %2).</source>
            <translation>Die Computerspieler sind dem Spiel nicht innerhalb von %1 Sekunden beigetreten (es fehlen noch: %2).</translation>
        </message>
    </context>
    <context>
        <name>ComputerGameStart</name>
        <message>
            <source>Hosting on this computer only (127.0.0.1:%1)</source>
            <translation>Gastgeber nur auf diesem Computer (127.0.0.1:%1)</translation>
        </message>
    </context>
    <context>
        <name>ComputerPanel</name>
        <message>
            <source>Easy</source>
            <extracomment>A computer player's level.</extracomment>
            <translation>Leicht</translation>
        </message>
        <message>
            <source>Hard</source>
            <extracomment>A computer player's level.</extracomment>
            <translation>Schwer</translation>
        </message>
        <message>
            <source>Normal</source>
            <comment>level</comment>
            <extracomment>A computer player's level.</extracomment>
            <translation>Normal</translation>
        </message>
        <message>
            <source>Slow</source>
            <extracomment>How fast the computer players move.</extracomment>
            <translation>Langsam</translation>
        </message>
        <message>
            <source>Fast</source>
            <extracomment>How fast the computer players move.</extracomment>
            <translation>Schnell</translation>
        </message>
        <message>
            <source>Normal</source>
            <comment>pace</comment>
            <extracomment>How fast the computer players move.</extracomment>
            <translation>Normal</translation>
        </message>
        <message>
            <source>How fast the computer players move</source>
            <translation>Wie schnell die Computerspieler ziehen</translation>
        </message>
        <message>
            <source>Computer players' pace</source>
            <translation>Tempo der Computerspieler</translation>
        </message>
        <message>
            <source>P&amp;ace:</source>
            <translation>&amp;Tempo:</translation>
        </message>
        <message>
            <source>Play to</source>
            <translation>Spielen bis</translation>
        </message>
        <message>
            <source>Play to: a single-player game or a game against the computer ends at the end of the round in which a player reaches this many points, or after this many rounds</source>
            <translation>Spielen bis: Ein Einzelspiel oder ein Spiel gegen den Computer endet am Ende der Runde, in der ein Spieler so viele Punkte erreicht, oder nach so vielen Runden</translation>
        </message>
        <message>
            <source>Play &amp;to:</source>
            <translation>Spielen &amp;bis:</translation>
        </message>
        <message>
            <source>Computer opponents</source>
            <translation>Computergegner</translation>
        </message>
        <message>
            <source>Computer players' level</source>
            <translation>Stärke der Computerspieler</translation>
        </message>
        <message>
            <source>Added computer player's level</source>
            <translation>Stärke des hinzugefügten Computerspielers</translation>
        </message>
        <message>
            <source>The computer player %1 stopped before the game began.</source>
            <translation>Der Computerspieler %1 hat sich vor Spielbeginn beendet.</translation>
        </message>
        <message>
            <source>Computer players and goal</source>
            <translation>Computerspieler und Ziel</translation>
        </message>
        <message>
            <source>1 opponent</source>
            <extracomment>How many computer players to play against.</extracomment>
            <translation>1 Gegner</translation>
        </message>
        <message numerus="yes">
            <source>%n opponents</source>
            <translation>
                <numerusform>%n Gegner</numerusform>
                <numerusform>%n Gegner</numerusform>
            </translation>
        </message>
        <message>
            <source>&amp;Opponents:</source>
            <translation>&amp;Gegner:</translation>
        </message>
        <message>
            <source>&amp;Level:</source>
            <extracomment>The computer players' level (easy, normal, hard).</extracomment>
            <translation>&amp;Stärke:</translation>
        </message>
        <message>
            <source>Play against the computer</source>
            <translation>Gegen den Computer spielen</translation>
        </message>
        <message>
            <source>Le&amp;vel:</source>
            <translation>Stär&amp;ke:</translation>
        </message>
        <message>
            <source>Add computer player</source>
            <translation>Computerspieler hinzufügen</translation>
        </message>
    </context>
    <context>
        <name>ContinueGame</name>
        <message>
            <source>Continue Game</source>
            <extracomment>A button of the setup dialog beside "Single Player Game": takes up the game saved when the program last ended. Keep it short.</extracomment>
            <translation>Spiel fortsetzen</translation>
        </message>
        <message>
            <source>Takes up the game saved when Glyphquest last ended.</source>
            <translation>Setzt das Spiel fort, das beim letzten Beenden von Glyphquest gespeichert wurde.</translation>
        </message>
        <message>
            <source>No game was saved when Glyphquest last ended.</source>
            <translation>Beim letzten Beenden von Glyphquest wurde kein Spiel gespeichert.</translation>
        </message>
    </context>
    <context>
        <name>DefinitionLookup</name>
        <message>
            <source>Meanings are shown but not kept: there is no cache folder.</source>
            <translation>Bedeutungen werden angezeigt, aber nicht gespeichert: Es gibt keinen Zwischenspeicher-Ordner.</translation>
        </message>
        <message>
            <source>Meanings are shown but not kept: the folder %1 cannot be written.</source>
            <translation>Bedeutungen werden angezeigt, aber nicht gespeichert: In den Ordner %1 kann nicht geschrieben werden.</translation>
        </message>
    </context>
    <context>
        <name>DefinitionPage</name>
        <message>
            <source>The definitions service on this computer (%1) does not answer.</source>
            <translation>Der Bedeutungsdienst auf diesem Computer (%1) antwortet nicht.</translation>
        </message>
        <message>
            <source>The definitions service at %1 does not answer.</source>
            <translation>Der Bedeutungsdienst unter %1 antwortet nicht.</translation>
        </message>
        <message>
            <source>Words are checked as usual. To see this meaning, choose the word again in its box.</source>
            <translation>Wörter werden wie gewohnt geprüft. Um diese Bedeutung zu sehen, wählen Sie das Wort erneut in seinem Feld.</translation>
        </message>
        <message>
            <source>Please ensure that your internet is connected, then choose the word again in its box.</source>
            <translation>Bitte stellen Sie sicher, dass Ihre Internetverbindung besteht, und wählen Sie dann das Wort erneut in seinem Feld.</translation>
        </message>
        <message>
            <source>Checking meaning of "%1" on %2</source>
            <extracomment>Shown in the Dictionary panel while the meaning is looked up; %1 is the word, %2 the definitions service's name.</extracomment>
            <translation>Bedeutung von „%1“ wird bei %2 nachgeschlagen</translation>
        </message>
        <message>
            <source>The server returned a null reply.</source>
            <translation>Der Server hat eine leere Antwort gesendet.</translation>
        </message>
        <message>
            <source>Please ensure that your internet is connected and try again by clicking on the 'Check Word' button.</source>
            <extracomment>'Check Word' is the button of that name beside the rack.</extracomment>
            <translation>Bitte prüfen Sie Ihre Internetverbindung und versuchen Sie es erneut mit einem Klick auf die Schaltfläche „Wort prüfen“.</translation>
        </message>
        <message>
            <source>There is no entry for %1</source>
            <extracomment>The heading of the Dictionary panel when the service has no meaning for word %1.</extracomment>
            <translation>Es gibt keinen Eintrag für %1</translation>
        </message>
        <message>
            <source>Please note that the spellchecking dictionary and the definition dictionary are different services.  The spellchecking dictionary is a compilation of many different spellchecking dictionaries and has words in it that are not found on the %1 website.</source>
            <extracomment>%1 is the definitions service's name. The word list stays English.</extracomment>
            <translation>Bitte beachten Sie, dass das Rechtschreibwörterbuch und das Bedeutungswörterbuch verschiedene Dienste sind. Das Rechtschreibwörterbuch ist aus vielen verschiedenen Rechtschreibwörterbüchern zusammengestellt und enthält Wörter, die auf der Website von %1 nicht zu finden sind.</translation>
        </message>
        <message>
            <source>The server returned an invalid reply.</source>
            <translation>Der Server hat eine ungültige Antwort gesendet.</translation>
        </message>
        <message>
            <source>Please ensure that your internet is connected and try again.</source>
            <translation>Bitte prüfen Sie Ihre Internetverbindung und versuchen Sie es erneut.</translation>
        </message>
    </context>
    <context>
        <name>GameModel</name>
        <message>
            <source>Player</source>
            <extracomment>The name a row of the main window shows before a player sits there.</extracomment>
            <translation>Spieler</translation>
        </message>
        <message>
            <source>Player %1</source>
            <translation>Spieler %1</translation>
        </message>
        <message>
            <source>Put your counter on the board!</source>
            <translation>Setzen Sie Ihre Spielfigur auf das Spielbrett!</translation>
        </message>
        <message>
            <source>Drag the disc in your row onto a letter square, or choose a square with the arrow keys and press Enter.</source>
            <translation>Ziehen Sie die Scheibe in Ihrer Zeile auf ein Buchstabenfeld, oder wählen Sie mit den Pfeiltasten ein Feld und drücken Sie die Eingabetaste.</translation>
        </message>
    </context>
    <context>
        <name>GamePaths</name>
        <message>
            <source>Glyphquest cannot create the folder %1 for its settings. The names you add to the list will not be remembered.</source>
            <translation>Glyphquest kann den Ordner %1 für seine Einstellungen nicht anlegen. Die Namen, die Sie der Liste hinzufügen, werden nicht gespeichert.</translation>
        </message>
        <message>
            <source>Glyphquest cannot copy your settings from %1 to %2. The file %1 is left as it was.</source>
            <translation>Glyphquest kann Ihre Einstellungen nicht von %1 nach %2 kopieren. Die Datei %1 bleibt, wie sie war.</translation>
        </message>
        <message>
            <source>Glyphquest cannot read its settings file %1 (%2). The file is left untouched, and the names you add will not be saved.</source>
            <extracomment>%1 is the settings file, %2 why it cannot be read.</extracomment>
            <translation>Glyphquest kann seine Einstellungsdatei %1 nicht lesen (%2). Die Datei bleibt unangetastet, und die Namen, die Sie hinzufügen, werden nicht gespeichert.</translation>
        </message>
        <message>
            <source>it is not a file</source>
            <translation>es ist keine Datei</translation>
        </message>
        <message>
            <source>Glyphquest cannot write in the folder %1. The names you add to the list will not be remembered.</source>
            <translation>Glyphquest kann nicht in den Ordner %1 schreiben. Die Namen, die Sie der Liste hinzufügen, werden nicht gespeichert.</translation>
        </message>
    </context>
    <context>
        <name>HelpContents</name>
        <message>
            <source>How to play Glyphquest</source>
            <translation>So wird Glyphquest gespielt</translation>
        </message>
        <message>
            <source>One to four players move counters round a closed track of 76 lettered squares, collect letters into a rack and spell words. A game ends as chosen under &lt;b&gt;Play to&lt;/b&gt; (see &lt;i&gt;The end of a game&lt;/i&gt;); with &lt;b&gt;No end&lt;/b&gt; the turns follow one another until the program is closed.</source>
            <extracomment>Texts in &lt;b&gt; are the game's captions, as the game shows them in this language.</extracomment>
            <translation>Ein bis vier Spieler ziehen Spielfiguren über eine geschlossene Bahn aus 76 Buchstabenfeldern, sammeln Buchstaben in einer Ablage und bilden daraus Wörter. Ein Spiel endet so, wie unter &lt;b&gt;Spielen bis&lt;/b&gt; gewählt (siehe &lt;i&gt;Das Ende eines Spiels&lt;/i&gt;); mit &lt;b&gt;Kein Ende&lt;/b&gt; folgen die Züge aufeinander, bis das Programm geschlossen wird.</translation>
        </message>
        <message>
            <source>The word list and the meanings are English.</source>
            <translation>Die Wortliste und die Bedeutungen sind englisch.</translation>
        </message>
        <message>
            <source>Starting</source>
            <translation>Spielbeginn</translation>
        </message>
        <message>
            <source>In the &lt;b&gt;Game Setup&lt;/b&gt; dialog type your name (or pick it from the list; double-click to copy it, Enter to add it) and click the counter picture to change your colour. &lt;b&gt;Single Player Game&lt;/b&gt; starts at once: your counter stands on a random letter square and that letter flies into your rack.</source>
            <translation>Geben Sie im Dialog &lt;b&gt;Spiel einrichten&lt;/b&gt; Ihren Namen ein (oder wählen Sie ihn aus der Liste; ein Doppelklick übernimmt ihn, die Eingabetaste fügt ihn hinzu) und klicken Sie auf das Bild der Spielfigur, um Ihre Farbe zu ändern. &lt;b&gt;Einzelspieler&lt;/b&gt; beginnt sofort: Ihre Spielfigur steht auf einem zufälligen Buchstabenfeld, und dieser Buchstabe fliegt in Ihre Ablage.</translation>
        </message>
        <message>
            <source>The end of a game</source>
            <translation>Das Ende eines Spiels</translation>
        </message>
        <message>
            <source>&lt;b&gt;Play to&lt;/b&gt; in the Game Setup dialog says how a single-player game or a game against the computer ends: &lt;b&gt;No end&lt;/b&gt;, a number of points (20, 50, 100 or 200) or a number of rounds (3, 5, 10 or 20). With points the game ends at the end of the round in which a player reaches them, so everyone has had the same number of turns; with rounds it ends when that many rounds are played. A network game with other people has no end. The choice is kept as &lt;tt&gt;PlayTo&lt;/tt&gt; and &lt;tt&gt;PlayToAmount&lt;/tt&gt; in section [Game] of Settings.ini; another amount set there is offered too.</source>
            <extracomment>PlayTo, PlayToAmount, [Game] and Settings.ini are names in the settings file: keep them.</extracomment>
            <translation>&lt;b&gt;Spielen bis&lt;/b&gt; im Dialog Spiel einrichten legt fest, wie ein Einzelspiel oder ein Spiel gegen den Computer endet: &lt;b&gt;Kein Ende&lt;/b&gt;, eine Punktzahl (20, 50, 100 oder 200) oder eine Anzahl Runden (3, 5, 10 oder 20). Bei Punkten endet das Spiel am Ende der Runde, in der ein Spieler sie erreicht, sodass alle gleich viele Züge hatten; bei Runden endet es, wenn so viele Runden gespielt sind. Ein Netzwerkspiel mit anderen Menschen hat kein Ende. Die Wahl wird als &lt;tt&gt;PlayTo&lt;/tt&gt; und &lt;tt&gt;PlayToAmount&lt;/tt&gt; im Abschnitt [Game] der Settings.ini gespeichert; ein anderer dort eingetragener Wert wird ebenfalls angeboten.</translation>
        </message>
        <message>
            <source>Whose turn it is, and the standings</source>
            <translation>Wer am Zug ist, und die Tabelle</translation>
        </message>
        <message>
            <source>The row of the player whose turn it is has a frame and a bold name, and the window's title says "Your turn" during yours. Every counter carries its player's initial. &lt;b&gt;Game &amp;gt; Standings&lt;/b&gt; shows at any time the players ranked by total, with their turns, words played, average score per turn and best word; equal totals share a rank. When a game played to a goal ends, the standings come up by themselves: &lt;b&gt;New Game&lt;/b&gt; brings back the Game Setup dialog for another game, &lt;b&gt;Exit&lt;/b&gt; ends the program.</source>
            <extracomment>"Your turn" is the window title during the player's turn; Game &gt; Standings a menu item.</extracomment>
            <translation>Die Zeile des Spielers, der am Zug ist, hat einen Rahmen und einen fett gesetzten Namen, und während Ihres Zuges steht im Fenstertitel „Sie sind am Zug“. Jede Spielfigur trägt den Anfangsbuchstaben ihres Spielers. &lt;b&gt;Spiel &amp;gt; Tabelle&lt;/b&gt; zeigt jederzeit die Spieler nach Gesamtpunktzahl geordnet, mit ihren Zügen, gelegten Wörtern, dem Durchschnitt pro Zug und dem besten Wort; gleiche Summen teilen sich einen Rang. Endet ein Spiel mit einem Ziel, erscheint die Tabelle von selbst: &lt;b&gt;Neues Spiel&lt;/b&gt; öffnet wieder den Dialog Spiel einrichten für ein weiteres Spiel, &lt;b&gt;Beenden&lt;/b&gt; beendet das Programm.</translation>
        </message>
        <message>
            <source>Moving</source>
            <translation>Ziehen</translation>
        </message>
        <message>
            <source>Your turn begins when the five dice are highlighted. Click any die to roll all five. The dice are then played one after another, from left to right: each moves your counter forward or backward by its value. The two squares the current die reaches are highlighted; drag your counter onto one of them or click it. Every square you land on gives you its letter, which flies into the top row of your rack.</source>
            <translation>Ihr Zug beginnt, wenn die fünf Würfel hervorgehoben sind. Klicken Sie auf einen beliebigen Würfel, um alle fünf zu werfen. Die Würfel werden dann nacheinander von links nach rechts gespielt: Jeder zieht Ihre Spielfigur um seinen Wert vorwärts oder rückwärts. Die beiden Felder, die der aktuelle Würfel erreicht, sind hervorgehoben; ziehen Sie Ihre Spielfigur auf eines davon oder klicken Sie es an. Jedes Feld, auf dem Sie landen, gibt Ihnen seinen Buchstaben, der in die obere Reihe Ihrer Ablage fliegt.</translation>
        </message>
        <message>
            <source>Special squares</source>
            <translation>Besondere Felder</translation>
        </message>
        <message>
            <source>&lt;b&gt;SELECT ANY VOWEL&lt;/b&gt;: every vowel square lights up; move to any of them to take its letter. The die is played by that second move.</source>
            <extracomment>The texts in &lt;b&gt; are written on the board's special squares.</extracomment>
            <translation>&lt;b&gt;BELIEBIGEN VOKAL WÄHLEN&lt;/b&gt;: Alle Vokalfelder leuchten auf; ziehen Sie auf eines davon, um seinen Buchstaben zu nehmen. Mit diesem zweiten Zug ist der Würfel gespielt.</translation>
        </message>
        <message>
            <source>&lt;b&gt;SELECT ANY CONSONANT&lt;/b&gt;: the same with every consonant square.</source>
            <translation>&lt;b&gt;BELIEBIGEN KONSONANTEN WÄHLEN&lt;/b&gt;: dasselbe mit allen Konsonantenfeldern.</translation>
        </message>
        <message>
            <source>&lt;b&gt;ROLL ALL DICE AGAIN&lt;/b&gt;: all five dice are offered for a new roll.</source>
            <translation>&lt;b&gt;ALLE WÜRFEL NEU WERFEN&lt;/b&gt;: Alle fünf Würfel werden zu einem neuen Wurf angeboten.</translation>
        </message>
        <message>
            <source>&lt;b&gt;x2&lt;/b&gt;: gives you the double-word token instead of a letter.</source>
            <translation>&lt;b&gt;x2&lt;/b&gt;: gibt Ihnen statt eines Buchstabens die Marke für doppelten Wortwert.</translation>
        </message>
        <message>
            <source>The rack and the token</source>
            <translation>Die Ablage und die Marke</translation>
        </message>
        <message>
            <source>The rack has two rows of ten. Letters arrive in the top row; drag them into the bottom row to spell a word from left to right. The &lt;b&gt;x2&lt;/b&gt; token only goes back to the top row or into the last slot of the bottom row. With ten or more items in the rack a new letter replaces one chosen at random.</source>
            <translation>Die Ablage hat zwei Reihen mit je zehn Plätzen. Buchstaben kommen in der oberen Reihe an; ziehen Sie sie in die untere Reihe, um von links nach rechts ein Wort zu bilden. Die Marke &lt;b&gt;x2&lt;/b&gt; kann nur zurück in die obere Reihe oder auf den letzten Platz der unteren Reihe. Liegen zehn oder mehr Teile in der Ablage, ersetzt ein neuer Buchstabe ein zufällig gewähltes.</translation>
        </message>
        <message>
            <source>Scoring</source>
            <translation>Punktewertung</translation>
        </message>
        <message>
            <source>After the fifth die, &lt;b&gt;Check Word&lt;/b&gt; looks the bottom row up in the word list and shows its meaning in the Dictionary panel. &lt;b&gt;Play Word&lt;/b&gt; scores it: a word of n letters scores n &amp;times; n points, doubled when the x2 token lies in the last slot. The letters played leave the rack. &lt;b&gt;Skip Playing A Word&lt;/b&gt; passes. Each row shows a player's total, number of turns and average score per turn.</source>
            <translation>Nach dem fünften Würfel schlägt &lt;b&gt;Wort prüfen&lt;/b&gt; die untere Reihe in der Wortliste nach und zeigt ihre Bedeutung im Bereich Wörterbuch. &lt;b&gt;Wort legen&lt;/b&gt; wertet sie: Ein Wort aus n Buchstaben bringt n &amp;times; n Punkte, doppelt so viele, wenn die Marke x2 auf dem letzten Platz liegt. Die gelegten Buchstaben verlassen die Ablage. Mit &lt;b&gt;Aussetzen&lt;/b&gt; verzichten Sie auf ein Wort. Jede Zeile zeigt die Gesamtpunktzahl eines Spielers, die Zahl seiner Züge und seinen Durchschnitt pro Zug.</translation>
        </message>
        <message>
            <source>Playing from the keyboard</source>
            <translation>Spielen mit der Tastatur</translation>
        </message>
        <message>
            <source>Your turn can be played without the mouse while the board has the focus (it takes it when your turn begins; Tab moves the focus on through the word buttons, the dictionary and the chat):</source>
            <translation>Ihr Zug lässt sich ohne Maus spielen, solange das Spielbrett den Fokus hat (es erhält ihn, wenn Ihr Zug beginnt; die Tabulatortaste bewegt den Fokus weiter über die Wortschaltflächen, das Wörterbuch und den Chat):</translation>
        </message>
        <message>
            <source>&lt;b&gt;Space&lt;/b&gt; or &lt;b&gt;R&lt;/b&gt; rolls the dice.</source>
            <extracomment>Space, R, Enter, Esc, Backspace, Alt+C and so on are keys: name them as the keyboards of this language label them (the letters stay as they are).</extracomment>
            <translation>&lt;b&gt;Leertaste&lt;/b&gt; oder &lt;b&gt;R&lt;/b&gt; wirft die Würfel.</translation>
        </message>
        <message>
            <source>The &lt;b&gt;arrow keys&lt;/b&gt; step through the squares your counter may go to (every letter square when you first put your counter on the board); &lt;b&gt;Enter&lt;/b&gt; moves there and &lt;b&gt;Esc&lt;/b&gt; lets go of the chosen square.</source>
            <translation>Die &lt;b&gt;Pfeiltasten&lt;/b&gt; wechseln zwischen den Feldern, auf die Ihre Spielfigur ziehen darf (allen Buchstabenfeldern, wenn Sie Ihre Spielfigur zum ersten Mal auf das Spielbrett setzen); die &lt;b&gt;Eingabetaste&lt;/b&gt; zieht dorthin, und &lt;b&gt;Esc&lt;/b&gt; gibt das gewählte Feld wieder frei.</translation>
        </message>
        <message>
            <source>A &lt;b&gt;letter&lt;/b&gt; key moves that letter from the rack into the word row, &lt;b&gt;2&lt;/b&gt; the x2 token; &lt;b&gt;Backspace&lt;/b&gt; sends the last one back.</source>
            <translation>Eine &lt;b&gt;Buchstabentaste&lt;/b&gt; bringt diesen Buchstaben aus der Ablage in die Wortreihe, &lt;b&gt;2&lt;/b&gt; die Marke x2; die &lt;b&gt;Rücktaste&lt;/b&gt; schickt den letzten zurück.</translation>
        </message>
        <message>
            <source>&lt;b&gt;Alt+C&lt;/b&gt; Check Word, &lt;b&gt;Alt+P&lt;/b&gt; Play Word, &lt;b&gt;Alt+S&lt;/b&gt; Skip Playing A Word.</source>
            <extracomment>Alt+C, Alt+P and Alt+S press the three word buttons: name the keys that their translated captions underline.</extracomment>
            <translation>&lt;b&gt;Alt+P&lt;/b&gt; Wort prüfen, &lt;b&gt;Alt+L&lt;/b&gt; Wort legen, &lt;b&gt;Alt+U&lt;/b&gt; Aussetzen.</translation>
        </message>
        <message>
            <source>&lt;b&gt;F1&lt;/b&gt; opens this help, &lt;b&gt;Ctrl+Q&lt;/b&gt; ends the program.</source>
            <translation>&lt;b&gt;F1&lt;/b&gt; öffnet diese Hilfe, &lt;b&gt;Strg+Q&lt;/b&gt; beendet das Programm.</translation>
        </message>
        <message>
            <source>Network play</source>
            <translation>Netzwerkspiel</translation>
        </message>
        <message>
            <source>Up to four copies play one game over TCP. One player picks &lt;b&gt;Multiplayer Game&lt;/b&gt;, &lt;b&gt;Game Host&lt;/b&gt; and &lt;b&gt;Click to host a game&lt;/b&gt;; the dialog shows the address to give the others. The game uses TCP port 101; a host that may not use it (an ordinary user on Linux) hosts on port 10101 and says "Hosting on port 10101". Every other player picks &lt;b&gt;Joining Player&lt;/b&gt;, types the host's name or address (ADDRESS, or ADDRESS:PORT such as 192.168.1.5:10101 or [::1]:10101) and clicks &lt;b&gt;Click to join a hosted game&lt;/b&gt;. Without a port the game tries 101 and then 10101. A port set as Port in section [Network] of Settings.ini is used by every copy instead.</source>
            <extracomment>"Hosting on port 10101" is what the setup dialog then shows; Port, [Network] and Settings.ini are names in the settings file.</extracomment>
            <translation>Bis zu vier Kopien des Programms spielen ein Spiel über TCP. Ein Spieler wählt &lt;b&gt;Mehrspieler&lt;/b&gt;, &lt;b&gt;Gastgeber&lt;/b&gt; und &lt;b&gt;Klicken, um ein Spiel zu eröffnen&lt;/b&gt;; der Dialog zeigt die Adresse, die den anderen mitzuteilen ist. Das Spiel nutzt den TCP-Port 101; ein Gastgeber, der ihn nicht nutzen darf (ein gewöhnlicher Benutzer unter Linux), eröffnet auf Port 10101 und meldet „Gastgeber auf Port 10101“. Jeder andere Spieler wählt &lt;b&gt;Beitretender Spieler&lt;/b&gt;, gibt den Namen oder die Adresse des Gastgebers ein (ADDRESS oder ADDRESS:PORT, etwa 192.168.1.5:10101 oder [::1]:10101) und klickt auf &lt;b&gt;Klicken, um einem Spiel beizutreten&lt;/b&gt;. Ohne Port versucht das Spiel 101 und dann 10101. Ein als Port im Abschnitt [Network] der Settings.ini eingetragener Port wird stattdessen von jeder Kopie verwendet.</translation>
        </message>
        <message>
            <source>When everyone is in the lobby the host presses &lt;b&gt;Start Game&lt;/b&gt;, plays first, and the turn goes round in the order the players joined. A joining player's first turn starts by dragging the counter from its row onto a letter square. Moves, words, scores and chat lines show on every copy.</source>
            <translation>Sind alle in der Lobby, drückt der Gastgeber &lt;b&gt;Spiel starten&lt;/b&gt; und spielt als Erster; danach geht der Zug reihum in der Reihenfolge, in der die Spieler beigetreten sind. Der erste Zug eines beitretenden Spielers beginnt damit, dass er die Spielfigur aus ihrer Zeile auf ein Buchstabenfeld zieht. Züge, Wörter, Punkte und Chatzeilen erscheinen auf jeder Kopie.</translation>
        </message>
        <message>
            <source>Playing against the computer</source>
            <translation>Gegen den Computer spielen</translation>
        </message>
        <message>
            <source>In the Game Setup dialog, beside the mode choice, choose one to three opponents, their level (Easy, Normal or Hard) and their pace (Slow, Normal or Fast: how long they pause between two moves), and click &lt;b&gt;Play against the computer&lt;/b&gt;. The game hosts on this computer only (on any free port), starts one computer player (glyphbot) for each opponent and starts the game as soon as all of them are in the lobby; you play first. A box says so when a computer player cannot be started or does not join within ten seconds.</source>
            <extracomment>Easy, Normal, Hard, Slow and Fast are the choices of the setup dialog's lists.</extracomment>
            <translation>Wählen Sie im Dialog Spiel einrichten neben der Spielart einen bis drei Gegner, ihre Stärke (Leicht, Normal oder Schwer) und ihr Tempo (Langsam, Normal oder Schnell: wie lange sie zwischen zwei Zügen pausieren), und klicken Sie auf &lt;b&gt;Gegen den Computer spielen&lt;/b&gt;. Das Spiel wird nur auf diesem Computer eröffnet (auf einem beliebigen freien Port), startet für jeden Gegner einen Computerspieler (glyphbot) und beginnt, sobald alle in der Lobby sind; Sie spielen zuerst. Ein Meldungsfenster sagt es, wenn ein Computerspieler nicht gestartet werden kann oder nicht innerhalb von zehn Sekunden beitritt.</translation>
        </message>
        <message>
            <source>Computer players can also fill the empty seats of a network game: once &lt;b&gt;Click to host a game&lt;/b&gt; is listening, choose a level beside &lt;b&gt;Add computer player&lt;/b&gt; and click it. Each click brings one computer player ("Computer 1", "Computer 2", ...) into the lobby, until the lobby is full; people can still join the other seats. Press &lt;b&gt;Start Game&lt;/b&gt; as usual. Computer players end when the host leaves.</source>
            <extracomment>"Computer 1", "Computer 2" are the computer players' names, the same in every language.</extracomment>
            <translation>Computerspieler können auch die freien Plätze eines Netzwerkspiels besetzen: Sobald &lt;b&gt;Klicken, um ein Spiel zu eröffnen&lt;/b&gt; auf Verbindungen wartet, wählen Sie neben &lt;b&gt;Computerspieler hinzufügen&lt;/b&gt; eine Stärke und klicken darauf. Jeder Klick bringt einen Computerspieler („Computer 1“, „Computer 2“, …) in die Lobby, bis sie voll ist; Menschen können weiterhin die übrigen Plätze einnehmen. Drücken Sie wie gewohnt &lt;b&gt;Spiel starten&lt;/b&gt;. Computerspieler beenden sich, wenn der Gastgeber das Spiel verlässt.</translation>
        </message>
        <message>
            <source>Easy makes the mistakes a person makes; Normal takes the target that gives the best word at once; Hard looks ahead over the remaining dice. Normal and Hard always play the best word of their rack. A computer player can also join any hosted game from a terminal: &lt;tt&gt;glyphbot --host ADDRESS[:PORT] --name NAME [--level easy|normal|hard] [--pace MS]&lt;/tt&gt;; see &lt;tt&gt;man glyphbot&lt;/tt&gt;. The opponents, level and pace are kept in section [Computer] of Settings.ini.</source>
            <extracomment>The command in &lt;tt&gt; stays as it is; [Computer] and Settings.ini are names in the settings file.</extracomment>
            <translation>Leicht macht die Fehler, die auch ein Mensch macht; Normal wählt das Ziel, das sofort das beste Wort ergibt; Schwer plant über die verbleibenden Würfel voraus. Normal und Schwer legen immer das beste Wort ihrer Ablage. Ein Computerspieler kann auch von einem Terminal aus jedem eröffneten Spiel beitreten: &lt;tt&gt;glyphbot --host ADDRESS[:PORT] --name NAME [--level easy|normal|hard] [--pace MS]&lt;/tt&gt;; siehe &lt;tt&gt;man glyphbot&lt;/tt&gt;. Gegner, Stärke und Tempo werden im Abschnitt [Computer] der Settings.ini gespeichert.</translation>
        </message>
        <message>
            <source>The message history and the trace</source>
            <translation>Der Nachrichtenverlauf und das Protokoll</translation>
        </message>
        <message>
            <source>The box under &lt;b&gt;Network Chat&lt;/b&gt; holds the chat and what happens in the game. &lt;b&gt;View &amp;gt; Show message trace&lt;/b&gt; also shows every network message as it is sent (green) and received (black); unchecked, only the chat, status and error lines stay. It is off until you choose it; the choice applies to the lines already shown and is kept as &lt;tt&gt;ShowMessageTrace&lt;/tt&gt; in section [View] of Settings.ini.</source>
            <extracomment>Network Chat is a caption, View &gt; Show message trace a menu item; ShowMessageTrace, [View] and Settings.ini are names in the settings file.</extracomment>
            <translation>Das Feld unter &lt;b&gt;Netzwerk-Chat&lt;/b&gt; enthält den Chat und das Geschehen im Spiel. &lt;b&gt;Ansicht &amp;gt; Nachrichtenprotokoll zeigen&lt;/b&gt; zeigt außerdem jede Netzwerknachricht beim Senden (grün) und beim Empfangen (schwarz); ist es abgewählt, bleiben nur die Chat-, Status- und Fehlerzeilen. Es ist aus, bis Sie es wählen; die Wahl gilt auch für die bereits angezeigten Zeilen und wird als &lt;tt&gt;ShowMessageTrace&lt;/tt&gt; im Abschnitt [View] der Settings.ini gespeichert.</translation>
        </message>
        <message>
            <source>Meanings</source>
            <translation>Bedeutungen</translation>
        </message>
        <message>
            <source>Meanings come from WordNet through the game's own service glyphdefs, which the game starts by itself when nothing answers at your own address for it (127.B.C.D:8466, from your user id), or when the service in use stops answering. Every meaning shown is kept in the definition cache and shown from there next time.</source>
            <translation>Die Bedeutungen stammen aus WordNet und kommen über glyphdefs, den eigenen Dienst des Spiels, den das Spiel selbst startet, wenn unter Ihrer eigenen Adresse dafür nichts antwortet (127.B.C.D:8466, aus Ihrer Benutzerkennung) oder wenn der genutzte Dienst nicht mehr antwortet. Jede angezeigte Bedeutung wird im Bedeutungsspeicher abgelegt und beim nächsten Mal von dort gezeigt.</translation>
        </message>
        <message>
            <source>Hints and the best games</source>
            <translation>Tipps und die Bestenliste</translation>
        </message>
        <message>
            <source>&lt;b&gt;Game &amp;gt; Hint&lt;/b&gt; (Ctrl+H) in a single-player game or a game against the computer asks the computer player's search: while you move it marks the square that leads to the best word with the current die, and in the word phase it puts the best word your rack can make into the word row, to check and play or to change as you like. Every hint is counted in your row and in the standings. &lt;b&gt;Game &amp;gt; Best Games&lt;/b&gt; shows the ten best finished games for every Play to choice, with the best word ever above them; a game that enters the table brings it up with its row marked. The table is kept in bestgames.json in the game's data folder (~/.local/share/glyphquest).</source>
            <extracomment>Game &gt; Hint and Game &gt; Best Games are menu items; bestgames.json is a file name: keep it.</extracomment>
            <translation>&lt;b&gt;Spiel &amp;gt; Tipp&lt;/b&gt; (Strg+H) fragt in einem Einzelspiel oder einem Spiel gegen den Computer die Suche des Computerspielers: Während Sie ziehen, markiert er das Feld, das mit dem aktuellen Würfel zum besten Wort führt, und in der Wortphase legt er das beste Wort, das Ihre Ablage bilden kann, in die Wortreihe, wo Sie es prüfen und spielen oder nach Belieben ändern können. Jeder Tipp wird in Ihrer Zeile und in der Tabelle gezählt. &lt;b&gt;Spiel &amp;gt; Bestenliste&lt;/b&gt; zeigt die zehn besten beendeten Spiele für jede Wahl unter Spielen bis, darüber das Rekordwort; ein Spiel, das in die Liste kommt, öffnet sie mit seiner Zeile markiert. Die Liste wird in bestgames.json im Datenordner des Spiels gespeichert (~/.local/share/glyphquest).</translation>
        </message>
    </context>
    <context>
        <name>HelpWindows</name>
        <message>
            <source>Glyphquest Help</source>
            <translation>Glyphquest-Hilfe</translation>
        </message>
        <message>
            <source>About Glyphquest</source>
            <translation>Über Glyphquest</translation>
        </message>
    </context>
    <context>
        <name>HintDisplay</name>
        <message>
            <source>No word can be made from your letters.</source>
            <translation>Aus Ihren Buchstaben lässt sich kein Wort bilden.</translation>
        </message>
        <message numerus="yes">
            <source>%n hint(s) used</source>
            <extracomment>Tooltip of the badge in a player's row.</extracomment>
            <translation>
                <numerusform>%n Tipp genutzt</numerusform>
                <numerusform>%n Tipps genutzt</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>HistoryNotes</name>
        <message>
            <source>%1 has left the game!</source>
            <translation>%1 hat das Spiel verlassen!</translation>
        </message>
        <message>
            <source>%1 has come back to the game.</source>
            <translation>%1 ist ins Spiel zurückgekehrt.</translation>
        </message>
        <message>
            <source>%1 is hosting the game.</source>
            <translation>%1 leitet das Spiel als Gastgeber.</translation>
        </message>
        <message>
            <source>%1 has joined the game.</source>
            <translation>%1 ist dem Spiel beigetreten.</translation>
        </message>
        <message>
            <source>%1 skipped playing a word.</source>
            <translation>%1 hat ausgesetzt und kein Wort gelegt.</translation>
        </message>
        <message>
            <source>It is %1's turn.</source>
            <translation>%1 ist am Zug.</translation>
        </message>
        <message>
            <source>%1 played %2 for 1 point.</source>
            <translation>%1 hat %2 für 1 Punkt gelegt.</translation>
        </message>
        <message>
            <source>%1 played %2 for %3 points.</source>
            <translation>%1 hat %2 für %3 Punkte gelegt.</translation>
        </message>
        <message>
            <source>It's your go!</source>
            <translation>Sie sind am Zug!</translation>
        </message>
    </context>
    <context>
        <name>HistoryView</name>
        <message>
            <source> … (%1 more characters)</source>
            <translation> … (%1 weitere Zeichen)</translation>
        </message>
    </context>
    <context>
        <name>HostConnections</name>
        <message>
            <source>The connection on socket %1 did not say who it is within %2 seconds and is closed.</source>
            <translation>Die Verbindung an Socket %1 hat sich nicht innerhalb von %2 Sekunden vorgestellt und wird geschlossen.</translation>
        </message>
        <message>
            <source>socket %1</source>
            <extracomment>Who sent or gets the messages, in a red line about a connection.</extracomment>
            <translation>Socket %1</translation>
        </message>
        <message>
            <source>%1 on socket %2</source>
            <extracomment>%1 is a player's name; who sent or gets the messages, in a red line.</extracomment>
            <translation>%1 an Socket %2</translation>
        </message>
        <message>
            <source>a closed connection</source>
            <extracomment>Who sent or gets the messages, in a red line about a connection.</extracomment>
            <translation>geschlossene Verbindung</translation>
        </message>
    </context>
    <context>
        <name>HostLeft</name>
        <message>
            <source>The host has left the game.</source>
            <translation>Der Gastgeber hat das Spiel verlassen.</translation>
        </message>
        <message>
            <source>The host, %1, has left the game.</source>
            <translation>Der Gastgeber, %1, hat das Spiel verlassen.</translation>
        </message>
        <message>
            <source>The standings so far, after 1 round:</source>
            <translation>Die Tabelle bisher, nach 1 Runde:</translation>
        </message>
        <message>
            <source>The standings so far, after %1 rounds:</source>
            <translation>Die Tabelle bisher, nach %1 Runden:</translation>
        </message>
        <message>
            <source>1 turn</source>
            <translation>1 Zug</translation>
        </message>
        <message>
            <source>%1 turns</source>
            <translation>%1 Züge</translation>
        </message>
        <message>
            <source>%1. %2: %3 points in %4, average %5</source>
            <translation>%1. %2: %3 Punkte in %4, Durchschnitt %5</translation>
        </message>
    </context>
    <context>
        <name>HostRegistration</name>
        <message>
            <source>The name %1 has %2 characters, more than the %3 a name may have; the connection on socket %4 is closed.</source>
            <translation>Der Name %1 hat %2 Zeichen, mehr als die %3, die ein Name haben darf; die Verbindung an Socket %4 wird geschlossen.</translation>
        </message>
        <message>
            <source>Your name has %1 characters, and a name may have at most %2. Please choose a shorter name and join again.</source>
            <translation>Ihr Name hat %1 Zeichen, ein Name darf aber höchstens %2 haben. Bitte wählen Sie einen kürzeren Namen und treten Sie erneut bei.</translation>
        </message>
        <message>
            <source>A joining player may not be called SERVER; the connection on socket %1 is closed.</source>
            <translation>Ein beitretender Spieler darf nicht SERVER heißen; die Verbindung an Socket %1 wird geschlossen.</translation>
        </message>
        <message>
            <source>A joining player may not be called %1; the connection on socket %2 is closed.</source>
            <translation>Ein beitretender Spieler darf nicht %1 heißen; die Verbindung an Socket %2 wird geschlossen.</translation>
        </message>
        <message>
            <source>A player called %1 is already in the game; the connection on socket %2 is closed.</source>
            <translation>Ein Spieler namens %1 ist bereits im Spiel; die Verbindung an Socket %2 wird geschlossen.</translation>
        </message>
        <message>
            <source>A player tried to join after the game had started; the connection on socket %1 is closed.</source>
            <translation>Ein Spieler wollte nach Spielbeginn beitreten; die Verbindung an Socket %1 wird geschlossen.</translation>
        </message>
        <message>
            <source>%1 left the game from %2 and may come back only from there, not from %3; the connection on socket %4 is closed.</source>
            <translation>%1 hat das Spiel von %2 aus verlassen und darf nur von dort zurückkommen, nicht von %3; die Verbindung an Socket %4 wird geschlossen.</translation>
        </message>
        <message>
            <source>%1 has come back to your game on socket %2!</source>
            <translation>%1 ist an Socket %2 in Ihr Spiel zurückgekehrt!</translation>
        </message>
        <message>
            <source>%1 has just connected to your game on socket %2!</source>
            <translation>%1 hat sich gerade an Socket %2 mit Ihrem Spiel verbunden!</translation>
        </message>
    </context>
    <context>
        <name>HostRotation</name>
        <message>
            <source>%1 has sent nothing for %2 minutes in their turn. You can remove them with Game &gt; Remove Player; they can come back by joining again.</source>
            <translation>%1 hat in seinem Zug seit %2 Minuten nichts gesendet. Sie können den Spieler mit Spiel &gt; Spieler entfernen entfernen; er kann durch erneutes Beitreten zurückkommen.</translation>
        </message>
        <message>
            <source>%1 has sent nothing for %2 seconds in their turn. You can remove them with Game &gt; Remove Player; they can come back by joining again.</source>
            <translation>%1 hat in seinem Zug seit %2 Sekunden nichts gesendet. Sie können den Spieler mit Spiel &gt; Spieler entfernen entfernen; er kann durch erneutes Beitreten zurückkommen.</translation>
        </message>
    </context>
    <context>
        <name>HostSession</name>
        <message>
            <source>Refused a move from %1: it is not %1's turn.</source>
            <translation>Zug von %1 abgelehnt: %1 ist nicht am Zug.</translation>
        </message>
        <message>
            <source>Refused the word %1 from %2: it is not %2's turn.</source>
            <translation>Wort %1 von %2 abgelehnt: %2 ist nicht am Zug.</translation>
        </message>
        <message>
            <source>Refused the word %1 from %2: a word of %3 letters does not score %4 points.</source>
            <translation>Wort %1 von %2 abgelehnt: Ein Wort aus %3 Buchstaben bringt keine %4 Punkte.</translation>
        </message>
        <message>
            <source>%1 has left the game!</source>
            <translation>%1 hat das Spiel verlassen!</translation>
        </message>
    </context>
    <context>
        <name>JoinDialer</name>
        <message>
            <source>The host computer "%1" was not found (port %2). Check the name or IP address the host gave you.</source>
            <translation>Der Gastgeber-Computer „%1“ wurde nicht gefunden (Port %2). Prüfen Sie den Namen oder die IP-Adresse, die Ihnen der Gastgeber genannt hat.</translation>
        </message>
        <message>
            <source>The computer "%1" refused the connection on %2: no game is hosted there. Check that the host has clicked "Click to host a game", and the port the host's dialog shows.</source>
            <translation>Der Computer „%1“ hat die Verbindung auf %2 abgelehnt: Dort wird kein Spiel eröffnet. Prüfen Sie, ob der Gastgeber „Klicken, um ein Spiel zu eröffnen“ geklickt hat, und den Port, den sein Dialog zeigt.</translation>
        </message>
        <message>
            <source>The game at "%1" on port %2 could not be joined: %3.</source>
            <translation>Dem Spiel bei „%1“ auf Port %2 konnte nicht beigetreten werden: %3.</translation>
        </message>
        <message>
            <source>it did not answer</source>
            <translation>er hat nicht geantwortet</translation>
        </message>
        <message>
            <source>it closed the connection</source>
            <translation>er hat die Verbindung geschlossen</translation>
        </message>
        <message>
            <source>the network did not reach it</source>
            <translation>das Netzwerk hat ihn nicht erreicht</translation>
        </message>
        <message>
            <source>this computer could not open a connection</source>
            <translation>dieser Computer konnte keine Verbindung öffnen</translation>
        </message>
        <message>
            <source>the connection failed</source>
            <translation>die Verbindung ist fehlgeschlagen</translation>
        </message>
    </context>
    <context>
        <name>KeyboardPlay</name>
        <message>
            <source>Board</source>
            <extracomment>Accessible name of the board.</extracomment>
            <translation>Spielbrett</translation>
        </message>
        <message>
            <source>Board: %1</source>
            <extracomment>Accessible name of the board with the square the cursor is on.</extracomment>
            <translation>Spielbrett: %1</translation>
        </message>
    </context>
    <context>
        <name>LobbyPanel</name>
        <message>
            <source>Step 3 - Host starts game when all players ready</source>
            <translation>Schritt 3 – Gastgeber startet, wenn alle bereit</translation>
        </message>
        <message>
            <source>Ready</source>
            <translation>Bereit</translation>
        </message>
        <message>
            <source>Start Game</source>
            <translation>Spiel starten</translation>
        </message>
    </context>
    <context>
        <name>MainMenus</name>
        <message>
            <source>&amp;File</source>
            <translation>&amp;Datei</translation>
        </message>
        <message>
            <source>E&amp;xit</source>
            <translation>&amp;Beenden</translation>
        </message>
        <message>
            <source>&amp;Game</source>
            <translation>&amp;Spiel</translation>
        </message>
        <message>
            <source>&amp;New Game</source>
            <translation>&amp;Neues Spiel</translation>
        </message>
        <message>
            <source>&amp;Standings</source>
            <translation>&amp;Tabelle</translation>
        </message>
        <message>
            <source>&amp;Hint</source>
            <translation>T&amp;ipp</translation>
        </message>
        <message>
            <source>&amp;Best Games</source>
            <translation>&amp;Bestenliste</translation>
        </message>
        <message>
            <source>&amp;View</source>
            <translation>&amp;Ansicht</translation>
        </message>
        <message>
            <source>Show message &amp;trace</source>
            <translation>&amp;Nachrichtenprotokoll zeigen</translation>
        </message>
        <message>
            <source>&amp;Help</source>
            <translation>&amp;Hilfe</translation>
        </message>
        <message>
            <source>&amp;Contents</source>
            <translation>&amp;Inhalt</translation>
        </message>
        <message>
            <source>&amp;About</source>
            <translation>Ü&amp;ber</translation>
        </message>
    </context>
    <context>
        <name>MainWindowView</name>
        <message>
            <source>Turns:</source>
            <extracomment>Label before a player's number of turns; the field is narrow.</extracomment>
            <translation>Züge:</translation>
        </message>
        <message>
            <source>Total score:</source>
            <extracomment>Label before a player's total score; the field is narrow.</extracomment>
            <translation>Gesamt:</translation>
        </message>
        <message>
            <source>Av Score/ Turn:</source>
            <extracomment>Label before a player's average score per turn; the field is narrow.</extracomment>
            <translation>Ø pro Zug:</translation>
        </message>
        <message>
            <source>&amp;Check Word</source>
            <extracomment>Button; keep it short.</extracomment>
            <translation>Wort &amp;prüfen</translation>
        </message>
        <message>
            <source>&amp;Play Word</source>
            <extracomment>Button; keep it short.</extracomment>
            <translation>Wort &amp;legen</translation>
        </message>
        <message>
            <source>&amp;Skip Playing A Word</source>
            <extracomment>Button: the player passes without playing a word; keep it short.</extracomment>
            <translation>A&amp;ussetzen</translation>
        </message>
        <message>
            <source>Dictionary</source>
            <translation>Wörterbuch</translation>
        </message>
        <message>
            <source>Network Chat</source>
            <translation>Netz-Chat</translation>
        </message>
        <message>
            <source>Send</source>
            <translation>Senden</translation>
        </message>
        <message>
            <source>Game Instructions</source>
            <translation>Spielanleitung</translation>
        </message>
        <message>
            <source>this is a whole heap of instructions.  they're really long and boring!!  dont read them!!  the exclimation marks make it look really exciting but it's not!!</source>
            <extracomment>A joke placeholder text, deliberately in lower case and misspelt.</extracomment>
            <translation>das hier ist ein riesiger haufen anleitung.  echt lang und langweilig!!  nicht lesen!!  die ausrufezeichen wirken total spannend, ist es aber nicht!!</translation>
        </message>
    </context>
    <context>
        <name>ModePanel</name>
        <message>
            <source>Select Client or Host</source>
            <translation>Beitreten oder Gastgeber</translation>
        </message>
        <message>
            <source>Select whether you are a joining player or hosting a game.</source>
            <translation>Wählen Sie, ob Sie beitreten oder Gastgeber sind.</translation>
        </message>
        <message>
            <source>Joining Player</source>
            <translation>Beitretender Spieler</translation>
        </message>
        <message>
            <source>Game Host</source>
            <translation>Gastgeber</translation>
        </message>
        <message>
            <source>Joining a hosted game</source>
            <translation>Einem Spiel beitreten</translation>
        </message>
        <message>
            <source>Enter the name or IP Address of the host computer.</source>
            <translation>Geben Sie den Namen oder die IP-Adresse des Gastgeber-Computers ein.</translation>
        </message>
        <message>
            <source>Enter Computer Name or IP Address of game host...</source>
            <translation>Computername oder IP-Adresse des Gastgebers...</translation>
        </message>
        <message>
            <source>Host computer</source>
            <translation>Gastgeber-Computer</translation>
        </message>
        <message>
            <source>Click to join a hosted game</source>
            <translation>Klicken, um einem Spiel beizutreten</translation>
        </message>
        <message>
            <source>Game Host Setup</source>
            <translation>Gastgeber einrichten</translation>
        </message>
        <message>
            <source>Click to host a game</source>
            <translation>Klicken, um ein Spiel zu eröffnen</translation>
        </message>
        <message>
            <source>&amp;Port:</source>
            <translation>&amp;Port:</translation>
        </message>
        <message>
            <source>The TCP port to host on. Left empty: %1, or %2 when this user may not use %1.</source>
            <translation>Der TCP-Port, auf dem das Spiel eröffnet wird. Leer: %1, oder %2, wenn dieser Benutzer %1 nicht nutzen darf.</translation>
        </message>
        <message>
            <source>Port to host on</source>
            <translation>Port zum Eröffnen</translation>
        </message>
        <message>
            <source>The IP Address of this host computer is %1</source>
            <translation>Die IP-Adresse dieses Computers ist %1</translation>
        </message>
        <message>
            <source>Computer Name is %1</source>
            <translation>Computername ist %1</translation>
        </message>
    </context>
    <context>
        <name>NetGameHooks</name>
        <message>
            <source>The server has left the game. You cannot continue. The game will now exit</source>
            <translation>Der Server hat das Spiel verlassen. Sie können nicht weiterspielen. Das Spiel wird jetzt beendet</translation>
        </message>
    </context>
    <context>
        <name>NetSession</name>
        <message>
            <source>Received data grew past %1 bytes without a message marker and was dropped.</source>
            <translation>Empfangene Daten wuchsen ohne Nachrichtenmarke über %1 Bytes und wurden verworfen.</translation>
        </message>
        <message>
            <source>Too many messages from %1: more than %2 in one second. The connection is closed.</source>
            <translation>Zu viele Nachrichten (%1): mehr als %2 in einer Sekunde. Die Verbindung wird geschlossen.</translation>
        </message>
        <message>
            <source>More than %2 messages from %1 could not be handled within a minute. The connection is closed.</source>
            <translation>Mehr als %2 Nachrichten (%1) konnten innerhalb einer Minute nicht verarbeitet werden. Die Verbindung wird geschlossen.</translation>
        </message>
        <message>
            <source>More than %2 bytes from %1 were waiting to be handled. The connection is closed.</source>
            <translation>Mehr als %2 Bytes (von: %1) warteten auf Verarbeitung. Die Verbindung wird geschlossen.</translation>
        </message>
        <message>
            <source>More than %2 bytes for %1 were waiting to be sent. The connection is closed.</source>
            <translation>Mehr als %2 Bytes (an: %1) warteten auf das Senden. Die Verbindung wird geschlossen.</translation>
        </message>
        <message>
            <source>Ignored a %1 of %2 bytes from %3: no %1 is longer than %4 bytes.</source>
            <extracomment>%1 is a message keyword of the network protocol, %3 who sent it.</extracomment>
            <translation>%1 mit %2 Bytes (von: %3) ignoriert: Kein %1 ist länger als %4 Bytes.</translation>
        </message>
        <message>
            <source>Receive error (%1): %2 Data: %3</source>
            <extracomment>%1 names the step that failed (an identifier), %3 the received data.</extracomment>
            <translation>Empfangsfehler (%1): %2 Daten: %3</translation>
        </message>
        <message>
            <source>Received a message that is not handled here: %1</source>
            <translation>Eine Nachricht empfangen, die hier nicht verarbeitet wird: %1</translation>
        </message>
    </context>
    <context>
        <name>NetSettings</name>
        <message>
            <source>The address "%1" cannot be joined: the "]" that ends the IPv6 address is missing (for example [::1]:10101).</source>
            <translation>Der Adresse „%1“ kann nicht beigetreten werden: Die „]“, die die IPv6-Adresse beendet, fehlt (zum Beispiel [::1]:10101).</translation>
        </message>
        <message>
            <source>The address "%1" cannot be joined: only a colon and a port may follow the "]".</source>
            <translation>Der Adresse „%1“ kann nicht beigetreten werden: Auf die „]“ dürfen nur ein Doppelpunkt und ein Port folgen.</translation>
        </message>
        <message>
            <source>The address "%1" cannot be joined: type the name or IP address of the host computer first.</source>
            <translation>Der Adresse „%1“ kann nicht beigetreten werden: Geben Sie zuerst den Namen oder die IP-Adresse des Gastgeber-Computers ein.</translation>
        </message>
        <message>
            <source>The address "%1" cannot be joined: a computer name or address holds no spaces.</source>
            <translation>Der Adresse „%1“ kann nicht beigetreten werden: Ein Computername oder eine Adresse enthält keine Leerzeichen.</translation>
        </message>
        <message>
            <source>The address "%1" cannot be joined: no port follows the colon. Type a port number from 1 to 65535 after it, or leave the colon out.</source>
            <translation>Der Adresse „%1“ kann nicht beigetreten werden: Auf den Doppelpunkt folgt kein Port. Geben Sie danach eine Portnummer von 1 bis 65535 ein oder lassen Sie den Doppelpunkt weg.</translation>
        </message>
        <message>
            <source>The address "%1" cannot be joined: the port "%2" is not a number. Type the host's name or address, optionally followed by a colon and a port number from 1 to 65535 (for example 192.168.1.5:10101).</source>
            <translation>Der Adresse „%1“ kann nicht beigetreten werden: Der Port „%2“ ist keine Zahl. Geben Sie den Namen oder die Adresse des Gastgebers ein, wahlweise gefolgt von einem Doppelpunkt und einer Portnummer von 1 bis 65535 (zum Beispiel 192.168.1.5:10101).</translation>
        </message>
        <message>
            <source>The address "%1" cannot be joined: the port "%2" is not from 1 to 65535. Type the host's name or address, optionally followed by a colon and a port number from 1 to 65535 (for example 192.168.1.5:10101).</source>
            <translation>Der Adresse „%1“ kann nicht beigetreten werden: Der Port „%2“ liegt nicht zwischen 1 und 65535. Geben Sie den Namen oder die Adresse des Gastgebers ein, wahlweise gefolgt von einem Doppelpunkt und einer Portnummer von 1 bis 65535 (zum Beispiel 192.168.1.5:10101).</translation>
        </message>
        <message>
            <source>any free port</source>
            <translation>einem beliebigen freien Port</translation>
        </message>
        <message>
            <source>this user is not allowed to listen on TCP port %1 (ports below 1024 need administrator rights).</source>
            <translation>dieser Benutzer darf nicht auf TCP-Port %1 lauschen (Ports unter 1024 erfordern Administratorrechte).</translation>
        </message>
        <message>
            <source>listening on TCP port %1 failed.</source>
            <translation>das Lauschen auf TCP-Port %1 ist fehlgeschlagen.</translation>
        </message>
        <message>
            <source>The game cannot be hosted: %1</source>
            <translation>Das Spiel kann nicht eröffnet werden: %1</translation>
        </message>
        <message>
            <source>Hosting on port %1: give the others %2:%1</source>
            <translation>Gastgeber auf Port %1: Geben Sie den anderen %2:%1</translation>
        </message>
        <message>
            <source>Computer Name is %1</source>
            <translation>Computername ist %1</translation>
        </message>
        <message>
            <source>Type another port number from 1024 to 65535 in the Port box beside "Click to host a game" and click it again; the players who join add it to your address, as in 192.168.1.5:10101.</source>
            <extracomment>"Click to host a game" is the setup dialog's button; the Port box stands beside it.</extracomment>
            <translation>Geben Sie im Feld Port neben „Klicken, um ein Spiel zu eröffnen“ eine andere Portnummer von 1024 bis 65535 ein und klicken Sie erneut; die beitretenden Spieler hängen sie an Ihre Adresse an, etwa 192.168.1.5:10101.</translation>
        </message>
        <message>
            <source>TCP port %1 on this computer is already in use by another program, perhaps another copy of the game; close it or choose another port.</source>
            <translation>TCP-Port %1 auf diesem Computer wird bereits von einem anderen Programm verwendet, vielleicht von einer anderen Kopie des Spiels; schließen Sie es oder wählen Sie einen anderen Port.</translation>
        </message>
        <message>
            <source>port %1</source>
            <extracomment>Completes "on %2" in a message about joining.</extracomment>
            <translation>Port %1</translation>
        </message>
        <message>
            <source>ports %1 and %2</source>
            <extracomment>Completes "on %2" in a message about joining; %1 is a list of ports, %2 the last one.</extracomment>
            <translation>den Ports %1 und %2</translation>
        </message>
        <message>
            <source>The computer "%1" did not answer on %2 within %3 seconds, so joining was given up. Check the name or IP address and the port the host's dialog shows, and that the host has clicked "Click to host a game"; then try again.</source>
            <translation>Der Computer „%1“ hat auf %2 nicht innerhalb von %3 Sekunden geantwortet, daher wurde der Beitritt aufgegeben. Prüfen Sie den Namen oder die IP-Adresse und den Port, den der Dialog des Gastgebers zeigt, und ob der Gastgeber „Klicken, um ein Spiel zu eröffnen“ geklickt hat; versuchen Sie es dann erneut.</translation>
        </message>
    </context>
    <context>
        <name>NetworkGameStart</name>
        <message>
            <source>Please type your name first.</source>
            <translation>Bitte geben Sie zuerst Ihren Namen ein.</translation>
        </message>
        <message>
            <source>Please type your name first: "%1" is not a name.</source>
            <extracomment>%1 is the name box's English hint, which the box holds as its text.</extracomment>
            <translation>Bitte geben Sie zuerst Ihren Namen ein: „%1“ ist kein Name.</translation>
        </message>
        <message>
            <source>Please type the name or IP address of the host computer first.</source>
            <translation>Bitte geben Sie zuerst den Namen oder die IP-Adresse des Gastgeber-Computers ein.</translation>
        </message>
    </context>
    <context>
        <name>OwnDefinitionService</name>
        <message>
            <source>it did not answer in time</source>
            <extracomment>Why the game's own definitions service could not be started.</extracomment>
            <translation>er hat nicht rechtzeitig geantwortet</translation>
        </message>
        <message>
            <source>Nothing answers at %1 and the definitions service %2 was not found. Words are checked as usual, but the Dictionary panel cannot show their meanings.</source>
            <extracomment>A history line; %1 is the address (host:port), %2 the program glyphdefs.</extracomment>
            <translation>Unter %1 antwortet nichts, und der Bedeutungsdienst %2 wurde nicht gefunden. Wörter werden wie gewohnt geprüft, aber der Bereich „Wörterbuch“ kann ihre Bedeutungen nicht zeigen.</translation>
        </message>
        <message>
            <source>it ended at once (%1)</source>
            <extracomment>Why the game's own definitions service could not be started; %1 is the system's reason.</extracomment>
            <translation>er wurde sofort beendet (%1)</translation>
        </message>
        <message>
            <source>The definitions service %1 could not be started at %2: %3. Words are checked as usual, but the Dictionary panel cannot show their meanings.</source>
            <extracomment>A history line; %1 is the program glyphdefs, %2 the address (host:port), %3 why.</extracomment>
            <translation>Der Bedeutungsdienst %1 konnte unter %2 nicht gestartet werden: %3. Wörter werden wie gewohnt geprüft, aber der Bereich „Wörterbuch“ kann ihre Bedeutungen nicht zeigen.</translation>
        </message>
    </context>
    <context>
        <name>PlayTo</name>
        <message numerus="yes">
            <source>%n points</source>
            <extracomment>A "Play to" choice of the setup dialog: the game ends in the round in which a player reaches this many points.</extracomment>
            <translation>
                <numerusform>%n Punkt</numerusform>
                <numerusform>%n Punkte</numerusform>
            </translation>
        </message>
        <message>
            <source>1 round</source>
            <extracomment>A "Play to" choice of the setup dialog: the game ends after one round.</extracomment>
            <translation>1 Runde</translation>
        </message>
        <message numerus="yes">
            <source>%n rounds</source>
            <extracomment>A "Play to" choice of the setup dialog: the game ends after this many rounds (never fewer than two).</extracomment>
            <translation>
                <numerusform>%n Runde</numerusform>
                <numerusform>%n Runden</numerusform>
            </translation>
        </message>
        <message>
            <source>No end</source>
            <extracomment>A "Play to" choice of the setup dialog: the game has no set end.</extracomment>
            <translation>Kein Ende</translation>
        </message>
    </context>
    <context>
        <name>QCommandLineParser</name>
        <message>
            <source>Displays help on commandline options.</source>
            <translation>Zeigt Hilfe zu den Kommandozeilenoptionen an.</translation>
        </message>
        <message>
            <source>Displays help including Qt specific options.</source>
            <translation>Zeigt Hilfe einschließlich Qt-spezifischer Optionen an.</translation>
        </message>
    </context>
    <context>
        <name>RemovePlayerMenu</name>
        <message>
            <source>&amp;Remove Player</source>
            <translation>Spieler &amp;entfernen</translation>
        </message>
        <message>
            <source>Remove %1 from the game? Their seat is freed as if their connection had dropped, and they can come back by joining again.</source>
            <translation>%1 aus dem Spiel entfernen? Der Platz wird frei, als wäre die Verbindung abgebrochen, und %1 kann durch erneutes Beitreten zurückkommen.</translation>
        </message>
    </context>
    <context>
        <name>RosterPanel</name>
        <message>
            <source>Select your name and colour</source>
            <translation>Name und Farbe wählen</translation>
        </message>
        <message>
            <source>Enter your name here or select one from the list.</source>
            <translation>Namen eingeben oder aus der Liste wählen.</translation>
        </message>
        <message>
            <source>Enter your name here...</source>
            <translation>Geben Sie hier Ihren Namen ein...</translation>
        </message>
        <message>
            <source>Your name</source>
            <translation>Ihr Name</translation>
        </message>
        <message>
            <source>Remembered names</source>
            <translation>Gespeicherte Namen</translation>
        </message>
        <message>
            <source>%1 (click for another colour)</source>
            <extracomment>%1 describes the player's counter (its colour).</extracomment>
            <translation>%1 (klicken für eine andere Farbe)</translation>
        </message>
    </context>
    <context>
        <name>SavedGame</name>
        <message>
            <source>The folder %1 cannot be made.</source>
            <extracomment>%1 is a folder.</extracomment>
            <translation>Der Ordner %1 kann nicht angelegt werden.</translation>
        </message>
        <message>
            <source>The file is empty.</source>
            <translation>Die Datei ist leer.</translation>
        </message>
        <message>
            <source>The file is not a saved Glyphquest game.</source>
            <translation>Die Datei ist kein gespeichertes Glyphquest-Spiel.</translation>
        </message>
        <message>
            <source>The file ends too early: it was cut short.</source>
            <translation>Die Datei endet zu früh: Sie wurde abgeschnitten.</translation>
        </message>
        <message>
            <source>The file is damaged: it is not readable at character %1.</source>
            <extracomment>%1 is a position in the file, in characters from its start.</extracomment>
            <translation>Die Datei ist beschädigt: Ab Zeichen %1 ist sie nicht lesbar.</translation>
        </message>
        <message>
            <source>The file is damaged: it has no version number.</source>
            <translation>Die Datei ist beschädigt: Sie hat keine Versionsnummer.</translation>
        </message>
        <message>
            <source>The game was saved by a newer version of Glyphquest (format %1; this version reads up to %2).</source>
            <extracomment>%1 and %2 are version numbers of the saved game's format.</extracomment>
            <translation>Das Spiel wurde von einer neueren Version von Glyphquest gespeichert (Format %1; diese Version liest bis Format %2).</translation>
        </message>
        <message>
            <source>The file is damaged: %1 is missing or wrong.</source>
            <extracomment>%1 names the part of the file that is wrong (e.g. players[1].colour): keep it.</extracomment>
            <translation>Die Datei ist beschädigt: %1 fehlt oder ist falsch.</translation>
        </message>
    </context>
    <context>
        <name>SavedGameMenu</name>
        <message>
            <source>&amp;Save Game As...</source>
            <translation>Spiel &amp;speichern unter...</translation>
        </message>
        <message>
            <source>&amp;Open Game...</source>
            <translation>Spiel ö&amp;ffnen...</translation>
        </message>
        <message>
            <source>Saved Glyphquest games (*.glyphquest)</source>
            <extracomment>The file dialog's choice of file type; keep "(*.glyphquest)".</extracomment>
            <translation>Gespeicherte Glyphquest-Spiele (*.glyphquest)</translation>
        </message>
        <message>
            <source>Network games cannot be saved.</source>
            <translation>Netzwerkspiele können nicht gespeichert werden.</translation>
        </message>
        <message>
            <source>Opens a saved game in place of this one.</source>
            <translation>Öffnet ein gespeichertes Spiel anstelle dieses Spiels.</translation>
        </message>
        <message>
            <source>Saves the game to a file, to go on with it later.</source>
            <translation>Speichert das Spiel in einer Datei, um es später fortzusetzen.</translation>
        </message>
        <message>
            <source>There is no game to save yet.</source>
            <translation>Es gibt noch kein Spiel zum Speichern.</translation>
        </message>
        <message>
            <source>Save Game As</source>
            <translation>Spiel speichern unter</translation>
        </message>
        <message>
            <source>Open Game</source>
            <translation>Spiel öffnen</translation>
        </message>
    </context>
    <context>
        <name>SavedGamePlace</name>
        <message>
            <source>The game cannot be saved to %1.
%2</source>
            <extracomment>%1 is a file, %2 the reason.</extracomment>
            <translation>Das Spiel kann nicht in %1 gespeichert werden.
%2</translation>
        </message>
        <message>
            <source>The game could not be saved: %1</source>
            <translation>Das Spiel konnte nicht gespeichert werden: %1</translation>
        </message>
        <message>
            <source>The saved game %1 cannot be opened.
%2</source>
            <extracomment>%1 is a file, %2 the reason (a whole sentence).</extracomment>
            <translation>Das gespeicherte Spiel %1 kann nicht geöffnet werden.
%2</translation>
        </message>
    </context>
    <context>
        <name>SetupDialog</name>
        <message>
            <source>Game Setup</source>
            <translation>Spiel einrichten</translation>
        </message>
        <message>
            <source>Single Player Game</source>
            <translation>Einzelspieler</translation>
        </message>
        <message>
            <source>Multiplayer Game</source>
            <translation>Mehrspieler</translation>
        </message>
    </context>
    <context>
        <name>StandingsWindow</name>
        <message>
            <source>Rank</source>
            <translation>Platz</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Gesamt</translation>
        </message>
        <message>
            <source>Turns</source>
            <translation>Züge</translation>
        </message>
        <message>
            <source>Words</source>
            <translation>Wörter</translation>
        </message>
        <message>
            <source>Average</source>
            <translation>Schnitt</translation>
        </message>
        <message>
            <source>Best word</source>
            <translation>Bestes Wort</translation>
        </message>
        <message>
            <source>Hints</source>
            <extracomment>Column of the standings: how many hints a player used.</extracomment>
            <translation>Tipps</translation>
        </message>
        <message>
            <source>Standings</source>
            <translation>Tabelle</translation>
        </message>
        <message>
            <source>&amp;New Game</source>
            <translation>&amp;Neues Spiel</translation>
        </message>
        <message>
            <source>E&amp;xit</source>
            <translation>&amp;Beenden</translation>
        </message>
        <message>
            <source>&amp;Close</source>
            <translation>&amp;Schließen</translation>
        </message>
        <message>
            <source>1 round</source>
            <extracomment>How many rounds have been played, shown in the standings' heading.</extracomment>
            <translation>1 Runde</translation>
        </message>
        <message>
            <source>%1 rounds</source>
            <translation>%1 Runden</translation>
        </message>
        <message>
            <source>Game over after %1</source>
            <extracomment>Standings' heading; %1 is the rounds played ("3 rounds").</extracomment>
            <translation>Spielende nach %1</translation>
        </message>
        <message>
            <source>The game so far: %1</source>
            <translation>Bisheriges Spiel: %1</translation>
        </message>
        <message>
            <source>%1 (%2)</source>
            <extracomment>The best word and its score.</extracomment>
            <translation>%1 (%2)</translation>
        </message>
    </context>
    <context>
        <name>TurnMarks</name>
        <message>
            <source>Glyphquest - Your turn</source>
            <extracomment>The main window's title during the player's own turn.</extracomment>
            <translation>Glyphquest - Sie sind am Zug</translation>
        </message>
    </context>
    <context>
        <name>WordList</name>
        <message>
            <source>the file is too large</source>
            <extracomment>Why the word list cannot be read (follows "cannot be read:").</extracomment>
            <translation>die Datei ist zu groß</translation>
        </message>
        <message>
            <source>The word list %1 cannot be read: %2.</source>
            <extracomment>%1 is the word list's file, %2 why it cannot be read.</extracomment>
            <translation>Die Wortliste %1 kann nicht gelesen werden: %2.</translation>
        </message>
    </context>
    <context>
        <name>WordPanel</name>
        <message>
            <source>Please arrange the letters to make a proper word.</source>
            <translation>Bitte ordnen Sie die Buchstaben zu einem gültigen Wort.</translation>
        </message>
        <message>
            <source>"%1" was not found in spellchecker.</source>
            <extracomment>The line below the rack after Check Word; %1 is the word in capitals.</extracomment>
            <translation>„%1“ wurde in der Rechtschreibprüfung nicht gefunden.</translation>
        </message>
        <message numerus="yes">
            <source>"%1" was found in spellchecker &amp; scores %n points.</source>
            <extracomment>The line below the rack after Check Word; %1 is the word, %n its points.</extracomment>
            <translation>
                <numerusform>„%1“ wurde in der Rechtschreibprüfung gefunden und bringt %n Punkt.</numerusform>
                <numerusform>„%1“ wurde in der Rechtschreibprüfung gefunden und bringt %n Punkte.</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>colourchoice</name>
        <message>
            <source>black</source>
            <extracomment>A counter's colour, used inside a sentence.</extracomment>
            <translation>schwarz</translation>
        </message>
        <message>
            <source>blue</source>
            <extracomment>A counter's colour, used inside a sentence.</extracomment>
            <translation>blau</translation>
        </message>
        <message>
            <source>olive</source>
            <extracomment>A counter's colour (a dark yellowish green), used inside a sentence.</extracomment>
            <translation>oliv</translation>
        </message>
        <message>
            <source>green</source>
            <extracomment>A counter's colour, used inside a sentence.</extracomment>
            <translation>grün</translation>
        </message>
        <message>
            <source>red</source>
            <extracomment>A counter's colour, used inside a sentence.</extracomment>
            <translation>rot</translation>
        </message>
        <message>
            <source>yellow</source>
            <extracomment>A counter's colour, used inside a sentence.</extracomment>
            <translation>gelb</translation>
        </message>
    </context>
    <context>
        <name>commandline</name>
        <message>
            <source>Usage: glyphquest [--help] [--version]</source>
            <extracomment>The first line of glyphquest --help; the program's name and options stay as they are.</extracomment>
            <translation>Aufruf: glyphquest [--help] [--version]</translation>
        </message>
        <message>
            <source>Glyphquest is a board-and-word game for one to four players: move your counter
round a lettered track by five dice, collect letters and spell words. Play
against the computer (glyphbot), or up to four copies play together over TCP
(port 101, or 10101 when the host may not use 101).</source>
            <extracomment>A paragraph of glyphquest --help: keep its lines under 80 characters.</extracomment>
            <translation>Glyphquest ist ein Brett- und Wortspiel für ein bis vier Spieler: Ziehen Sie
Ihre Spielfigur mit fünf Würfeln über eine Bahn aus Buchstaben, sammeln Sie
Buchstaben und bilden Sie Wörter. Spielen Sie gegen den Computer (glyphbot),
oder bis zu vier Kopien spielen über TCP zusammen (Port 101, oder 10101, wenn
der Gastgeber 101 nicht verwenden darf).</translation>
        </message>
        <message>
            <source>Options:</source>
            <extracomment>The heading of the options in glyphquest --help.</extracomment>
            <translation>Optionen:</translation>
        </message>
        <message>
            <source>show this help and exit</source>
            <extracomment>What glyphquest's option --help does, in its --help.</extracomment>
            <translation>diese Hilfe zeigen und beenden</translation>
        </message>
        <message>
            <source>show the version and exit</source>
            <extracomment>What glyphquest's option --version does, in its --help.</extracomment>
            <translation>die Version zeigen und beenden</translation>
        </message>
        <message>
            <source>Files: a build tree or portable folder keeps Settings.ini, Cache/ and
dictionary.dic beside the program. An installed game keeps Settings.ini in
$XDG_CONFIG_HOME/glyphquest (~/.config/glyphquest), the definition cache in
$XDG_CACHE_HOME/glyphquest/Cache (~/.cache/glyphquest/Cache) and reads
dictionary.dic from PREFIX/share/glyphquest.</source>
            <extracomment>A paragraph of glyphquest --help: keep its lines under 80 characters; the file and folder names stay as they are.</extracomment>
            <translation>Dateien: Ein Build-Verzeichnis oder ein portabler Ordner hat Settings.ini,
Cache/ und dictionary.dic neben dem Programm. Ein installiertes Spiel legt
Settings.ini in $XDG_CONFIG_HOME/glyphquest (~/.config/glyphquest) ab, den
Cache der Bedeutungen in $XDG_CACHE_HOME/glyphquest/Cache
(~/.cache/glyphquest/Cache), und liest dictionary.dic aus
PREFIX/share/glyphquest.</translation>
        </message>
        <message>
            <source>When nothing answers at the definitions host (by default an address of this
user's own, 127.B.C.D:8466 from the user id), or the service in use stops
answering, the game starts its own glyphdefs from its folder and stops it when
it ends.</source>
            <extracomment>A paragraph of glyphquest --help: keep its lines under 80 characters.</extracomment>
            <translation>Wenn unter der Adresse des Bedeutungsdienstes nichts antwortet (standardmäßig
eine eigene Adresse dieses Benutzers, 127.B.C.D:8466 aus der Benutzerkennung)
oder der verwendete Dienst nicht mehr antwortet, startet das Spiel sein
eigenes glyphdefs aus seinem Ordner und beendet es, wenn es selbst endet.</translation>
        </message>
        <message>
            <source>glyphquest: unknown option '%1'</source>
            <extracomment>glyphquest's answer to an option it does not know (%1), followed by its --help.</extracomment>
            <translation>glyphquest: unbekannte Option „%1“</translation>
        </message>
        <message>
            <source>Word lists: SCOWL (wamerican-huge, wbritish-huge, wcanadian-huge); definitions: WordNet 3.0 (Princeton University).</source>
            <extracomment>The second line of glyphquest --version.</extracomment>
            <translation>Wortlisten: SCOWL (wamerican-huge, wbritish-huge, wcanadian-huge); Bedeutungen: WordNet 3.0 (Princeton University).</translation>
        </message>
        <message>
            <source>See Help &gt; About for their licence notices.</source>
            <extracomment>The last line of glyphquest --version; Help &gt; About is the menu item of that name.</extracomment>
            <translation>Ihre Lizenzhinweise finden Sie unter Hilfe &gt; Über.</translation>
        </message>
        <message>
            <source>glyphquest FILE opens a saved game. A game that is still running when the
program ends is kept in $XDG_DATA_HOME/glyphquest (~/.local/share/glyphquest)
for Continue Game.</source>
            <extracomment>A paragraph of glyphquest --help: keep its lines under 80 characters; FILE and the folder names stay as they are.</extracomment>
            <translation>glyphquest FILE öffnet ein gespeichertes Spiel. Ein Spiel, das beim Beenden
noch läuft, wird in $XDG_DATA_HOME/glyphquest (~/.local/share/glyphquest)
für „Spiel fortsetzen“ aufbewahrt.</translation>
        </message>
    </context>
    <context>
        <name>counterface</name>
        <message>
            <source>Counter colour %1</source>
            <translation>Spielfigurfarbe %1</translation>
        </message>
        <message>
            <source>%1's counter, %2</source>
            <extracomment>%1 is a player's name, %2 the counter's colour.</extracomment>
            <translation>Spielfigur von %1, %2</translation>
        </message>
    </context>
    <context>
        <name>glyphbot</name>
        <message>
            <source>Try glyphbot --help.</source>
            <translation>Weitere Informationen mit glyphbot --help.</translation>
        </message>
        <message>
            <source>no game answered at %1 port %2</source>
            <extracomment>%1 is the host's name or address, %2 the port.</extracomment>
            <translation>kein Spiel hat unter %1 auf Port %2 geantwortet</translation>
        </message>
    </context>
    <context>
        <name>glyphdefs</name>
        <message>
            <source>Usage: glyphdefs [--listen ADDRESS] [--port N] [--wordnet DIR] [--help]
                 [--version]
Glyphquest's offline definitions service: answers GET /browse/WORD on a
loopback address with the word's WordNet 3.0 definition page.

  --listen ADDRESS  loopback address to listen on: any 127.x.x.x address
                    (default 127.0.0.1) or ::1
  --port N          port to listen on (0: any free port; default %1)
  --wordnet DIR     folder of the WordNet 3.0 database files
                    (default /usr/share/wordnet)
  --help            show this help and exit
  --version         show the version and exit
</source>
            <extracomment>The command-line help of the definitions service. Keep the options' names, ADDRESS, N, DIR and the paths; lines of up to 80 characters.</extracomment>
            <translation>Aufruf: glyphdefs [--listen ADDRESS] [--port N] [--wordnet DIR] [--help]
                  [--version]
Der Offline-Bedeutungsdienst von Glyphquest: beantwortet GET /browse/WORT auf
einer Loopback-Adresse mit der WordNet-3.0-Bedeutungsseite des Wortes.

  --listen ADDRESS  Loopback-Adresse, auf der der Dienst lauscht: jede Adresse
                    127.x.x.x (Vorgabe 127.0.0.1) oder ::1
  --port N          Port, auf dem der Dienst lauscht (0: ein freier Port;
                    Vorgabe %1)
  --wordnet DIR     Ordner der WordNet-3.0-Datenbankdateien
                    (Vorgabe /usr/share/wordnet)
  --help            diese Hilfe zeigen und beenden
  --version         die Version zeigen und beenden
</translation>
        </message>
    </context>
    <context>
        <name>namebox</name>
        <message>
            <source>%1 cannot be sent to the other players' copies, so it was left out of your name.</source>
            <extracomment>%1 is the characters that were left out of the player's name.</extracomment>
            <translation>%1 kann nicht an die Spiele der anderen Spieler gesendet werden und wurde daher aus Ihrem Namen entfernt.</translation>
        </message>
        <message>
            <source>A name has at most %1 characters.</source>
            <translation>Ein Name hat höchstens %1 Zeichen.</translation>
        </message>
    </context>
    <context>
        <name>wire</name>
        <message>
            <source>The data does not begin with the message marker.</source>
            <extracomment>Why a received message cannot be read: it lacks the characters every message begins with.</extracomment>
            <translation>Die Daten beginnen nicht mit der Nachrichtenkennung.</translation>
        </message>
        <message>
            <source>The keyword "%1" is not %2.</source>
            <extracomment>Why a received message cannot be read; %1 is the keyword received, %2 the one expected (keywords are never translated).</extracomment>
            <translation>Das Schlüsselwort „%1“ ist nicht %2.</translation>
        </message>
        <message>
            <source>Field %1 (%2) is missing from the message.</source>
            <extracomment>Why a received message cannot be read; %1 is the field's number, %2 what it holds ("name", "square", ...).</extracomment>
            <translation>Feld %1 (%2) fehlt in der Nachricht.</translation>
        </message>
        <message>
            <source>Field %1 (%2) "%3" is not a %4-bit whole number.</source>
            <extracomment>Why a received message cannot be read; %1 is the field's number, %2 what it holds, %3 the text received, %4 the size of number (16 or 32).</extracomment>
            <translation>Feld %1 (%2) „%3“ ist keine ganze %4-Bit-Zahl.</translation>
        </message>
        <message>
            <source>square</source>
            <extracomment>What a field of a received message holds: the number of a square of the board.</extracomment>
            <translation>Feldnummer</translation>
        </message>
        <message>
            <source>Square index %1 is outside 0..75.</source>
            <translation>Die Feldnummer %1 liegt außerhalb von 0..75.</translation>
        </message>
        <message>
            <source>counter colour</source>
            <extracomment>What a field of a received message holds: the colour of a player's counter.</extracomment>
            <translation>Spielfigurenfarbe</translation>
        </message>
        <message>
            <source>Counter colour %1 has no counter picture (1..6).</source>
            <translation>Zur Spielfigurenfarbe %1 gibt es kein Bild einer Spielfigur (1..6).</translation>
        </message>
        <message>
            <source>score</source>
            <extracomment>What a field of a received message holds: the points of a word.</extracomment>
            <translation>Punktzahl</translation>
        </message>
        <message>
            <source>chat colour</source>
            <extracomment>What a field of a received message holds: the colour of a chat line.</extracomment>
            <translation>Chatfarbe</translation>
        </message>
        <message>
            <source>Chat colour %1 is not a colour value (0..16777215).</source>
            <translation>Die Chatfarbe %1 ist kein Farbwert (0..16777215).</translation>
        </message>
        <message>
            <source>name</source>
            <extracomment>What a field of a received message holds: a player's name.</extracomment>
            <translation>Name</translation>
        </message>
        <message>
            <source>word</source>
            <extracomment>What a field of a received message holds: a word played.</extracomment>
            <translation>Wort</translation>
        </message>
        <message>
            <source>text</source>
            <extracomment>What a field of a received message holds: the text of a chat line.</extracomment>
            <translation>Text</translation>
        </message>
        <message>
            <source>The keyword "%1" is not one the game sends.</source>
            <extracomment>Why a received message cannot be read; %1 is its keyword.</extracomment>
            <translation>Das Schlüsselwort „%1“ gehört nicht zu denen, die das Spiel sendet.</translation>
        </message>
        <message numerus="yes">
            <source>... (%n bytes left out)</source>
            <extracomment>Follows the first characters of a long message or frame that a line shows; %n is how many characters were not shown.</extracomment>
            <translation>
                <numerusform>... (%n Byte ausgelassen)</numerusform>
                <numerusform>... (%n Bytes ausgelassen)</numerusform>
            </translation>
        </message>
    </context>
</TS>
