<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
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
    </context>
    <context>
        <name>HistoryView</name>
        <message>
            <source> … (%1 more characters)</source>
            <translation> … (%1 weitere Zeichen)</translation>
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
