<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
    <context>
        <name>DefinitionLookup</name>
        <message>
            <source>Meanings are shown but not kept: there is no cache folder.</source>
            <translation>Les définitions sont affichées mais pas conservées : il n'y a pas de dossier de cache.</translation>
        </message>
        <message>
            <source>Meanings are shown but not kept: the folder %1 cannot be written.</source>
            <translation>Les définitions sont affichées mais pas conservées : le dossier %1 n'est pas accessible en écriture.</translation>
        </message>
    </context>
    <context>
        <name>DefinitionPage</name>
        <message>
            <source>The definitions service on this computer (%1) does not answer.</source>
            <translation>Le service de définitions de cet ordinateur (%1) ne répond pas.</translation>
        </message>
        <message>
            <source>The definitions service at %1 does not answer.</source>
            <translation>Le service de définitions à l'adresse %1 ne répond pas.</translation>
        </message>
        <message>
            <source>Words are checked as usual. To see this meaning, choose the word again in its box.</source>
            <translation>Les mots sont vérifiés comme d'habitude. Pour voir cette définition, choisissez à nouveau le mot dans sa liste.</translation>
        </message>
        <message>
            <source>Please ensure that your internet is connected, then choose the word again in its box.</source>
            <translation>Vérifiez que votre connexion à Internet fonctionne, puis choisissez à nouveau le mot dans sa liste.</translation>
        </message>
    </context>
    <context>
        <name>HistoryNotes</name>
        <message>
            <source>%1 has left the game!</source>
            <translation>%1 a quitté la partie !</translation>
        </message>
        <message>
            <source>%1 has come back to the game.</source>
            <translation>%1 est revenu dans la partie.</translation>
        </message>
        <message>
            <source>%1 is hosting the game.</source>
            <translation>%1 héberge la partie.</translation>
        </message>
        <message>
            <source>%1 has joined the game.</source>
            <translation>%1 a rejoint la partie.</translation>
        </message>
        <message>
            <source>%1 skipped playing a word.</source>
            <translation>%1 a passé son tour sans poser de mot.</translation>
        </message>
        <message>
            <source>It is %1's turn.</source>
            <translation>C'est au tour de %1.</translation>
        </message>
        <message>
            <source>%1 played %2 for 1 point.</source>
            <translation>%1 a posé %2 pour 1 point.</translation>
        </message>
        <message>
            <source>%1 played %2 for %3 points.</source>
            <translation>%1 a posé %2 pour %3 points.</translation>
        </message>
    </context>
    <context>
        <name>HistoryView</name>
        <message>
            <source> … (%1 more characters)</source>
            <translation> … (%1 caractères de plus)</translation>
        </message>
    </context>
</TS>
