<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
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
</TS>
